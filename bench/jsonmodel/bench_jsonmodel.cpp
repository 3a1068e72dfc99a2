// Side-by-side timings of the keyed list model and its collection against
// Qt's own QML ListModel doing the same work, for contact-like records.
//
//   bench_jsonmodel [Google Benchmark flags]
//   bench_jsonmodel --memory json|list <rows>   (used by the run itself)

#include "collection.h"
#include "json_list_model.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJSValue>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSortFilterProxyModel>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using veldo::jsonmodel::Collection;
using veldo::jsonmodel::JsonListModel;

namespace {

const int kSmall = 1000;
const int kLarge = 10000;

class Workload
{
public:
    // Members are built in their declaration order, so m_engine already exists when both
    // components are bound to it here, and it is destroyed after them, after m_root and after
    // every stored script value.
    Workload()
        : m_jsonModel(&m_engine)
        , m_listModel(&m_engine)
    {
        // A root that fails to load aborts the whole run through qFatal, so no benchmark ever runs
        // without its script functions.
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/bench/jsonmodel/Workload.qml")));
        m_root.reset(component.create());
        if (!m_root)
            qFatal("Workload.qml: %s", qPrintable(component.errorString()));
        // The root is wrapped once so that call() can look up its functions by name and run them
        // with the root as `this`.
        m_script = m_engine.newQObject(m_root.get());
        // The keyed model is told that "uid" identifies a record, which matches the keys that the
        // "uids" function pulls out of the same contacts below.
        m_jsonModel.setData("import com.veldo.jsonmodel 1.0\nJsonListModel { idAttribute: \"uid\" }", QUrl());
        m_listModel.setData("import QtQml.Models 2.15\nListModel {}", QUrl());
        // Each record array is built once per size here, outside any timing, and every iteration
        // reuses it. The keys come from the contacts array of the same size.
        for (int rows : {kSmall, kLarge}) {
            m_contacts[rows] = call("contacts", {rows});
            m_refreshed[rows] = call("refreshedContacts", {rows});
            m_keys[rows] = call("uids", {m_contacts[rows]});
        }
    }

    // A failed script call is fatal rather than returned, so a timing can never quietly cover a
    // call that threw.
    QJSValue call(const char *function, const QJSValueList &args)
    {
        const QJSValue result = m_script.property(QLatin1String(function)).callWithInstance(m_script, args);
        if (result.isError())
            qFatal("%s: %s", function, qPrintable(result.toString()));
        return result;
    }

    // Returns a new, empty model of either kind. Ownership is set to C++ because newQObject would
    // otherwise give a parentless object to the JavaScript collector, which could then destroy
    // what the unique_ptr still owns.
    std::unique_ptr<QObject> newModel(bool json)
    {
        std::unique_ptr<QObject> model((json ? m_jsonModel : m_listModel).create());
        if (!model)
            qFatal("cannot create a list model");
        QQmlEngine::setObjectOwnership(model.get(), QQmlEngine::CppOwnership);
        return model;
    }

    // A model holding the contacts, the way a screen finds it.
    std::unique_ptr<QObject> filledModel(bool json, int rows)
    {
        // The model is filled before any timer starts, so a benchmark that receives it times only
        // its own operation.
        auto model = newModel(json);
        // The two model kinds are filled by different script functions: "addAll" for the keyed
        // model and "appendAll" for ListModel.
        call(json ? "addAll" : "appendAll", {wrap(model.get()), contacts(rows)});
        return model;
    }

    // Each call makes a fresh script value for the object. The script functions take their model
    // as the first argument in this form.
    QJSValue wrap(QObject *object) { return m_engine.newQObject(object); }
    // The maps are read with at(), so any row count other than kSmall or kLarge throws
    // std::out_of_range.
    QJSValue contacts(int rows) { return m_contacts.at(rows); }
    QJSValue refreshed(int rows) { return m_refreshed.at(rows); }
    QJSValue keys(int rows) { return m_keys.at(rows); }
    // Returns the script function itself, not its result, so that it can be handed to a collection
    // as a callback.
    QJSValue function(const char *name) { return m_script.property(QLatin1String(name)); }
    QQmlEngine &engine() { return m_engine; }

private:
    QQmlEngine m_engine;
    QQmlComponent m_jsonModel;
    QQmlComponent m_listModel;
    // Root object of Workload.qml, owned here. Its functions produce the records and do the model
    // work.
    std::unique_ptr<QObject> m_root;
    QJSValue m_script;
    // The three maps are keyed by row count, and the constructor fills them for kSmall and kLarge.
    std::map<int, QJSValue> m_contacts;
    std::map<int, QJSValue> m_refreshed;
    std::map<int, QJSValue> m_keys;
};

// Set in main before any benchmark runs and cleared after the summary. Every benchmark function
// dereferences it.
Workload *workload = nullptr;

// Mean milliseconds per iteration of each measured operation, for the summary.
std::map<std::string, double> results;

// Stores the mean time per iteration under name/rows. For example, 0.5 s in total over 10
// iterations at 1000 rows gives "add/json/1000" = 50 ms. Nothing is stored when there were no
// iterations, which avoids a division by zero.
void record(benchmark::State &state, const std::string &name, double totalSeconds)
{
    if (state.iterations() > 0)
        results[name + "/" + std::to_string(state.range(0))] = totalSeconds * 1000.0 / double(state.iterations());
}

// Only `work` is timed, and the time is reported through SetIterationTime because every benchmark
// is registered with UseManualTime. Setup written outside `work` therefore stays out of the
// figures. The seconds are also returned, so that callers can sum them for record().
template <typename Work>
double timed(benchmark::State &state, Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    state.SetIterationTime(seconds);
    return seconds;
}

// Each iteration gets a new empty model and its wrapper before the timer starts. The model is
// destroyed at the end of the iteration, also outside the timing.
void BM_BulkAdd(benchmark::State &state, bool json)
{
    const int rows = int(state.range(0));
    double total = 0;
    for (auto _ : state) {
        auto model = workload->newModel(json);
        const QJSValue wrapped = workload->wrap(model.get());
        total += timed(state, [&] {
            workload->call(json ? "addAll" : "appendAll", {wrapped, workload->contacts(rows)});
        });
    }
    record(state, json ? "add/json" : "add/list", total);
}

void BM_Replace(benchmark::State &state, bool json)
{
    const int rows = int(state.range(0));
    // One model, filled once, serves every iteration, so each replace starts from whatever the
    // previous iteration left.
    auto model = workload->filledModel(json, rows);
    const QJSValue wrapped = workload->wrap(model.get());
    bool refreshed = false;
    double total = 0;
    for (auto _ : state) {
        // The lists alternate, so each replace sees changed records: iterations 1, 3, 5 apply the
        // refreshed list, and iterations 2, 4 apply the original one.
        refreshed = !refreshed;
        const QJSValue list = refreshed ? workload->refreshed(rows) : workload->contacts(rows);
        // ListModel has no keyed replace; the closest it does is setting
        // every row in place, knowing the rows already match.
        total += timed(state, [&] { workload->call(json ? "replaceAll" : "setAll", {wrapped, list}); });
    }
    record(state, json ? "replace/json" : "replace/list", total);
}

// `kind` is "json", "held" or "list". Both "json" and "held" use the keyed model and differ only
// in the script function called.
void BM_Lookup(benchmark::State &state, const char *kind)
{
    const bool json = qstrcmp(kind, "list") != 0;
    const bool held = qstrcmp(kind, "held") == 0;
    const int rows = int(state.range(0));
    auto model = workload->filledModel(json, rows);
    const QJSValue wrapped = workload->wrap(model.get());
    QJSValue keys = workload->keys(rows);
    // With kLarge = 10000, the filter keeps indices 0, 50, …, 9950, which is 200 keys. `lookups`
    // below picks up that reduced count.
    if (!json && rows > kSmall) {
        // A full scan per key is quadratic: time a spread sample instead.
        keys = workload->engine().evaluate(QStringLiteral("(function(k) { return k.filter(function(_, i) { "
                                                          "return i % 50 === 0; }); })"))
                   .call({keys});
    }
    // The count comes from the keys actually used, whether all of them or the sample. It serves
    // both as the expected number of hits and as the scaling divisor.
    const int lookups = keys.property(QStringLiteral("length")).toInt();
    double total = 0;
    for (auto _ : state) {
        total += timed(state, [&] {
            const char *function = held ? "lookUpAllHeld" : json ? "lookUpAll" : "scanFor";
            const int found = workload->call(function, {wrapped, keys}).toInt();
            // Every key must be found. A single miss aborts the run instead of yielding a faster
            // but wrong time.
            if (found != lookups)
                qFatal("lookup found %d of %d", found, lookups);
        });
    }
    // The saved figure is scaled to one lookup per row. For 200 sampled lookups at 10000 rows, the
    // mean is multiplied by 10000 / 200 = 50.
    state.counters["lookups"] = lookups;
    // Per lookup, scaled to one lookup of every row.
    if (state.iterations() > 0)
        results["lookup/" + std::string(kind) + "/" + std::to_string(rows)] =
            total * 1000.0 / double(state.iterations()) * rows / lookups;
}

// A new Collection is attached to the same filled model in each iteration, outside the timer. Only
// setting the filter ("filter") or the comparator is timed: a role name for "role", or the byName
// script function for "script".
void BM_CollectionSort(benchmark::State &state, const char *kind)
{
    const int rows = int(state.range(0));
    auto model = workload->filledModel(true, rows);
    // This cast holds only because filledModel was asked for the keyed model (json = true).
    auto *source = static_cast<JsonListModel *>(model.get());
    const bool script = QByteArray(kind) == "script";
    double total = 0;
    for (auto _ : state) {
        Collection collection;
        workload->wrap(&collection);
        collection.setModel(source);
        total += timed(state, [&] {
            if (QByteArray(kind) == "filter")
                collection.setFilter(workload->function("inParis"));
            else
                collection.setComparator(script ? workload->function("byName") : QJSValue(QStringLiteral("lastName")));
        });
        // A collection left empty by the filter or sort aborts the run.
        if (collection.count() == 0)
            qFatal("empty collection");
    }
    record(state, std::string("collection/") + kind, total);
}

// This is the ListModel counterpart of sorting by role: a proxy sorted on the "lastName" role,
// built fresh in each iteration, with only the sort itself timed.
void BM_ListModelProxySort(benchmark::State &state)
{
    const int rows = int(state.range(0));
    auto model = workload->filledModel(false, rows);
    auto *listModel = static_cast<QAbstractItemModel *>(model.get());
    // QHash::key returns 0 when no role has this name.
    const int role = listModel->roleNames().key("lastName");
    double total = 0;
    for (auto _ : state) {
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(listModel);
        total += timed(state, [&] {
            proxy.setSortRole(role);
            proxy.sort(0);
        });
    }
    record(state, "collection/role-listmodel", total);
}

// Every benchmark registered this way runs at both row counts, with manual timing and results in
// milliseconds.
#define VELDO_BENCH(name, ...)                                                                               \
    BENCHMARK_CAPTURE(name, __VA_ARGS__)->Arg(kSmall)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond)

VELDO_BENCH(BM_BulkAdd, JsonListModel, true);
VELDO_BENCH(BM_BulkAdd, ListModel, false);
VELDO_BENCH(BM_Replace, JsonListModel, true);
VELDO_BENCH(BM_Replace, ListModel, false);
VELDO_BENCH(BM_Lookup, JsonListModel, "json");
VELDO_BENCH(BM_Lookup, JsonListModelHeldMethod, "held");
VELDO_BENCH(BM_Lookup, ListModel, "list");
VELDO_BENCH(BM_CollectionSort, role, "role");
// This benchmark takes no captured argument, so it is registered with BENCHMARK directly, at the
// same sizes and settings. It sits between the collection sorts in the run order.
BENCHMARK(BM_ListModelProxySort)->Arg(kSmall)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond);
VELDO_BENCH(BM_CollectionSort, script, "script");
VELDO_BENCH(BM_CollectionSort, filter, "filter");

// --- memory -------------------------------------------------------------

long statusKb(const char *field)
{
    // Linux only. A line such as "VmRSS:   12345 kB" yields 12345. A field that is missing, or a
    // file that cannot be read, gives -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Runs in a child process of its own, so neither model inherits the other's heap.
int measureMemory(bool json, int rows)
{
    // The Workload builds record arrays of both sizes before the baseline is taken. The collection
    // drops garbage, so the baseline counts what is live.
    Workload work;
    work.engine().collectGarbage();
    const long before = statusKb("VmRSS:");
    // If clear_refs cannot be opened, VmHWM keeps its peak from process start, which includes the
    // Workload setup.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5"); // restarts the peak count from here
    clearRefs.close();
    auto model = work.newModel(json);
    // Fresh records, built for this model alone and dropped once it holds them.
    work.call(json ? "addAll" : "appendAll", {work.wrap(model.get()), work.call("contacts", {rows})});
    // Collecting again lets "after" reflect what the model keeps once the temporary records are
    // dropped.
    work.engine().collectGarbage();
    const long peak = statusKb("VmHWM:");
    const long after = statusKb("VmRSS:");
    // Two kB figures separated by a space: the format memoryPerRow expects.
    std::printf("%ld %ld\n", peak - before, after - before);
    return 0;
}

// Runs this same program as a child in memory mode and waits without a time-out. It turns kB into
// bytes per row, so 2000 kB at 1000 rows gives 2048. Output that is not exactly two figures gives
// {-1, -1}.
std::pair<double, double> memoryPerRow(const QString &kind, int rows)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), kind, QString::number(rows)});
    child.waitForFinished(-1);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2)
        return {-1, -1};
    return {figures.at(0).toDouble() * 1024.0 / rows, figures.at(1).toDouble() * 1024.0 / rows};
}

// --- summary ------------------------------------------------------------

double result(const std::string &key)
{
    // A benchmark that was filtered out or never recorded reads as -1.
    const auto it = results.find(key);
    return it == results.end() ? -1 : it->second;
}

void printRatioRow(const char *label, const std::string &json, const std::string &list, int rows, const char *goal)
{
    const double a = result(json + "/" + std::to_string(rows));
    const double b = result(list + "/" + std::to_string(rows));
    // The ratio is printed as 0 when the ListModel figure is missing (-1) or zero.
    std::printf("%-34s %6d %12.3f %12.3f %8.2f   %s\n", label, rows, a, b, b > 0 ? a / b : 0.0, goal);
}

// Reads only the `results` map filled by the benchmarks. The memory table launches four child
// processes, two per size.
void printSummary()
{
    std::printf("\n%-34s %6s %12s %12s %8s   %s\n", "operation (ms)", "rows", "JsonListModel", "ListModel",
                "ratio", "goal");
    for (int rows : {kSmall, kLarge}) {
        const bool addOk = result("add/json/" + std::to_string(rows)) <= result("add/list/" + std::to_string(rows));
        printRatioRow("bulk add from a script array", "add/json", "add/list", rows,
                      addOk ? "ratio <= 1: met" : "ratio <= 1: MISSED");
    }
    for (int rows : {kSmall, kLarge}) {
        const bool ok = result("replace/json/" + std::to_string(rows)) <= result("replace/list/" + std::to_string(rows));
        printRatioRow("replace, 1% changed (LM: set rows)", "replace/json", "replace/list", rows,
                      ok ? "ratio <= 1: met" : "ratio <= 1: MISSED");
    }
    for (int rows : {kSmall, kLarge}) {
        for (const char *kind : {"json", "held"}) {
            const bool plain = qstrcmp(kind, "json") == 0;
            const double ms = result("lookup/" + std::string(kind) + "/" + std::to_string(rows));
            // Only the kLarge row gets a goal. Because the figure is scaled to one lookup per row,
            // it stands for 10000 lookups.
            const std::string goal = rows == kLarge ? (ms < 10.0 ? "10k lookups < 10 ms: met" : "10k lookups < 10 ms: MISSED")
                                                    : "";
            printRatioRow(plain ? "get(uid) of every row (LM: scan)" : "  same, get held in a variable",
                          "lookup/" + std::string(kind), "lookup/list", rows, goal.c_str());
        }
    }
    for (int rows : {kSmall, kLarge})
        printRatioRow("sort by text role (LM: QSFPM)", "collection/role", "collection/role-listmodel", rows, "");
    for (int rows : {kSmall, kLarge}) {
        const double ms = result("collection/script/" + std::to_string(rows));
        std::printf("%-34s %6d %12.3f %12s %8s   %s\n", "sort by script comparator", rows, ms, "n/a", "",
                    rows == kLarge ? (ms < 150.0 ? "10k < 150 ms: met" : "10k < 150 ms: MISSED") : "");
    }
    for (int rows : {kSmall, kLarge}) {
        std::printf("%-34s %6d %12.3f %12s %8s\n", "filter by script callback", rows,
                    result("collection/filter/" + std::to_string(rows)), "n/a", "");
    }
    std::printf("\n%-34s %6s %12s %12s %8s\n", "memory per row (bytes)", "rows", "JsonListModel", "ListModel", "ratio");
    for (int rows : {kSmall, kLarge}) {
        const auto json = memoryPerRow(QStringLiteral("json"), rows);
        const auto list = memoryPerRow(QStringLiteral("list"), rows);
        std::printf("%-34s %6d %12.0f %12.0f %8.2f\n", "peak growth", rows, json.first, list.first,
                    list.first > 0 ? json.first / list.first : 0.0);
        std::printf("%-34s %6d %12.0f %12.0f %8.2f\n", "retained after GC", rows, json.second, list.second,
                    list.second > 0 ? json.second / list.second : 0.0);
    }
    std::printf("\nratio = JsonListModel / ListModel (below 1: JsonListModel is faster or smaller).\n"
                "Lookup for ListModel at %d rows is timed on every 50th key and scaled to all keys.\n",
                kLarge);
}

} // namespace

// The memory mode is checked before the Workload and Google Benchmark are set up, so a child
// process only measures memory.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--memory") == 0)
        return measureMemory(qstrcmp(argv[2], "json") == 0, QByteArray(argv[3]).toInt());

    // Lives on main's stack, so it outlives every benchmark and the summary. The global pointer is
    // cleared before it is destroyed.
    Workload work;
    workload = &work;
    // Initialize removes the flags it knows. Any argument left over makes the program exit with 1
    // before anything runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Printed after Shutdown, from the results recorded during the run.
    printSummary();
    workload = nullptr;
    return 0;
}
