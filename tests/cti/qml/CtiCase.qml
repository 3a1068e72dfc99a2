import QtQuick 2.15
import QtTest 1.15
import com.veldo.jsonmodel 1.0
import VeldoCtiTest 1.0
import "qrc:/js/manager.js" as ManagerJs
import "qrc:/js/cti_manager.js" as CtiManagerJs
import "qrc:/js/storage.js" as Storage

// A test case against the fake operator's REST API and CTI websocket: a fresh
// account, empty logs and no stored tokens before each test, a signed-in REST
// client, a CTI manager wired to a recording stand-in for the application
// state, and helpers to drive the control API and read the wire.
TestCase {
    id: ctiCase

    property var manager: null
    property var ctiManager: null
    // The stand-in for the application state, handed to the CTI manager as
    // the singleton will hand itself in.
    property var veldo: null
    property var account: null
    // The account's lines with CTI, in account order.
    property var ctiLines: []
    property var sessions: []
    // The live-call list the recorder keeps, and every message logged.
    property alias liveCalls: liveCallList
    property alias messages: messageRecorder
    property string controlRoot: endpoints.webRoot + "/__control"
    readonly property string sessionUrl: "qrc:/components/CtiWebsocket.qml"
    // Short intervals so that waiting for a timer costs little.
    property var shortIntervals: ({
                                      "dialInterval": 400,
                                      "reconnectInterval": 400,
                                      "immediateReconnectAge": 60000,
                                      "pingInterval": 300000
                                  })

    function init() {
        control("POST", "/reset");
        account = control("GET", "/account");
        ctiLines = account.lines.filter(function (line) {
            return line.features && line.features.indexOf("centrex") !== -1;
        }).map(function (line) {
            return line.csi;
        });
        verify(ctiLines.length >= 3, "the demo account has three lines with CTI");
        Storage.removeParams([]);
        liveCalls.clear();
        messages.start();
        veldo = makeVeldo();
        manager = new ManagerJs.Manager(httpTransport, endpoints);
        manager.clientId = nativeTools.getOAuth2ClientId();
        manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        signIn();
        ctiManager = new CtiManagerJs.CtiManager();
        ctiManager.init(veldo, manager);
        clearRequests();
        prepare();
    }

    // What a test file adds to the set-up before each test.
    function prepare() {
    }

    function cleanup() {
        var all = sessions.slice();
        if (ctiManager) {
            for (var line in ctiManager.ctis)
                all.push(ctiManager.ctis[line]);
        }
        all.forEach(function (session) {
            if (session) {
                session.close();
                session.destroy();
            }
        });
        sessions = [];
        ctiManager = null;
        wait(50);
        messages.stop();
    }

    // What the application state offers the CTI client, recording every use.
    function makeVeldo() {
        var recorder = {
            "calls": liveCalls,
            "updatedCalls": [],
            "statuses": [],
            "actions": [],
            "autoAnswer": false,
            "updateCall": function (call) {
                recorder.updatedCalls.push(JSON.parse(JSON.stringify(call)));
                if (call.release_date)
                    liveCalls.remove(call.callref);
                else
                    liveCalls.add(call);
            },
            "updateCtiStatus": function (cli, o) {
                recorder.statuses.push({
                                           "cli": cli,
                                           "status": o.status,
                                           "error": o.error
                                       });
            },
            "isAutoAnswerEnabled": function () {
                return recorder.autoAnswer;
            },
            "mainWindow": {
                "onCustomAction": function (actionName, params) {
                    recorder.actions.push(actionName);
                }
            }
        };
        return recorder;
    }

    // A session made directly, wired to the recorder as the manager wires it.
    function createSession(line, intervals) {
        var component = Qt.createComponent(sessionUrl);
        var properties = JSON.parse(JSON.stringify(intervals || shortIntervals));
        properties.veldo = veldo;
        var session = component.createObject(ctiCase, properties);
        verify(session !== null, component.errorString());
        session.init(line, manager);
        session.addOnCallCallback(function (call) {
            veldo.updatedCalls.push(JSON.parse(JSON.stringify(call)));
        });
        session.addOnStatusChangedCallbacks(function (o) {
            veldo.statuses.push({
                                    "cli": line,
                                    "status": o.status,
                                    "error": o.error
                                });
        });
        sessions.push(session);
        return session;
    }

    function shorten(session) {
        for (var name in shortIntervals)
            session[name] = shortIntervals[name];
        return session;
    }

    function waitForSession(session, what) {
        tryVerify(function () {
            return session.currentSessionId !== "" && Object.keys(session.callbacks).length === 0;
        }, 10000, (what || "session") + " of " + session.cli);
    }

    function statusesOf(line) {
        return veldo.statuses.filter(function (s) {
            return s.cli === line;
        }).map(function (s) {
            return s.status;
        });
    }

    // The control API is reached with the engine's own XMLHttpRequest, so that
    // a fault of the clients under test cannot hide in the checks.
    function control(method, path, body) {
        var xhr = new XMLHttpRequest();
        var done = false;
        xhr.onreadystatechange = function () {
            if (xhr.readyState === XMLHttpRequest.DONE)
                done = true;
        };
        xhr.open(method, controlRoot + path);
        if (body !== undefined)
            xhr.setRequestHeader("Content-Type", "application/json");
        xhr.send(body !== undefined ? JSON.stringify(body) : "");
        tryVerify(function () {
            return done;
        }, 10000, "control " + path);
        verify(xhr.status === 200, "control " + path + ": " + xhr.status + " " + xhr.responseText);
        return xhr.responseText ? JSON.parse(xhr.responseText) : null;
    }

    function requests() {
        return control("GET", "/requests");
    }

    function clearRequests() {
        control("POST", "/requests/clear");
    }

    // The CTI commands the fake operator received, parsed, in order.
    function commands() {
        return requests().filter(function (entry) {
            return entry.method === "WS";
        }).map(function (entry) {
            return JSON.parse(entry.body);
        });
    }

    function actionsOf(list) {
        return list.map(function (command) {
            return command.action;
        });
    }

    function csiTokenRequests(line) {
        return requests().filter(function (entry) {
            return entry.path === "/manager/1.0/services/" + line + "/csi_token";
        });
    }

    function injectCall(body) {
        return control("POST", "/cti/call", body).callref;
    }

    function waitForCall(callref, predicate) {
        var found = null;
        tryVerify(function () {
            var matching = veldo.updatedCalls.filter(function (call) {
                return call.callref === callref && (!predicate || predicate(call));
            });
            found = matching.length > 0 ? matching[matching.length - 1] : null;
            return found !== null;
        }, 10000, "notification of call " + callref);
        return found;
    }

    function signIn() {
        var box = { "done": false };
        manager.login(account.login, account.password, function (err, data) {
            box.done = true;
            box.err = err;
            box.data = data;
        });
        tryVerify(function () {
            return box.done;
        }, 10000, "sign-in");
        compare(box.err, null);
        // What the sign-in page does with a successful reply.
        Storage.setParam("access_token", box.data.access_token);
        return box.data;
    }

    // Records the outcome of a promise without waiting for it.
    function track(promise) {
        var box = { "done": false };
        promise.then(function (value) {
            box.done = true;
            box.value = value;
        }, function (reason) {
            box.done = true;
            box.error = reason;
        });
        return box;
    }

    function settled(box, what, timeout) {
        tryVerify(function () {
            return box.done;
        }, timeout || 10000, (what || "outcome") + " settles");
        return box;
    }

    function succeeded(box, what) {
        settled(box, what);
        verify(box.error === undefined, (what || "call") + " failed: " + JSON.stringify(box.error));
        return box.value;
    }

    function failed(box, what) {
        settled(box, what);
        verify(box.error !== undefined, (what || "call") + " should have failed");
        return box.error;
    }

    JsonListModel {
        id: liveCallList

        objectName: "liveCallList"
        idAttribute: "callref"
    }

    MessageRecorder {
        id: messageRecorder

        objectName: "messageRecorder"
    }
}
