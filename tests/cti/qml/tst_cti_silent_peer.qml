import QtQuick 2.15
import QtWebSockets 1.1
import "qrc:/js/storage.js" as Storage

// A session facing a peer of the test's own, which opens CTI sessions but
// answers no other command: what happens to commands that get no reply, and
// to messages the operator's service would not send.
CtiCase {
    id: testCase

    property var peerSockets: []
    property var received: []

    name: "CtiSilentPeer"

    function prepare() {
        peerSockets = [];
        received = [];
    }

    function receivedActions() {
        return received.map(function (command) {
            return command.action;
        });
    }

    // A session in session with the silent peer.
    function connectedSession() {
        var line = ctiLines[0];
        Storage.setParam("access_token_" + line, "silent-token");
        var session = createSession(line);
        session.url = peer.url;
        succeeded(track(session.internalActivate()), "session with the peer");
        compare(session.currentSessionId, "silent-session");
        compare(receivedActions(), ["create_session", "subscribe"]);
        return session;
    }

    function pending(box) {
        wait(50);
        return !box.done;
    }

    function test_dialWithoutReply_data() {
        return [
            { tag: "one dial", dials: 1 },
            { tag: "a second dial settles the first", dials: 2 }
        ];
    }

    function test_dialWithoutReply(data) {
        var session = connectedSession();
        session.dialInterval = 1500;
        var first = track(session.dial("0140000000", ""));
        var second = data.dials === 2 ? track(session.dial("0140000001", "")) : null;
        var last = second || first;

        if (second) {
            verify(first.done, "the earlier dial resolves at once");
            compare(first.error, undefined);
            compare(first.value, undefined);
        }
        verify(pending(last), "no reply yet: still waiting");
        wait(300);
        verify(!last.done, "still within the dial interval");
        settled(last, "dial", 3000);
        compare(last.error, undefined);
        compare(last.value, undefined);
        compare(receivedActions().filter(function (a) {
            return a === "call";
        }).length, data.dials);
        compare(Object.keys(session.callbacks), []);
    }

    function test_pendingCommandsFailWhenTheSocketCloses_data() {
        return [
            { tag: "closed by the peer", closedBy: "peer" },
            { tag: "closed by the client", closedBy: "client" }
        ];
    }

    function test_pendingCommandsFailWhenTheSocketCloses(data) {
        var session = connectedSession();
        var hangUp = track(session.terminateCall("17"));
        var dial = track(session.dial("0140000000", ""));
        tryVerify(function () {
            return received.length === 4;
        }, 5000, "both commands reach the peer");
        verify(pending(hangUp) && pending(dial));

        var closing = null;
        if (data.closedBy === "peer")
            peerSockets[0].active = false;
        else
            closing = track(session.close());

        compare(failed(hangUp, "terminate_call"), { "code": 504, "message": "Socket closed" });
        compare(failed(dial, "call").code, 504);
        if (closing !== null)
            compare(settled(closing, "close").error, undefined);
        compare(Object.keys(session.callbacks), []);
        compare(session.currentSessionId, "");
        verify(!session.active);
    }

    function test_unexpectedMessages_data() {
        return [
            { tag: "not JSON", message: "{not json", calls: 0, settles: false },
            { tag: "reply to no command", message: { "notify": "response", "id": 99, "result": {} },
              calls: 0, settles: false },
            { tag: "reply naming the open wait", message: { "notify": "response", "id": "open", "result": {} },
              calls: 0, settles: false },
            { tag: "call notification", message: { "notify": "call", "call": { "callref": "c1" } },
              calls: 1, settles: false },
            // Whatever it says, a message with the session command's id is the session's.
            { tag: "call notification with the session's id",
              message: { "notify": "call", "id": 1, "call": { "callref": "c2" } }, calls: 0, settles: false },
            // Dropped with a warning: a call notification without a call object.
            { tag: "call notification with a null call", message: { "notify": "call", "call": null },
              calls: 0, settles: false },
            { tag: "call notification without a call", message: { "notify": "call" }, calls: 0, settles: false },
            { tag: "call notification with a text call", message: { "notify": "call", "call": "c3" },
              calls: 0, settles: false },
            { tag: "call notification with a list", message: { "notify": "call", "call": [{ "callref": "c4" }] },
              calls: 0, settles: false },
            { tag: "reply to the pending command", message: { "notify": "response", "id": 3, "result": { "ok": 1 } },
              calls: 0, settles: true }
        ];
    }

    function test_unexpectedMessages(data) {
        var session = connectedSession();
        var hangUp = track(session.terminateCall("17"));
        tryVerify(function () {
            return received.length === 3;
        }, 5000, "the command reaches the peer");
        compare(received[2].id, 3);
        var actionsBefore = veldo.actions.length;

        peerSockets[0].sendTextMessage(typeof data.message === "string" ? data.message : JSON.stringify(data.message));
        wait(200);
        compare(veldo.updatedCalls.length, data.calls);
        compare(hangUp.done, data.settles);
        if (data.settles)
            compare(hangUp.value, { "ok": 1 });
        compare(veldo.actions.length - actionsBefore, data.message.id === 1 ? 1 : 0);
        verify(session.active, "the session goes on");
    }

    // The peer keeps the connection but never answers the ping: the session
    // closes it after the deadline and connects again.
    function test_pingWithoutReplyReconnects() {
        var session = connectedSession();
        session.reconnectInterval = 200;
        session.pingReplyTimeout = 400;
        session.activated = true;
        var ping = track(session.ping());
        tryVerify(function () {
            return receivedActions().indexOf("ping") !== -1;
        }, 5000, "the ping reaches the peer");
        wait(200);
        verify(session.active, "still waiting within the deadline");
        compare(failed(ping, "ping", 3000).code, 504);
        tryVerify(function () {
            return peerSockets.length === 2 && session.currentSessionId === "silent-session";
        }, 5000, "connected again");
        compare(receivedActions(), ["create_session", "subscribe", "ping", "create_session", "subscribe"]);
    }

    // A reply in time: the connection stays.
    function test_pingWithReplyKeepsTheConnection() {
        var session = connectedSession();
        session.pingReplyTimeout = 400;
        var ping = track(session.ping());
        tryVerify(function () {
            return received.length === 3;
        }, 5000, "the ping reaches the peer");
        peerSockets[0].sendTextMessage(JSON.stringify({ "notify": "response", "id": received[2].id, "result": {} }));
        compare(settled(ping, "ping").error, undefined);
        wait(600);
        verify(session.active);
        compare(peerSockets.length, 1);
    }

    WebSocketServer {
        id: peer

        host: "127.0.0.1"
        listen: true
        accept: true

        onClientConnected: function (webSocket) {
            testCase.peerSockets.push(webSocket);
            webSocket.onTextMessageReceived.connect(function (text) {
                var command = JSON.parse(text);
                testCase.received.push(command);
                if (command.action !== "create_session" && command.action !== "subscribe")
                    return;
                webSocket.sendTextMessage(JSON.stringify({
                                                             "notify": "response",
                                                             "id": command.id,
                                                             "result": command.action === "create_session"
                                                                       ? { "session_id": "silent-session" } : {}
                                                         }));
            });
        }
    }
}
