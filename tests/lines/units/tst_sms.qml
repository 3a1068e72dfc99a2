import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/pages"
import "../shared"

// The SMS sender page over lines built by hand: the stored sender shows,
// a save sends the text as typed, and a page without its line sends nothing.
UnitCase {
    id: testCase
    name: "SmsSender"

    readonly property string csi: "33122222222"

    Component {
        id: pageComponent
        SmsPage {
            width: 360
            height: 640
        }
    }

    function openPage(uid, sender) {
        setLines([line(csi, { "smsFrom": sender })]);
        var page = make(pageComponent, { "serviceUid": uid });
        page.onCustomAction("stackChanged", {});
        settle();
        return page;
    }

    function test_save_data() {
        return [
            { tag: "typed sender", stored: "Boutique", shown: "Boutique", text: "ACME", fails: false },
            { tag: "emptied", stored: "Boutique", shown: "Boutique", text: "", fails: false },
            { tag: "blanks kept", stored: "", shown: "", text: " ACME 2 ", fails: false },
            { tag: "no stored sender", stored: undefined, shown: "", text: "ACME", fails: false },
            { tag: "refused: the text stays", stored: "Boutique", shown: "Boutique", text: "ACME", fails: true }
        ];
    }
    function test_save(data) {
        var page = openPage(csi, data.stored);
        var field = findChild(page, "txtField");
        compare(field.text, data.shown);
        if (data.fails)
            manager.failing = ["updateServicePromise"];
        field.text = data.text;
        findChild(page, "save").clicked();
        settle();
        compare(manager.calls, [{ "op": "updateServicePromise", "csi": csi, "params": { "sms_from": data.text } }]);
        compare(window.errors, data.fails ? ["Erreur de personnalisation de l'éxpéditeur"] : []);
        compare(field.text, data.text);
        compare(window.pops, 0);
    }

    function test_unknownLine_data() {
        return [{ tag: "no line", uid: "" }, { tag: "unknown line", uid: "33199999999" }];
    }
    function test_unknownLine(data) {
        var page = openPage(data.uid, "Boutique");
        verify(!findChild(page, "save").enabled);
        compare(findChild(page, "serviceCsiLabel").text, "");
        page.saveSender();
        settle();
        compare(manager.calls, []);
        verify(!window.busy);
    }
}
