import QtQuick 2.15

// The application's six font faces. Apple systems use their own font and
// load no file.
QtObject {
    id: windowFonts

    readonly property bool usesSystemFont: Qt.platform.os === "ios" || Qt.platform.os === "osx"
    // Set while the window is built, so that its texts are laid out once, in
    // the application's font, rather than again when the fonts arrive.
    property FontLoader robotoBlack: FontLoader { source: windowFonts.fontFile("Black") }
    property FontLoader robotoMedium: FontLoader { source: windowFonts.fontFile("Medium") }
    property FontLoader robotoBold: FontLoader { source: windowFonts.fontFile("Bold") }
    property FontLoader robotoRegular: FontLoader { source: windowFonts.fontFile("Regular") }
    property FontLoader robotoThin: FontLoader { source: windowFonts.fontFile("Thin") }
    property FontLoader robotoLight: FontLoader { source: windowFonts.fontFile("Light") }
    // One property for every text's binding to follow, rather than six.
    readonly property bool ready: usesSystemFont || loaders().every(function (loader) {
        return loader.status === FontLoader.Ready;
    })

    function fontFile(face) {
        return usesSystemFont ? "" : "qrc:/fonts/Roboto-" + face + ".ttf";
    }
    function loaders() {
        return [robotoBlack, robotoMedium, robotoBold, robotoRegular, robotoThin, robotoLight];
    }
    function isEveryFontReady() {
        return ready;
    }

    Component.onCompleted: {
        if (!usesSystemFont)
            return;
        loaders().forEach(function (loader) {
            loader.name = "Helvetica Neue";
        });
    }
}
