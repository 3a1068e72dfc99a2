import QtQuick 2.15

// The CTI manager against the fake operator: the set of sessions, the
// click-to-call chain, call control routed to the owner line, and the calls
// and statuses handed to the application state.
CtiCase {
    id: testCase

    // A number outside the account that the fake operator can ring.
    readonly property string outsideNumber: "0140000000"

    name: "CtiManager"

    function plan(lines) {
        ctiManager.replaceCtis(lines);
        lines.forEach(function (line) {
            shorten(ctiManager.ctis[line]);
        });
    }

    function activateAll(lines) {
        plan(lines);
        succeeded(track(ctiManager.activateCtis()), "activateCtis");
        lines.forEach(function (line) {
            waitForSession(ctiManager.ctis[line]);
        });
        clearRequests();
    }

    // A live call of `line` in the list, incoming (injected) or outgoing (dialled).
    function liveCall(line, direction, state) {
        var callref;
        if (direction === "in") {
            callref = injectCall({ "line": line, "state": state });
            return waitForCall(callref, function (call) {
                return call.state === (state === "ringing" ? "SETUP" : "CONNECTED");
            });
        }
        succeeded(track(ctiManager.callNumber(line, outsideNumber, "")), "dial");
        var dialled = null;
        tryVerify(function () {
            var found = veldo.updatedCalls.filter(function (call) {
                return call.caller === line && call.callee === outsideNumber && call.state === "CONNECTED";
            });
            dialled = found.length > 0 ? found[0] : null;
            return dialled !== null;
        }, 10000, "the dialled call is answered");
        clearRequests();
        return dialled;
    }

    function test_notifiedCallsAreStampedWithTheirLine() {
        var line = ctiLines[0];
        activateAll([line]);

        var incoming = liveCall(line, "in", "ringing");
        compare(incoming.owner, line);
        compare(incoming.direction, "in");
        compare(incoming.callee, line);

        var outgoing = liveCall(line, "out");
        compare(outgoing.owner, line);
        compare(outgoing.direction, "out");
        compare(liveCalls.get(outgoing.callref).owner, line);
    }

    function test_replaceCtisKeepsDropsAndAdds() {
        var a = ctiLines[0];
        var b = ctiLines[1];
        var c = ctiLines[2];
        activateAll([a, c]);
        var sessionA = ctiManager.ctis[a];
        var sessionIdA = sessionA.currentSessionId;

        ctiManager.replaceCtis([a, b]);
        compare(Object.keys(ctiManager.ctis).sort(), [a, b].sort());
        verify(ctiManager.ctis[a] === sessionA, "A keeps its session object");
        compare(sessionA.currentSessionId, sessionIdA);
        var sessionB = ctiManager.ctis[b];
        compare(sessionB.cli, b);
        verify(sessionB.manager === manager);
        verify(!sessionB.activated && !sessionB.active, "planned, not activated");
        tryVerify(function () {
            return statusesOf(c).indexOf("closed") !== -1;
        }, 5000, "C's session closes");

        // B's listeners are wired to B: its calls arrive stamped with B.
        succeeded(track(ctiManager.activateCtis()), "activateCtis");
        waitForSession(sessionB);
        var call = waitForCall(injectCall({ "line": b }));
        compare(call.owner, b);
        compare(call.direction, "in");
        wait(3 * sessionA.reconnectInterval);
        compare(actionsOf(commands()).filter(function (a) {
            return a === "create_session";
        }).length, 1, "only B opened a session; C stayed closed");

        ctiManager.replaceCtis([]);
        compare(Object.keys(ctiManager.ctis), []);
        tryVerify(function () {
            return statusesOf(a).indexOf("closed") !== -1 && statusesOf(b).indexOf("closed") !== -1;
        }, 5000, "every session closes");
    }

    function test_closeCtisDropsEachLineWhenItsSocketCloses() {
        var lines = [ctiLines[0], ctiLines[1]];
        activateAll(lines);
        messages.clear();

        ctiManager.closeCtis();
        tryVerify(function () {
            return Object.keys(ctiManager.ctis).length === 0;
        }, 5000, "both lines dropped");
        lines.forEach(function (line) {
            compare(messages.containing("Deleting " + line).length, 1);
            verify(statusesOf(line).indexOf("closed") !== -1);
        });
        wait(1000);
        compare(commands(), []);
    }

    function test_clickToCallWithoutConnection_data() {
        return [
            { tag: "dials once subscribed", refuse: null },
            { tag: "a refused subscription stops before the dial", refuse: "subscribe" },
            { tag: "a refused session stops before the dial", refuse: "create_session" }
        ];
    }

    function test_clickToCallWithoutConnection(data) {
        var line = ctiLines[0];
        plan([line]);
        if (data.refuse)
            control("POST", "/cti/refuse", { "action": data.refuse, "status_code": 403, "message": "Refused" });
        clearRequests();

        var outcome = settled(track(ctiManager.callNumber(line, outsideNumber, "0600000001")), "callNumber");
        var log = requests();
        var steps = log.map(function (entry) {
            return entry.method === "WS" ? JSON.parse(entry.body).action : entry.method + " " + entry.path;
        });
        var expected = ["POST /manager/1.0/services/" + line + "/csi_token", "create_session", "subscribe", "call"];
        if (data.refuse === null) {
            compare(steps, expected);
            var dial = JSON.parse(log[3].body);
            compare(dial, {
                        "action": "call",
                        "id": 3,
                        "protocol_version": "1.2",
                        "number": outsideNumber,
                        "record_to": "0600000001"
                    });
            verify(outcome.error === undefined, JSON.stringify(outcome.error));
        } else {
            compare(steps, expected.slice(0, expected.indexOf(data.refuse) + 1));
            compare(outcome.error, { "code": 403, "message": "Refused" });
        }
        var session = ctiManager.ctis[line];
        verify(!session.activated, "a click-to-call does not keep the line connected");
        verify(session.csiToken !== "");
        compare(messages.containing(session.csiToken), []);
    }

    function test_callNumberWithoutSessionIsRejected() {
        plan([ctiLines[0]]);
        var error = failed(track(ctiManager.callNumber(ctiLines[1], outsideNumber, "")), "callNumber");
        compare(error.message, "No cti for " + ctiLines[1] + ", should not happend!");
        compare(requests(), []);
    }

    function test_closeDuringClickToCallStopsIt() {
        var line = ctiLines[0];
        plan([line]);
        var session = ctiManager.ctis[line];
        // Closed while the token request is under way.
        var dial = track(ctiManager.callNumber(line, outsideNumber, ""));
        session.close();
        var error = failed(dial, "callNumber");
        verify(error.message !== undefined);
        wait(500);
        compare(commands(), []);
        compare(statusesOf(line), [], "no socket was opened");
        verify(!session.active);
        compare(session.csiToken, "");
    }

    function test_callControlGoesToTheOwnerLine_data() {
        var destination = "0140000099";
        return [
            { tag: "park an incoming call", direction: "in", state: "connected", op: "parkCall", args: [],
              sent: { "action": "park_call", "side": "caller", "slot": "@line" } },
            { tag: "park an outgoing call", direction: "out", op: "parkCall", args: [],
              sent: { "action": "park_call", "side": "callee", "slot": "@line" } },
            { tag: "blind transfer", direction: "in", state: "connected", op: "transferCall", args: [destination],
              sent: { "action": "transfer_call", "side": "caller", "to": destination } },
            { tag: "supervised transfer of an outgoing call", direction: "out", op: "supervisedTransferCall",
              args: [destination],
              sent: { "action": "supervised_transfer_call", "side": "callee", "to": destination } },
            { tag: "answer", direction: "in", state: "ringing", op: "answerCall", args: [],
              sent: { "action": "answer_call" } },
            { tag: "reject", direction: "in", state: "ringing", op: "rejectCall", args: [],
              sent: { "action": "reject_call" } },
            { tag: "hold", direction: "in", state: "connected", op: "pauseCall", args: [],
              sent: { "action": "pause_call" } },
            // The service's refusal reaches the caller.
            { tag: "unpark a call that is not parked", direction: "in", state: "connected", op: "unparkCall",
              args: [], sent: { "action": "unpark_call" }, refusedWith: 409 }
        ];
    }

    function test_callControlGoesToTheOwnerLine(data) {
        // Two lines connected; the call is the second one's, which alone can act on it.
        var lines = [ctiLines[0], ctiLines[1]];
        var line = lines[1];
        activateAll(lines);
        var call = liveCall(line, data.direction, data.state);

        var outcome = settled(track(ctiManager[data.op].apply(ctiManager, [call.callref].concat(data.args))),
                              data.op);
        var sent = commands();
        compare(sent.length, 1);
        var expected = { "action": data.sent.action, "id": sent[0].id, "protocol_version": "1.2",
                         "call_ref": call.callref };
        for (var key in data.sent) {
            if (key !== "action")
                expected[key] = data.sent[key] === "@line" ? line : data.sent[key];
        }
        compare(sent[0], expected);
        if (data.refusedWith) {
            verify(outcome.error !== undefined, "the refusal reaches the caller");
            compare(outcome.error.code, data.refusedWith);
        } else {
            verify(outcome.error === undefined, JSON.stringify(outcome.error));
        }
    }

    function test_callControlIgnoresCallsNotListed() {
        activateAll([ctiLines[0]]);
        ["terminateCall", "rejectCall", "answerCall", "pauseCall", "parkCall", "unparkCall", "transferCall",
         "blindTransferCall", "supervisedTransferCall"].forEach(function (op) {
            var outcome = settled(track(ctiManager[op]("not-a-call", "0140000099")), op);
            verify(outcome.error === undefined, op);
        });
        compare(commands(), []);
    }

    function test_hangUp_data() {
        return [
            { tag: "accepted: the release notification removes it", refuse: false },
            { tag: "refused: removed at once", refuse: true }
        ];
    }

    function test_hangUp(data) {
        var lines = [ctiLines[0], ctiLines[1]];
        activateAll(lines);
        var call = liveCall(lines[1], "in", "connected");
        if (data.refuse)
            control("POST", "/cti/refuse", { "action": "terminate_call", "status_code": 404, "message": "Unknown call" });

        var outcome = settled(track(ctiManager.terminateCall(call.callref)), "terminateCall");
        if (data.refuse) {
            compare(outcome.error, { "code": 404, "message": "Unknown call" });
            compare(liveCalls.get(call.callref), undefined);
        } else {
            verify(outcome.error === undefined, JSON.stringify(outcome.error));
            waitForCall(call.callref, function (c) {
                return c.release_date > 0;
            });
            compare(liveCalls.get(call.callref), undefined);
        }
        compare(actionsOf(commands()), ["terminate_call"]);
    }

    function test_autoAnswerGoesToConnectedLinesOnly() {
        var a = ctiLines[0];
        var b = ctiLines[1];
        plan([a, b]);
        ctiManager.ctis[a].activate();
        waitForSession(ctiManager.ctis[a]);
        clearRequests();

        verify(ctiManager.isActive(a));
        verify(!ctiManager.isActive(b), "a planned line that never connected");
        verify(!ctiManager.isActive("0000"), "a line without a session");

        ctiManager.setAutoAnswer(true);
        tryVerify(function () {
            return commands().length > 0;
        });
        wait(200);
        var sent = commands();
        compare(sent.length, 1);
        compare(sent[0].action, "set_auto_answer");
        compare(sent[0].auto_answer, true);

        // Activated but its connection is down: not active.
        ctiManager.ctis[a].reconnectInterval = 60000;
        control("POST", "/cti/close");
        tryVerify(function () {
            return !ctiManager.ctis[a].active;
        });
        verify(!ctiManager.isActive(a));
    }
}
