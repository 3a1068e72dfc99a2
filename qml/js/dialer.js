.pragma library

// The dialer's pad and number: the twelve keys, the search pattern the typed
// keys make (each key stands for its digit and the letters printed under it),
// how a pad key or backspace edits the number, and what a result row shows.

// Digits, "*", "#" and "+": "#" is admitted so that service codes can be dialled.
var NUMBER_VALIDATOR = /[0-9*#+]*/;
var MIN_DIAL_LENGTH = 2;

function padModel(theme) {
    var keys = [["1", ""], ["2", "ABC"], ["3", "DEF"], ["4", "GHI"], ["5", "JKL"], ["6", "MNO"], ["7", "PQRS"],
                ["8", "TUV"], ["9", "WXYZ"], ["*", ""], ["0", "+"], ["#", ""]];
    return keys.map(function (key) {
        return {
            "key": key[0],
            "alt": key[1],
            "keyColor": key[0] === "*" || key[0] === "#" ? theme.dialerKeyColor2 : theme.dialerKeyColor
        };
    });
}

// "26" gives "[2ABC][6MNO]"; a character without a key ("+") adds nothing.
function searchPattern(text, pad) {
    var pattern = "";
    for (var i = 0; i < text.length; i++) {
        for (var j = 0; j < pad.length; j++) {
            if (pad[j].key === text.charAt(i)) {
                pattern += "[" + pad[j].key + pad[j].alt + "]";
                break;
            }
        }
    }
    return pattern;
}

function searchRegExp(pattern) {
    return new RegExp(pattern, "i");
}

function clamp(position, length) {
    return Math.max(0, Math.min(position, length));
}

// An edit of the number: the text from `start` to `end` gives way to `insert`,
// and the cursor then stands at `cursor`. On the desktop a key replaces the
// selection or goes in at the cursor, and the cursor follows it, so that keys
// pressed in a row come out in order; elsewhere keys go at the end.
function keyEdit(length, selectionStart, selectionEnd, key, desktop) {
    if (!desktop)
        return { "start": length, "end": length, "insert": key, "cursor": length + key.length };
    var start = clamp(Math.min(selectionStart, selectionEnd), length);
    var end = clamp(Math.max(selectionStart, selectionEnd), length);
    return { "start": start, "end": end, "insert": key, "cursor": start + key.length };
}

// Backspace: the selection, else the character before the cursor (nothing at
// the start); elsewhere the last character.
function backspaceEdit(length, selectionStart, selectionEnd, desktop) {
    if (!desktop) {
        var from = Math.max(0, length - 1);
        return { "start": from, "end": length, "insert": "", "cursor": from };
    }
    var start = clamp(Math.min(selectionStart, selectionEnd), length);
    var end = clamp(Math.max(selectionStart, selectionEnd), length);
    if (start === end)
        start = Math.max(0, start - 1);
    return { "start": start, "end": end, "insert": "", "cursor": start };
}

function applyEdit(text, edit) {
    return text.substring(0, edit.start) + edit.insert + text.substring(edit.end);
}

// A call needs two characters at least: one key pressed by mistake calls nobody.
function canDial(text) {
    return text.length >= MIN_DIAL_LENGTH;
}

// The number a row shows and calls: the first of the contact's numbers that
// the keys match, else its first number; "" when it has none.
function rowNumber(contact, regExp) {
    var numbers = Array.isArray(contact.numbers) ? contact.numbers : [];
    if (regExp) {
        for (var i = 0; i < numbers.length; i++) {
            var number = numbers[i] ? numbers[i].number : "";
            if (number && regExp.test(number))
                return String(number);
        }
    }
    return numbers.length > 0 && numbers[0] && numbers[0].number ? String(numbers[0].number) : "";
}
