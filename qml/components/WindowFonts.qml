import QtQuick 2.15

// The application's six font faces. Apple systems use their own font and
// load no file.
QtObject {
    id: windowFonts

    readonly property bool usesSystemFont: Qt.platform.os === "ios" || Qt.platform.os === "osx"
    property FontLoader robotoBlack: FontLoader {}
    property FontLoader robotoMedium: FontLoader {}
    property FontLoader robotoBold: FontLoader {}
    property FontLoader robotoRegular: FontLoader {}
    property FontLoader robotoThin: FontLoader {}
    property FontLoader robotoLight: FontLoader {}

    function loaders() {
        return [robotoBlack, robotoMedium, robotoBold, robotoRegular, robotoThin, robotoLight];
    }
    function isEveryFontReady() {
        if (usesSystemFont)
            return true;
        return loaders().every(function (loader) {
            return loader.status === FontLoader.Ready;
        });
    }

    Component.onCompleted: {
        var faces = ["Black", "Medium", "Bold", "Regular", "Thin", "Light"];
        loaders().forEach(function (loader, i) {
            if (usesSystemFont)
                loader.name = "Helvetica Neue";
            else
                loader.source = "qrc:/fonts/Roboto-" + faces[i] + ".ttf";
        });
    }
}
