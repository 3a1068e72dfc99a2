import QtQml 2.15

// Texts as the window's pages ask for them, read by the language test.
QtObject {
    property string loading: qsTranslate("main", "Chargement des services et contacts") + languageManager.emptyString
}
