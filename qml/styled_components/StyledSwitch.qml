import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../singletons"

Switch {
    implicitWidth: 32
    implicitHeight: 24
    Material.accent: Veldo.theme.buttonBackgroundColor
}
