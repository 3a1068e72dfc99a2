import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../singletons"
import "../styled_components"
import "../js/dialer.js" as Dialer

// A contact the dialer's keys fit: its photo (which opens the contact), its
// name and the number the keys matched (a click calls it), and an SMS button.
// Names and numbers are shown as plain text. A contact without a number is
// listed but neither called nor texted.
RowLayout {
    id: professionalLayout

    // The dialer page, whose pattern the row follows.
    property var dialerPage: null

    signal parentCountChanged

    function updateMatchText() {
        var contact = Veldo.contacts.get(model.uid);
        var number = contact ? Dialer.rowNumber(contact, dialerPage ? dialerPage.searchRegExp : null) : "";
        nameText.text = contact && contact.fullName ? contact.fullName : "";
        matchText.text = number;
        matchText.number = number;
    }

    objectName: "contactRow_" + model.uid
    spacing: 10

    onParentCountChanged: updateMatchText()
    Component.onCompleted: updateMatchText()

    Connections {
        target: professionalLayout.dialerPage
        function onSearchRegexTextChanged() {
            professionalLayout.parentCountChanged();
        }
    }
    RoundedImage {
        id: avatarItem
        objectName: "avatarItem"
        image.source: model.avatar ? model.avatar : "qrc:/images/person.png"
        Layout.preferredWidth: Veldo.theme.contactImageSize
        Layout.preferredHeight: Veldo.theme.contactImageSize
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 10
        Layout.bottomMargin: 10

        MouseArea {
            id: avatarMouseArea
            objectName: "avatarMouseArea"
            anchors.fill: parent
            onClicked: Veldo.mainWindow.stackView.push("qrc:/pages/ContactPage.qml", {
                                                           "contact": Veldo.contacts.get(model.uid)
                                                       })
        }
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

            StyledLabel {
                id: nameText
                objectName: "nameText"
                text: model.fullName
                textFormat: Text.PlainText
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
                textFormat: Text.PlainText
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
                if (matchText.number !== "")
                    Veldo.callNumber(matchText.number, model.uid);
            }
        }
    }
    StyledImageButton {
        id: smsButton
        objectName: "smsButton"
        padding: 4
        source: "qrc:/images/textsms.png"
        image.fillMode: Image.PreserveAspectFit
        color: Veldo.theme.contactToolbarBackgroundColor
        backgroundColor: Veldo.theme.buttonTransparentColor
        focusPolicy: Qt.NoFocus
        Layout.preferredWidth: Veldo.theme.genericImageButtonSize + 2 * padding
        Layout.preferredHeight: Veldo.theme.genericImageButtonSize + 2 * padding
        onClicked: {
            if (matchText.number !== "")
                Veldo.sendSms(matchText.number);
        }
    }
}
