import QtQuick 2.15

// The header of a run of contacts sharing a first letter: that letter in bold,
// a lower-case initial shown as a capital.
Item {
    id: contactSectionHeader

    property string letter: ""

    objectName: "contactSectionHeader"
    height: sectionText.height + 16 + 8

    Text {
        id: sectionText
        objectName: "sectionText"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 16
        anchors.bottomMargin: 8
        text: contactSectionHeader.letter
        textFormat: Text.PlainText
        font.bold: true
        font.capitalization: Font.Capitalize
    }
}
