.pragma library
.import "qrc:/js/formatting.js" as Formatting

// A line's usage counters: their order on the page and what each card shows.

// The later an id stands here, the earlier its card.
var KNOWN_IDS = ["cutoff_world", "cutoff_enlarged_europe", "fairuse_europe"];

function hasId(record) {
    return record.id !== undefined;
}

function compareText(a, b) {
    return a < b ? -1 : 1;
}

// Resource types in descending order; within one, counters with an id first
// (known ids in their order, then the others by id), then by description.
function sortUsageStats(a, b) {
    if (a.resourceType !== b.resourceType)
        return a.resourceType < b.resourceType ? 1 : -1;
    if (hasId(a) && !hasId(b))
        return -1;
    if (hasId(b) && !hasId(a))
        return 1;
    if (hasId(a) && hasId(b) && a.id !== b.id) {
        var ia = KNOWN_IDS.indexOf(a.id);
        var ib = KNOWN_IDS.indexOf(b.id);
        if (ia !== ib)
            return ib - ia;
        return compareText(a.id, b.id);
    }
    if (a.description === b.description)
        return 0;
    return compareText(a.description, b.description);
}

// The cards' records in page order; none when the line has no counters
// (`usageStats` false or absent) or is not given.
function sortedUsageStats(service) {
    if (!service || !Array.isArray(service.usageStats))
        return [];
    return service.usageStats.slice().sort(sortUsageStats);
}

// The card's title: the known counters have names of our own.
function titleOf(record) {
    if (record.id === "cutoff_world")
        return qsTranslate("UsageStatsCard", "Cutoff reste du monde");
    if (record.id === "cutoff_enlarged_europe")
        return qsTranslate("UsageStatsCard", "Cutoff Europe élargie / USA / Canada");
    if (record.id === "fairuse_europe")
        return qsTranslate("UsageStatsCard", "Fair-use national / Europe");
    return record.description;
}

function formatValue(value, unit) {
    if (unit === "ko")
        return Formatting.formatBytes(value * 1000, 1000);
    if (unit === "Mo")
        return Formatting.formatBytes(value * 1024 * 1024, 1024);
    if (unit === "second")
        return value + " s";
    return value;
}

function isGivenTimestamp(ts) {
    return ts !== undefined && ts !== null && Number(ts) !== 0;
}

function shortDate(ts) {
    return new Date(Number(ts) * 1000).toLocaleDateString(Qt.locale(), Formatting.SHORT_FORMAT);
}

function updateText(record) {
    var when = isGivenTimestamp(record.lastUpdateTs) ? Formatting.tsToDatetime(Number(record.lastUpdateTs), true) : "-";
    return qsTranslate("UsageStatsCard", "Au %1").replace("%1", when);
}

function rows(record) {
    var list = [{
            "label": qsTranslate("UsageStatsCard", "Restant :"),
            "value": formatValue(record.remaining, record.unit) + " / " + formatValue(record.total, record.unit)
        }, {
            "label": qsTranslate("UsageStatsCard", "Dernière utilisation :"),
            "value": isGivenTimestamp(record.lastUsageTs) ? shortDate(record.lastUsageTs) : "-"
        }];
    if (record.endTs !== undefined && record.endTs !== null) {
        list.push({
            "label": qsTranslate("UsageStatsCard", "Date de renouvellement :"),
            "value": shortDate(record.endTs)
        });
    }
    return list;
}

// The ring: {remaining, used} slice values and the centre text. The
// percentage is taken as remaining × 100 / total, so that 29 of 100 is 29 %
// and not 28.999… floored to 28. Without a positive total there is no share
// to show: "-" and a ring with nothing remaining.
function ring(remaining, total) {
    var left = Number(remaining);
    var whole = Number(total);
    if (!isFinite(whole) || whole <= 0 || !isFinite(left)) {
        return {
            "remaining": 0,
            "used": 1,
            "text": "-"
        };
    }
    return {
        "remaining": Math.max(0, left),
        "used": Math.max(0, whole - left),
        "text": Math.floor(left * 100 / whole) + " %"
    };
}
