/*
 * Serves the app's web side: the update feed as JSON, a few fixed French help and form pages, and
 * an analytics sink that always answers 200. UpdateFeed keeps one JSON document behind a mutex, so
 * the feed route on the HTTP worker threads and the control API that replaces or resets it never
 * race. Each read returns a copy taken under the lock. registerWebRoutes keeps only a pointer to
 * the feed, so a document set later is what the next request gets. Every HTML page goes through
 * page(), which wraps a body in one shared head and style.
 */
#include "http_util.h"
#include "http_server.h"
#include "routes.h"

#include <QMutexLocker>

UpdateFeed::UpdateFeed()
{
    // A new feed already holds the default document, so the route never serves an empty object.
    reset();
}

QJsonObject UpdateFeed::document() const
{
    // The lock only guards taking the copy; the caller works on its own copy after the lock is
    // released.
    QMutexLocker lock(&m_mutex);
    return m_document;
}

void UpdateFeed::setDocument(const QJsonObject &document)
{
    QMutexLocker lock(&m_mutex);
    m_document = document;
}

// Builds the document without the lock and stores it through setDocument, which takes the lock
// itself; locking here too would deadlock, since QMutex is not recursive. Each of the three
// platform keys gets the same four fields, with min_version below last_version.
void UpdateFeed::reset()
{
    // The running version is the latest: the app offers no update unless a test changes the feed.
    QJsonObject platforms;
    for (const char *platform : {"osx", "windows", "linux"}) {
        platforms.insert(QLatin1String(platform), QJsonObject{
            {QStringLiteral("min_version"), QStringLiteral("2.0.0")},
            {QStringLiteral("last_version"), QStringLiteral("2.1.4")},
            {QStringLiteral("store_link"), QStringLiteral("https://www.veldo.example/telecharger/")},
            {QStringLiteral("update_link"), QStringLiteral("https://www.veldo.example/telecharger/veldo-2.1.4")},
        });
    }
    setDocument(QJsonObject{{QStringLiteral("platforms"), platforms}});
}

namespace {

// Only the title is escaped, and it fills both %1 slots, the tab title and the heading. The body
// is inserted as raw markup, so a caller that embeds request data must escape it first, as the
// help page does. The two-argument arg() replaces %1 and %2 in a single pass, so a "%2" inside the
// title is not replaced by the body.
QString page(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<title>%1</title><style>body{font-family:sans-serif;margin:24px;max-width:640px}"
                          "h1{font-size:1.4em}label,textarea,input{display:block;width:100%;margin:8px 0}</style>"
                          "</head><body><h1>%1</h1>%2</body></html>\n")
        .arg(title.toHtmlEscaped(), body);
}

} // namespace

void registerWebRoutes(HttpServer &server, FakeServices &services)
{
    UpdateFeed *feed = services.updateFeed;
    // The handler reads the document at request time through the captured pointer, so a feed
    // replaced through the control API takes effect on the next request.
    const auto updateFeed = [feed](const httplib::Request &, httplib::Response &res) {
        http::sendJson(res, feed->document());
    };
    // Both spellings, with and without the trailing slash, get the same handler.
    server.Get("/orbiq2-update/", updateFeed);
    server.Get("/orbiq2-update", updateFeed);

    server.Get("/orbiqhelp/", [](const httplib::Request &req, httplib::Response &res) {
        // With ?platform=linux the welcome sentence ends in " (linux)"; with no such query value
        // it gets no suffix at all.
        const QString platform = http::queryValue(req, QStringLiteral("platform"));
        http::sendHtml(res, page(QStringLiteral("Aide Veldo"), QStringLiteral(
            "<p>Bienvenue dans l'aide de l'application Veldo%1.</p>"
            "<h2>Se connecter</h2><p>Utilisez l'adresse e-mail et le mot de passe de votre espace client.</p>"
            "<h2>Renvoyer ses appels</h2><p>Dans Services, choisissez une ligne puis un profil de renvoi.</p>"
            "<h2>Messagerie vocale</h2><p>Écoutez, enregistrez ou supprimez vos messages depuis l'onglet Messagerie.</p>")
            .arg(platform.isEmpty() ? QString() : QStringLiteral(" (") + platform.toHtmlEscaped() + QLatin1Char(')'))));
    });
    server.Get("/mot-de-passe-oublie", [](const httplib::Request &, httplib::Response &res) {
        http::sendHtml(res, page(QStringLiteral("Mot de passe oublié"), QStringLiteral(
            "<p>Indiquez l'adresse e-mail de votre espace client : nous vous enverrons un lien pour choisir "
            "un nouveau mot de passe.</p><form method=\"post\"><label>Adresse e-mail"
            "<input name=\"email\" type=\"email\"></label><button type=\"submit\">Envoyer</button></form>")));
    });
    // The form body is never read: every submitted address gets the same answer, whether or not it
    // is known.
    server.Post("/mot-de-passe-oublie", [](const httplib::Request &, httplib::Response &res) {
        http::sendHtml(res, page(QStringLiteral("Mot de passe oublié"),
            QStringLiteral("<p>Si cette adresse est connue, un e-mail vient de vous être envoyé.</p>")));
    });
    server.Get("/fr/retours-beta-orbiq/", [](const httplib::Request &, httplib::Response &res) {
        http::sendHtml(res, page(QStringLiteral("Vos retours"), QStringLiteral(
            "<form method=\"post\"><label>Votre message<textarea name=\"message\" rows=\"6\"></textarea></label>"
            "<label>Votre e-mail<input name=\"email\" type=\"email\"></label><button type=\"submit\">Envoyer</button></form>")));
    });
    server.Post("/fr/retours-beta-orbiq/", [](const httplib::Request &, httplib::Response &res) {
        http::sendHtml(res, page(QStringLiteral("Merci"), QStringLiteral("<p>Votre message a bien été envoyé.</p>")));
    });
    server.Get("/", [](const httplib::Request &, httplib::Response &res) {
        http::sendHtml(res, page(QStringLiteral("Opérateur de démonstration"), QStringLiteral(
            "<ul><li><a href=\"/orbiqhelp/\">Aide</a></li><li><a href=\"/fr/retours-beta-orbiq/\">Vos retours</a></li>"
            "<li><a href=\"/orbiq2-update/\">Mises à jour</a></li></ul>")));
    });

    // Analytics hits: accepted and kept in the request log, which is what tests read.
    const auto collect = [](const httplib::Request &, httplib::Response &res) { res.status = 200; };
    // No body is sent, and GET and POST get the same handler.
    server.Post("/collect", collect);
    server.Get("/collect", collect);
}
