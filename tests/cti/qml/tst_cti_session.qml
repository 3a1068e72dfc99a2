import QtQuick 2.15
import QtWebSockets 1.1
import "qrc:/js/storage.js" as Storage

// One line's session against the fake operator: activation, the CSI token,
// commands, reconnection and closing.
CtiCase {
    id: testCase

    name: "CtiSession"

    // A CSI token the service knows, stored as if written `ageSeconds` ago.
    function storeToken(line, ageSeconds) {
        var token = succeeded(track(manager.getCsiTokenPromise(line)), "csi token").token;
        Storage.setParam("access_token_" + line, token);
        Storage.execute("UPDATE Params SET last_update = datetime('now', ?) WHERE name = ?",
                        ["-" + ageSeconds + " seconds", "access_token_" + line]);
        clearRequests();
        return token;
    }

    function test_activation_data() {
        return [
            { tag: "no stored token, auto-answer off", age: null, autoAnswer: false, fetches: 1 },
            { tag: "token stored 3590 s ago, auto-answer on", age: 3590, autoAnswer: true, fetches: 0 },
            { tag: "token stored 3600 s ago", age: 3600, autoAnswer: false, fetches: 1 }
        ];
    }

    function test_activation(data) {
        var line = ctiLines[0];
        var stored = data.age === null ? null : storeToken(line, data.age);
        veldo.autoAnswer = data.autoAnswer;
        var session = createSession(line);

        session.activate();
        waitForSession(session);

        compare(csiTokenRequests(line).length, data.fetches, "CSI token requests");
        var token = Storage.getParam("access_token_" + line, null, 3600);
        verify(token !== null && token !== "", "the token is stored");
        if (data.fetches === 0)
            compare(token, stored);
        else
            verify(token !== stored, "a new token replaces the stale one");
        compare(session.csiToken, token);

        var sent = commands();
        compare(actionsOf(sent), ["create_session", "subscribe"]);
        compare(Object.keys(sent[0]), ["action", "id", "protocol_version", "auto_answer", "token"]);
        compare(sent[0].id, 1);
        compare(sent[0].protocol_version, "1.2");
        compare(sent[0].auto_answer, data.autoAnswer);
        compare(sent[0].token, token);
        compare(sent[1], { "action": "subscribe", "id": 2, "protocol_version": "1.2", "number": "callpark" });
        compare(session.loginActionId, 1);

        compare(veldo.actions, ["websocketAvailable"]);
        compare(statusesOf(line), ["connecting", "open"]);
        verify(session.activated && session.active);

        // The token never reaches the log in clear, not even inside the command.
        compare(messages.containing(token), []);
        var sending = messages.containing("[" + line + "] Sending {\"action\":\"create_session\"");
        compare(sending.length, 1);
        verify(sending[0].indexOf("\"token\":\"" + token.substring(0, 4)) !== -1, sending[0]);
    }

    function test_serverCloseReconnects_data() {
        return [
            // The last attempt is recent: the reconnection waits for its timer.
            { tag: "recent attempt", reconnectInterval: 600, immediateReconnectAge: 60000, waitsForTimer: true },
            // The last attempt is old: at once, though the timer would take a minute.
            { tag: "old attempt", reconnectInterval: 60000, immediateReconnectAge: 300, waitsForTimer: false }
        ];
    }

    function test_serverCloseReconnects(data) {
        var line = ctiLines[0];
        var session = createSession(line, {
                                        "dialInterval": 5000,
                                        "reconnectInterval": data.reconnectInterval,
                                        "immediateReconnectAge": data.immediateReconnectAge,
                                        "pingInterval": 300000
                                    });
        session.activate();
        waitForSession(session);
        var firstSession = session.currentSessionId;
        if (!data.waitsForTimer)
            wait(data.immediateReconnectAge + 100);
        clearRequests();

        compare(control("POST", "/cti/close").closed, 1);
        tryVerify(function () {
            return statusesOf(line).indexOf("closed") !== -1;
        }, 5000, "the session sees the close");
        // The retry runs on the next turn of the event loop.
        tryVerify(function () {
            return !session.retryLater.running;
        });
        compare(session.reconnectTimer.running, data.waitsForTimer);
        verify(session.activated);

        waitForSession(session, "new session");
        verify(session.currentSessionId !== firstSession);
        var sent = commands();
        compare(actionsOf(sent), ["create_session", "subscribe"]);
        // Ids go on from the previous connection's.
        compare(sent[0].id, 3);
        compare(sent[1].id, 4);
        var statuses = statusesOf(line);
        verify(statuses.indexOf("closed") !== -1);
        compare(statuses.slice(statuses.lastIndexOf("closed") + 1), ["connecting", "open"]);
    }

    function test_closeStopsTheLine_data() {
        return [
            { tag: "in session", when: "session" },
            { tag: "token request under way", when: "token" },
            { tag: "socket connecting", when: "connecting" }
        ];
    }

    function test_closeStopsTheLine(data) {
        var line = ctiLines[0];
        if (data.when === "connecting")
            storeToken(line, 0);
        var session = createSession(line);
        session.activate();
        // Nothing here may spin the event loop before the close, except in session.
        if (data.when === "session") {
            waitForSession(session);
            clearRequests();
        } else if (data.when === "token") {
            verify(!session.active, "still waiting for the token");
        } else {
            verify(session.active && session.status === WebSocket.Connecting, "connecting");
        }

        var closed = track(session.close());
        settled(closed, "close");
        verify(closed.error === undefined, JSON.stringify(closed.error));
        verify(!session.activated);

        // Several reconnection intervals later nothing came back.
        wait(4 * session.reconnectInterval);
        compare(commands(), []);
        verify(!session.active);
        compare(session.currentSessionId, "");
        compare(session.csiToken, "");
        compare(statusesOf(line).filter(function (s) {
            return s === "open";
        }).length, data.when === "session" ? 1 : 0);
    }

    function test_commandsRefusedBeforeSending_data() {
        return [
            { tag: "socket closed", open: false, message: "Cannot send command terminate_call: websocket closed" },
            { tag: "open without session", open: true, message: "No session" }
        ];
    }

    function test_commandsRefusedBeforeSending(data) {
        var session = createSession(ctiLines[0]);
        if (data.open)
            succeeded(track(session.openIfNeeded()), "open");
        clearRequests();
        var error = failed(track(session.terminateCall("42")), "terminate_call");
        compare(error, { "message": data.message });
        compare(commands(), []);
        compare(session.actionId, 0);
    }

    function test_refusedSessionDropsTheStoredToken() {
        var line = ctiLines[0];
        Storage.setParam("access_token_" + line, "not-a-token-the-service-knows");
        var session = createSession(line);

        session.activate();
        // The refused attempt still tells the main window, then the retry
        // fetches a new token and gets in.
        waitForSession(session);
        var sent = commands();
        compare(actionsOf(sent), ["create_session", "create_session", "subscribe"]);
        compare(sent[0].token, "not-a-token-the-service-knows");
        compare(csiTokenRequests(line).length, 1);
        compare(sent[1].token, session.csiToken);
        compare(Storage.getParam("access_token_" + line), session.csiToken);
        compare(veldo.actions, ["websocketAvailable", "websocketAvailable"]);
    }

    function test_keepAlivePings() {
        var session = createSession(ctiLines[0]);
        session.activate();
        waitForSession(session);
        session.pingInterval = 100;
        tryVerify(function () {
            return actionsOf(commands()).filter(function (a) {
                return a === "ping";
            }).length >= 2;
        }, 5000, "two pings");
        var pings = commands().filter(function (c) {
            return c.action === "ping";
        });
        verify(pings[1].id > pings[0].id);
        compare(Object.keys(pings[0]), ["action", "id", "protocol_version"]);
    }
}
