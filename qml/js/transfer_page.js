.pragma library

// What the transfer page decides on its own: when the typed search text is a
// number the call can go to, and the log lines of a transfer.

// An optional leading "+" and digits only: no blank, "*" or "#".
var TYPED_NUMBER = /^\+{0,1}[0-9]+$/;

function isTypedNumber(text) {
    return typeof text === "string" && TYPED_NUMBER.test(text);
}

function contactTransferLine(callref, number) {
    return "Transfer " + callref + " to " + number;
}

function typedTransferLine(callref, number) {
    return "Transfer " + callref + " to manual input " + number;
}
