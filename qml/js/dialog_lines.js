.pragma library

// The lists of lines offered by the call, SMS and switch dialogs. The local
// entry (the device itself) always comes first.

function localEntry(label) {
    return {
        "label": label,
        "value": "local"
    };
}

// {entries, index} for the given lines: index of the default line, 0 (the
// local entry) when no line is it.
function choiceList(services, defaultCsi, localLabel) {
    var entries = [localEntry(localLabel)];
    var index = 0;
    for (var i = 0; i < services.length; i++) {
        entries.push({
                         "label": services[i].formattedCsi,
                         "value": services[i].csi
                     });
        if (services[i].csi === defaultCsi)
            index = entries.length - 1;
    }
    return {
        "entries": entries,
        "index": index
    };
}

function callerList(veldo, localLabel) {
    var defaultCaller = veldo.getDefaultCaller();
    var uids = veldo.getCentrexServiceUids();
    var services = [];
    for (var i = 0; i < uids.length; i++) {
        var service = veldo.services.get(uids[i]);
        if (service)
            services.push(service);
    }
    return choiceList(services, defaultCaller, localLabel);
}

// servicesView: every line of the account, in the view's order; only lines
// with forwarding profiles can send.
function senderList(veldo, servicesView, localLabel) {
    var defaultSender = veldo.getDefaultSender();
    var services = [];
    for (var i = 0; i < servicesView.count; i++) {
        var service = servicesView.at(i);
        if (service && service.profiles)
            services.push(service);
    }
    return choiceList(services, defaultSender, localLabel);
}

// The user's other CTI lines to which a live call can move, never its own.
function switchTargets(veldo, callref) {
    var call = veldo.calls.get(callref);
    if (!call)
        return [];
    var uids = veldo.getOtherCentrexServiceUids(call.localNumber);
    var targets = [];
    for (var i = 0; i < uids.length; i++) {
        var service = veldo.services.get(uids[i]);
        if (service)
            targets.push({
                             "csi": service.csi,
                             "label": service.formattedCsi
                         });
    }
    return targets;
}

// Whether the selected entry of a list is one of the account's lines.
function isLineSelected(entries, index) {
    return index >= 0 && index < entries.length && entries[index].value !== "local";
}

// Lines sorted by category, then number, both as text.
function compareServices(a, b) {
    var categoryA = String(a.category);
    var categoryB = String(b.category);
    if (categoryA !== categoryB)
        return categoryA < categoryB;
    return String(a.csi) < String(b.csi);
}
