.pragma library
.import "qrc:/js/promise.js" as Promise

// One line of the account as every page sees it: the account object of the
// web service turned into a `Service`, with its forwarding profiles, time
// rules, usage counters and blacklist read at the same time.

var SERVICE_KEYS = ["_resource_type", "blocking_status", "category", "csi", "formatted_csi", "name", "offer_name",
                    "options", "short_number", "status", "sms_from", "music_on_hold_id", "presented_number",
                    "presented_number_raw", "presentable_numbers", "features", "active_profile_identifier",
                    "acd_csis", "incoming_acd_calls_allowed"];

var PROFILE_KEYS = ["identifier", "forced", "name", "backup_number", "backup_number_raw", "forward_delay",
                    "forward_use_account_callerid_presentation", "forward_when", "forward_where",
                    "forward_where_raw", "follow_me_number", "follow_me_number_raw", "follow_me_delay",
                    "available_follow_me_numbers"];

var TIME_RULE_KEYS = ["identifier", "profile_identifier", "day_of_week_start", "day_of_week_end", "day_start",
                      "day_end", "month_start", "month_end", "all_day", "active", "start_time", "end_time"];

var USAGE_KEYS = ["unit", "total", "used", "remaining", "description", "last_usage_ts", "last_update_ts",
                  "start_ts", "end_ts", "_resource_type", "id"];

var LOCALIZED = {
    "localized_numbers": 1
};

function buildList(manager, elements, keys) {
    return elements.map(function (element) {
        return manager.buildObjectFromResponse(element, keys);
    });
}

function embeddedList(reply, name) {
    if (!reply || !reply._embedded)
        return undefined;
    return reply._embedded[name];
}

// The sub-resources, in the order their requests are started. `fill` puts a
// reply into the record; a reply without the expected list leaves the
// record's initial value.
var SUB_RESOURCES = [{
        "name": "profiles",
        "request": function (manager, csi) {
            return manager.getServiceProfilesPromise(csi, LOCALIZED);
        },
        "fill": function (manager, service, reply) {
            var list = embeddedList(reply, "VoIPAccountProfile");
            if (list)
                service.profiles = buildList(manager, list, PROFILE_KEYS);
        }
    }, {
        "name": "timerules",
        "request": function (manager, csi) {
            return manager.getServiceTimeRulesPromise(csi, LOCALIZED);
        },
        "fill": function (manager, service, reply) {
            var list = embeddedList(reply, "TimeRule");
            if (list)
                service.timeRules = buildList(manager, list, TIME_RULE_KEYS);
        }
    }, {
        "name": "usage_stats",
        "request": function (manager, csi) {
            return manager.getServiceStats(csi);
        },
        "fill": function (manager, service, reply) {
            if (!reply || !reply._embedded)
                return;
            service.usageStats = buildList(manager, reply._embedded.UsageStatistics || [], USAGE_KEYS);
        }
    }, {
        "name": "blacklist",
        "request": function (manager, csi) {
            return manager.getServiceBlacklistedNumbersPromise(csi);
        },
        "fill": function (manager, service, reply) {
            var list = embeddedList(reply, "Number");
            if (list) {
                service.blacklistedNumbers = list.map(function (entry) {
                    return entry.number;
                });
            }
        }
    }];

// The record without its sub-resources. An account without a `_links` object
// offers none: one malformed line must not keep the others from being shown.
function buildService(manager, account) {
    var service = manager.buildObjectFromResponse(account, SERVICE_KEYS);
    service.uid = service.csi;
    var links = account ? account._links : undefined;
    if (links !== null && typeof links === "object") {
        service.subResources = Object.keys(links);
    } else {
        console.warn("Service " + service.csi + " has no links: built without its sub-resources");
        service.subResources = [];
    }
    service.profiles = false;
    service.timeRules = false;
    service.usageStats = false;
    return service;
}

// Fulfilled with the finished `Service` once every sub-resource has been
// read; rejected with the first failure. Neither the list of lines nor the
// cache is touched here.
function getAccountPromise(manager, account) {
    var service = buildService(manager, account);
    var reads = [];
    SUB_RESOURCES.forEach(function (sub) {
        if (service.subResources.indexOf(sub.name) === -1)
            return;
        reads.push(sub.request(manager, service.csi).then(function (reply) {
            sub.fill(manager, service, reply);
        }));
    });
    return Promise.Promise.all(reads).then(function () {
        return service;
    });
}
