import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../models"
import "../singletons"
import "../styled_components"
import "../js/call_actions.js" as CallActions
import "../js/transfer_page.js" as TransferPageJs

// Passes a call in progress to a contact's number, chosen in the list of the
// contacts that have one, or to the number typed in the tool bar's search
// field. The transfer is blind: the page closes at once and the call cards
// follow the service's events.
Page {
    id: page

    property string name: "Transfer"
    property string toolbarTitle: qsTr("Transfert") + languageManager.emptyString
    property string toolbarBackgroundColor: Veldo.theme.contactToolbarBackgroundColor
    property int toolbarMode: Veldo.toolbarMode.SEARCH
    property string searchPlaceholder: qsTr("Transférer vers un contact") + languageManager.emptyString
    property string callref: ""
    property var searchRegexText: ""

    // No transfer to an empty number: a contact row without one does nothing.
    function transferCall(dest) {
        if (!dest)
            return;
        CallActions.reportFailure(Veldo, Veldo.ctiManager.transferCall(page.callref, dest));
        Qt.inputMethod.hide();
        Veldo.mainWindow.stackView.pop();
    }
    function search(searchText) {
        searchRegexText = searchText;
        var typed = TransferPageJs.isTypedNumber(searchText);
        numberItem.visible = typed;
        if (typed)
            numberItem.numberText = searchText;
        contactsView.contactsDelegateModel.search(searchText);
    }
    function onCustomAction(actionName, params) {
        if (actionName === "searchUpdated")
            search(params.searchText);
    }
    function hideFloatingActionButton() {
        var button = parent && parent.floatingActionButton ? parent.floatingActionButton : Veldo.mainWindow.floatingActionButton;
        if (button)
            button.visible = false;
    }

    objectName: "page"
    leftPadding: Veldo.theme.genericMargin
    rightPadding: Veldo.theme.genericMargin
    topPadding: 0
    bottomPadding: 0

    // The empty search runs at once, so that contacts without a number never
    // show; a load of the contacts searches again with what is typed by then.
    Component.onCompleted: {
        search("");
        if (Veldo.contacts.count === 0) {
            Veldo.getContacts(function (err, res) {
                if (!err)
                    page.search(page.searchRegexText);
            }, page, Veldo.refreshModeEnum.WEBSERVICE);
        }
        hideFloatingActionButton();
    }
    Component.onDestruction: Veldo.notifyContextDestruction(page)

    Item {
        id: numberItem

        property alias numberText: numberLabel.text

        objectName: "numberItem"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: contactsView.scrollBarWidth
        height: visible ? Veldo.theme.contactImageSize + 20 : 0
        visible: false

        RowLayout {
            id: numberLayout
            objectName: "numberLayout"
            anchors.fill: parent
            anchors.bottomMargin: 1
            spacing: 10

            RoundedImage {
                id: numberImage
                objectName: "numberImage"
                image.source: "qrc:/images/person.png"
                Layout.preferredWidth: Veldo.theme.contactImageSize
                Layout.preferredHeight: Veldo.theme.contactImageSize
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 10
                Layout.bottomMargin: 10
            }
            StyledLabel {
                id: numberLabel
                objectName: "numberLabel"
                text: ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Veldo.theme.darkTextColor
                font.pixelSize: Veldo.theme.layoutFontPixelSize
                font.capitalization: Font.Capitalize
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
        }
        Rectangle {
            id: numberSeparator
            objectName: "numberSeparator"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Veldo.theme.separatorRectangleBackgroundColor !== undefined ? Veldo.theme.separatorRectangleBackgroundColor
                                                                               : "white"
        }
        MouseArea {
            id: numberMouseArea
            objectName: "numberMouseArea"
            anchors.fill: parent
            onClicked: {
                console.log(TransferPageJs.typedTransferLine(page.callref, numberItem.numberText));
                page.transferCall(numberItem.numberText);
            }
        }
    }
    SafeListView {
        id: contactsView

        property alias contactsDelegateModel: contactsDelegateModel

        objectName: "contactsView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: numberItem.bottom
        clip: true
        spacing: 0
        model: ContactDelegateModel {
            id: contactsDelegateModel
            objectName: "contactsDelegateModel"
            phoneNeeded: true
        }
        delegate: professionalDelegate
    }
    Component {
        id: professionalDelegate

        Item {
            id: contactRow

            signal parentCountChanged

            function updateMatchText() {
                var contact = Veldo.contacts.get(model.uid);
                if (!contact)
                    return;
                var info = contactsView.contactsDelegateModel.getMatchInfo(contact, page.searchRegexText, {
                                                                               "color": Veldo.theme.contactToolbarBackgroundColor
                                                                           });
                nameText.text = info.nameText;
                matchText.text = info.matchText;
                matchText.number = info.number;
            }

            objectName: "contactRow_" + model.uid
            width: contactsView.width - contactsView.scrollBarWidth
            height: professionalLayout.height

            onParentCountChanged: updateMatchText()
            Component.onCompleted: updateMatchText()

            Connections {
                target: page
                function onSearchRegexTextChanged() {
                    contactRow.parentCountChanged();
                }
            }
            RowLayout {
                id: professionalLayout
                objectName: "professionalLayout"
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 10

                RoundedImage {
                    id: avatarItem
                    objectName: "avatarItem"
                    image.source: model.avatar ? model.avatar : "qrc:/images/person.png"
                    Layout.preferredWidth: Veldo.theme.contactImageSize
                    Layout.preferredHeight: Veldo.theme.contactImageSize
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 10
                    Layout.bottomMargin: 10
                }
                Item {
                    id: textItem
                    objectName: "textItem"
                    Layout.fillWidth: true
                    Layout.preferredHeight: textLayout.height
                    Layout.topMargin: 5
                    Layout.bottomMargin: 5

                    ColumnLayout {
                        id: textLayout
                        objectName: "textLayout"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        spacing: 0

                        // The contact view escapes the names and numbers it marks up.
                        StyledLabel {
                            id: nameText
                            objectName: "nameText"
                            text: model.fullName
                            textFormat: Text.StyledText
                            wrapMode: Text.Wrap
                            color: Veldo.theme.darkTextColor
                            font.pixelSize: Veldo.theme.layoutFontPixelSize
                            font.capitalization: Font.Capitalize
                            Layout.fillWidth: true
                        }
                        StyledLabel {
                            id: matchText

                            property string number: ""

                            objectName: "matchText"
                            text: ""
                            textFormat: Text.StyledText
                            wrapMode: Text.Wrap
                            color: Veldo.theme.greyTextColor
                            font.pixelSize: Veldo.theme.layoutFontPixelSize
                            Layout.fillWidth: true
                        }
                    }
                    MouseArea {
                        id: textMouseArea
                        objectName: "textMouseArea"
                        anchors.fill: parent
                        onClicked: {
                            if (!matchText.number)
                                return;
                            console.log(TransferPageJs.contactTransferLine(page.callref, matchText.number));
                            page.transferCall(matchText.number);
                        }
                    }
                }
            }
        }
    }
}
