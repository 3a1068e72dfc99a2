.pragma library

// The profile editor's form: its choice lists, what a fill puts in each
// control, and the body of a save. A key is sent only when the user changed
// its control (it no longer shows what the last fill put there) and the new
// value differs from the record, so a stored value that no entry shows (a
// delay of 300 s, a follow-me number no longer offered) is never overwritten
// by the entry shown in its place.

function indexOfValue(entries, value) {
    for (var i = 0; i < entries.length; i++) {
        if (entries[i].value === value)
            return i;
    }
    return -1;
}

function hasFeature(service, name) {
    return Array.isArray(service.features) && service.features.indexOf(name) !== -1;
}

// `texts`: seconds(n), disabled, immediate, offset(n), voicemail, other,
// callerNumber.
function delayEntries(texts) {
    var entries = [];
    for (var i = 1; i < 300; i++)
        entries.push({ "label": texts.seconds(i), "value": i });
    return entries;
}

function followMeNumberEntries(profile, texts) {
    var entries = [{ "label": texts.disabled, "value": null }];
    var numbers = Array.isArray(profile.availableFollowMeNumbers) ? profile.availableFollowMeNumbers : [];
    numbers.forEach(function (number) {
        entries.push({ "label": number.formatted, "value": number.raw });
    });
    return entries;
}

function followMeDelayEntries(texts) {
    return [{ "label": texts.immediate, "value": 0 }].concat([3, 5, 10].map(function (seconds) {
        return { "label": texts.offset(seconds), "value": seconds };
    }));
}

// `lines`: the account's lines in model order, the edited one included.
function forwardTargetEntries(lines, texts) {
    var entries = [{ "label": texts.voicemail, "value": "voicemail" }];
    lines.forEach(function (line) {
        entries.push({ "label": line.formattedCsi, "value": line.csi });
    });
    entries.push({ "label": texts.other, "value": "other" });
    return entries;
}

// What a fill shows: the lists and, per control, the value it starts with.
function fill(service, profile, lines, texts) {
    var state = {};
    state.isDefault = profile.identifier === "default";
    state.name = state.isDefault ? texts.profileName(profile) : profile.name;
    state.backupNumber = profile.backupNumber ? profile.backupNumber : "";
    state.delayEntries = delayEntries(texts);
    state.delayIndex = Math.max(0, indexOfValue(state.delayEntries, profile.forwardDelay));
    state.forwardAlways = profile.forwardWhen === "always";
    state.centrex = hasFeature(service, "centrex");
    state.followMeNumberEntries = followMeNumberEntries(profile, texts);
    state.followMeVisible = state.centrex && state.followMeNumberEntries.length > 1;
    state.followMeNumberIndex = Math.max(0, indexOfValue(state.followMeNumberEntries, profile.followMeNumberRaw));
    state.followMeDelayEntries = followMeDelayEntries(texts);
    state.followMeDelayIndex = Math.max(0, indexOfValue(state.followMeDelayEntries, profile.followMeDelay));
    state.targetEntries = forwardTargetEntries(lines, texts);
    var found = indexOfValue(state.targetEntries.slice(0, -1), profile.forwardWhereRaw);
    state.targetIndex = found !== -1 ? found : state.targetEntries.length - 1;
    state.otherVisible = found === -1;
    state.otherText = found === -1 && profile.forwardWhere !== undefined && profile.forwardWhere !== null
            ? String(profile.forwardWhere) : "";
    state.presentationEntries = [{ "label": texts.callerNumber }, { "label": service.formattedCsi }];
    state.presentationIndex = profile.forwardUseAccountCalleridPresentation === 1 ? 1 : 0;
    return state;
}

// `filled`: the state of the last fill; `current`: the controls now, with the
// fields of a fill's state (indexes, texts, the switch).
function saveParams(service, profile, filled, current) {
    var params = {};
    if (!filled.isDefault && current.name !== filled.name && current.name !== profile.name)
        params.name = current.name;
    var storedBackup = profile.backupNumber === undefined || profile.backupNumber === null ? "" : profile.backupNumber;
    if (current.backupNumber !== filled.backupNumber && current.backupNumber !== storedBackup)
        params.backup_number = current.backupNumber;
    if (filled.followMeVisible) {
        var number = filled.followMeNumberEntries[current.followMeNumberIndex];
        if (current.followMeNumberIndex !== filled.followMeNumberIndex && number !== undefined
                && number.value !== profile.followMeNumberRaw)
            params.follow_me_number = number.value;
        var delay = filled.followMeDelayEntries[current.followMeDelayIndex];
        if (current.followMeDelayIndex !== filled.followMeDelayIndex && delay !== undefined
                && delay.value !== profile.followMeDelay)
            params.follow_me_delay = delay.value;
    }
    var forwardDelay = filled.delayEntries[current.delayIndex];
    if (current.delayIndex !== filled.delayIndex && forwardDelay !== undefined
            && forwardDelay.value !== profile.forwardDelay)
        params.forward_delay = forwardDelay.value;
    if (current.forwardAlways !== filled.forwardAlways) {
        var when = current.forwardAlways ? "always" : "busy_or_unanswered";
        if (when !== profile.forwardWhen)
            params.forward_when = when;
    }
    var target = filled.targetEntries[current.targetIndex];
    if (target !== undefined) {
        var isOther = target.value === "other";
        var touched = current.targetIndex !== filled.targetIndex || (isOther && current.otherText !== filled.otherText);
        var where = isOther ? current.otherText : target.value;
        if (touched && where !== profile.forwardWhereRaw && where !== profile.forwardWhere)
            params.forward_where = where;
    }
    if (current.presentationIndex !== filled.presentationIndex
            && current.presentationIndex !== profile.forwardUseAccountCalleridPresentation)
        params.forward_use_account_callerid_presentation = current.presentationIndex;
    return params;
}
