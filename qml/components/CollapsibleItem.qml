import QtQuick 2.15

// A list area that folds open and shut; the content below it slides with it.
Item {
    id: collapsibleItem

    property alias customDelegate: listView.delegate
    property alias customModel: listView.model
    property alias interactive: listView.interactive

    function collapse() {
        state = "collapsed";
    }
    function expand() {
        state = "expanded";
    }
    function toggle() {
        state = state === "expanded" ? "collapsed" : "expanded";
    }

    objectName: "collapsibleItem"
    height: listView.height
    state: "collapsed"

    states: [
        State {
            name: "collapsed"
            PropertyChanges {
                target: listView
                height: 0
            }
        },
        State {
            name: "expanded"
            PropertyChanges {
                target: listView
                height: listView.contentHeight
            }
        }
    ]
    transitions: Transition {
        NumberAnimation {
            target: listView
            property: "height"
            duration: 150
        }
    }

    ListView {
        id: listView
        objectName: "listView"
        anchors.left: parent.left
        anchors.right: parent.right
        clip: true
        model: 1
    }
}
