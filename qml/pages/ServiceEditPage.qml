import QtQuick 2.15
import "../components"

// Reached by the window and its navigation; its screen comes with its own work.
PlaceholderPage {
    id: page

    objectName: "serviceEditPage"
    name: "ServiceEdit"
}
