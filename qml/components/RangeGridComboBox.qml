import QtQuick 2.15
import QtQuick.Controls 2.15
import "../styled_components"
import "../singletons"

// A form field for a range of a short cyclic list (months, days): the first
// tap in the grid picks the start, the second the end; an end before the start
// wraps past the end of the grid (November to February). Ok emits
// rangeActivated; Cancel gives back the range the dialog was opened with.
StyledComboBox {
    id: comboBox

    property int numColumns: 3
    property int rowHeight: 48
    // Optional function (startIndex, endIndex) making the box's text.
    property var displayTextCallback: undefined
    property alias title: dialog.title
    property alias rangeModel: gridView.model
    property alias popupWidth: dialog.width
    property alias popupHeight: dialog.height
    property alias startIndex: gridView.currentIndex
    property alias endIndex: gridView.endIndex

    signal rangeActivated(int startIndex, int endIndex)

    function entryLabel(index) {
        var entry = rangeModel ? rangeModel[index] : undefined;
        return entry && entry.label !== undefined ? entry.label : "";
    }
    function updateDisplayText() {
        var start = gridView.currentIndex;
        var end = gridView.endIndex;
        if (displayTextCallback !== undefined)
            displayText = displayTextCallback(start, end);
        else if (start === -1)
            displayText = "";
        else if (start === end)
            displayText = entryLabel(start);
        else
            displayText = qsTr("De %1 à %2").arg(entryLabel(start)).arg(entryLabel(end !== -1 ? end : start))
                    + languageManager.emptyString;
    }

    objectName: "comboBox"
    flat: true

    onDisplayTextCallbackChanged: updateDisplayText()

    popup: StyledDialog {
        id: dialog

        // The selection as it was when the dialog opened, given back on Cancel.
        property var openedWith: null

        objectName: "dialog"
        standardButtons: Dialog.Ok | Dialog.Cancel
        contentHeight: gridView.height

        onAboutToShow: openedWith = {
            "start": gridView.currentIndex,
            "end": gridView.endIndex,
            "firstSelection": gridView.firstSelection
        }
        onAccepted: {
            var end = gridView.endIndex !== -1 ? gridView.endIndex : gridView.currentIndex;
            comboBox.rangeActivated(gridView.currentIndex, end);
        }
        onRejected: {
            if (!openedWith)
                return;
            // Only what changed: an end that still follows the start keeps doing so.
            if (gridView.currentIndex !== openedWith.start)
                gridView.currentIndex = openedWith.start;
            if (gridView.endIndex !== openedWith.end)
                gridView.endIndex = openedWith.end;
            gridView.firstSelection = openedWith.firstSelection;
        }
        Component.onCompleted: {
            if (header)
                header.font.pixelSize = 14;
        }

        GridView {
            id: gridView

            // Follows the start until it is first assigned.
            property int endIndex: currentIndex
            // The next tap picks a start (true) or an end (false).
            property bool firstSelection: true

            objectName: "gridView"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            cellWidth: width / comboBox.numColumns
            cellHeight: comboBox.rowHeight
            height: cellHeight * Math.ceil(count / comboBox.numColumns)
            interactive: false
            focus: true
            highlightFollowsCurrentItem: false

            onCurrentIndexChanged: comboBox.updateDisplayText()
            onEndIndexChanged: comboBox.updateDisplayText()

            delegate: Item {
                id: cell

                // How the cell is drawn: a filled end of the range, a cell
                // inside it (the band) or a plain cell.
                function getCellInfo() {
                    var s = gridView.currentIndex;
                    var e = gridView.endIndex;
                    if (index === s || index === e) {
                        return {
                            "labelColor": Veldo.theme.rangeComboBoxPrimaryForegroundColor,
                            "primaryRectWidth": width,
                            "primaryRectHeight": height,
                            "primaryRectRadius": Math.min(width, height),
                            "primaryRectVisible": true,
                            "secondaryRectWidth": width * 0.5,
                            "secondaryRectHeight": height,
                            "secondaryRectRadius": 0,
                            "secondaryRectAlignment": Qt.AlignVCenter | (index === s ? Qt.AlignRight : Qt.AlignLeft),
                            "secondaryRectVisible": e !== -1 && s !== e
                        };
                    }
                    var inside = s !== -1 && e !== -1
                            && ((s < e && s < index && index < e) || (e < s && (index > s || index < e)));
                    if (inside) {
                        return {
                            "labelColor": Veldo.theme.rangeComboBoxSecondaryForegroundColor,
                            "primaryRectWidth": width,
                            "primaryRectHeight": height,
                            "primaryRectRadius": 0,
                            "primaryRectVisible": false,
                            "secondaryRectWidth": width,
                            "secondaryRectHeight": height,
                            "secondaryRectRadius": 0,
                            "secondaryRectAlignment": Qt.AlignCenter,
                            "secondaryRectVisible": true
                        };
                    }
                    return {
                        "labelColor": "black",
                        "primaryRectWidth": width,
                        "primaryRectHeight": height,
                        "primaryRectRadius": 0,
                        "primaryRectVisible": false,
                        "secondaryRectWidth": width,
                        "secondaryRectHeight": height,
                        "secondaryRectRadius": 0,
                        "secondaryRectAlignment": 0,
                        "secondaryRectVisible": false
                    };
                }

                objectName: "cell_" + index
                width: gridView.cellWidth
                height: gridView.cellHeight - 8

                Rectangle {
                    id: band

                    readonly property int alignment: cell.getCellInfo().secondaryRectAlignment

                    objectName: "band"
                    color: Veldo.theme.rangeComboBoxSecondaryBackgroundColor
                    radius: cell.getCellInfo().secondaryRectRadius
                    visible: cell.getCellInfo().secondaryRectVisible
                    width: cell.getCellInfo().secondaryRectWidth
                    height: cell.getCellInfo().secondaryRectHeight
                    x: alignment & Qt.AlignRight ? cell.width - width : alignment & Qt.AlignLeft ? 0 : (cell.width - width) / 2
                    y: (cell.height - height) / 2
                }
                Rectangle {
                    id: primaryShape
                    objectName: "primaryShape"
                    anchors.centerIn: parent
                    color: Veldo.theme.rangeComboBoxPrimaryBackgroundColor
                    width: cell.getCellInfo().primaryRectWidth
                    height: cell.getCellInfo().primaryRectHeight
                    radius: cell.getCellInfo().primaryRectRadius
                    visible: cell.getCellInfo().primaryRectVisible
                }
                MouseArea {
                    id: tapArea
                    objectName: "tapArea"
                    anchors.fill: parent
                    onClicked: {
                        if (gridView.firstSelection) {
                            gridView.currentIndex = index;
                            gridView.endIndex = index;
                        } else {
                            gridView.endIndex = index;
                        }
                        gridView.firstSelection = !gridView.firstSelection;
                        comboBox.updateDisplayText();
                    }
                }
                StyledLabel {
                    id: cellLabel
                    objectName: "cellLabel"
                    anchors.fill: parent
                    text: modelData.label !== undefined ? modelData.label : ""
                    color: cell.getCellInfo().labelColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    Component.onCompleted: updateDisplayText()
}
