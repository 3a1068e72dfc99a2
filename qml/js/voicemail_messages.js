.pragma library
.import "qrc:/js/promise.js" as Promise
.import "qrc:/js/storage.js" as Storage
.import "qrc:/js/refresh_mode.js" as RefreshMode

// Voicemail messages of every line with a voicemail box, read one folder at
// a time, kept in memory, in the local database and in the list model, with
// the number of unread messages behind the voicemail badge.
//
// A message's number in its folder ("identifier") shifts whenever an earlier
// message goes, and a message moves to the other folder once it is listened
// to elsewhere, so a deletion looks the message up again, by its uid, in
// both folders, and deletes it by the number it has now.

var RESOURCE_TYPE = "voicemail";
var UNREAD_COUNT = "voicemail_unread_messages";
var BOX = "default";
var UNREAD = "unread_messages";
var READ = "read_messages";
var CALLER_PATTERN = /<\+*(.*?)>$/;

function callerOf(callerId) {
    if (typeof callerId !== "string" || callerId === "")
        return "";
    var match = CALLER_PATTERN.exec(callerId);
    return match ? match[1] : "";
}

// The uid leaves the folder out, so that a message keeps it when it moves
// from the unread to the read folder.
function buildVoicemailMessage(csi, voicemail, messageType, element) {
    return {
        "uid": csi + "." + voicemail + "." + element.timestamp + "." + element.duration,
        "csi": csi,
        "voicemail": voicemail,
        "messageType": messageType,
        "identifier": element.identifier,
        "caller": callerOf(element.caller_id),
        "callerId": element.caller_id,
        "read": element.read,
        "timestamp": parseInt(element.timestamp, 10),
        "duration": parseInt(element.duration, 10),
        "wavContents": element.wav_contents !== undefined ? element.wav_contents : null
    };
}

function isUnread(message) {
    return message.read === 0;
}

function hasVoicemail(service) {
    return Array.isArray(service.subResources) && service.subResources.indexOf("voicemails") !== -1;
}

function voicemailLines(veldo) {
    var csis = [];
    for (var i = 0; i < veldo.services.count; i++) {
        var service = veldo.services.at(i);
        if (hasVoicemail(service))
            csis.push(service.csi);
    }
    return csis;
}

function getServiceVoicemailMessagesPromise(veldo, csi, voicemail, messageType, getContents) {
    var manager = veldo.manager;
    var withContents = getContents === undefined ? true : getContents;
    var query = withContents ? {} : manager.generateParams(undefined, {
                                                                "excluded_properties": ["wav_contents"]
                                                            });
    return manager.getServiceVoicemailMessages(csi, voicemail, messageType, query).then(function (response) {
        var messages = [];
        if (response && response._embedded !== undefined && Array.isArray(response._embedded.VoicemailMessage)) {
            response._embedded.VoicemailMessage.forEach(function (element) {
                messages.push(buildVoicemailMessage(csi, voicemail, messageType, element));
            });
        }
        return messages;
    });
}

// Reads the given folders of every line with a voicemail box at once and
// answers their messages, line by line in model order, folders in the given order.
function readFolders(veldo, folders, getContents) {
    var reads = [];
    voicemailLines(veldo).forEach(function (csi) {
        folders.forEach(function (folder) {
            reads.push(getServiceVoicemailMessagesPromise(veldo, csi, BOX, folder, getContents));
        });
    });
    return Promise.Promise.all(reads).then(function (lists) {
        return [].concat.apply([], lists);
    });
}

function updateNumUnreadVoicemailMessages(veldo, numMessages) {
    Storage.setParam(UNREAD_COUNT, numMessages);
    if (veldo.mainWindow)
        veldo.mainWindow.updateVoicemailBadge(numMessages);
}

function heldVoicemails(veldo) {
    var cache = veldo.cache;
    if (cache.voicemails !== undefined) {
        console.debug("Loading voicemails from memory...");
    } else {
        console.debug("Loading voicemails from Storage...");
        cache.voicemails = Storage.getCacheResources(RESOURCE_TYPE);
        rememberStored(cache.voicemails);
        veldo.voicemails.replace(cache.voicemails);
    }
    return {
        "voicemails": cache.voicemails
    };
}

function fetchVoicemails(veldo, previous) {
    if (previous !== undefined && Array.isArray(previous.voicemails) && previous.voicemails.length > 0) {
        console.debug("Ignoring voicemails from WS (found cache)");
        return previous;
    }
    console.debug("Getting voicemails from WS");
    return readFolders(veldo, [UNREAD, READ], true).then(function (messages) {
        return {
            "voicemails": messages
        };
    }, function (err) {
        console.debug("Failed to getting voicemails from WS, keep the cache: " + err);
        return {
            "voicemails": veldo.cache.voicemails
        };
    });
}

// The list shows first: writing the recordings to the local database takes
// far longer than filling the model, so it starts after the frame that draws
// the filled list.
function storeVoicemails(veldo, result) {
    var list = result.voicemails;
    console.debug("voicemails ok " + list.length);
    if (list !== veldo.cache.voicemails) {
        veldo.cache.voicemails = list;
        updateNumUnreadVoicemailMessages(veldo, list.filter(isUnread).length);
        console.debug("Refreshing voicemails model");
        veldo.voicemails.replace(list);
        storeAfterNextFrame(veldo, list);
    } else if (list.length !== veldo.voicemails.count) {
        console.debug("Refreshing voicemails model");
        veldo.voicemails.replace(list);
    }
    return list;
}

// The list waiting to be written, with the session it belongs to; only the
// latest list is written, one that a newer load replaced is skipped.
var pendingWrite = null;

// A frame queued now is drawn after the model was filled: once its scene is
// taken, the write runs on the next turn of the event loop, after the frame
// (the threaded loop draws it while the write runs). A window that draws
// nothing (minimised, covered) still gets the write, a little later.
var FRAME_WAIT_MS = 1000;

function storeAfterNextFrame(veldo, list) {
    dropWrite();
    pendingWrite = {
        "list": list,
        "manager": veldo.manager,
        "epoch": veldo.manager.sessionEpoch
    };
    var window = veldo.mainWindow;
    if (!window || !window.visible || window.afterAnimating === undefined) {
        Qt.callLater(writePending);
        return;
    }
    // Held by the application state, not the window, so that it still fires
    // when the window goes first.
    var fallback = Qt.createQmlObject("import QtQml 2.15; Timer { interval: " + FRAME_WAIT_MS + " }", veldo,
                                      "voicemailWrite");
    var done = function () {
        if (fallback === null)
            return;
        if (window.afterAnimating !== undefined)
            window.afterAnimating.disconnect(done);
        fallback.destroy();
        fallback = null;
        Qt.callLater(writePending);
    };
    window.afterAnimating.connect(done);
    fallback.triggered.connect(done);
    fallback.start();
    window.update();
}

// A list read before a sign-out belongs to nobody any more: it is not written.
function writePending() {
    var pending = pendingWrite;
    pendingWrite = null;
    if (pending === null || pending.manager.sessionEpoch !== pending.epoch)
        return;
    startWrite(pending);
}

// What the local database holds for each message, by uid, as far as this
// module wrote or read it, so that a reload rewrites only what changed.
var storedFingerprints = {};

// Every field but the recording is compared whole; a recording is never
// edited in place, and its length and ends tell it from another one at a
// fraction of the cost of reading it all.
var WAV_ENDS = 64;

function fingerprintOf(message) {
    var fields = {};
    for (var key in message) {
        if (key !== "wavContents")
            fields[key] = message[key];
    }
    var wav = message.wavContents;
    var recording = typeof wav === "string" ? wav.length + ":" + wav.slice(0, WAV_ENDS) + ":" + wav.slice(-WAV_ENDS)
                                            : JSON.stringify(wav);
    return JSON.stringify(fields) + "|" + recording;
}

function rememberStored(messages) {
    storedFingerprints = {};
    messages.forEach(function (message) {
        storedFingerprints[message.uid] = fingerprintOf(message);
    });
}

// The write under way; a newer list or the end of the session drops the rest
// of it.
var writeJob = null;

// Time given to one chunk for making its rows' text; the database write of
// those rows comes on top, about as long again.
var CHUNK_BUDGET_MS = 4;

function dropWrite() {
    writeJob = null;
}

function continueWrite() {
    if (writeJob !== null && writeChunk(writeJob))
        Qt.callLater(continueWrite);
}

// Rows whose message did not change are left alone, rows of messages gone
// are deleted. The uids are read back from the database so that rows cleared
// behind this module's back (sign-out, another writer) are written again.
function startWrite(pending) {
    dropWrite();
    var present = {};
    Storage.getCacheResourceUids(RESOURCE_TYPE).forEach(function (uid) {
        present[uid] = true;
    });
    for (var uid in storedFingerprints) {
        if (!present[uid])
            delete storedFingerprints[uid];
    }
    var listed = {};
    var changed = [];
    pending.list.forEach(function (message) {
        listed[message.uid] = true;
        var fingerprint = fingerprintOf(message);
        if (storedFingerprints[message.uid] !== fingerprint)
            changed.push({ "message": message, "fingerprint": fingerprint });
    });
    var removed = Object.keys(present).filter(function (uid) {
        return !listed[uid];
    });
    if (changed.length === 0 && removed.length === 0)
        return;
    console.debug("Updating voicemails cache: " + changed.length + " written, " + removed.length + " removed");
    var job = {
        "changed": changed,
        "removed": removed,
        "next": 0,
        "manager": pending.manager,
        "epoch": pending.epoch
    };
    writeJob = job;
    continueWrite();
}

// Writing the recordings in one go blocks the interface for seconds (their
// text alone is hundreds of megabytes), so each turn of the event loop writes
// only a few rows, in a transaction of its own, since the database's
// transactions are synchronous and cannot outlast the turn. Meanwhile
// the model already shows the whole list, and whoever reads the database sees
// each row either as it was or as it is now; a chunk that fails leaves its
// rows as they were, and they are written again with the next list. Answers
// whether rows are left for later turns.
function writeChunk(job) {
    if (writeJob !== job)
        return false;
    if (job.manager.sessionEpoch !== job.epoch) {
        dropWrite();
        return false;
    }
    var started = Date.now();
    var written = [];
    var rows = [];
    while (job.next < job.changed.length && (rows.length === 0 || Date.now() - started < CHUNK_BUDGET_MS)) {
        var item = job.changed[job.next++];
        written.push(item);
        rows.push({ "uid": item.message.uid, "json": JSON.stringify(item.message) });
    }
    var removed = job.removed;
    job.removed = [];
    try {
        Storage.writeCacheRows(RESOURCE_TYPE, rows, removed);
    } catch (e) {
        console.warn("Voicemail cache write failed: " + e);
        dropWrite();
        return false;
    }
    removed.forEach(function (uid) {
        delete storedFingerprints[uid];
    });
    written.forEach(function (item) {
        storedFingerprints[item.message.uid] = item.fingerprint;
    });
    if (job.next < job.changed.length)
        return true;
    dropWrite();
    return false;
}

function getVoicemails(veldo, nativeTools, callback, context, refreshMode) {
    var proxy = veldo.promiseProxyManager.createOrUpdateProxy("getVoicemails", callback, context);
    if (proxy.promise)
        return;
    var mode = RefreshMode.effectiveMode(refreshMode, nativeTools.isInternetAvailable());
    proxy.promise = Promise.Promise.resolve();
    RefreshMode.fetchSteps(proxy.promise, mode, function () {
        return heldVoicemails(veldo);
    }, function (previous) {
        return fetchVoicemails(veldo, previous);
    }).then(function (result) {
        if (!result || !Array.isArray(result.voicemails))
            throw new Error("No voicemail held and none fetched");
        proxy.end(null, storeVoicemails(veldo, result));
    }).then(null, function (err) {
        proxy.end(err);
        console.debug("voicemails nok: " + err);
    });
}

// Counts the unread messages from the unread folders alone, without the
// recordings. When a folder cannot be read, the held list stands in, and
// only its unread messages count.
function getVoicemailUnreadMessages(veldo, callback, context) {
    var proxy = veldo.promiseProxyManager.createOrUpdateProxy("getVoicemailUnreadMessages", callback, context);
    if (proxy.promise)
        return;
    proxy.promise = readFolders(veldo, [UNREAD], false).then(null, function (err) {
        console.debug("Failed to getting voicemails from WS, keep the cache: " + err);
        var held = veldo.cache.voicemails;
        if (!Array.isArray(held))
            throw err;
        return held.filter(isUnread);
    });
    proxy.promise.then(function (messages) {
        updateNumUnreadVoicemailMessages(veldo, messages.length);
        proxy.end(null, messages);
    }).then(null, function (err) {
        proxy.end(err);
        console.debug("voicemails nok: " + err);
    });
}

function otherFolder(messageType) {
    return messageType === UNREAD ? READ : UNREAD;
}

function findByUid(messages, uid) {
    for (var i = 0; i < messages.length; i++) {
        if (messages[i].uid === uid)
            return messages[i];
    }
    return null;
}

// Looks for the message in `folders` one after the other and deletes it from
// the first that holds it, by its current number there.
function deleteFromFolders(veldo, record, folders) {
    if (folders.length === 0) {
        console.debug("Nothing found, probably bad OR NOT");
        return undefined;
    }
    var folder = folders[0];
    console.debug("Get up-to-date voicemails for " + record.csi + " / " + record.voicemail + " / " + folder + ", uid="
                  + record.uid);
    return getServiceVoicemailMessagesPromise(veldo, record.csi, record.voicemail, folder).then(function (fresh) {
        var found = findByUid(fresh, record.uid);
        if (found === null)
            return deleteFromFolders(veldo, record, folders.slice(1));
        console.debug("Voicemessage found: " + found.identifier + ", uid=" + found.uid + ", deleting it");
        return veldo.manager.deleteServiceVoicemailMessage(found.csi, found.voicemail, found.messageType,
                                                           found.identifier);
    });
}

function generateDeleteVoicemailMessagePromise(veldo, uid) {
    var record = veldo.voicemails.get(uid);
    if (record === undefined || record === null)
        return Promise.Promise.reject(new Error("No voicemail message " + uid));
    return Promise.Promise.resolve().then(function () {
        return deleteFromFolders(veldo, record, [record.messageType, otherFolder(record.messageType)]);
    });
}

function deleteVoicemailMessage(veldo, uid) {
    Storage.deleteCacheResource(RESOURCE_TYPE, uid);
    delete storedFingerprints[uid];
    veldo.voicemails.remove(uid);
    // The held list goes on being served from memory: it must not bring the
    // message back.
    var held = veldo.cache.voicemails;
    if (Array.isArray(held)) {
        for (var i = held.length - 1; i >= 0; i--) {
            if (held[i].uid === uid)
                held.splice(i, 1);
        }
    }
}
