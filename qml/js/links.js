.pragma library
.import "qrc:/js/storage.js" as Storage

// Addresses of the web resources the application opens (help, password
// reminder, update feed) and the user's choice of interface language.
// Query values are appended as they are: they are the program's own words.

var HELP_PATH = "/orbiqhelp/";
var UPDATE_PATH = "/orbiq2-update/";
var FEEDBACK_PATH = "/fr/retours-beta-orbiq/";
var DEFAULT_LANGUAGE = "fr_FR";

// The help pages exist in French only, whatever the interface language.
function queryTail(theme) {
    return Qt.platform.os + "&version=" + Qt.application.version + "&brand=" + theme.name + "&theme=" + theme.name
            + "&language=fr";
}

function getHelpUrl(endpoints, theme) {
    return endpoints.webRoot + HELP_PATH + "?platform=" + queryTail(theme);
}

// The theme names the page; the site it lives on is the deployment's public
// web root, like the help pages and the update feed.
function getLostPasswordUrl(endpoints, theme) {
    var path = String(theme.helpUrl).replace(/^[a-z][a-z0-9+.-]*:\/\/[^/]*/i, "");
    return endpoints.webRoot + path + "?funnel=1&source=orbiq2&platform=" + queryTail(theme);
}

// The feedback form exists in French only, like the help pages.
function getFeedbackUrl(endpoints) {
    return endpoints.webRoot + FEEDBACK_PATH;
}

// The development feed sits, over plain HTTP, on the host of the development
// web service.
function developmentOrigin(endpoints) {
    var match = /^[a-z]+:\/\/([^/]+)/i.exec(endpoints.devApiRoot);
    return "http://" + (match ? match[1] : "");
}

function getUpdateInfoUrl(endpoints, debugUrl) {
    if (debugUrl)
        return developmentOrigin(endpoints) + UPDATE_PATH;
    return endpoints.webRoot + UPDATE_PATH;
}

function initLanguage(languageManager) {
    var saved = Storage.getParam("saved_language");
    if (saved === null)
        return;
    console.debug("Changing language to the one saved: " + saved);
    languageManager.changeLanguage(saved);
}

function getLanguage() {
    var saved = Storage.getParam("saved_language");
    return saved === null ? DEFAULT_LANGUAGE : saved;
}

function setLanguage(languageManager, language) {
    console.debug("Changing language to " + language);
    Storage.setParam("saved_language", language);
    languageManager.changeLanguage(language);
}
