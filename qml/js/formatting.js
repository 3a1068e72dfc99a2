.pragma library
.import "qrc:/js/clock.js" as Clock

// Small formatting operations the pages share: colours, padding, dates and
// times in the interface's locale, durations, data volumes and telephone
// numbers between the web service's international form and the French one.
// Timestamps are seconds since 1970-01-01 UTC, shown in local time.

function changeColorAlpha(color, alpha) {
    var c = Qt.darker(color, 1);
    return Qt.rgba(c.r, c.g, c.b, alpha);
}

function smartDarker(color, coeff) {
    var c = Qt.darker(color, coeff);
    if (coeff > 1 && c.a === 0)
        c = Qt.rgba(c.r, c.g, c.b, coeff - 1);
    return c;
}

function prefixString(string, length, prefix) {
    var pad = prefix === undefined ? "0" : String(prefix);
    var whole = pad.repeat(Math.max(length, 0)) + String(string);
    return length > 0 ? whole.substring(whole.length - length) : "";
}

// QLocale's format types; the QML `Locale` enumeration is not visible from a
// library script.
var LONG_FORMAT = 0;
var SHORT_FORMAT = 1;

function dateOf(timestamp) {
    return new Date(timestamp * 1000);
}

function tsToTime(timestamp) {
    return dateOf(timestamp).toLocaleTimeString(Qt.locale(), "HH:mm");
}

function isTsToday(timestamp) {
    var date = dateOf(timestamp);
    var today = Clock.now();
    return date.getDate() === today.getDate() && date.getMonth() === today.getMonth()
            && date.getFullYear() === today.getFullYear();
}

function datetimeText(timestamp, displayTodayDate, format) {
    if (displayTodayDate !== true && isTsToday(timestamp))
        return tsToTime(timestamp);
    return dateOf(timestamp).toLocaleDateString(Qt.locale(), format) + " " + tsToTime(timestamp);
}

function tsToDatetime(timestamp, displayTodayDate) {
    return datetimeText(timestamp, displayTodayDate, SHORT_FORMAT);
}

function tsToHumanReadableDatetime(timestamp, displayTodayDate) {
    return datetimeText(timestamp, displayTodayDate, LONG_FORMAT);
}

function getMetricDateFormat(period) {
    if (period === "monthly")
        return "yyyy-MM";
    if (period === "annual")
        return "yyyy";
    return "yyyy-MM-dd";
}

function dateToMetricDate(date, period) {
    return date.toLocaleString(Qt.locale(), getMetricDateFormat(period));
}

function metricDateToDate(dateStr, period) {
    return Date.fromLocaleString(Qt.locale(), dateStr, getMetricDateFormat(period));
}

function floorTimestamp(ts) {
    return ts - ts % 86400;
}

// Parts are always separated by one blank, also when no seconds remain
// after the hours or the minutes ("02 h 00 s").
function formatDuration(seconds) {
    var parts = [];
    var rest = seconds;
    if (rest > 3600) {
        var hours = Math.floor(rest / 3600);
        rest -= hours * 3600;
        parts.push(prefixString(hours, 2, "0") + " h");
    }
    if (rest > 60) {
        var minutes = Math.floor(rest / 60);
        rest -= minutes * 60;
        parts.push(prefixString(minutes, 2, "0") + " min");
    }
    parts.push(prefixString(rest, 2, "0") + " s");
    return parts.join(" ");
}

function formatCompactDuration(seconds) {
    var text = "";
    var rest = seconds;
    if (rest >= 3600) {
        var hours = Math.floor(rest / 3600);
        text += prefixString(hours, 2, "0") + ":";
        rest -= hours * 3600;
    }
    if (rest >= 60) {
        var minutes = Math.floor(rest / 60);
        text += prefixString(minutes, 2, "0") + ":";
        rest -= minutes * 60;
    } else {
        text += "00:";
    }
    return text + prefixString(rest, 2, "0");
}

function byteUnits(base) {
    return [{
            "label": qsTranslate("Veldo", "%1 To"),
            "coeff": Math.pow(base, 4)
        }, {
            "label": qsTranslate("Veldo", "%1 Go"),
            "coeff": Math.pow(base, 3)
        }, {
            "label": qsTranslate("Veldo", "%1 Mo"),
            "coeff": Math.pow(base, 2)
        }, {
            "label": qsTranslate("Veldo", "%1 Ko"),
            "coeff": base
        }, {
            "label": qsTranslate("Veldo", "%1 o"),
            "coeff": 1,
            "minValue": 0
        }];
}

function formatBytes(bytes, base) {
    var units = byteUnits(base === undefined ? 1000 : base);
    var unit = units[0];
    for (var i = 0; i < units.length; i++) {
        var minValue = units[i].minValue !== undefined ? units[i].minValue : units[i].coeff;
        if (minValue <= bytes) {
            unit = units[i];
            break;
        }
    }
    var hundredths = Math.floor(bytes / unit.coeff * 100 + 0.5);
    return unit.label.replace("%1", String(hundredths / 100));
}

function intNumberToNat(number, spaces) {
    if (!number)
        return number;
    var text = String(number);
    if (!/^[0-9+]+$/.test(text))
        return number;
    var nat = text.replace(/^[+]{0,1}33/, "0");
    var grouped = spaces === undefined ? true : spaces;
    if (grouped !== true)
        return nat;
    return nat.match(/.{1,2}/g).join(" ");
}

function natNumberToInt(number) {
    if (!number)
        return number;
    var text = String(number);
    if (!/^[0-9 ]+$/.test(text))
        return number;
    return text.replace(/ /g, "").replace(/^0/, "33");
}
