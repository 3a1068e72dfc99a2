.pragma library
.import "qrc:/js/promise.js" as Promise

// Putting a number on, or taking it off, a line's blacklist. The web service
// keeps the blacklist as one list that is read whole and written back whole,
// so two changes to one line run one after the other: started together,
// both would read the old list and the later write would undo the earlier.

// The tail of the queue of changes per line.
var queues = Object.create(null);

function enqueue(csi, change) {
    var previous = queues[csi] || Promise.Promise.resolve();
    // A change that failed does not hold up the next one.
    var tail = previous.then(null, function () {}).then(change);
    queues[csi] = tail;
    var forget = function () {
        if (queues[csi] === tail)
            delete queues[csi];
    };
    tail.then(forget, forget);
    return tail;
}

// A number with or without its leading "+" is the same number.
function sameNumber(a, b) {
    return String(a).replace(/^\+/, "") === String(b).replace(/^\+/, "");
}

function numbersOf(reply) {
    var numbers = [];
    if (reply && reply._embedded !== undefined && reply._embedded.Number !== undefined) {
        reply._embedded.Number.forEach(function (entry) {
            numbers.push(entry.number);
        });
    }
    return numbers;
}

function withNumber(numbers, number) {
    for (var i = 0; i < numbers.length; i++) {
        if (sameNumber(numbers[i], number))
            return numbers;
    }
    return numbers.concat([number]);
}

function withoutNumber(numbers, number) {
    return numbers.filter(function (entry) {
        return !sameNumber(entry, number);
    });
}

// Reads the line's list, writes back `edit` of it when that differs, reloads
// the line, and tells the user. Resolves with true or false, never rejects.
function changeBlacklist(veldo, serviceNumber, number, edit, texts) {
    return enqueue(serviceNumber, function () {
        var mainWindow = veldo.mainWindow;
        var manager = veldo.manager;
        mainWindow.showBusyDialog();
        return manager.getServiceBlacklistedNumbersPromise(serviceNumber).then(function (reply) {
            var numbers = numbersOf(reply);
            var changed = edit(numbers, number);
            if (changed.length === numbers.length && changed.every(function (entry, i) {
                return entry === numbers[i];
            }))
                return undefined;
            return manager.setServiceBlacklistedNumbersPromise(serviceNumber, {
                                                                   "numbers": changed
                                                               });
        }).then(function () {
            return veldo.getService(serviceNumber);
        }).then(function () {
            mainWindow.hideBusyDialog();
            mainWindow.showMinorError(qsTranslate("Veldo", texts.done).arg(number));
            return true;
        }, function (err) {
            console.error(texts.log + number + ": " + String(err));
            mainWindow.hideBusyDialog();
            mainWindow.trackException(texts.exception, false);
            mainWindow.showError({
                                     "text": qsTranslate("Veldo", texts.failed).arg(number)
                                 });
            return false;
        });
    });
}

// The texts are listed here literally so that the translation files name them.
var BLOCK_TEXTS = {
    "done": QT_TRANSLATE_NOOP("Veldo", "Le numéro %1 a bien été bloqué"),
    "failed": QT_TRANSLATE_NOOP("Veldo", "Erreur de blocage du numéro %1"),
    "log": "Failed to blacklist ",
    "exception": "Blacklist failed"
};
var UNBLOCK_TEXTS = {
    "done": QT_TRANSLATE_NOOP("Veldo", "Le numéro %1 a bien été débloqué"),
    "failed": QT_TRANSLATE_NOOP("Veldo", "Erreur de déblocage du numéro %1"),
    "log": "Failed to unblacklist ",
    "exception": "UnBlacklist failed"
};

function blockNumber(veldo, serviceNumber, blacklistedNumber) {
    return changeBlacklist(veldo, serviceNumber, blacklistedNumber, withNumber, BLOCK_TEXTS);
}

function unblockNumber(veldo, serviceNumber, blacklistedNumber) {
    return changeBlacklist(veldo, serviceNumber, blacklistedNumber, withoutNumber, UNBLOCK_TEXTS);
}
