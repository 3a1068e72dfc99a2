import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtGraphicalEffects 1.15
import "../singletons"

// The brand's band at the top of the sign-in page and of the drawer: the
// theme's tile under its diagonal gradient. What an instance declares inside
// it shows over the band.
Pane {
    id: brandBand

    objectName: "brandBand"
    padding: 0
    Material.background: Veldo.theme.drawerProfileBackgroundColor

    Image {
        id: tileImage
        objectName: "tileImage"
        anchors.fill: parent
        source: Veldo.theme.logoBackgroundTileImage
        fillMode: Image.Tile
    }
    LinearGradient {
        id: bandGradient
        objectName: "bandGradient"
        anchors.fill: parent
        start: Qt.point(0, height)
        end: Qt.point(width, 0)
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: Veldo.theme.drawerBackgroundGradientColor1
            }
            GradientStop {
                position: 1.0
                color: Veldo.theme.drawerBackgroundGradientColor2
            }
        }
    }
}
