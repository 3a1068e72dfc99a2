import QtQuick 2.15
import QtQuick.Controls 2.15
import "../singletons"
import "../styled_components"
import "../js/toolbar_menu.js" as ToolbarMenu

// The developer entries of the tool bar and the sign-out entry, shown to
// users who started the program with the debug switch.
Menu {
    id: optionsMenu

    function signOut() {
        Veldo.logout().then(function () {
            stackView.clear();
            Veldo.mainWindow.init();
        });
    }

    StyledMenuItem {
        id: debugMenuItem
        objectName: "debugMenuItem"
        text: qsTr("Debug") + languageManager.emptyString
        onTriggered: stackView.replace("qrc:/pages/DebugPage.qml")
    }
    StyledMenuItem {
        id: debugCopyMenuItem
        objectName: "debugCopyMenuItem"
        text: qsTr("Copy logs to clipboard") + languageManager.emptyString
        onTriggered: copyToClipboard(debugLog.debugLog)
    }
    MenuSeparator {}
    StyledMenuItem {
        id: themeEditMenuItem
        objectName: "themeEditMenuItem"
        text: qsTr("Paste theme") + languageManager.emptyString
        onTriggered: {
            if (!ToolbarMenu.pasteTheme(nativeTools, themeManager))
                showMinorError(qsTr("Invalid JSON") + languageManager.emptyString);
        }
    }
    MenuSeparator {}
    StyledMenuItem {
        id: useDebugUrlItem

        function updateItem() {
            checked = ToolbarMenu.isDebugUrlStored();
        }

        objectName: "useDebugUrlItem"
        text: qsTr("API de DEV") + languageManager.emptyString
        visible: nativeTools.isDebuggingEnabled()
        checkable: true
        onTriggered: {
            ToolbarMenu.toggleDebugUrl(Veldo.manager);
            updateItem();
        }
        Component.onCompleted: updateItem()
    }
    StyledMenuItem {
        id: removeCookiesMenuItem
        objectName: "removeCookiesMenuItem"
        text: "Remove cookies"
        onTriggered: ToolbarMenu.removeSyncMarkers()
    }
    StyledMenuItem {
        id: changeMarginsMenuItem
        objectName: "changeMarginsMenuItem"
        text: "Change margins"
        onTriggered: Veldo.mainWindow.safeMargins = {
                         "left": 14,
                         "right": 34,
                         "top": 44,
                         "bottom": 34
                     }
    }
    StyledMenuItem {
        id: forceSyncMenuItem
        objectName: "forceSyncMenuItem"
        text: "Force background sync"
        onTriggered: Veldo.mainWindow.backgroundSync()
    }
    StyledMenuItem {
        id: fakeIncomingCallMenuItem
        objectName: "fakeIncomingCallMenuItem"
        text: "Fake incoming call"
        visible: nativeTools.isDebuggingEnabled()
        onTriggered: ToolbarMenu.injectCalls(Veldo.ctiManager, ToolbarMenu.fakeIncomingCalls())
    }
    StyledMenuItem {
        id: fakeOutgoingCallMenuItem
        objectName: "fakeOutgoingCallMenuItem"
        text: "Fake outgoing call"
        visible: nativeTools.isDebuggingEnabled()
        onTriggered: ToolbarMenu.injectCalls(Veldo.ctiManager, ToolbarMenu.fakeOutgoingCalls())
    }
    StyledMenuItem {
        id: fakeNotifMenuItem
        objectName: "fakeNotifMenuItem"
        text: "Fake notif"
        visible: nativeTools.isDebuggingEnabled()
        onTriggered: nativeTools.displayNotification("call", "test title", "test body", "")
    }
    StyledMenuItem {
        id: flushcacheMenuItem
        objectName: "flushcacheMenuItem"
        text: qsTr("Invalidate cache") + languageManager.emptyString
        onTriggered: Veldo.invalidateCache()
    }
    StyledMenuItem {
        id: logoutMenuItem
        objectName: "logoutMenuItem"
        text: qsTr("Logout") + languageManager.emptyString
        visible: nativeTools.isOAuthLoginEnabled()
        onTriggered: optionsMenu.signOut()
    }
}
