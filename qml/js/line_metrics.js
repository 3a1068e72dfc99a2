.pragma library
.import "qrc:/js/promise.js" as Promise
.import "qrc:/js/storage.js" as Storage
.import "qrc:/js/clock.js" as Clock
.import "qrc:/js/formatting.js" as Formatting
.import "qrc:/js/refresh_mode.js" as RefreshMode

// The activity metrics of one line over a period (calls, minutes, SMS, data,
// costs), turned into one ServiceMetrics record, kept in memory and in the
// local database per line.

var RESOURCE_TYPE = "metrics";
var DAY_MS = 86400000;
var METRIC_LISTS = ["CallMetric", "SMSMetric", "DataMetric"];

// The granularity of the points, from the span of the dates. `start` may be
// an invalid date (no start given): every comparison with it then fails.
function choosePeriod(start, end) {
    var endNextDay = new Date(end.getTime() + DAY_MS);
    var ys = start.getFullYear();
    var ye = end.getFullYear();
    var ms = start.getMonth();
    var me = end.getMonth();
    if (ys !== ye && (ms === 0 || me === 11 || ye - ys > 1))
        return "annual";
    if ((ys !== ye || ms !== me) && (start.getDate() === 1 || me !== endNextDay.getMonth() || me - ms > 1))
        return "monthly";
    return "daily";
}

function cleanSeries(series) {
    var cleaned = {
        "keys": [],
        "values": []
    };
    for (var key in series) {
        if (!Object.prototype.hasOwnProperty.call(series, key))
            continue;
        cleaned.keys.push(key);
        cleaned.values.push(series[key]);
    }
    return cleaned;
}

function metricKey(metric) {
    var direction = metric.series ? metric.series.direction : undefined;
    if (direction === undefined || direction === null || direction === "")
        return metric._resource_type;
    direction = String(direction);
    return direction.charAt(0).toUpperCase() + direction.substring(1) + metric._resource_type;
}

function buildEntry(metric) {
    var source = metric.series || {};
    var entry = {
        "dateStart": source.date_start,
        "dateEnd": source.date_end,
        "direction": source.direction,
        "lastUpdate": Object.prototype.hasOwnProperty.call(metric, "last_update")
                      ? metric.last_update : Qt.formatDateTime(Clock.now(), "yyyy-MM-dd hh:mm:ss"),
        "period": source.period,
        "series": {}
    };
    var series = entry.series;
    if (source.calls !== undefined && source.calls !== null) {
        if (source.calls.total !== undefined)
            series.totalCalls = cleanSeries(source.calls.total);
        if (source.calls.total_connects !== undefined)
            series.totalConnectedCalls = cleanSeries(source.calls.total_connects);
    }
    ["minutes", "data", "sms", "costs"].forEach(function (name) {
        if (source[name] !== undefined)
            series[name] = cleanSeries(source[name]);
    });
    if (series.totalCalls !== undefined && series.totalConnectedCalls !== undefined) {
        var unconnected = {
            "keys": [],
            "values": []
        };
        for (var i = 0; i < series.totalCalls.keys.length; i++) {
            unconnected.keys.push(series.totalCalls.keys[i]);
            unconnected.values.push(Number(series.totalCalls.values[i]) - Number(series.totalConnectedCalls.values[i]));
        }
        series.totalUnconnectedCalls = unconnected;
    }
    return entry;
}

function buildServiceMetrics(csi, answer) {
    if (!answer || answer._embedded === undefined || answer._embedded === null)
        throw new Error("Metrics answer without _embedded");
    var metrics = [];
    METRIC_LISTS.forEach(function (name) {
        if (Array.isArray(answer._embedded[name]))
            metrics = metrics.concat(answer._embedded[name]);
    });
    var record = {
        "csi": csi,
        "metrics": {},
        "updateTs": Clock.nowMs() / 1000
    };
    metrics.forEach(function (metric) {
        var entry = buildEntry(metric);
        if (record.dateStart === undefined) {
            record.dateStart = entry.dateStart;
            record.dateEnd = entry.dateEnd;
        }
        record.metrics[metricKey(metric)] = entry;
    });
    return record;
}

function isGiven(value) {
    return value !== undefined && value !== null && value !== "";
}

// The query for the line and dates, with the period the dates call for.
function buildFilters(csi, params) {
    var filters = {
        "csi": csi
    };
    if (isGiven(params.dateStart))
        filters.date_start = params.dateStart;
    filters.date_end = isGiven(params.dateEnd) ? params.dateEnd : Formatting.dateToMetricDate(Clock.now());
    var start = isGiven(params.dateStart) ? Formatting.metricDateToDate(filters.date_start) : new Date(NaN);
    var end = Formatting.metricDateToDate(filters.date_end);
    filters.period = choosePeriod(start, end);
    return filters;
}

function memoryOf(veldo) {
    if (veldo.cache.serviceMetrics === undefined || veldo.cache.serviceMetrics === null)
        veldo.cache.serviceMetrics = {};
    return veldo.cache.serviceMetrics;
}

function heldMetrics(veldo, csi) {
    var memory = veldo.cache.serviceMetrics;
    if (memory && Object.prototype.hasOwnProperty.call(memory, csi)) {
        console.debug("Loading " + csi + " metrics from memory...");
        return {
            "serviceMetrics": memory[csi]
        };
    }
    console.debug("Loading " + csi + " metrics from Storage...");
    memory = memoryOf(veldo);
    memory[csi] = Storage.getCacheResource(RESOURCE_TYPE, csi);
    return {
        "serviceMetrics": memory[csi]
    };
}

function fetchMetrics(veldo, csi, params, previous) {
    var held = previous ? previous.serviceMetrics : null;
    if (held !== undefined && held !== null) {
        if ((!isGiven(params.dateStart) || held.dateStart === params.dateStart)
                && (!isGiven(params.dateEnd) || held.dateEnd === params.dateEnd)) {
            console.debug("Ignoring metrics from WS (found cache)");
            return previous;
        }
        console.debug("Ignoring metrics from cache (different wanted dates)");
    }
    var manager = veldo.manager;
    return manager.getMetrics(manager.generateParams(buildFilters(csi, params))).then(function (answer) {
        return {
            "serviceMetrics": buildServiceMetrics(csi, answer)
        };
    });
}

function storeMetrics(veldo, csi, result) {
    var record = result.serviceMetrics;
    var memory = veldo.cache.serviceMetrics;
    if (!memory || memory[csi] !== record) {
        console.debug("Updating " + csi + " metrics cache");
        memory = memoryOf(veldo);
        Storage.deleteCacheResource(RESOURCE_TYPE, csi);
        Storage.updateCacheResource(RESOURCE_TYPE, csi, record);
        memory[csi] = record;
    }
    return record;
}

// Concurrent requests share one fetch only when they ask for the same line
// and dates, so no caller is handed another line's or period's record.
function requestName(csi, params) {
    return "getServiceMetrics " + JSON.stringify([csi, isGiven(params.dateStart) ? params.dateStart : "",
                                                  isGiven(params.dateEnd) ? params.dateEnd : ""]);
}

function getServiceMetrics(veldo, nativeTools, csi, params, callback, context, refreshMode) {
    var wanted = params || {};
    var proxy = veldo.promiseProxyManager.createOrUpdateProxy(requestName(csi, wanted), callback, context);
    if (proxy.promise)
        return;
    var mode = RefreshMode.effectiveMode(refreshMode, nativeTools.isInternetAvailable());
    proxy.promise = Promise.Promise.resolve();
    RefreshMode.fetchSteps(proxy.promise, mode, function () {
        return heldMetrics(veldo, csi);
    }, function (previous) {
        return fetchMetrics(veldo, csi, wanted, previous);
    }).then(function (result) {
        proxy.end(null, storeMetrics(veldo, csi, result));
    }).then(null, function (err) {
        proxy.end(err);
        console.debug("getServiceMetrics nok: " + err);
    });
}
