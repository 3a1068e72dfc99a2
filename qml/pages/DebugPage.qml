import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"
import "../js/user.js" as User

// A developer page: the debug log as it grows and, when debugging is
// enabled, a test of the connection to the operator's public web site.
Page {
    id: page

    property string name: "Debug"
    property string toolbarTitle: qsTr("Debug") + languageManager.emptyString

    function onCustomAction(actionName, params) {
    }
    // The log only grows: the part not shown yet becomes new rows at the end.
    // A log of tens of thousands of lines is a list whose rows are made only
    // while on screen: one text area holding it all takes seconds to lay out
    // and to draw, and again for every line added.
    function appendNewLogText() {
        var part = debugLog.debugLogFrom(priv.shownLength);
        if (part.length === 0)
            return;
        priv.shownLength += part.length;
        var lines = (priv.unfinishedLine + part).split("\n");
        // Every line of the log ends with a line break: what follows the
        // last one belongs to the next line.
        priv.unfinishedLine = lines.pop();
        var following = debugLogView.atYEnd && debugLogModel.count > 0;
        debugLogModel.append(lines.map(function (line) {
            return {
                "line": line
            };
        }));
        if (following)
            debugLogView.positionViewAtEnd();
    }
    function testWeb() {
        var window = Veldo.mainWindow;
        Veldo.manager.getGenericUrlPromise({
                                               "url": endpoints.webRoot + "/",
                                               "jsonResponse": false
                                           }).then(function () {
                                               window.showMinorError("OK", true);
                                           }, function (err) {
                                               window.showMinorError("NOK: " + err.message, true);
                                           });
    }

    objectName: "page"

    Component.onCompleted: {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        if (!nativeTools.isDebuggingEnabled()) {
            swipeView.removeItem(swipeView.itemAt(1));
            tabBar.removeItem(tabBar.itemAt(1));
        }
        appendNewLogText();
    }

    QtObject {
        id: priv

        property int shownLength: 0
        property string unfinishedLine: ""
    }
    ListModel {
        id: debugLogModel
        objectName: "debugLogModel"
    }
    Connections {
        target: debugLog
        function onDebugLogChanged() {
            page.appendNewLogText();
        }
    }

    header: TabBar {
        id: tabBar
        objectName: "tabBar"
        currentIndex: swipeView.currentIndex
        Material.background: Veldo.theme.toolbarBackgroundColor
        Material.foreground: Veldo.theme.toolbarForegroundColor
        Material.accent: Veldo.theme.toolbarAccentColor

        StyledTabButton {
            id: logsTabButton
            objectName: "logsTabButton"
            text: qsTr("Logs") + languageManager.emptyString
        }
        StyledTabButton {
            id: miscTabButton
            objectName: "miscTabButton"
            text: qsTr("Misc") + languageManager.emptyString
        }
    }
    SwipeView {
        id: swipeView
        objectName: "swipeView"
        anchors.fill: parent
        currentIndex: tabBar.currentIndex

        Pane {
            id: debugLogPane
            objectName: "debugLogPane"
            width: swipeView.width
            height: swipeView.height
            Material.background: "white"

            ListView {
                id: debugLogView
                objectName: "debugLogView"
                anchors.fill: parent
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: debugLogModel

                ScrollIndicator.vertical: ScrollIndicator {}

                delegate: TextEdit {
                    width: debugLogView.width
                    // Log lines are shown as written, never read as markup.
                    textFormat: TextEdit.PlainText
                    text: model.line
                    font.family: getCustomFontName()
                    font.pixelSize: 11
                    wrapMode: Text.Wrap
                    readOnly: true
                    selectByMouse: Veldo.mainWindow !== null && Veldo.mainWindow.isDesktopPlatform()
                }
            }
        }
        Pane {
            id: miscPane
            objectName: "miscPane"
            width: swipeView.width
            height: swipeView.height
            Material.background: "white"

            ColumnLayout {
                anchors.fill: parent

                StyledButton {
                    id: testWebButton
                    objectName: "testWebButton"
                    text: "Test web"
                    onClicked: page.testWeb()
                }
            }
        }
    }
}
