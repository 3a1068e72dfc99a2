// Measures the fake operator's start with a large directory: from the
// process start to its environment lines (ready), then to the end of the
// first directory read the app makes (sign-in, root contacts difference from
// cookie 0). Prints the figures and their ratio to the 5 s goal.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

// Sends a request with any HTTP verb and blocks in a local event loop until the reply finishes.
// Returns the body as received, with no status check, so a failed request yields whatever data it
// carried, possibly none.
QByteArray fetch(QNetworkAccessManager &manager, QNetworkRequest request, const QByteArray &method, const QByteArray &body = {})
{
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray data = reply->readAll();
    reply->deleteLater();
    return data;
}

// Milliseconds from the process start. -1 marks a stage that was not reached, which main checks
// through firstReadMs.
struct Figures
{
    qint64 readyMs = -1;
    qint64 firstReadMs = -1;
    int contacts = 0;
    qint64 bytes = 0;
};

Figures runOnce(int contacts)
{
    Figures figures;
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(FAKE_OPERATOR_BIN), {QStringLiteral("--contacts"), QString::number(contacts)});
    QMap<QString, QString> env;
    // Reads the operator's stdout as NAME=value lines until VELDO_DEMO_PASSWORD appears, waiting
    // up to 30 s for each chunk, so readyMs marks that line. section splits at the first '=' and
    // keeps the rest whole, so values that contain '=' survive.
    while (!env.contains(QStringLiteral("VELDO_DEMO_PASSWORD")) && process.waitForReadyRead(30000)) {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            env.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
    }
    if (!env.contains(QStringLiteral("VELDO_DEMO_PASSWORD")))
        return figures;
    figures.readyMs = timer.elapsed();

    QNetworkAccessManager manager;
    // Password sign-in, posted form-encoded. Login and password are percent-encoded because they
    // come from the operator's output. The access_token of the JSON reply authorises the directory
    // read.
    QNetworkRequest tokenRequest(QUrl(env.value(QStringLiteral("VELDO_OAUTH_URL")) + QStringLiteral("//token.php")));
    tokenRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    const QByteArray form = "client_id=7c1f04ab29e83&client_secret=b56a26e7951a3fd8c85811b6&grant_type=password&password="
        + QUrl::toPercentEncoding(env.value(QStringLiteral("VELDO_DEMO_PASSWORD"))) + "&username="
        + QUrl::toPercentEncoding(env.value(QStringLiteral("VELDO_DEMO_LOGIN")));
    const QString token = QJsonDocument::fromJson(fetch(manager, tokenRequest, "POST", form)).object()
                              .value(QStringLiteral("access_token")).toString();
    // firstReadMs covers the process start, the sign-in and this root-branch difference from
    // cookie 0. The reply's size is kept in bytes, and its contacts are counted from
    // _embedded.DirectoryContact.
    QNetworkRequest diff(QUrl(env.value(QStringLiteral("VELDO_API_ROOT"))
                              + QStringLiteral("/directory_branches/root/contacts_diff?filters[cookie]=0&excluded_properties[0]=short_default_number")));
    diff.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    const QByteArray body = fetch(manager, diff, "GET");
    figures.firstReadMs = timer.elapsed();
    figures.bytes = body.size();
    // A reply without this JSON shape counts 0 contacts rather than failing the run.
    figures.contacts = QJsonDocument::fromJson(body).object().value(QStringLiteral("_embedded")).toObject()
                           .value(QStringLiteral("DirectoryContact")).toArray().size();
    process.terminate();
    process.waitForFinished(10000);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int contacts = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    // Runs are at least 1, with 3 by default. Contacts default to 10000.
    const int runs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 3;
    const double goalMs = 5000.0;

    std::printf("veldo-fake-operator --contacts %d, %d runs\n", contacts, runs);
    std::printf("%-5s %12s %18s %10s %12s\n", "run", "ready (ms)", "first read (ms)", "contacts", "reply (KB)");
    qint64 worst = 0;
    for (int run = 1; run <= runs; ++run) {
        const Figures f = runOnce(contacts);
        // Only a failed start stops the program. A run whose sign-in or read failed still has
        // firstReadMs set and prints 0 contacts.
        if (f.firstReadMs < 0) {
            std::printf("run %d: the fake operator did not start\n", run);
            return 1;
        }
        // The reported ratio is the slowest run's first read over 5000 ms; for example, 3200 ms
        // prints 0.64.
        worst = std::max(worst, f.firstReadMs);
        // The reply size is shown in whole KB, truncated by integer division.
        std::printf("%-5d %12lld %18lld %10d %12lld\n", run, static_cast<long long>(f.readyMs),
                    static_cast<long long>(f.firstReadMs), f.contacts, static_cast<long long>(f.bytes / 1024));
    }
    std::printf("worst start to first directory read: %lld ms, %.2f of the %.0f ms goal\n",
                static_cast<long long>(worst), worst / goalMs, goalMs);
    return 0;
}
