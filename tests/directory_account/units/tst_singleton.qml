import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The singleton's declared state and the wiring that init() makes.
TestCase {
    id: testCase

    property RecordingWindow window: RecordingWindow {}
    property SignalSpy localContactsSpy: SignalSpy {
        target: nativeTools
        signalName: "localContactsResult"
    }

    function initTestCase() {
        compare(Veldo.numberToCall, "");
        compare(Veldo.audioToSpeaker, false);
        compare(Veldo.share, {});
        compare(Veldo.cache, {});
        compare(Veldo.timerStart, {});
        compare(Veldo.mainWindow, null);
        Veldo.mainWindow = window;
        // As the main window does after start, sign-in and sign-out.
        Veldo.init();
        Veldo.init();
    }
    function init() {
        platformActions.clear();
        window.clear();
        Veldo.contacts.clear();
        Veldo.calls.clear();
        window.clear();
    }

    function test_enumerations() {
        compare(Veldo.toolbarMode, { "NORMAL": 0, "BACK": 1, "SEARCH": 2, "DIALER": 3, "DELETE": 4, "LOGIN": 5 });
        compare(Veldo.refreshModeEnum, { "CACHE": 0, "WEBSERVICE": 1, "MIXED": 2 });
    }

    function test_initialState() {
        compare(Veldo.theme, themeManager.theme);
        compare(Veldo.theme.name, "veldo");
        compare(Veldo.contacts.idAttribute, "uid");
        compare(Veldo.calls.idAttribute, "callref");
        verify(Veldo.ctiManager.veldo === Veldo, "the CTI manager was not handed the singleton");
        verify(Veldo.ctiManager.manager === Veldo.manager);
    }

    function test_grantedDialDialsOnceAfterTwoInits() {
        Veldo.numberToCall = "0612345678";
        nativeTools.requestActionWithPermission(nativeTools.ACTION_CALL_NUMBER);
        compare(platformActions.openedUrls, ["tel:0612345678"]);
    }

    function test_permissionResults_data() {
        return [
            { tag: "denied dial", action: "ACTION_CALL_NUMBER", result: false, urls: [] },
            { tag: "unknown action", action: null, result: true, urls: [] },
            { tag: "share file", action: "ACTION_SHARE_FILE", result: false, urls: [] }
        ];
    }
    function test_permissionResults(data) {
        Veldo.numberToCall = "0612345678";
        var id = data.action === null ? 99 : nativeTools[data.action];
        nativeTools.requestActionWithPermissionResultReceived(id, data.result);
        compare(platformActions.openedUrls, data.urls);
    }

    function test_storedNumberIsReadWhenTheGrantArrives() {
        Veldo.numberToCall = "0100000000";
        Veldo.numberToCall = "0199999999";
        nativeTools.requestActionWithPermissionResultReceived(nativeTools.ACTION_CALL_NUMBER, true);
        compare(platformActions.openedUrls, ["tel:0199999999"]);
    }

    function test_addressBookPermission() {
        localContactsSpy.clear();
        nativeTools.requestActionWithPermissionResultReceived(nativeTools.ACTION_GET_LOCAL_CONTACTS, false);
        wait(50);
        compare(localContactsSpy.count, 0);
        nativeTools.requestActionWithPermissionResultReceived(nativeTools.ACTION_GET_LOCAL_CONTACTS, true);
        localContactsSpy.wait(10000);
        compare(localContactsSpy.count, 1);
    }

    function test_addressBookResultIsMerged() {
        nativeTools.localContactsResult(JSON.stringify([{ first_name: "Ann", name: "Lee" }]));
        compare(Veldo.contacts.get("local.Ann.Lee").branchUid, "local");
    }

    // The refresh comes once the change is taken in, each time the number of calls changes.
    function test_liveCallCountRefreshesTheHeadband() {
        var refreshes = function () {
            return window.named("updateCallNotification").length;
        };
        Veldo.calls.add({ callref: "1" });
        tryVerify(function () { return refreshes() === 1; });
        Veldo.calls.add({ callref: "2" });
        tryVerify(function () { return refreshes() === 2; });
        // New roles reset the model without changing the number of calls.
        Veldo.calls.add({ callref: "2", state: "answered" });
        wait(50);
        compare(refreshes(), 2);
        Veldo.calls.remove("1");
        tryVerify(function () { return refreshes() === 3; });
    }
}
