.pragma library
.import "qrc:/js/formatting.js" as Formatting

// The time-rule editor's form: the texts of its range boxes, its profile
// choices, the times as the wire writes them, and the body of a save (only
// the keys whose value differs from the record).

// The box text of a range of `labels`: one label, or both joined by
// `joinFormat` ("%1 à %2"). An end before the start is shown as it is.
function rangeText(labels, start, end, joinFormat) {
    var first = labels[start] !== undefined ? labels[start] : "";
    if (start === end)
        return first;
    var last = labels[end] !== undefined ? labels[end] : "";
    return joinFormat.arg(first).arg(last);
}

// "HH:mm" from hours and minutes. Built from the numbers themselves: going
// through a date of today would move 02:30 on the night clocks go forward.
function timeText(hours, minutes) {
    return Formatting.prefixString(hours, 2, "0") + ":" + Formatting.prefixString(minutes, 2, "0");
}

function splitTime(text) {
    var parts = String(text === undefined || text === null ? "" : text).split(":");
    var hours = parseInt(parts[0], 10);
    var minutes = parseInt(parts[1], 10);
    return {
        "hours": isNaN(hours) ? 0 : hours,
        "minutes": isNaN(minutes) ? 0 : minutes
    };
}

// The line's custom profiles; a rule that switches on a profile not among
// them (the default one, or one deleted since) gets an entry of its own
// first, so that showing and saving the rule keeps its profile.
function profileChoices(service, rule, profileName, unknownName) {
    var profiles = Array.isArray(service.profiles) ? service.profiles : [];
    var entries = [];
    var selected = -1;
    profiles.forEach(function (profile) {
        if (profile.identifier === "default")
            return;
        if (profile.identifier === rule.profileIdentifier)
            selected = entries.length;
        entries.push({ "profileId": profile.identifier, "profileName": profileName(profile) });
    });
    if (selected === -1) {
        var own = profiles.filter(function (profile) {
            return profile.identifier === rule.profileIdentifier;
        })[0];
        entries.unshift({
                            "profileId": rule.profileIdentifier,
                            "profileName": own !== undefined ? profileName(own) : unknownName
                        });
        selected = 0;
    }
    return { "entries": entries, "selected": selected };
}

// `current`: the form now: monthStart ... dayOfWeekEnd (picker indexes),
// allDay, startHours, startMinutes, endHours, endMinutes, and profile (the
// chosen entry, undefined when none is).
function saveParams(rule, current) {
    var params = {};
    [["month_start", "monthStart"], ["month_end", "monthEnd"], ["day_start", "dayStart"], ["day_end", "dayEnd"],
     ["day_of_week_start", "dayOfWeekStart"], ["day_of_week_end", "dayOfWeekEnd"]].forEach(function (pair) {
        var value = current[pair[1]] + 1;
        if (value !== rule[pair[1]])
            params[pair[0]] = value;
    });
    // A stored 1 or 0 reads as on or off.
    if (current.allDay != rule.allDay)
        params.all_day = current.allDay;
    if (!current.allDay) {
        var start = timeText(current.startHours, current.startMinutes);
        if (start !== rule.startTime)
            params.start_time = start;
        var end = timeText(current.endHours, current.endMinutes);
        if (end !== rule.endTime)
            params.end_time = end;
    }
    if (current.profile !== undefined && current.profile.profileId !== rule.profileIdentifier)
        params.profile_identifier = current.profile.profileId;
    return params;
}
