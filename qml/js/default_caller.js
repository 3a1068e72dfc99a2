.pragma library
.import "qrc:/js/storage.js" as Storage
.import "qrc:/js/platform.js" as Platform

// Which line places the user's calls and which sends their SMS: the csi of a
// line, or "local" for the device itself. Until the user chooses, the main
// line of the account is guessed and kept as if chosen.

var LOCAL = "local";

// Lines of the preferred category first, the smallest csi (in text order)
// within it: the first such line of the call dialog's list, which is sorted
// by category and csi.
function guessMainService(veldo) {
    var categories = Platform.isMobilePlatform(veldo) ? ["mobile", "landline"] : ["landline", "mobile"];
    var services = veldo.services;
    for (var c = 0; c < categories.length; c++) {
        var best = null;
        for (var i = 0; i < services.count; i++) {
            var service = services.at(i);
            if (service.category === categories[c] && (best === null || String(service.csi) < String(best.csi)))
                best = service;
        }
        if (best !== null) {
            console.debug("Found service " + categories[c] + " " + best.csi);
            return best.csi;
        }
    }
    return LOCAL;
}

// A guess made before the lines are known is not kept: the account may well
// have a line, and the device would otherwise stay the default for good.
function getDefault(veldo, key) {
    var value = Storage.getParam(key);
    if (value !== null && value !== "")
        return value;
    value = guessMainService(veldo);
    if (veldo.services.count > 0)
        Storage.setParam(key, value);
    return value;
}

function getDefaultCaller(veldo) {
    return getDefault(veldo, "default_caller");
}

function getDefaultSender(veldo) {
    return getDefault(veldo, "default_sender");
}

function changeDefaultCaller(caller) {
    Storage.setParam("default_caller", caller);
}

function changeDefaultSender(sender) {
    Storage.setParam("default_sender", sender);
}
