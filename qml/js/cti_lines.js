.pragma library

// The user's lines as lists of uids, and the choice of CTI sessions: one per
// line whose features hold "centrex".

function getServiceUids(services) {
    var uids = [];
    for (var i = 0; i < services.count; i++)
        uids.push(services.at(i).uid);
    return uids;
}

function hasCti(service) {
    return Array.isArray(service.features) && service.features.indexOf("centrex") !== -1;
}

function getCentrexServiceUids(services) {
    var uids = [];
    for (var i = 0; i < services.count; i++) {
        var service = services.at(i);
        if (hasCti(service))
            uids.push(service.uid);
    }
    return uids;
}

function getOtherCentrexServiceUids(services, cli) {
    var uids = getCentrexServiceUids(services);
    var at = uids.indexOf(cli);
    if (at !== -1)
        uids.splice(at, 1);
    return uids;
}

function updateNeededWebsockets(services, ctiManager) {
    ctiManager.replaceCtis(getCentrexServiceUids(services));
    return ctiManager.activateCtis();
}
