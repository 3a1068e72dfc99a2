import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../fixtures"

// The bottom tab bar: each tab makes its page the only page of the stack;
// the voicemail tab carries the unread count.
ChromeCase {
    id: testCase

    property var navBar: window.navBar

    name: "NavigationTabBar"

    ChromeWindow {
        id: window
    }

    function tab(index) {
        return navBar.itemAt(index);
    }

    function init() {
        window.stackView.clear();
        navBar.voicemailButton.badgeValue = 0;
    }

    function test_eachTabLeavesOnlyItsPage_data() {
        return [
            { tag: "services", index: 0, page: "Home" },
            { tag: "call history", index: 1, page: "Call Logs" },
            { tag: "directory", index: 2, page: "Directory" },
            { tag: "voicemail", index: 3, page: "VoiceMessages" }
        ];
    }
    function test_eachTabLeavesOnlyItsPage(data) {
        window.stackView.push("qrc:/pages/ServicesPage.qml");
        window.stackView.push("qrc:/pages/SettingsPage.qml");
        window.stackView.push("qrc:/pages/AboutPage.qml");
        mouseClick(tab(data.index));
        compare(window.stackView.depth, 1);
        compare(window.stackView.currentItem.name, data.page);
        compare(navBar.currentIndex, data.index);
    }

    function test_checkedTabGivesAFreshRootPage() {
        mouseClick(tab(2));
        var first = window.stackView.currentItem;
        first.objectName = "first directory page";
        window.stackView.push("qrc:/pages/ContactPage.qml");
        mouseClick(tab(2));
        compare(window.stackView.depth, 1);
        verify(window.stackView.currentItem !== first);
        compare(window.stackView.currentItem.name, "Directory");
        compare(navBar.currentIndex, 2);
    }

    function test_iconFollowsTheCheckedTab() {
        mouseClick(tab(1));
        for (var i = 0; i < 4; ++i) {
            verifyColour(findNamed(tab(i), "image").color,
                         i === 1 ? Veldo.theme.navigationBarForegroundColor : Veldo.theme.darkIconColor,
                         "icon of tab " + i);
        }
    }

    function test_badge_data() {
        return [
            { tag: "zero", value: 0, shown: false },
            { tag: "one", value: 1, shown: true },
            { tag: "large", value: 1234, shown: true },
            { tag: "numeric text", value: "7", shown: true, text: "7" }
        ];
    }
    function test_badge(data) {
        var button = navBar.voicemailButton;
        button.badgeValue = data.value;
        var badge = findNamed(button, "badge");
        compare(badge.visible, data.shown);
        if (!data.shown)
            return;
        compare(badge.label.text, String(data.value));
        // It starts at the horizontal middle of the tab, just under its top.
        var at = badge.mapToItem(button, 0, 0);
        compare(at.x, button.width / 2 - 2);
        compare(at.y, 2);
        // Only the voicemail tab shows one.
        for (var i = 0; i < 3; ++i)
            verify(!findNamed(tab(i), "badge").visible);
    }
}
