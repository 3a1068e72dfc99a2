.pragma library
.import "qrc:/js/clock.js" as Clock
.import "qrc:/js/formatting.js" as Formatting
.import "qrc:/js/service_info.js" as ServiceInfo

// A line's time rule in words, in the interface language: a date line when
// the rule restricts the months or the days of the month, then a line of
// weekdays and hours. A full year, month or week is left unsaid.

function monthName(month) {
    return Qt.locale().monthName(month - 1);
}

// 7 and 0 both name Sunday.
function weekdayName(day) {
    return Qt.locale().dayName(day % 7);
}

function day(value) {
    return Formatting.prefixString(value, 2, "0");
}

function monthText(rule) {
    if (rule.monthStart === rule.monthEnd)
        return qsTranslate("Veldo", "En %1").arg(monthName(rule.monthStart));
    if (rule.monthStart !== 1 || rule.monthEnd !== 12)
        return qsTranslate("Veldo", "De %1 à %2").arg(monthName(rule.monthStart)).arg(monthName(rule.monthEnd));
    return "";
}

function dateLine(rule) {
    var months = monthText(rule);
    if (rule.dayStart === rule.dayEnd) {
        if (months !== "")
            return qsTranslate("Veldo", "%1 le %2").arg(months).arg(day(rule.dayStart));
        return qsTranslate("Veldo", "Le %1").arg(day(rule.dayStart));
    }
    if (rule.dayStart !== 1 || rule.dayEnd !== 31) {
        if (months !== "")
            return qsTranslate("Veldo", "%1 du %2 au %3").arg(months).arg(day(rule.dayStart)).arg(day(rule.dayEnd));
        return qsTranslate("Veldo", "Du %1 au %2").arg(day(rule.dayStart)).arg(day(rule.dayEnd));
    }
    return months;
}

function weekdayText(rule) {
    if (rule.dayOfWeekStart === rule.dayOfWeekEnd)
        return qsTranslate("Veldo", "Le %1").arg(weekdayName(rule.dayOfWeekStart));
    if (rule.dayOfWeekStart !== 1 || rule.dayOfWeekEnd !== 7)
        return qsTranslate("Veldo", "Du %1 au %2").arg(weekdayName(rule.dayOfWeekStart))
                .arg(weekdayName(rule.dayOfWeekEnd));
    return "";
}

// "08:00" as the locale writes that time of today.
function timeOfDay(text) {
    var parts = String(text).split(":");
    var date = Clock.now();
    date.setHours(Number(parts[0]), Number(parts[1]), 0, 0);
    return date.toLocaleTimeString(Qt.locale(), "HH:mm");
}

function hoursLine(rule) {
    var weekdays = weekdayText(rule);
    if (rule.allDay) {
        if (weekdays !== "")
            return qsTranslate("Veldo", "%1 toute la journée").arg(weekdays);
        return qsTranslate("Veldo", "Toute la journée");
    }
    var start = timeOfDay(rule.startTime);
    var end = timeOfDay(rule.endTime);
    if (weekdays !== "")
        return qsTranslate("Veldo", "%1 de %2 à %3").arg(weekdays).arg(start).arg(end);
    return qsTranslate("Veldo", "De %1 à %2").arg(start).arg(end);
}

function findBy(list, field, value) {
    for (var i = 0; i < list.length; i++) {
        if (list[i][field] === value)
            return list[i];
    }
    return undefined;
}

function describeTimeRule(rule) {
    var lines = [];
    var date = dateLine(rule);
    if (date !== "")
        lines.push(date);
    lines.push(hoursLine(rule));
    return lines.join("\n");
}

// {timeRule, profile, profileName, description}, each absent when it cannot
// be found; an empty object for a rule the line does not have.
function getServiceTimeRuleInfo(services, serviceUid, timeRuleIdentifier) {
    var info = {};
    var service = services.get(serviceUid);
    // A line that left the account while its page is still open.
    if (service === undefined)
        return info;
    var rule = findBy(service.timeRules, "identifier", timeRuleIdentifier);
    if (rule === undefined)
        return info;
    info.timeRule = rule;
    var profile = findBy(service.profiles, "identifier", rule.profileIdentifier);
    if (profile !== undefined) {
        info.profile = profile;
        info.profileName = ServiceInfo.getProfileInfo(profile).name;
    }
    info.description = describeTimeRule(rule);
    return info;
}
