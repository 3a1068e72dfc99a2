.pragma library
.import "qrc:/js/secrets.js" as Secrets

// What a CTI session writes and reads, apart from the socket: the commands it
// builds, what of them may reach a log, the order in which waiting commands
// hear of a lost connection, and when a reconnection waits.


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
