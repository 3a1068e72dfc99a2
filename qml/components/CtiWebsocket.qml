import QtQml 2.15
import QtWebSockets 1.1
import "qrc:/js/cti_messages.js" as CtiMessages

// One line's session with the operator's CTI service: the CSI token, the
// connection, the CTI session opened with that token, commands matched to
// their replies by id, and the line's call notifications. While activated it
// reconnects by itself. This object holds the socket, its state and its
// timers; what the messages and the socket's events do lives in
// cti_messages.js. Only the CTI manager creates these objects.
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
        return CtiMessages.closeSocket(websocket);
    }

    function logInfo(text) {
        console.info("[" + cli + "] " + text);
    }

    function logWarn(text) {
        console.warn("[" + cli + "] " + text);
    }

    function scheduleRetry() {
        retryLater.start();
    }

    function settlePendingDials() {
        CtiMessages.settlePendingDials(websocket);
    }

    // The steps of an activation, each given the generation its chain
    // started in (none: no check for a close).
    function createCsiTokenIfNeeded(chainGeneration) {
        return CtiMessages.createCsiTokenIfNeeded(websocket, chainGeneration);
    }

    function openIfNeeded(chainGeneration) {
        return CtiMessages.openIfNeeded(websocket, chainGeneration);
    }

    function createSessionIfNeeded(chainGeneration) {
        return CtiMessages.createSessionIfNeeded(websocket, chainGeneration);
    }

    function internalActivate() {
        return CtiMessages.activate(websocket);
    }

    // ---------------------------------------------------------------------
    // Commands

    function sendCommand(command, params) {
        return CtiMessages.sendCommand(websocket, command, params);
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

    objectName: "websocket"
    url: typeof endpoints !== "undefined" && endpoints ? endpoints.ctiUrl : ""
    active: false

    onStatusChanged: CtiMessages.handleStatus(websocket, status)
    onTextMessageReceived: CtiMessages.handleMessage(websocket, message)
}
