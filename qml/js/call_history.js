.pragma library
.import "qrc:/js/promise.js" as Promise
.import "qrc:/js/storage.js" as Storage
.import "qrc:/js/clock.js" as Clock

// The call history of every line: what is held (memory, then the local
// database) is served first, then the web service is asked for what is new
// since the last successful fetch. The fetch is incremental by day, so the
// day of the last fetch comes back again: a record fetched again replaces
// the one with the same uid instead of standing twice.

var RESOURCE_TYPE = "call_detail";
var LAST_UPDATE = "call_detail_last_update";
var FIRST_FETCH_SPAN_MS = 7 * 24 * 3600 * 1000;
var RECORDS_PER_LINE = 100;

var WIRE_KEYS = ["call_id", "start_time", "callee_raw", "caller_raw", "caller_presentation_raw", "callee", "caller",
                 "caller_presentation", "quantity", "quantity_billed", "destination_name", "unit", "roaming",
                 "translation_number", "translation_number_raw"];

function directionOf(response) {
    var href = response && response._links && response._links.self ? response._links.self.href : "";
    return String(href).indexOf("incoming_call_detail") !== -1 ? "in" : "out";
}

// One CallDetailRecord from one element of a call-detail list. The callee
// may carry a tag after a slash ("0612345678/forward", ".../Messagerie").
function buildCallDetailRecord(manager, element, direction) {
    var record = manager.buildObjectFromResponse(element, WIRE_KEYS);
    if (typeof record.callee === "string" && record.callee.indexOf("/") !== -1) {
        var pieces = record.callee.split("/");
        record.callee = pieces[0];
        record.calleePrefix = pieces[1];
    } else {
        record.calleePrefix = "";
    }
    record.quantity = parseInt(record.quantity, 10);
    record.quantityBilled = parseInt(record.quantityBilled, 10);
    record.direction = direction;
    record.uid = record.startTime + "-" + record.callerRaw + "-" + record.calleeRaw;
    return record;
}

// The day from which to ask: the day of the last successful fetch (asked
// again whole), or a week back on the first fetch. A marker that does not
// read as a time counts as no marker.
function startDate() {
    var stored = Storage.getParam(LAST_UPDATE);
    var marker = stored === null ? NaN : parseInt(stored, 10);
    if (isNaN(marker))
        return new Date(Clock.nowMs() - FIRST_FETCH_SPAN_MS);
    return new Date(marker);
}

function heldCallDetails(veldo) {
    var cache = veldo.cache;
    if (Storage.getNumCacheResources(RESOURCE_TYPE) > 0) {
        if (cache.callDetails !== undefined) {
            console.debug("Loading callDetails from memory...");
        } else {
            console.debug("Loading callDetails from Storage...");
            cache.callDetails = Storage.getCacheResources(RESOURCE_TYPE);
            console.debug("Loading callDetails from Storage... Done (" + cache.callDetails.length + ")");
        }
    } else {
        cache.callDetails = [];
    }
    return {
        "callDetails": cache.callDetails,
        "changed": false
    };
}

// Adds the records of the two replies to the held list, one per uid, and
// stores those that are new or differ from the held copy. Answers whether
// the list changed.
function mergeReplies(veldo, replies) {
    var list = veldo.cache.callDetails;
    var positions = Object.create(null);
    for (var i = 0; i < list.length; i++)
        positions[list[i].uid] = i;
    var written = [];
    var count = 0;
    replies.forEach(function (response) {
        if (!response || !response._embedded || response._embedded.CallDetailRecord === undefined)
            return;
        var direction = directionOf(response);
        response._embedded.CallDetailRecord.forEach(function (element) {
            count++;
            var record = buildCallDetailRecord(veldo.manager, element, direction);
            var at = positions[record.uid];
            if (at === undefined) {
                positions[record.uid] = list.length;
                list.push(record);
            } else if (JSON.stringify(list[at]) !== JSON.stringify(record)) {
                list[at] = record;
            } else {
                return;
            }
            written.push(record);
        });
    });
    Storage.updateCacheResources(RESOURCE_TYPE, written);
    console.debug("Loading callDetails from WS... Done (" + count + ")");
    return written.length > 0;
}

function fetchCallDetails(veldo, held) {
    var lines = veldo.getServiceUids();
    if (lines.length === 0) {
        // Nothing to ask for: the marker must not claim a fetch that did not happen.
        console.debug("No line known: callDetails not asked from WS");
        return held;
    }
    console.debug("Loading callDetails from WS...");
    var dateStart = Qt.formatDate(startDate(), "yyyy-MM-dd");
    console.debug("Getting call details starting from " + dateStart);
    veldo.timerStart.getCallDetails = Clock.nowMs();
    var manager = veldo.manager;
    var query = manager.generateParams({
                                           "csi": lines,
                                           "date_start": dateStart,
                                           "limit": lines.length * RECORDS_PER_LINE,
                                           "order_direction": "DESC",
                                           "unit": "second"
                                       }, {
                                           "localized_numbers": 1
                                       });
    return manager.getCallDetailsPromise(query).then(function (replies) {
        var now = Clock.nowMs();
        if (veldo.mainWindow)
            veldo.mainWindow.trackTiming("ws", "getCallDetails", now - veldo.timerStart.getCallDetails);
        Storage.setParam(LAST_UPDATE, now);
        var changed = mergeReplies(veldo, replies);
        return {
            "callDetails": veldo.cache.callDetails,
            "changed": changed
        };
    });
}

function refreshModel(veldo, result) {
    var list = result.callDetails;
    console.debug("callDetails ok " + list.length);
    if (result.changed || list.length !== veldo.callDetails.count) {
        console.debug("Refreshing callDetails model");
        veldo.callDetails.replace(list);
    }
    return list;
}

function getCallDetails(veldo, nativeTools, callback, context) {
    var proxy = veldo.promiseProxyManager.createOrUpdateProxy("getCallDetails", callback, context);
    if (proxy.promise)
        return;
    proxy.promise = Promise.Promise.resolve();
    var chain = proxy.promise.then(function () {
        return heldCallDetails(veldo);
    });
    if (nativeTools.isInternetAvailable()) {
        chain = chain.then(function (held) {
            return fetchCallDetails(veldo, held);
        });
    }
    chain.then(function (result) {
        proxy.end(null, refreshModel(veldo, result));
    }).then(null, function (err) {
        proxy.end(err);
        console.debug("callDetails nok: " + err);
    });
}
