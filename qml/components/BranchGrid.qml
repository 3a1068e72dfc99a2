import QtQuick 2.15
import "../styled_components"
import "../singletons"
import "../js/directory_tree.js" as DirectoryTree

// The sub-folders of the folder a directory pane shows, as a grid that does
// not scroll by itself (it sits at the head of the contact list), with the
// folder's label as its footer. Personal sub-folders carry a menu button.
GridView {
    id: branchesView

    property string labelText: ""

    signal branchClicked(var uid)
    signal branchMenuClicked(var uid, Item button)

    function guessNumCells() {
        return DirectoryTree.columns(width, Veldo.theme.contactBranchMaxCellWidth);
    }
    function getOptimizedCellWidth() {
        return width / guessNumCells();
    }
    function updateHeight() {
        height = Math.ceil(count / guessNumCells()) * cellHeight + Veldo.theme.genericMargin
                + (footerItem ? footerItem.height : 0);
    }

    objectName: "branchesView"
    interactive: false
    cellWidth: getOptimizedCellWidth()
    cellHeight: Veldo.theme.contactBranchCellHeight

    onWidthChanged: updateHeight()
    onCountChanged: updateHeight()

    footer: StyledLabel {
        id: contactLabel
        objectName: "contactLabel"
        width: branchesView.width
        height: font.pixelSize + 32
        text: branchesView.labelText
        textFormat: Text.PlainText
        visible: branchesView.labelText !== ""
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        font.weight: Font.Medium
    }
    delegate: Item {
        id: branchCell
        objectName: "branchCell"
        width: branchesView.cellWidth
        height: branchesView.cellHeight

        MouseArea {
            anchors.fill: parent
            onClicked: {
                branchesView.currentIndex = index;
                branchesView.branchClicked(model.uid);
            }
        }
        Rectangle {
            width: branchCell.width - 10
            height: branchCell.height - 10
            anchors.centerIn: parent
            radius: 3
            color: Veldo.theme.contactBranchBackgroundColor

            // Anchored rather than laid out: a wrapped label in a layout
            // re-arranges it without end while the grid's width settles.
            ColoredImage {
                id: folderIcon
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: "qrc:/images/folder_shared.png"
                fillMode: Image.PreserveAspectFit
                color: Veldo.theme.branchIconBackgroundColor
            }
            StyledLabel {
                objectName: "branchName"
                anchors.left: folderIcon.right
                anchors.leftMargin: 8
                anchors.right: branchMenuButton.visible ? branchMenuButton.left : parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: Veldo.getBranchName(Veldo.branches.get(model.uid))
                textFormat: Text.PlainText
                color: Veldo.theme.darkTextColor
                font.pixelSize: 13
                font.weight: Font.Medium
                font.capitalization: Font.Capitalize
                wrapMode: Text.Wrap
                lineHeight: 0.8
                verticalAlignment: Text.AlignVCenter
            }
            StyledImageButton {
                id: branchMenuButton
                objectName: "branchMenuButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 2 * padding + 24
                height: 2 * padding + 24
                source: "qrc:/images/menu.png"
                padding: 4
                backgroundColor: Veldo.theme.contactBranchBackgroundColor
                color: Veldo.theme.darkImageButtonColor
                visible: DirectoryTree.hasFolderMenu(Veldo.branches.get(model.uid) || {})
                onClicked: branchesView.branchMenuClicked(model.uid, branchMenuButton)
            }
        }
    }
}
