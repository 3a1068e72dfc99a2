import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// A landline's blacklist and SMS sender in the real window against the fake
// operator, reached from its dashboard card, as the operator receives them.
LinesCase {
    id: testCase
    name: "BlacklistAndSms"

    // The landline whose list holds two numbers and "anonymous", and another line to copy to.
    function blacklistLine() {
        var found = lineOf(function (line) {
            return line.category === "landline" && line.subResources.indexOf("blacklist") !== -1
                    && Array.isArray(line.blacklistedNumbers) && line.blacklistedNumbers.length === 3;
        });
        verify(found !== undefined, "a landline with a blacklist");
        return found;
    }
    function openBlacklist(csi) {
        var page = openConfiguration(csi);
        clickVisible(child(page, "blacklistLink"));
        return waitForPage("Blacklist");
    }
    function shownNumbers(page) {
        return rowItems(child(page, "blackNumberListView")).map(function (row) {
            return child(row, "numberLabel").text;
        });
    }
    function blacklistWrites() {
        return lineWrites().filter(function (entry) {
            return entry.request.indexOf("/blacklist") !== -1;
        });
    }
    // The field takes the text as typed (key events would go to the test's
    // own window, not the program's).
    function typeInto(field, text) {
        field.forceActiveFocus();
        field.insert(field.cursorPosition, text);
    }
    function addThroughDialog(page, text) {
        clickVisible(child(page, "addNumber"));
        var dialog = child(page, "blackNumberDialog");
        tryVerify(function () { return dialog.opened; }, 5000, "dialog opened");
        typeInto(child(dialog.contentItem, "number"), text);
        clickVisible(child(dialog.contentItem, "ok"));
        return dialog;
    }

    function test_blacklist() {
        var line = blacklistLine();
        var csi = line.csi;
        clearRequests();
        var page = openBlacklist(csi);
        verify(apiRequests().some(function (entry) { return entry.request === "GET /services/" + csi + "/blacklist"; }));
        var numbers = line.blacklistedNumbers.filter(function (n) { return n !== "anonymous"; });
        compare(shownNumbers(page), numbers);
        verify(child(page, "onOff").checked);
        shot("blacklist");

        // Blanks only: nothing is sent and the dialog stays open.
        clearRequests();
        var dialog = addThroughDialog(page, "   ");
        wait(200);
        verify(dialog.visible);
        compare(blacklistWrites(), []);
        shot("blocked-number-dialog");
        clickVisible(child(dialog.contentItem, "annuler"));
        tryVerify(function () { return !dialog.visible; });

        addThroughDialog(page, "0899000111");
        page = waitForPage("Blacklist");
        compare(blacklistWrites(), [{ "request": "POST /services/" + csi + "/blacklist",
                                      "body": { "numbers": numbers.concat(["0899000111", "anonymous"]) } }]);
        var requests = apiRequests().map(function (entry) { return entry.request; });
        compare(requests[requests.length - 1], "GET /services/" + csi + "/blacklist");
        compare(shownNumbers(page), numbers.concat(["0899000111"]));

        clearRequests();
        clickVisible(child(rowItems(child(page, "blackNumberListView"))[0], "deleteButton"));
        page = waitForPage("Blacklist");
        compare(blacklistWrites(), [{ "request": "POST /services/" + csi + "/blacklist",
                                      "body": { "numbers": [numbers[1], "0899000111", "anonymous"] } }]);
        compare(shownNumbers(page), [numbers[1], "0899000111"]);

        clearRequests();
        clickVisible(child(page, "onOff"));
        waitForPage("Blacklist");
        compare(blacklistWrites(), [{ "request": "POST /services/" + csi + "/blacklist",
                                      "body": { "numbers": [numbers[1], "0899000111"] } }]);

        clearRequests();
        var others = child(page, "otherServicesListView");
        var other = others.model.get(0).serviceName;
        verify(other !== csi);
        clickVisible(child(rowItems(others)[0], "chk"));
        waitForPage("Blacklist");
        compare(blacklistWrites(), [{ "request": "POST /services/" + other + "/blacklist",
                                      "body": { "numbers": [numbers[1], "0899000111"] } }]);
    }

    function test_blacklistFailures() {
        var csi = blacklistLine().csi;
        // The lines' reload reads the list too: both reads fail.
        script({ "method": "GET", "path": "/manager/1.0/services/" + csi + "/blacklist", "status": 500,
                 "reason": "Internal Server Error", "times": 2 });
        var page = openBlacklist(csi);
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Erreur de récupération de la liste noire");
        closeError();
        clearRequests();
        [child(page, "addNumber"), child(page, "onOff"), child(page, "arrow")].forEach(function (control) {
            clickVisible(control);
        });
        wait(300);
        compare(blacklistWrites(), [], "nothing is written from a list never read");
        goBack();
        waitForPage("Advanced Configuration");
        goBack();
        waitForPage("Home");

        page = openBlacklist(csi);
        var path = "/manager/1.0/services/" + csi + "/blacklist";
        script({ "method": "POST", "path": path, "status": 500, "reason": "Internal Server Error" });
        clickVisible(child(page, "onOff"));
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "switch error");
        compare(window.errorDialog.text, "Erreur d'ajout à la liste noire des appels anonymes");
        closeError();
        verify(child(page, "onOff").checked, "the switch is on again");

        var first = shownNumbers(page)[0];
        script({ "method": "POST", "path": path, "status": 500, "reason": "Internal Server Error" });
        clickVisible(child(rowItems(child(page, "blackNumberListView"))[0], "deleteButton"));
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "delete error");
        compare(window.errorDialog.text, "Erreur lors du retrait du " + first);
        closeError();
        compare(shownNumbers(page)[0], first);

        script({ "method": "POST", "path": path, "status": 500, "reason": "Internal Server Error" });
        addThroughDialog(page, "0899000111");
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "add error");
        compare(window.errorDialog.text, "Erreur d'ajout du numéro à la liste noire");
        closeError();
    }

    function test_smsSender() {
        var line = lineOf(function (l) {
            return l.category === "landline" && typeof l.smsFrom === "string" && l.smsFrom !== "";
        });
        verify(line !== undefined, "a landline with a sender");
        var page = openConfiguration(line.csi);
        clickVisible(child(page, "smsLink"));
        page = waitForPage("SMS Settings");
        var field = child(page, "txtField");
        compare(field.text, line.smsFrom);
        compare(child(page, "save").text, "Enregistrer");

        clearRequests();
        field.selectAll();
        field.remove(0, field.length);
        typeInto(field, "ACME");
        compare(field.text, "ACME");
        clickVisible(child(page, "save"));
        waitForPage("SMS Settings");
        compare(lineWrites(), [{ "request": "POST /services/" + line.csi, "body": { "sms_from": "ACME" } }]);
        verify(!linesReloaded(), "no reload after the save");
        shot("sms-sender");

        goBack();
        page = waitForPage("Advanced Configuration");
        clickVisible(child(page, "smsLink"));
        page = waitForPage("SMS Settings");
        compare(child(page, "txtField").text, "ACME");

        script({ "method": "POST", "path": "/manager/1.0/services/" + line.csi, "status": 500,
                 "reason": "Internal Server Error" });
        child(page, "txtField").text = "Boutique";
        clickVisible(child(page, "save"));
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Erreur de personnalisation de l'éxpéditeur");
        closeError();
        compare(child(page, "txtField").text, "Boutique");
    }
}
