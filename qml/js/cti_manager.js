.pragma library
.import "qrc:/js/cti_messages.js" as CtiMessages
.import "qrc:/js/promise.js" as Promise
.import "qrc:/js/secrets.js" as Secrets

// The user's CTI sessions, one CtiWebsocket per line with CTI, and the one way
// in for call control: every action on a live call goes to the session of the
// line that reported it. In the other direction, each notified call is
// stamped with its line (`owner`) and direction before it reaches the
// application state.
//
// The application state makes the one instance and hands itself in:
//     ctiManager = new CtiManagerJs.CtiManager();
//     ctiManager.init(Veldo, Veldo.manager);
// What it must offer: `calls` (the live-call list keyed by "callref"),
// `updateCall(call)`, `updateCtiStatus(cli, o)`, `isAutoAnswerEnabled()` and
// `mainWindow` (whose `onCustomAction` hears "websocketAvailable").

var SESSION_COMPONENT = "qrc:/components/CtiWebsocket.qml";

function CtiManager() {
    this.ctis = {};
    this.veldo = null;
    this.calls = null;
    this.manager = null;
}

// Run again at every start-up of the application state: sessions planned
// before keep following the state that is handed in.
CtiManager.prototype.init = function (veldo, manager) {
    this.veldo = veldo;
    this.calls = veldo ? veldo.calls : null;
    this.manager = manager;
    for (var line in this.ctis) {
        this.ctis[line].veldo = veldo;
        this.ctis[line].manager = manager;
    }
};

CtiManager.prototype.createCtiWebsocketObject = function () {
    var component = Qt.createComponent(SESSION_COMPONENT);
    var session = component.createObject(Qt.application, {
                                             "veldo": this.veldo
                                         });
    if (session === null)
        throw new Error("Cannot create a CTI session: " + component.errorString());
    return session;
};

CtiManager.prototype.createUpdateCallCallback = function (cli) {
    var self = this;
    return function (call) {
        self.updateCall(cli, call);
    };
};

CtiManager.prototype.createUpdateStatusCallback = function (cli) {
    var self = this;
    return function (o) {
        self.updateStatus(cli, o);
    };
};

function hasSession(manager, cli) {
    return Object.prototype.hasOwnProperty.call(manager.ctis, cli);
}

// A dropped session is never used again: it goes once its connection is closed.
function dispose(session) {
    session.destroy();
}

function drop(session) {
    session.close().then(function () {
        dispose(session);
    }, function () {
        dispose(session);
    });
}

CtiManager.prototype.replaceCtis = function (clis) {
    var line;
    var dropped = [];
    for (line in this.ctis) {
        if (clis.indexOf(line) === -1) {
            console.info("Removing " + line + " from ctis");
            drop(this.ctis[line]);
            dropped.push(line);
        }
    }
    for (var i = 0; i < dropped.length; i++)
        delete this.ctis[dropped[i]];

    for (var j = 0; j < clis.length; j++) {
        line = clis[j];
        if (hasSession(this, line))
            continue;
        var created = this.createCtiWebsocketObject();
        this.ctis[line] = created;
        created.init(line, this.manager);
        created.addOnCallCallback(this.createUpdateCallCallback(line));
        created.addOnStatusChangedCallbacks(this.createUpdateStatusCallback(line));
    }
};

CtiManager.prototype.activateCtis = function () {
    var started = [];
    for (var line in this.ctis)
        started.push(this.ctis[line].activate());
    return Promise.Promise.all(started).then(function () {
        console.info("CTIs activated");
    });
};

CtiManager.prototype.closeCtis = function () {
    var self = this;
    var lines = Object.keys(this.ctis);
    lines.forEach(function (line) {
        var session = self.ctis[line];
        session.close().then(function () {
            console.info("Deleting " + line);
            // The line may have been planned again while its old session closed.
            if (self.ctis[line] === session)
                delete self.ctis[line];
            dispose(session);
        }, function (err) {
            console.warn("Cannot close the CTI session of " + line + ": " + (err && err.message));
        });
    });
};

CtiManager.prototype.setAutoAnswer = function (val) {
    for (var line in this.ctis) {
        var session = this.ctis[line];
        if (!session.active)
            continue;
        session.setAutoAnswer(val).then(null, function (err) {
            console.warn("Cannot set auto answer: " + (err && err.message));
        });
    }
};

CtiManager.prototype.callNumber = function (caller, callee, recordTo) {
    if (!hasSession(this, caller)) {
        var message = "No cti for " + caller + ", should not happend!";
        console.error(message);
        return Promise.Promise.reject({
                                          "message": message
                                      });
    }
    var cti = this.ctis[caller];
    // A close of the line during the chain stops it before it opens or creates anything.
    var generation = cti.generation;
    return Promise.Promise.resolve().then(function () {
        return cti.createCsiTokenIfNeeded(generation);
    }).then(function () {
        console.debug("Csi token " + Secrets.maskSecret(cti.csiToken));
        return cti.openIfNeeded(generation);
    }).then(function () {
        console.debug("Creating session");
        return cti.createSessionIfNeeded(generation);
    }).then(function () {
        console.debug("Dialing");
        return cti.dial(callee, recordTo);
    });
};

CtiManager.prototype.isActive = function (cli) {
    if (!hasSession(this, cli))
        return false;
    var session = this.ctis[cli];
    return session.activated === true && session.active === true;
};

CtiManager.prototype.updateCall = function (cli, call) {
    call.owner = cli;
    call.direction = call.callee === cli ? "in" : "out";
    this.veldo.updateCall(call);
};

CtiManager.prototype.updateStatus = function (cli, o) {
    this.veldo.updateCtiStatus(cli, o);
};

// The remote party of the call, the one a park or a transfer acts on.
function remoteSide(call) {
    return call.direction === "in" ? "caller" : "callee";
}

// Runs `send(session, call)` for the live call callRef on its owner's session.
// A call that is not listed is ignored (resolved, nothing sent); a call whose
// line has no session any more fails without sending.
function control(manager, callRef, send) {
    var call = manager.calls ? manager.calls.get(callRef) : undefined;
    if (call === undefined || call === null)
        return Promise.Promise.resolve();
    if (!hasSession(manager, call.owner)) {
        return Promise.Promise.reject({
                                          "message": "No cti for " + call.owner
                                      });
    }
    return send(manager.ctis[call.owner], call);
}

CtiManager.prototype.terminateCall = function (callRef) {
    var self = this;
    var outcome = control(this, callRef, function (session) {
        return session.terminateCall(callRef);
    });
    // The service no longer knows the call, or cannot be reached: the user
    // must still be able to clear it.
    outcome.then(null, function () {
        console.info("Cannot terminate call " + callRef + ", removing the call");
        self.calls.remove(callRef);
    });
    return outcome;
};

CtiManager.prototype.rejectCall = function (callRef) {
    return control(this, callRef, function (session) {
        return session.rejectCall(callRef);
    });
};

CtiManager.prototype.answerCall = function (callRef) {
    return control(this, callRef, function (session) {
        return session.answerCall(callRef);
    });
};

CtiManager.prototype.pauseCall = function (callRef) {
    return control(this, callRef, function (session) {
        return session.pauseCall(callRef);
    });
};

CtiManager.prototype.parkCall = function (callRef) {
    return control(this, callRef, function (session, call) {
        return session.parkCall(callRef, remoteSide(call));
    });
};

CtiManager.prototype.unparkCall = function (callRef) {
    return control(this, callRef, function (session) {
        return session.unparkCall(callRef);
    });
};

CtiManager.prototype.transferCall = function (callRef, cli) {
    return this.blindTransferCall(callRef, cli);
};

CtiManager.prototype.blindTransferCall = function (callRef, cli) {
    return control(this, callRef, function (session, call) {
        return session.transferCall(callRef, remoteSide(call), cli);
    });
};

CtiManager.prototype.supervisedTransferCall = function (callRef, cli) {
    return control(this, callRef, function (session, call) {
        return session.supervisedTransferCall(callRef, remoteSide(call), cli);
    });
};
