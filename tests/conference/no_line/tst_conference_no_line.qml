import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../../home/shared"

// An account without lines: the conference page says no line can host one,
// and "Créer" stays disabled with a complete form.
DashboardCase {
    id: testCase
    name: "ConferenceNoLine"

    function test_noLine() {
        window.stackView.push("qrc:/pages/ConferencePage.qml");
        tryVerify(function () {
            return window.currentItem !== null && window.currentItem.name === "Conference" && !window.stackView.busy;
        }, 10000, "conference page");
        var page = window.currentItem;
        verify(findChild(page, "associatedServiceLayout").visible);
        var label = findChild(page, "noLineLabel");
        verify(label.visible);
        compare(label.text, "Aucune ligne ne permet de planifier une conférence");
        findChild(page, "subjectTextField").text = "Point";
        findChild(page, "passwordTextField").text = "1234";
        verify(findChild(page, "passwordTextField").acceptableInput);
        verify(!findChild(page, "saveButton").enabled);
        waitForRendering(window.contentItem);
        var image = grabImage(window.contentItem.parent);
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/conference-no-line.png");
    }
}
