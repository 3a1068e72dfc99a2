// veldo-fake-operator: everything the app talks to, on 127.0.0.1, with a
// generated demo account. Prints the environment lines that point the app at
// it, then serves until SIGTERM or SIGINT.

#include "account/account.h"
#include "control/script_store.h"
#include "core/request_log.h"
#include "http/http_server.h"
#include "http/rest_router.h"
#include "http/routes.h"
#include "oauth/token_store.h"

#ifdef VELDO_FAKE_HAS_CTI
#include "cti/cti_server.h"
#endif

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The read end [0] is watched by the event loop and the write end [1] is written by the signal
// handler; both stay -1 until socketpair succeeds.
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // The byte's value is never read; any byte makes the read end readable, and that wakes the
    // notifier.
    const char byte = 1;
    // Only async-signal-safe work here: the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

// Leaves *value untouched and returns true when the option is absent, so the caller's initial
// value is the default. A value that is not a whole number (toInt fails, including one too large
// for an int) or is below `low` prints a message and returns false. For example, "--contacts 0"
// fails because its low is 1.
bool readCount(const QCommandLineParser &parser, const QString &name, int low, int *value)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int number = parser.value(name).toInt(&ok);
    if (!ok || number < low) {
        std::fprintf(stderr, "veldo-fake-operator: --%s needs a whole number of at least %d\n", qPrintable(name), low);
        return false;
    }
    *value = number;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("veldo-fake-operator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the operator's services, with a demo account."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("port"), QStringLiteral("HTTP port (0: a free port)."), QStringLiteral("N"), QStringLiteral("0")},
        {QStringLiteral("cti-port"), QStringLiteral("CTI websocket port (0: a free port)."), QStringLiteral("N"), QStringLiteral("0")},
        {QStringLiteral("seed"), QStringLiteral("Seed of the demo account."), QStringLiteral("N"), QStringLiteral("1")},
        {QStringLiteral("contacts"), QStringLiteral("Company directory size."), QStringLiteral("N"), QStringLiteral("300")},
        {QStringLiteral("calls"), QStringLiteral("Call history size."), QStringLiteral("N"), QStringLiteral("400")},
        {QStringLiteral("token-lifetime"), QStringLiteral("Access token lifetime in seconds."), QStringLiteral("S"), QStringLiteral("3600")},
        {QStringLiteral("empty"), QStringLiteral("An account without lines.")},
        {QStringLiteral("now"), QStringLiteral("The moment the history and metrics lead up to (yyyy-MM-ddThh:mm, local time)."),
         QStringLiteral("DATETIME")},
        {QStringLiteral("voicemails"), QStringLiteral("Messages of 30 s in the first voicemail box (0: the demo's few)."), QStringLiteral("N"), QStringLiteral("0")},
    });
    parser.process(app);

    // The defaults live here and not in the parser's declared defaults, because readCount reads
    // nothing when an option is unset. They match the defaults given in the option table above.
    int port = 0, ctiPort = 0, seed = 1, contacts = 300, calls = 400, lifetime = 3600, voicemails = 0;
    if (!readCount(parser, QStringLiteral("port"), 0, &port) || !readCount(parser, QStringLiteral("cti-port"), 0, &ctiPort)
        || !readCount(parser, QStringLiteral("seed"), 0, &seed) || !readCount(parser, QStringLiteral("contacts"), 1, &contacts)
        || !readCount(parser, QStringLiteral("calls"), 0, &calls) || !readCount(parser, QStringLiteral("token-lifetime"), 1, &lifetime)
        || !readCount(parser, QStringLiteral("voicemails"), 0, &voicemails))
        return 2;
    // readCount only checks the lower bound, so the upper limit of a TCP port is checked here
    // before the casts to quint16 below. Usage errors exit with 2 and failures to listen exit with
    // 1.
    if (port > 65535 || ctiPort > 65535) {
        std::fprintf(stderr, "veldo-fake-operator: a port lies between 0 and 65535\n");
        return 2;
    }

    AccountOptions options;
    options.seed = static_cast<quint32>(seed);
    options.contacts = contacts;
    options.calls = calls;
    options.empty = parser.isSet(QStringLiteral("empty"));
    if (parser.isSet(QStringLiteral("now"))) {
        // The format has no seconds and needs the literal T, so a value with a space or with
        // seconds gives an invalid QDateTime and exits with 2.
        options.now = QDateTime::fromString(parser.value(QStringLiteral("now")), QStringLiteral("yyyy-MM-ddThh:mm"));
        if (!options.now.isValid()) {
            std::fprintf(stderr, "veldo-fake-operator: --now is written yyyy-MM-ddThh:mm\n");
            return 2;
        }
    }
    options.voicemails = voicemails;

    // These objects live on main's stack until the process ends; FakeServices and the route
    // handlers hold raw pointers to them.
    Account account(options);
    RequestLog log;
    ScriptStore scripts;
    TokenStore tokens(lifetime);
    UpdateFeed updateFeed;

    FakeServices services;
    services.account = &account;
    services.log = &log;
    services.scripts = &scripts;
    services.tokens = &tokens;
    services.updateFeed = &updateFeed;

    QString ctiUrl;
#ifdef VELDO_FAKE_HAS_CTI
    // With port 0 the server picks a free port, and url() reports the one it got. Without the CTI
    // build, ctiUrl stays empty and the hooks in services.cti stay unset.
    CtiServer cti(&account, &log);
    if (!cti.listen(static_cast<quint16>(ctiPort))) {
        std::fprintf(stderr, "veldo-fake-operator: cannot listen for CTI on 127.0.0.1:%d\n", ctiPort);
        return 1;
    }
    ctiUrl = cti.url().toString();
    // The hooks capture cti by reference; that is valid because cti lives until _Exit.
    services.cti.call = [&cti](const QJsonObject &body) { return cti.injectCall(body); };
    services.cti.release = [&cti](const QJsonObject &body) { return cti.release(body); };
    services.cti.refuse = [&cti](const QJsonObject &body) { return cti.refuseNext(body); };
    services.cti.close = [&cti]() { return cti.closeAll(); };
    services.cti.reset = [&cti]() { cti.reset(); };
#endif

    // Both roots are given to the HTTP server and to the router.
    const QStringList apiRoots{QString::fromLatin1(kApiRoot), QString::fromLatin1(kDevApiRoot)};
    HttpServer http(&log, &scripts, apiRoots);
    registerControlRoutes(http, services);
    registerOauthRoutes(http, services);
    registerWebRoutes(http, services);
    RestRouter router(http, &tokens, apiRoots);
    registerAccountRoutes(router, services);
    registerDirectoryRoutes(router, services);
    registerLineRoutes(router, services);
    registerVoiceRoutes(router, services);
    // Called once, after every REST route has been registered.
    router.finish();

    // bind returns the port actually taken, which differs from `port` when 0 asks for a free one;
    // zero or less means failure.
    const int boundPort = http.bind(static_cast<quint16>(port));
    if (boundPort <= 0) {
        std::fprintf(stderr, "veldo-fake-operator: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }

    // The pair must exist before the handlers are installed, or a signal would write to descriptor
    // -1. Until then, SIGTERM and SIGINT still end the process the default way.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        std::perror("veldo-fake-operator: socketpair");
        return 1;
    }
    // Reading the byte on the Qt side turns the signal into an ordinary quit of the event loop.
    // Nothing drains the socket, which is harmless because the loop ends.
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);

    // The server starts only after the signal handlers are in place, so an early SIGTERM still
    // leads to a clean quit.
    http.start();

    // The printed base uses boundPort, so the lines are right even when a free port was picked.
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(boundPort);
    const QStringList lines{
        QStringLiteral("VELDO_API_ROOT=") + base + QLatin1String(kApiRoot),
        QStringLiteral("VELDO_DEV_API_ROOT=") + base + QLatin1String(kDevApiRoot),
        QStringLiteral("VELDO_OAUTH_URL=") + base + QStringLiteral("/oauth2"),
        QStringLiteral("VELDO_CTI_URL=") + ctiUrl,
        QStringLiteral("VELDO_WEB_ROOT=") + base,
        QStringLiteral("VELDO_ANALYTICS_URL=") + base + QStringLiteral("/collect"),
        QStringLiteral("VELDO_FAKE_OPERATOR_URL=") + base,
        QStringLiteral("VELDO_DEMO_LOGIN=") + account.login(),
        QStringLiteral("VELDO_DEMO_PASSWORD=") + account.password(),
    };
    // These lines are printed only once the HTTP and CTI sockets are listening, so a reader that
    // waits for them can connect at once.
    for (const QString &line : lines)
        std::printf("%s\n", qPrintable(line));
    // When stdout is a pipe it is fully buffered; without this flush, a reader could wait for the
    // lines until the process ends.
    std::fflush(stdout);

    const int status = app.exec();
    // The HTTP library's stop() waits for every idle keep-alive connection to
    // time out (a second or more); nothing this process holds outlives it, so
    // it ends at once and the system closes the connections.
    std::fflush(stdout);
    std::fflush(stderr);
    // _Exit runs no destructors and flushes no stdio buffers, which is why both streams are
    // flushed just above.
    std::_Exit(status);
}
