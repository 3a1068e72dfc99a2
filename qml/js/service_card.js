.pragma library

// The two choosers of a line's card: which forwarding profile is in force
// (the time rules' choice, "dynamic", or one profile forced by hand) and
// which number the line presents. Lists are rebuilt from the server's record;
// nothing here evaluates a time rule.

var HIDDEN = "hidden";

// "Dynamique (Bureau)" names the profile the time rules put in force now; with
// no name to give, the label stands alone.
function dynamicLabel(label, profileName) {
    if (profileName === undefined || profileName === null || profileName === "")
        return label;
    return label + " (" + profileName + ")";
}

// names: {dynamic: the translated "Dynamique", profileName(profile),
// ruleProfileName(ruleIdentifier)}. Returns {entries, selected}: entries are
// {index, name}, index -1 for the dynamic entry; selected is the chooser row
// of the forced profile (the last one when several are), else 0.
function profileChoices(service, names) {
    var entries = [{
            "index": -1,
            "name": names.dynamic
        }];
    var selected = 0;
    var defaultName;
    service.profiles.forEach(function (profile, i) {
        var name = names.profileName(profile);
        if (profile.identifier === "default")
            defaultName = name;
        entries.push({
            "index": i,
            "name": name
        });
        if (profile.forced)
            selected = i + 1;
    });
    var activeRule = null;
    if (service.timeRules) {
        for (var r = 0; r < service.timeRules.length && activeRule === null; r++) {
            if (service.timeRules[r].active)
                activeRule = service.timeRules[r];
        }
    }
    var inForce = activeRule !== null ? names.ruleProfileName(activeRule.identifier) : defaultName;
    entries[0].name = dynamicLabel(names.dynamic, inForce);
    return {
        "entries": entries,
        "selected": selected
    };
}

// What picking row `picked` writes, given the row last confirmed by the
// server: {profile, forced}, or null when nothing is to be sent (the dynamic
// entry picked while no profile was forced). Picking the dynamic entry
// releases the profile forced until now.
function profileChange(entries, picked, previous, profiles) {
    var entry = entries[picked];
    if (entry === undefined)
        return null;
    if (entry.index !== -1) {
        return {
            "profile": profiles[entry.index],
            "forced": 1
        };
    }
    var forcedEntry = entries[previous];
    if (forcedEntry === undefined || forcedEntry.index === -1)
        return null;
    return {
        "profile": profiles[forcedEntry.index],
        "forced": 0
    };
}

// Returns {entries, selected}: entries are {label, value}; value null presents
// the line's own number, HIDDEN masks it, a raw number presents that number.
function presentedNumberChoices(service, maskedLabel) {
    var raw = service.presentedNumberRaw;
    var entries = [{
            "label": service.formattedCsi,
            "value": null
        }];
    var listed = false;
    (service.presentableNumbers || []).forEach(function (number) {
        // The masked choice closes the list once, whatever the server offers.
        if (number.raw !== service.csi && number.raw !== HIDDEN) {
            entries.push({
                "label": number.formatted,
                "value": number.raw
            });
        }
        if (number.raw === raw)
            listed = true;
    });
    // A number presented from outside the offered list still shows as chosen;
    // the line's own number, stored raw, is the first entry already.
    if (!listed && raw !== null && raw !== HIDDEN && raw !== service.csi) {
        entries.push({
            "label": service.presentedNumber,
            "value": raw
        });
    }
    entries.push({
        "label": maskedLabel,
        "value": HIDDEN
    });
    var selected = 0;
    for (var i = 0; i < entries.length; i++) {
        if (entries[i].value === raw) {
            selected = i;
            break;
        }
    }
    return {
        "entries": entries,
        "selected": selected
    };
}

// What an entry writes as the presented number.
function presentedValue(entry) {
    if (!entry || entry.value === undefined || entry.value === null || entry.value === "")
        return null;
    return entry.value;
}

// Failed requests reject with {code, message}; a log line wants the message.
function describeError(err) {
    return err && err.message !== undefined ? err.message : String(err);
}
