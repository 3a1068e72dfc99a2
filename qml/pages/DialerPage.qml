import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../models"
import "../singletons"
import "../styled_components"
import "../js/dialer.js" as Dialer

// The dialer: a number composed on the pad or the keyboard, called with the
// floating call button (or Return) or texted, and the contacts that the keys
// typed so far fit, by the letters of a name or the digits of a number. The
// page places nothing itself: the window's call and SMS dialogs do.
Page {
    id: page

    property string name: "Dialer"
    property string toolbarTitle: qsTr("Appel") + languageManager.emptyString
    property string toolbarBackgroundColor: Veldo.theme.contactToolbarBackgroundColor
    property int toolbarMode: Veldo.toolbarMode.DIALER
    property var searchRegexText
    // The compiled form of searchRegexText, for the rows' numbers.
    property var searchRegExp: null
    readonly property var padModel: Dialer.padModel(Veldo.theme)
    readonly property bool desktop: Veldo.mainWindow !== null && Veldo.mainWindow.isDesktopPlatform()
    property alias dialerInputTextField: dialerInputTextField
    property alias contactsView: contactsView

    function refreshPage() {
        var button = parent ? parent.floatingActionButton : undefined;
        if (button) {
            button.visible = true;
            button.imageSource = "qrc:/images/call.png";
            button.buttonColor = Veldo.theme.dialerButtonBackgroundColor;
            button.setAnchorAlignment(Qt.AlignHCenter);
        }
        if (desktop)
            dialerInputTextField.forceActiveFocus();
    }
    function updateDialer() {
        var pattern = Dialer.searchPattern(dialerInputTextField.text, padModel);
        searchRegExp = pattern !== "" ? Dialer.searchRegExp(pattern) : null;
        searchRegexText = pattern;
        search(pattern);
    }
    function search(searchRegexText) {
        contactsView.contactsDelegateModel.searchByRegex(Dialer.searchRegExp(searchRegexText));
    }
    function dial() {
        if (Dialer.canDial(dialerInputTextField.text))
            Veldo.callNumber(dialerInputTextField.text, false);
    }
    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
        else if (actionName === "floatingActionButton")
            dial();
    }

    objectName: "page"
    padding: 0

    Component.onCompleted: {
        if (desktop)
            dialerInputTextField.forceActiveFocus();
    }
    Component.onDestruction: Veldo.notifyContextDestruction(page)

    ColumnLayout {
        id: pageLayout
        objectName: "pageLayout"
        anchors.fill: parent
        spacing: 0

        Pane {
            id: resultPane
            objectName: "resultPane"
            Material.elevation: 0
            leftPadding: Veldo.theme.genericMargin
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            SafeListView {
                id: contactsView

                property alias contactsDelegateModel: contactsDelegateModel

                objectName: "contactsView"
                anchors.fill: parent
                clip: true
                spacing: 0
                model: ContactDelegateModel {
                    id: contactsDelegateModel
                    objectName: "contactsDelegateModel"
                }
                delegate: DialerContactDelegate {
                    width: contactsView.width - contactsView.scrollBarWidth - contactsView.leftMargin
                           - contactsView.rightMargin - Veldo.theme.genericMargin
                    dialerPage: page
                }
            }
        }
        Pane {
            id: padPane
            objectName: "padPane"
            padding: 0
            contentHeight: fullDialerLayout.implicitHeight
            Material.elevation: 10
            Material.background: Veldo.theme.genericCardBackgroundColor
            Layout.fillWidth: true

            ColumnLayout {
                id: fullDialerLayout
                objectName: "fullDialerLayout"
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: Veldo.theme.dialerInputPadding

                RowLayout {
                    id: numberLayout
                    objectName: "numberLayout"
                    Layout.fillWidth: true
                    Layout.topMargin: Veldo.theme.dialerInputPadding
                    Layout.leftMargin: Veldo.theme.dialerPadding + (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0)
                    Layout.rightMargin: Veldo.theme.dialerPadding + (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0)

                    StyledImageButton {
                        id: unknownSmsButton
                        objectName: "unknownSmsButton"
                        padding: 6
                        source: "qrc:/images/textsms.png"
                        backgroundColor: Veldo.theme.buttonTransparentColor
                        enabled: dialerInputTextField.text !== ""
                        color: enabled ? Veldo.theme.buttonBackgroundColor : Veldo.theme.buttonDisabledBackgroundColor
                        focusPolicy: Qt.NoFocus
                        Layout.preferredWidth: Veldo.theme.genericIconSize + 2 * padding
                        Layout.preferredHeight: Veldo.theme.genericIconSize + 2 * padding
                        Layout.bottomMargin: dialerInputTextField.bottomPadding
                        onClicked: Veldo.sendSms(dialerInputTextField.text)
                    }
                    DialerInputField {
                        id: dialerInputTextField
                        desktop: page.desktop
                        Layout.fillWidth: true
                        onTextChanged: page.updateDialer()
                        onAccepted: page.dial()
                    }
                    StyledImageButton {
                        id: backspaceButton
                        objectName: "backspaceButton"
                        padding: 6
                        source: "qrc:/images/backspace.png"
                        backgroundColor: Veldo.theme.buttonTransparentColor
                        enabled: dialerInputTextField.text !== ""
                        color: enabled ? Veldo.theme.buttonBackgroundColor : Veldo.theme.buttonDisabledBackgroundColor
                        focusPolicy: Qt.NoFocus
                        Layout.preferredWidth: Veldo.theme.genericIconSize + 2 * padding
                        Layout.preferredHeight: Veldo.theme.genericIconSize + 2 * padding
                        Layout.bottomMargin: dialerInputTextField.bottomPadding
                        onClicked: dialerInputTextField.removeKey()
                        onPressAndHold: dialerInputTextField.clearKeys()
                    }
                }
                GridLayout {
                    id: dialerLayout
                    objectName: "dialerLayout"
                    columns: 3
                    rows: 4
                    rowSpacing: 0
                    columnSpacing: 0
                    Layout.fillWidth: true

                    Repeater {
                        id: dialerRepeater
                        objectName: "dialerRepeater"
                        model: page.padModel

                        DialerKey {
                            objectName: "dialerKey_" + modelData.key
                            key: modelData.key
                            alternative: modelData.alt
                            keyColor: modelData.keyColor
                            Layout.preferredWidth: page.width / 3
                            Layout.fillWidth: true
                            onClicked: dialerInputTextField.addKey(key)
                        }
                    }
                }
                // Keeps the pad clear of the floating call button.
                Item {
                    id: floatingButtonSpace
                    objectName: "floatingButtonSpace"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Veldo.mainWindow ? Veldo.mainWindow.getFloationActionButtonFullHeight() : 0
                }
            }
        }
    }
}
