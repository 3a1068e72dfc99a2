.pragma library

// How every screen draws a line (its icon, its colour, the settings pages it
// offers) and names a forwarding profile. Pure reads of the lines and the theme.

function sortedUids(services) {
    var uids = [];
    for (var i = 0; i < services.count; i++)
        uids.push(services.at(i).uid);
    return uids.sort();
}

function has(list, name) {
    return Array.isArray(list) && list.indexOf(name) !== -1;
}

// `service` is a `Service` record or the uid of one. Colours go round the
// lines in the text order of their uids, so a line keeps its colour whatever
// the order of the model.
function getServiceInfo(services, theme, service) {
    var colors = theme.phoneIconColors;
    var line = service.uid === undefined ? services.get(service) : service;
    if (line === undefined || line === null) {
        return {
            "color": colors[0],
            "image": "qrc:/images/phone.png",
            "imageName": "phone"
        };
    }
    var index = Math.max(0, sortedUids(services).indexOf(line.uid));
    var imageName = line.category === "mobile" ? "mobile" : "phone";
    var settings = [];
    if (has(line.subResources, "profiles"))
        settings.push("profile");
    if (line.category === "landline")
        settings.push("sms");
    if (has(line.subResources, "blacklist"))
        settings.push("blacklist");
    if (line.musicOnHoldId !== undefined)
        settings.push("holdMusic");
    if (has(line.subResources, "voicemails"))
        settings.push("voicemail");
    return {
        "color": colors[index % colors.length],
        "imageName": imageName,
        "image": "qrc:/images/" + imageName + ".png",
        "settings": settings
    };
}

// The two fallback names stay in French whatever the interface language: the
// web service shows them that way to every user of the line.
function getProfileInfo(profile) {
    var name = profile.name;
    if (name === "")
        name = profile.identifier === "default" ? "Profil par défaut" : "(pas de nom)";
    return {
        "name": name
    };
}
