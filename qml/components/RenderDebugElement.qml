import QtQuick 2.15

// Marks an item while debug rendering is on: a half-transparent blue veil
// over the whole of its parent.
Rectangle {
    id: renderDebugElement
    objectName: "renderDebugElement"
    anchors.fill: parent
    color: "blue"
    opacity: 0.5
}
