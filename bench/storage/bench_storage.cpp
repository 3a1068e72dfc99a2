// Writes N cached contacts (10,000 by default) into the local database through
// the Storage script module, first one transaction per contact, then all of
// them in one batch, and prints both times and their ratio.
//
//   bench_storage [--count N] [--dir PATH]
//
// The database lives in a fresh temporary directory (under PATH when given),
// so the figures include the disk syncs of every commit.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

// makeContacts must run first: it fills the contacts property that writeOneByOne and writeBatch
// write. Each function returns the number of contact rows stored afterwards, which main checks
// against N (or 0 after clear).
const char *const benchDocument = R"(
import QtQml 2.12
import "qrc:/js/storage.js" as Storage

QtObject {
    property var contacts: []

    // Shaped like the directory's contact records.
    function makeContacts(n) {
        var list = [];
        for (var i = 0; i < n; i++) {
            list.push({
                "uid": "contact-" + i,
                "branchUid": "branch-" + (i % 40),
                "firstName": "Prénom" + i,
                "lastName": "Nom d'essai " + i,
                "company": "Société " + (i % 97),
                "jobTitle": "Commercial",
                "email": "contact" + i + "@example.com",
                "phoneNumbers": [
                    { "type": "work", "number": "01" + (10000000 + i) },
                    { "type": "mobile", "number": "06" + (20000000 + i) }
                ],
                "shortNumber": String(1000 + i % 9000),
                "isFavorite": i % 13 === 0,
                "updatedAt": 1700000000 + i
            });
        }
        contacts = list;
        return list.length;
    }

    function clear() {
        Storage.clearCache();
        return Storage.getNumCacheResources("contact");
    }

    function writeOneByOne() {
        for (var i = 0; i < contacts.length; i++)
            Storage.updateCacheResource("contact", contacts[i].uid, contacts[i]);
        return Storage.getNumCacheResources("contact");
    }

    function writeBatch() {
        Storage.updateCacheResources("contact", contacts);
        return Storage.getNumCacheResources("contact");
    }
}
)";

// Calls a function of the document and returns its integer result, or -1 when
// the call failed (a script error is printed by the engine).
int call(QObject *object, const char *function, qint64 *elapsedMs = nullptr, int argument = -1)
{
    QVariant result;
    QElapsedTimer timer;
    timer.start();
    // A negative argument selects the call without one, so the default -1 invokes functions that
    // take no parameter; makeContacts gets the positive count.
    bool ok = argument < 0
        ? QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result))
        : QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    // The time covers the whole script function, including its final count query.
    if (elapsedMs)
        *elapsedMs = timer.elapsed();
    // A failed invocation or an invalid result gives -1, which matches neither a positive count
    // nor the 0 that clear must return, so main reports a failure.
    return ok && result.isValid() ? result.toInt(&ok) : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local database write benchmark"));
    parser.addHelpOption();
    parser.addOption({ QStringLiteral("count"), QStringLiteral("Contacts to write."), QStringLiteral("N"),
                       QStringLiteral("10000") });
    parser.addOption({ QStringLiteral("dir"), QStringLiteral("Directory for the temporary database."),
                       QStringLiteral("PATH") });
    // On --help or an unknown option, process prints and exits the program.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    bool countOk = false;
    // Text that is not a number leaves countOk false; zero and negatives are refused too, since
    // the timings divide by the count.
    const int count = parser.value(QStringLiteral("count")).toInt(&countOk);
    if (!countOk || count <= 0) {
        err << "--count needs a positive number\n";
        return 2;
    }
    const QString base = parser.isSet(QStringLiteral("dir")) ? parser.value(QStringLiteral("dir")) : QDir::tempPath();
    // The XXXXXX part becomes a unique suffix, and the directory with its database is removed when
    // storage goes out of scope.
    QTemporaryDir storage(base + QStringLiteral("/bench_storage-XXXXXX"));
    if (!storage.isValid()) {
        err << "cannot create a temporary directory: " << storage.errorString() << "\n";
        return 2;
    }

    QQmlEngine engine;
    // Set before the component is created, so the Storage module's database opens in the temporary
    // directory.
    engine.setOfflineStoragePath(storage.path());
    QQmlComponent component(&engine);
    component.setData(benchDocument, QUrl(QStringLiteral("bench_storage.qml")));
    // Declared after the engine, so the object is destroyed before the engine that runs it.
    std::unique_ptr<QObject> bench(component.create());
    if (!bench) {
        err << component.errorString() << "\n";
        return 1;
    }

    // clear must report 0 rows so that the first pass starts from an empty cache.
    if (call(bench.get(), "makeContacts", nullptr, count) != count || call(bench.get(), "clear") != 0) {
        err << "setting up the contacts failed\n";
        return 1;
    }

    qint64 oneByOneMs = 0;
    const int writtenOneByOne = call(bench.get(), "writeOneByOne", &oneByOneMs);
    // Clearing again makes the batch insert the same rows into an empty cache, so the two times
    // compare like with like.
    if (writtenOneByOne != count || call(bench.get(), "clear") != 0) {
        err << "one-by-one write stored " << writtenOneByOne << " of " << count << " contacts\n";
        return 1;
    }

    qint64 batchMs = 0;
    const int writtenBatch = call(bench.get(), "writeBatch", &batchMs);
    if (writtenBatch != count) {
        err << "batch write stored " << writtenBatch << " of " << count << " contacts\n";
        return 1;
    }

    out << "database: " << storage.path() << "\n";
    out << "contacts: " << count << "\n";
    // Milliseconds times 1000 over the count gives microseconds each: 5000 ms for 10000 contacts
    // prints 500.0.
    out << "one by one (a transaction each): " << oneByOneMs << " ms, "
        << QString::number(double(oneByOneMs) * 1000.0 / count, 'f', 1) << " us per contact\n";
    out << "one batch (one transaction): " << batchMs << " ms, "
        << QString::number(double(batchMs) * 1000.0 / count, 'f', 1) << " us per contact\n";
    out << "ratio one by one / batch: "
        << QString::number(double(oneByOneMs) / double(qMax<qint64>(batchMs, 1)), 'f', 1) << "\n";
    return 0;
}
