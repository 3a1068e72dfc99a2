.pragma library
.import "qrc:/js/storage.js" as Storage

// The two hourly jobs of the signed-in window: the check of the operator's
// update feed and the background refresh of the contacts and of the unread
// voicemail count.

var UPDATE_PAGE = "qrc:/pages/VersionUpdatePage.qml";
var CHECK_SPACING = 172800000;
var FEED_TIMEOUT = 3000;

function isUpdatePageShown(window) {
    if (String(window.loader.source) === UPDATE_PAGE)
        return true;
    var page = window.stackView.currentItem;
    return !!page && page.sourceName !== undefined && page.sourceName === "VersionUpdatePage";
}

// Whether the last answered check is recent enough to skip this one.
function checkedRecently(now, forceCheck) {
    if (forceCheck === true)
        return false;
    var last = Storage.getParam("last_version_check_ts");
    if (last === null || last === "")
        return false;
    return CHECK_SPACING > now - Number(last);
}

// Returns true when a request was sent.
function checkVersion(window, veldo, nativeTools, forceCheck, now) {
    if (isUpdatePageShown(window) || checkedRecently(now, forceCheck))
        return false;
    console.debug("Checking version");
    var params = {
        "platform": Qt.platform.os,
        "version": Qt.application.version,
        "brand": veldo.theme.name
    };
    veldo.manager.getGenericUrlPromise({
                                           "url": veldo.getUpdateInfoUrl(),
                                           "timeout": FEED_TIMEOUT,
                                           "params": params
                                       }).then(function (reply) {
                                           Storage.setParam("last_version_check_ts", now);
                                           offerUpdate(window, nativeTools, reply);
                                       }, function (err) {
                                           console.debug("check version failed :( " + err);
                                       });
    return true;
}

function offerUpdate(window, nativeTools, reply) {
    var platforms = reply ? reply.platforms : undefined;
    if (!platforms || !platforms[Qt.platform.os])
        return;
    var entry = platforms[Qt.platform.os];
    var version = Qt.application.version;
    if (typeof entry.min_version === "string" && nativeTools.compareVersions(version, entry.min_version) < 0) {
        window.loader.setSource(UPDATE_PAGE, {
                                    "obsolete": true,
                                    "platformInfo": entry
                                });
        return;
    }
    var hasLink = entry.store_link !== undefined || entry.update_link !== undefined;
    if (typeof entry.last_version === "string" && nativeTools.compareVersions(entry.last_version, version) > 0
            && hasLink)
        window.stackView.push(UPDATE_PAGE, {
                                  "platformInfo": entry
                              });
}

// Returns true when the two loads were started. Nothing is fetched for a
// signed-out user: the timers outlive a sign-out.
function backgroundSync(context, veldo) {
    console.debug("backgroundSync");
    if (Storage.getParam("refresh_token") === null) {
        console.debug("backgroundSync skipped: nobody is signed in");
        return false;
    }
    veldo.getVoicemailUnreadMessages(function (err) {
        console.debug("backgroundSync voicemails " + (err ? "FAILED" : "DONE"));
        if (err)
            console.debug("Failed to get number of unread messages: " + err);
    }, context, veldo.refreshModeEnum.WEBSERVICE);
    veldo.getContacts(function (err) {
        console.debug("backgroundSync contacts " + (err ? "FAILED" : "DONE"));
    }, context, veldo.refreshModeEnum.WEBSERVICE);
    return true;
}
