.pragma library
.import QtWebSockets 1.1 as Sockets
.import "qrc:/js/promise.js" as Promise
.import "qrc:/js/secrets.js" as Secrets
.import "qrc:/js/storage.js" as Storage

// What a CTI session writes and reads, apart from the socket and its timers:
// the commands it builds and what of them may reach a log, the steps that
// open a session, the table of commands waiting for their reply, and what the
// socket's events and messages do to all of these. The functions that take a
// session work on the CtiWebsocket object handed in (`ws`).


function describeError(err) {
    if (err === undefined || err === null)
        return String(err);
    if (err instanceof Error)
        return err.message;
    return JSON.stringify(err);
}

function opensSession(action) {
    return action === "create_session" || action === "restore_session";
}

// A command opening a session always carries the session's own CSI token,
// whatever token its parameters name.
function buildCommand(action, id, protocolVersion, params, csiToken) {
    var command = {
        "action": action,
        "id": id,
        "protocol_version": protocolVersion
    };
    var opening = opensSession(action);
    if (params !== undefined && params !== null) {
        for (var key in params) {
            if (opening && key === "token")
                continue;
            command[key] = params[key];
        }
    }
    if (opening)
        command.token = csiToken;
    return command;
}

// The command as it may be logged: the CSI token shortened.
function loggableCommand(command) {
    if (command.token === undefined)
        return JSON.stringify(command);
    var copy = JSON.parse(JSON.stringify(command));
    copy.token = Secrets.maskSecret(copy.token);
    return JSON.stringify(copy);
}

// Why a command cannot go out now: null when it can, {"done": true} when
// there is nothing to send (the session already exists), or {"error": text}.
function sendRefusal(action, socketActive, csiToken, sessionId) {
    if (!socketActive)
        return { "error": "Cannot send command " + action + ": websocket closed" };
    if (action === "create_session" && csiToken === "")
        return { "error": "Missing csi token" };
    if (action === "create_session" && sessionId !== "")
        return { "done": true };
    if (action !== "create_session" && sessionId === "")
        return { "error": "No session" };
    return null;
}

// Keys of the pending table: command ids in ascending order, then "open",
// then "close".
function pendingKeys(callbacks) {
    var ids = [];
    var named = [];
    for (var key in callbacks) {
        if (key === "open" || key === "close")
            named.push(key);
        else
            ids.push(Number(key));
    }
    ids.sort(function (a, b) {
        return a - b;
    });
    named.sort(function (a, b) {
        return a === "open" ? -1 : (b === "open" ? 1 : 0);
    });
    return ids.map(String).concat(named);
}

// Only numbers name commands: "open" and "close" are not the server's to settle.
function isReply(message) {
    return message.notify === "response" && typeof message.id === "number";
}

// The error a refused command hears, from the server's reply.
function replyError(message) {
    return {
        "code": message.error.status_code,
        "message": message.error.message
    };
}

// A reconnection starts at once when the last attempt started long enough
// ago; otherwise it waits for the reconnection timer.
function reconnectsNow(nowMs, lastReactivateMs, immediateReconnectAge) {
    return nowMs - lastReactivateMs > immediateReconnectAge;
}

// The call a call notification carries, or null when it carries no call object.
function notifiedCall(message) {
    var call = message.call;
    if (call === null || typeof call !== "object" || Array.isArray(call))
        return null;
    return call;
}

// A received text as a message: undefined when it is not JSON, null when it
// is JSON but not an object (nothing to do with it).
function parseMessage(text) {
    var message;
    try {
        message = JSON.parse(text);
    } catch (e) {
        return undefined;
    }
    return message !== null && typeof message === "object" ? message : null;
}

// What a reply to the waiting command `commandName` ("" when none waits under
// its id) changes in the session: its id, and whether the CSI token it was
// opened with must be forgotten.
function replyEffect(commandName, message, sessionId) {
    var effect = {
        "sessionId": sessionId,
        "forgetsToken": false
    };
    if (commandName === "create_session" && message.result)
        effect.sessionId = message.result.session_id;
    else if (commandName === "destroy_session")
        effect.sessionId = "";
    if (commandName === "create_session" && message.error)
        effect.forgetsToken = true;
    return effect;
}

// ---------------------------------------------------------------------------
// Activation steps. Each takes the generation its chain started in; without
// one, the step does not check for a close.

function isCurrent(ws, chainGeneration) {
    return chainGeneration === undefined || chainGeneration === ws.generation;
}

function closedError() {
    return { "message": "Line closed" };
}

function createCsiTokenIfNeeded(ws, chainGeneration) {
    var cli = ws.cli;
    var stored = Storage.getParam("access_token_" + cli, null, ws.csiTokenValidity);
    return Promise.Promise.resolve().then(function () {
        if (!isCurrent(ws, chainGeneration))
            throw closedError();
        if (stored !== null) {
            ws.logInfo("Using existing csi token");
            ws.csiToken = stored;
            return stored;
        }
        return ws.manager.getCsiTokenPromise(cli).then(function (reply) {
            if (!isCurrent(ws, chainGeneration))
                throw closedError();
            var token = reply ? reply.token : undefined;
            // Stored, an empty token would be reused for an hour and refused every time.
            if (typeof token !== "string" || token === "")
                throw { "message": "No csi token in reply" };
            ws.logInfo("Got csi token");
            ws.csiToken = token;
            Storage.setParam("access_token_" + cli, token);
            return token;
        });
    });
}

function openIfNeeded(ws, chainGeneration) {
    return new Promise.Promise(function (resolve, reject) {
        if (!isCurrent(ws, chainGeneration)) {
            reject(closedError());
            return;
        }
        var settle = function (err) {
            if (err)
                reject({ "message": err.message });
            else
                resolve();
        };
        if (ws.active) {
            // The socket drops what is written before its handshake is
            // done: a second chain waits for the opening under way.
            var opening = ws.callbacks["open"];
            if (ws.status !== Sockets.WebSocket.Open && opening) {
                addCallback(ws, "open", "open", function (err) {
                    opening.callback(err);
                    settle(err);
                });
                return;
            }
            resolve();
            return;
        }
        if (String(ws.url) === "") {
            ws.logWarn("No CTI address");
            reject({ "message": "No CTI address" });
            return;
        }
        ws.logInfo("Opening webSocket");
        addCallback(ws, "open", "open", function (err) {
            if (!err)
                ws.logInfo("WebSocket opened");
            settle(err);
        });
        ws.active = true;
    });
}

function createSessionIfNeeded(ws, chainGeneration) {
    if (!isCurrent(ws, chainGeneration))
        return Promise.Promise.reject(closedError());
    var veldo = ws.veldo;
    var autoAnswer = veldo && typeof veldo.isAutoAnswerEnabled === "function" ? veldo.isAutoAnswerEnabled() : false;
    return sendCommand(ws, "create_session", {
                           "auto_answer": autoAnswer,
                           "token": ws.csiToken
                       }).then(function (result) {
                           if (result === undefined)
                               return undefined;
                           return ws.subscribe("callpark");
                       });
}

function activate(ws) {
    var chainGeneration = ws.generation;
    return createCsiTokenIfNeeded(ws, chainGeneration).then(function () {
        return openIfNeeded(ws, chainGeneration);
    }).then(function () {
        return createSessionIfNeeded(ws, chainGeneration);
    });
}

// Settles once the socket is down; the caller has already stopped the
// reconnection.
function closeSocket(ws) {
    return new Promise.Promise(function (resolve, reject) {
        if (!ws.active) {
            resolve();
            return;
        }
        addCallback(ws, "close", "close", function (err) {
            if (err)
                reject({ "message": err.message });
            else
                resolve();
        });
        ws.active = false;
    });
}

// ---------------------------------------------------------------------------
// Commands

function sendCommand(ws, command, params) {
    return new Promise.Promise(function (resolve, reject) {
        var refusal = sendRefusal(command, ws.active, ws.csiToken, ws.currentSessionId);
        if (refusal !== null && refusal.done) {
            resolve();
            return;
        }
        if (refusal !== null) {
            ws.logWarn(refusal.error);
            reject({ "message": refusal.error });
            return;
        }
        ws.actionId += 1;
        var built = buildCommand(command, ws.actionId, ws.protocolVersion, params, ws.csiToken);
        if (opensSession(command))
            ws.loginActionId = built.id;
        addCallback(ws, built.id, command, function (err, res) {
            ws.logInfo("Receiving " + (err ? "[ERR]" : "[RESP]") + " " + JSON.stringify(err ? err : res));
            if (!err)
                resolve(res);
            else
                reject({ "code": err.code, "message": err.message });
        });
        ws.logInfo("Sending " + loggableCommand(built));
        ws.sendTextMessage(JSON.stringify(built));
    });
}

// ---------------------------------------------------------------------------
// The pending table

function addCallback(ws, commandId, commandName, callback) {
    ws.callbacks[commandId] = {
        "callback": callback,
        "name": commandName
    };
}

// The entry goes before its callback runs, so that a callback that waits
// again under the same key ("open") keeps its new entry.
function notifyCallback(ws, id, err, res) {
    var callbacks = ws.callbacks;
    if (!Object.prototype.hasOwnProperty.call(callbacks, id))
        return;
    var entry = callbacks[id];
    delete callbacks[id];
    entry.callback(err === undefined ? null : err, res);
}

// A "call" has no reply of its own: the ones waiting count as accepted.
function settlePendingDials(ws) {
    var keys = pendingKeys(ws.callbacks);
    for (var i = 0; i < keys.length; i++) {
        var entry = ws.callbacks[keys[i]];
        if (entry && entry.name === "call")
            notifyCallback(ws, keys[i], null);
    }
}

// Takes every pending entry out of the table: the socket is switched off
// before anyone hears of it, and its close may report again from inside.
function takePending(ws) {
    var callbacks = ws.callbacks;
    var keys = pendingKeys(callbacks);
    var entries = [];
    for (var i = 0; i < keys.length; i++)
        entries.push({ "key": keys[i], "entry": callbacks[keys[i]] });
    ws.callbacks = {};
    return entries;
}

// ---------------------------------------------------------------------------
// Events of the connection

function statusName(value) {
    switch (value) {
    case Sockets.WebSocket.Connecting:
        return "connecting";
    case Sockets.WebSocket.Open:
        return "open";
    case Sockets.WebSocket.Closing:
        return "closing";
    case Sockets.WebSocket.Closed:
        return "closed";
    case Sockets.WebSocket.Error:
        return "error";
    }
    return "unknown";
}

function handleStatus(ws, value) {
    var change = {
        "error": ws.errorString,
        "status": statusName(value)
    };
    var listeners = ws.onStatusChangedCallbacks;
    for (var i = 0; i < listeners.length; i++)
        listeners[i](change);

    switch (value) {
    case Sockets.WebSocket.Error:
        connectionFailed(ws);
        break;
    case Sockets.WebSocket.Open:
        notifyCallback(ws, "open", null);
        ws.logInfo("Socket opened");
        break;
    case Sockets.WebSocket.Closed:
        connectionClosed(ws);
        break;
    }
}

function connectionFailed(ws) {
    var message = ws.errorString;
    ws.logWarn("Error: " + message + " / " + ws.active);
    ws.csiToken = "";
    ws.currentSessionId = "";
    var pending = takePending(ws);
    if (ws.active)
        ws.active = false;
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
    if (ws.activated)
        ws.scheduleRetry();
}

function connectionClosed(ws) {
    ws.csiToken = "";
    ws.currentSessionId = "";
    var pending = takePending(ws);
    ws.active = false;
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
    ws.logInfo("Socket closed " + ws.active);
    if (ws.activated)
        ws.scheduleRetry();
}

function handleMessage(ws, text) {
    var message = parseMessage(text);
    if (message === undefined) {
        ws.logWarn("Dropping a message that is not JSON");
        return;
    }
    if (message === null)
        return;
    ws.logInfo("Received " + text);

    if (isReply(message)) {
        var callbacks = ws.callbacks;
        var entry = Object.prototype.hasOwnProperty.call(callbacks, message.id) ? callbacks[message.id] : null;
        var effect = replyEffect(entry ? entry.name : "", message, ws.currentSessionId);
        ws.currentSessionId = effect.sessionId;
        // The service refused the token: the next attempt asks for a new one.
        if (effect.forgetsToken)
            Storage.removeParam("access_token_" + ws.cli);
        if (message.error)
            notifyCallback(ws, message.id, replyError(message));
        else
            notifyCallback(ws, message.id, null, message.result);
    }

    if (message.id === ws.loginActionId) {
        ws.logInfo("Connected");
        var veldo = ws.veldo;
        if (veldo && veldo.mainWindow && typeof veldo.mainWindow.onCustomAction === "function")
            veldo.mainWindow.onCustomAction("websocketAvailable");
        return;
    }
    if (message.notify === "call") {
        var call = notifiedCall(message);
        if (call === null) {
            ws.logWarn("Dropping a call notification without a call");
            return;
        }
        var listeners = ws.onCallCallbacks;
        for (var i = 0; i < listeners.length; i++)
            listeners[i](call);
    }
}
