.pragma library

// What the rows of a line's routing editor show and send: which profile and
// which rule are in force (as the web service reports it; rules are never
// evaluated here), the bodies of their duplicates and the priority write of a
// rule dragged to another place.

function listOf(value) {
    return Array.isArray(value) ? value : [];
}

// A time rule of the line switches this profile on.
function usedByTimeRule(service, profileIdentifier) {
    return listOf(service ? service.timeRules : undefined).some(function (rule) {
        return rule.profileIdentifier === profileIdentifier;
    });
}

function isActiveProfile(service, profileIdentifier) {
    return !!service && service.activeProfileIdentifier !== undefined
            && service.activeProfileIdentifier === profileIdentifier;
}

// A copy of a profile, as the body of the update that follows its creation.
// The stored forms of the targets are copied: the displayed ones are the
// operator's own rendering and need not be accepted back.
function profileDuplicateBody(profile) {
    var body = {
        "name": profile.name,
        "backup_number": profile.backupNumber,
        "forward_delay": profile.forwardDelay,
        "forward_when": profile.forwardWhen,
        "forward_where": profile.forwardWhereRaw,
        "forward_use_account_callerid_presentation": profile.forwardUseAccountCalleridPresentation
    };
    if (profile.followMeNumberRaw !== undefined) {
        body.follow_me_number = profile.followMeNumberRaw;
        body.follow_me_delay = profile.followMeDelay;
    }
    return body;
}

// The identifier of the first rule in force, or -1.
function activeRuleIdentifier(service) {
    var rules = listOf(service ? service.timeRules : undefined);
    for (var i = 0; i < rules.length; i++) {
        if (rules[i].active === true)
            return rules[i].identifier;
    }
    return -1;
}

// The rule decides the line's routing now: it is the first rule in force, and
// its profile is the line's active one without being forced by hand. A rule
// whose profile is gone decides nothing.
function isDecidingRule(service, rule, ruleInfo) {
    if (rule.active !== true || rule.identifier !== activeRuleIdentifier(service))
        return false;
    var profile = ruleInfo ? ruleInfo.profile : undefined;
    if (profile === undefined || profile.identifier !== service.activeProfileIdentifier)
        return false;
    return !profile.forced;
}

// The wire keys of a duplicated rule, in the order of its body.
var DUPLICATED_RULE_KEYS = ["profile_identifier", "day_of_week_start", "day_of_week_end", "day_start", "day_end",
                            "month_start", "month_end", "all_day", "active", "start_time", "end_time"];

// `toCamel` turns a wire key into the record's field name. A field the record
// lacks gives no key.
function timeRuleDuplicateBody(rule, toCamel) {
    var body = {};
    DUPLICATED_RULE_KEYS.forEach(function (key) {
        var value = rule[toCamel(key)];
        if (value !== undefined)
            body[key] = value;
    });
    return body;
}

// The write that a rule dropped at another place needs: the rule loaded at
// `ownIndex` takes the priority of the rule loaded at `newPlace`. Null when
// it is back at its own place.
function priorityWrite(rules, ownIndex, newPlace) {
    var own = rules[ownIndex];
    var target = rules[newPlace];
    if (own === undefined || target === undefined || own.identifier === target.identifier)
        return null;
    return {
        "identifier": own.identifier,
        "params": {
            "priority": target.identifier
        }
    };
}

// The custom profiles a new rule may switch on.
function ruleProfileChoices(service, profileName) {
    return listOf(service ? service.profiles : undefined).filter(function (profile) {
        return profile.identifier !== "default";
    }).map(function (profile) {
        return {
            "profileId": profile.identifier,
            "profileName": profileName(profile)
        };
    });
}
