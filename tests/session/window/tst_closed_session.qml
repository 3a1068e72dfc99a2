import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../../main_window/shared"

// An ended session leaves nothing behind: a reply that settles after the
// sign-out reaches no list, no cache row and no setting; and a session the
// token endpoint refuses mid-way ends as a sign-out does, on the sign-in page.
WindowCase {
    id: testCase
    name: "ClosedSession"

    readonly property var cookieNames: ["root_branches_cookie", "personal_branches_cookie", "root_contacts_cookie",
        "personal_contacts_cookie"]

    function signOut() {
        var box = { done: false };
        Veldo.logout().then(function () {
            window.stackView.clear();
            window.init();
            box.done = true;
        });
        tryVerify(function () { return box.done; }, 10000, "signed out");
    }

    function waitForSignInPage() {
        tryVerify(function () { return String(window.loader.source) === "qrc:/pages/LoginPage.qml"; }, 15000,
                  "sign-in page");
    }

    function verifyNothingOfTheAccount() {
        compare(Veldo.contacts.count, 0, "contacts");
        compare(Veldo.branches.count, 0, "branches");
        compare(Veldo.services.count, 0, "lines");
        compare(Veldo.callDetails.count, 0, "call history");
        compare(Veldo.voicemails.count, 0, "voicemail");
        ["contact", "branch", "service", "call_detail", "voicemail"].forEach(function (type) {
            compare(Storage.getNumCacheResources(type), 0, type + " cache rows");
        });
        cookieNames.concat(["refresh_token", "access_token", "uid", "customer"]).forEach(function (name) {
            compare(Storage.getParam(name), null, name);
        });
        compare(Veldo.manager.refreshToken, null);
        compare(Veldo.manager.accessToken, null);
    }

    // A directory synchronisation from scratch, the lines, the history and
    // the voicemail are under way when the user signs out.
    function test_repliesAfterSignOutReachNothing() {
        createSignedInWindow();
        cookieNames.forEach(function (name) { Storage.removeParam(name); });
        Veldo.contacts.clear();
        Veldo.branches.clear();
        script({ method: "GET", path: "/directory_branches/root/contacts_diff", delay: 3000 });
        script({ method: "GET", path: "/services", delay: 3000 });
        script({ method: "GET", path: "/incoming_call_detail", delay: 3000 });
        script({ method: "GET", path: "/outgoing_call_detail", delay: 3000 });
        script({ method: "GET", path: "/services/*", delay: 3000 });
        var outcomes = [];
        Veldo.getVoicemails(function (err) { outcomes.push("voicemail"); }, testCase,
                            Veldo.refreshModeEnum.WEBSERVICE);
        Veldo.getContacts(function (err) { outcomes.push("contacts"); }, testCase, Veldo.refreshModeEnum.WEBSERVICE);
        Veldo.getServices(function (err) { outcomes.push("services"); }, testCase, Veldo.refreshModeEnum.WEBSERVICE);
        Veldo.getCallDetails(function (err) { outcomes.push("history"); }, testCase);
        wait(300);
        // The history may already have answered from its cache.
        var heardBefore = outcomes.slice();
        compare(heardBefore.indexOf("voicemail"), -1, "the voicemail read is under way");
        signOut();
        waitForSignInPage();
        wait(4500);
        verifyNothingOfTheAccount();
        compare(outcomes, heardBefore, "callbacks of the ended session");
        compare(String(window.loader.source), "qrc:/pages/LoginPage.qml");

        // The next sign-in loads its own lines, not the previous account's.
        clearRequests();
        storeTokens();
        window.loader.source = "";
        window.init();
        waitForHomePage();
        verify(requestsUnder("/manager/1.0/services").length > 0, "the lines are fetched");
    }

    // The operator forgets the session: the renewal of the access token is
    // refused, and the user is back on the sign-in page with the reason.
    function test_refusedRefreshGrantEndsTheSession() {
        var tokens = storeTokens();
        clearRequests();
        createWindow();
        waitForHomePage();
        verify(Veldo.services.count > 0);
        control("POST", "/tokens/revoke", { refresh_token: tokens.refresh_token });
        Storage.removeParam("access_token");
        Veldo.getServices(function () {}, testCase, Veldo.refreshModeEnum.WEBSERVICE);
        waitForSignInPage();
        tryVerify(function () { return window.errorDialog.opened; });
        compare(window.errorDialog.text, "Votre session a expiré. Veuillez vous reconnecter.");
        compare(window.stackView.depth, 0);
        verify(!window.busyDialog.opened);
        verifyNothingOfTheAccount();
        compare(Object.keys(Veldo.ctiManager.ctis).length, 0, "CTI sessions");
    }

    // A failure that is not a refusal keeps the session.
    function test_unreachableTokenEndpointKeepsTheSession() {
        storeTokens();
        createWindow();
        waitForHomePage();
        script({ method: "POST", path: "/oauth2//token.php", status: 503, reason: "Busy" });
        Storage.removeParam("access_token");
        var box = { done: false };
        Veldo.getServices(function (err) { box.done = true; box.err = err; }, testCase,
                          Veldo.refreshModeEnum.WEBSERVICE);
        tryVerify(function () { return box.done; }, 15000);
        verify(box.err !== null);
        compare(String(window.loader.source), "");
        verify(Storage.getParam("refresh_token") !== null);
        verify(Veldo.services.count > 0);
    }
}
