import QtQml 2.15
import QtWebSockets 1.1
import "qrc:/js/cti_messages.js" as CtiMessages
import "qrc:/js/promise.js" as Promise
import "qrc:/js/storage.js" as Storage

// One line's session with the operator's CTI service: the CSI token, the
// connection, the CTI session opened with that token, commands matched to
// their replies by id, and the line's call notifications. While activated it
// reconnects by itself. Only the CTI manager creates these objects.
WebSocket {
    id: websocket

    // Id of the last command built; ids keep growing across reconnections.
    property int actionId: 0
    property string cli: ""
    property string csiToken: ""
    property string currentSessionId: ""
    property int loginActionId: 0
    property var onCallCallbacks: []
    property var onStatusChangedCallbacks: []
    // Commands waiting for their reply, by id, plus "open" and "close".
    property var callbacks: ({})
    property var manager: null
    // The application state: asked for the auto-answer setting, and whose main
    // window hears that the session is available. Handed in by the CTI manager.
    property var veldo: null
    // True while the line is meant to stay connected.
    property bool activated: false
    // Bumped by close(): a connection chain started before a close must not go
    // on to open a socket or a session for a line that was closed.
    property int generation: 0

    // A "call" without a reply within this time counts as accepted.
    property int dialInterval: 5000
    // Delay between reconnection attempts...
    property int reconnectInterval: 5000
    // ...unless the last attempt started longer ago than this: then at once.
    property int immediateReconnectAge: 60000
    property int pingInterval: 300000
    // A peer that stopped answering without closing looks connected while
    // its calls are missed: without a reply to a ping within this time, the
    // connection is closed and made again.
    property int pingReplyTimeout: 30000
    // Seconds a stored CSI token is reused before a new one is asked for.
    property int csiTokenValidity: 3600

    readonly property string protocolVersion: "1.2"

    property Timer timer: Timer {
        objectName: "timer"
        interval: websocket.dialInterval
        repeat: false
        onTriggered: websocket.settlePendingDials()
    }

    property Timer reconnectTimer: Timer {
        // Start of the last reactivation, in milliseconds since the epoch.
        property real lastReactivateTs: 0

        function retry() {
            if (running) {
                websocket.logInfo("Do not retry reconnection: ongoing timer");
                return;
            }
            if (CtiMessages.reconnectsNow(Date.now(), lastReactivateTs, websocket.immediateReconnectAge)) {
                websocket.logInfo("Last reconnection was a long time ago: reconnect now");
                reactivate();
                return;
            }
            websocket.logInfo("Last reconnection was recent: restart timer");
            restart();
        }

        function reactivate() {
            lastReactivateTs = Date.now();
            if (!websocket.activated)
                return;
            websocket.logInfo("(Re)activating");
            // The CTI manager destroys a session once its line is dropped,
            // possibly while this chain still waits for the network; `websocket`
            // then reads null and there is nobody left to tell or to retry.
            websocket.internalActivate().then(function () {
                if (websocket)
                    websocket.logInfo("(re)activation OK");
            }, function (err) {
                if (!websocket)
                    return;
                websocket.logInfo("(re)activation NOK " + CtiMessages.describeError(err));
                if (websocket.activated)
                    websocket.scheduleRetry();
            });
        }

        objectName: "reconnectTimer"
        interval: websocket.reconnectInterval
        repeat: false
        onTriggered: reactivate()
    }

    property Timer pingTimer: Timer {
        objectName: "pingTimer"
        interval: websocket.pingInterval
        repeat: true
        running: true
        onTriggered: {
            if (websocket.active)
                websocket.ping().then(null, function () {});
        }
    }

    property Timer pingDeadline: Timer {
        objectName: "pingDeadline"
        interval: websocket.pingReplyTimeout
        repeat: false
        onTriggered: {
            websocket.logWarn("No reply to the ping: reconnecting");
            websocket.active = false;
        }
    }

    // Status and close events arrive from inside the socket's own signals, and
    // an error is followed by a close: the retry runs once, on the next turn
    // of the event loop.
    property Timer retryLater: Timer {
        objectName: "retryLater"
        interval: 0
        repeat: false
        onTriggered: websocket.reconnectTimer.retry()
    }

    function init(line, restClient) {
        cli = line;
        manager = restClient;
    }

    function addOnCallCallback(cb) {
        onCallCallbacks.push(cb);
    }

    function addOnStatusChangedCallbacks(cb) {
        onStatusChangedCallbacks.push(cb);
    }

    function activate() {
        activated = true;
        reconnectTimer.retry();
    }

    function close() {
        activated = false;
        generation += 1;
        reconnectTimer.stop();
        return new Promise.Promise(function (resolve, reject) {
            if (!active) {
                resolve();
                return;
            }
            addCallback("close", "close", function (err) {
                if (err)
                    reject({ "message": err.message });
                else
                    resolve();
            });
            active = false;
        });
    }

    function logInfo(text) {
        console.info("[" + cli + "] " + text);
    }

    function logWarn(text) {
        console.warn("[" + cli + "] " + text);
    }

    function isCurrent(chainGeneration) {
        return chainGeneration === undefined || chainGeneration === generation;
    }

    function closedError() {
        return { "message": "Line closed" };
    }

    function scheduleRetry() {
        retryLater.start();
    }

    // ---------------------------------------------------------------------
    // Activation steps. Each takes the generation its chain started in;
    // without one, the step does not check for a close.

    function createCsiTokenIfNeeded(chainGeneration) {
        var stored = Storage.getParam("access_token_" + cli, null, csiTokenValidity);
        return Promise.Promise.resolve().then(function () {
            if (!isCurrent(chainGeneration))
                throw closedError();
            if (stored !== null) {
                logInfo("Using existing csi token");
                csiToken = stored;
                return stored;
            }
            return manager.getCsiTokenPromise(cli).then(function (reply) {
                if (!isCurrent(chainGeneration))
                    throw closedError();
                var token = reply ? reply.token : undefined;
                // Stored, an empty token would be reused for an hour and refused every time.
                if (typeof token !== "string" || token === "")
                    throw { "message": "No csi token in reply" };
                logInfo("Got csi token");
                csiToken = token;
                Storage.setParam("access_token_" + cli, token);
                return token;
            });
        });
    }

    function openIfNeeded(chainGeneration) {
        return new Promise.Promise(function (resolve, reject) {
            if (!isCurrent(chainGeneration)) {
                reject(closedError());
                return;
            }
            var settle = function (err) {
                if (err)
                    reject({ "message": err.message });
                else
                    resolve();
            };
            if (active) {
                // The socket drops what is written before its handshake is
                // done: a second chain waits for the opening under way.
                var opening = callbacks["open"];
                if (status !== WebSocket.Open && opening) {
                    addCallback("open", "open", function (err) {
                        opening.callback(err);
                        settle(err);
                    });
                    return;
                }
                resolve();
                return;
            }
            if (String(url) === "") {
                logWarn("No CTI address");
                reject({ "message": "No CTI address" });
                return;
            }
            logInfo("Opening webSocket");
            addCallback("open", "open", function (err) {
                if (!err)
                    logInfo("WebSocket opened");
                settle(err);
            });
            active = true;
        });
    }

    function createSessionIfNeeded(chainGeneration) {
        if (!isCurrent(chainGeneration))
            return Promise.Promise.reject(closedError());
        var autoAnswer = veldo && typeof veldo.isAutoAnswerEnabled === "function" ? veldo.isAutoAnswerEnabled() : false;
        return sendCommand("create_session", {
                               "auto_answer": autoAnswer,
                               "token": csiToken
                           }).then(function (result) {
                               if (result === undefined)
                                   return undefined;
                               return subscribe("callpark");
                           });
    }

    function internalActivate() {
        var chainGeneration = generation;
        return createCsiTokenIfNeeded(chainGeneration).then(function () {
            return openIfNeeded(chainGeneration);
        }).then(function () {
            return createSessionIfNeeded(chainGeneration);
        });
    }

    // ---------------------------------------------------------------------
    // Commands

    function gen_command(action, params) {
        actionId += 1;
        var command = CtiMessages.buildCommand(action, actionId, protocolVersion, params, csiToken);
        if (CtiMessages.opensSession(action))
            loginActionId = command.id;
        return command;
    }

    function sendCommand(command, params) {
        return new Promise.Promise(function (resolve, reject) {
            var refusal = CtiMessages.sendRefusal(command, active, csiToken, currentSessionId);
            if (refusal !== null && refusal.done) {
                resolve();
                return;
            }
            if (refusal !== null) {
                logWarn(refusal.error);
                reject({ "message": refusal.error });
                return;
            }
            var built = gen_command(command, params);
            var text = JSON.stringify(built);
            addCallback(built.id, command, function (err, res) {
                logInfo("Receiving " + (err ? "[ERR]" : "[RESP]") + " " + JSON.stringify(err ? err : res));
                if (!err)
                    resolve(res);
                else
                    reject({ "code": err.code, "message": err.message });
            });
            logInfo("Sending " + CtiMessages.loggableCommand(built));
            sendTextMessage(text);
        });
    }

    function destroySession() {
        return sendCommand("destroy_session", {});
    }

    function ping() {
        pingDeadline.restart();
        return sendCommand("ping", {}).then(function (result) {
            pingDeadline.stop();
            return result;
        }, function (err) {
            pingDeadline.stop();
            throw err;
        });
    }

    function subscribe(number) {
        return sendCommand("subscribe", { "number": number });
    }

    function dial(number, recordTo) {
        // A dial while another waits for its reply: the earlier one counts as accepted.
        if (timer.running)
            settlePendingDials();
        timer.restart();
        return sendCommand("call", {
                               "number": number,
                               "record_to": recordTo
                           });
    }

    function terminateCall(callRef) {
        return sendCommand("terminate_call", { "call_ref": callRef });
    }

    function rejectCall(callRef) {
        return sendCommand("reject_call", { "call_ref": callRef });
    }

    function answerCall(callRef) {
        return sendCommand("answer_call", { "call_ref": callRef });
    }

    function setAutoAnswer(autoAnswer) {
        return sendCommand("set_auto_answer", { "auto_answer": autoAnswer });
    }

    function pauseCall(callRef) {
        return sendCommand("pause_call", { "call_ref": callRef });
    }

    function parkCall(callRef, side) {
        return sendCommand("park_call", {
                               "call_ref": callRef,
                               "side": side,
                               "slot": cli
                           });
    }

    function unparkCall(callRef) {
        return sendCommand("unpark_call", { "call_ref": callRef });
    }

    function transferCall(callRef, side, destination) {
        return sendCommand("transfer_call", {
                               "call_ref": callRef,
                               "side": side,
                               "to": destination
                           });
    }

    function supervisedTransferCall(callRef, side, destination) {
        return sendCommand("supervised_transfer_call", {
                               "call_ref": callRef,
                               "side": side,
                               "to": destination
                           });
    }

    // ---------------------------------------------------------------------
    // The pending table

    function addCallback(commandId, commandName, callback) {
        callbacks[commandId] = {
            "callback": callback,
            "name": commandName
        };
    }

    // The entry goes before its callback runs, so that a callback that waits
    // again under the same key ("open") keeps its new entry.
    function notifyCallback(id, err, res) {
        if (!Object.prototype.hasOwnProperty.call(callbacks, id))
            return;
        var entry = callbacks[id];
        delete callbacks[id];
        entry.callback(err === undefined ? null : err, res);
    }

    function notifyCommandCallbacks(err, res) {
        var keys = CtiMessages.pendingKeys(callbacks);
        for (var i = 0; i < keys.length; i++)
            notifyCallback(keys[i], err, res);
    }

    function settlePendingDials() {
        var keys = CtiMessages.pendingKeys(callbacks);
        for (var i = 0; i < keys.length; i++) {
            var entry = callbacks[keys[i]];
            if (entry && entry.name === "call")
                notifyCallback(keys[i], null);
        }
    }

    // ---------------------------------------------------------------------
    // Events of the connection

    function statusName(value) {
        switch (value) {
        case WebSocket.Connecting:
            return "connecting";
        case WebSocket.Open:
            return "open";
        case WebSocket.Closing:
            return "closing";
        case WebSocket.Closed:
            return "closed";
        case WebSocket.Error:
            return "error";
        }
        return "unknown";
    }

    function handleStatus(value) {
        var change = {
            "error": errorString,
            "status": statusName(value)
        };
        for (var i = 0; i < onStatusChangedCallbacks.length; i++)
            onStatusChangedCallbacks[i](change);

        switch (value) {
        case WebSocket.Error:
            connectionFailed();
            break;
        case WebSocket.Open:
            notifyCallback("open", null);
            logInfo("Socket opened");
            break;
        case WebSocket.Closed:
            connectionClosed();
            break;
        }
    }

    // Takes every pending entry out of the table: the socket is switched off
    // before anyone hears of it, and its close may report again from inside.
    function takePending() {
        var keys = CtiMessages.pendingKeys(callbacks);
        var entries = [];
        for (var i = 0; i < keys.length; i++)
            entries.push({ "key": keys[i], "entry": callbacks[keys[i]] });
        callbacks = {};
        return entries;
    }

    function connectionFailed() {
        var message = errorString;
        logWarn("Error: " + message + " / " + active);
        csiToken = "";
        currentSessionId = "";
        var pending = takePending();
        if (active)
            active = false;
        for (var i = 0; i < pending.length; i++) {
            if (pending[i].key === "open")
                pending[i].entry.callback({ "message": message });
            else if (pending[i].key === "close")
                // Aborting a connection under way ends in an error, yet the
                // socket is down as asked: the close has done its job.
                pending[i].entry.callback(null);
            else
                pending[i].entry.callback({ "code": 504, "message": message });
        }
        if (activated)
            scheduleRetry();
    }

    function connectionClosed() {
        csiToken = "";
        currentSessionId = "";
        var pending = takePending();
        active = false;
        var i;
        for (i = 0; i < pending.length; i++) {
            if (pending[i].key === "close")
                pending[i].entry.callback(null);
        }
        // Nobody is left waiting for a reply that cannot come any more.
        for (i = 0; i < pending.length; i++) {
            if (pending[i].key !== "close")
                pending[i].entry.callback({ "code": 504, "message": "Socket closed" });
        }
        logInfo("Socket closed " + active);
        if (activated)
            scheduleRetry();
    }

    function handleMessage(text) {
        var message = CtiMessages.parseMessage(text);
        if (message === undefined) {
            logWarn("Dropping a message that is not JSON");
            return;
        }
        if (message === null)
            return;
        logInfo("Received " + text);

        if (CtiMessages.isReply(message)) {
            var entry = Object.prototype.hasOwnProperty.call(callbacks, message.id) ? callbacks[message.id] : null;
            var effect = CtiMessages.replyEffect(entry ? entry.name : "", message, currentSessionId);
            currentSessionId = effect.sessionId;
            // The service refused the token: the next attempt asks for a new one.
            if (effect.forgetsToken)
                Storage.removeParam("access_token_" + cli);
            if (message.error)
                notifyCallback(message.id, CtiMessages.replyError(message));
            else
                notifyCallback(message.id, null, message.result);
        }

        if (message.id === loginActionId) {
            logInfo("Connected");
            if (veldo && veldo.mainWindow && typeof veldo.mainWindow.onCustomAction === "function")
                veldo.mainWindow.onCustomAction("websocketAvailable");
            return;
        }
        if (message.notify === "call") {
            var call = CtiMessages.notifiedCall(message);
            if (call === null) {
                logWarn("Dropping a call notification without a call");
                return;
            }
            for (var i = 0; i < onCallCallbacks.length; i++)
                onCallCallbacks[i](call);
        }
    }

    objectName: "websocket"
    url: typeof endpoints !== "undefined" && endpoints ? endpoints.ctiUrl : ""
    active: false

    onStatusChanged: handleStatus(status)
    onTextMessageReceived: handleMessage(message)
}
