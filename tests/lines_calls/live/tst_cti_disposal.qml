import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/promise.js" as PromiseJs
import "../../directory_account/shared"

// A CTI session dropped while it waits for the network must end quietly: the
// reply that arrives after its destruction once left a rejected promise that
// nobody handled.
StateLiveCase {
    id: testCase

    property var unhandled: []

    function initTestCase() {
        Veldo.mainWindow = window;
        Veldo.init();
        PromiseJs.Promise._setUnhandledRejectionFn(function (reason) {
            unhandled.push(String(reason));
        });
    }
    function cleanupTestCase() {
        PromiseJs.Promise._setUnhandledRejectionFn(function (reason) {
            console.warn("Possible Unhandled Promise Rejection:", reason);
        });
    }

    function ctiLines() {
        return account.lines.filter(function (line) {
            return line.features.indexOf("centrex") !== -1;
        }).map(function (line) {
            return { uid: line.csi, csi: line.csi, category: line.category, features: line.features };
        });
    }

    function test_sessionsDroppedWhileActivating_data() {
        return [
            { tag: "waiting for the CSI token", path: "/csi_token", delay: 800 },
            { tag: "token request failing late", path: "/csi_token", delay: 800, status: 500 }
        ];
    }
    function test_sessionsDroppedWhileActivating(data) {
        var lines = ctiLines();
        lines.forEach(function (line) {
            var scripted = { method: "POST", path: "/services/" + line.csi + data.path, delay: data.delay };
            if (data.status)
                scripted.status = data.status;
            script(scripted);
        });
        unhandled = [];
        Veldo.services.replace(lines);
        compare(Object.keys(Veldo.ctiManager.ctis).length, lines.length);
        tryVerify(function () {
            return control("GET", "/requests").filter(function (entry) {
                return entry.path.indexOf("/csi_token") !== -1;
            }).length === lines.length;
        }, 5000, "token requests sent");
        Veldo.services.clear();
        compare(Object.keys(Veldo.ctiManager.ctis).length, 0);
        // The replies arrive after the sessions are gone.
        wait(data.delay + 700);
        compare(unhandled, []);
    }
}
