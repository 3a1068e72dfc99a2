/*
 * Registers the voicemail, audio-file, SMS, conference, CSI-token and push-plug-in operations on a
 * RestRouter. Each handler captures the Account by reference, so the account must outlive the
 * routes. Handlers reach the data through withLine or account.withData and change LineData in
 * place. A voicemail message has no stored identifier. It is addressed by its 1-based position in
 * the unread or read folder, and moving or deleting a message renumbers the others.
 */
#include "account/demo_generator.h"
#include "rest_router.h"
#include "route_helpers.h"
#include "routes.h"

#include <QRandomGenerator>

using namespace http;

namespace {

const QString kUnread = QStringLiteral("unread_messages");
const QString kRead = QStringLiteral("read_messages");

// Returns a pointer into the line itself, so changes through it persist; any other name gives
// null, which callers turn into 404.
QJsonArray *folderOf(LineData &line, const QString &name)
{
    if (name == kUnread)
        return &line.unreadMessages;
    if (name == kRead)
        return &line.readMessages;
    return nullptr;
}

// A message as served: its number in the folder is its position, from 1, so
// the numbers of the later messages shift down after a deletion.
QJsonObject messageView(const QJsonArray &folder, int index, const QStringList &excluded)
{
    QJsonObject message = folder.at(index).toObject();
    message.insert(QStringLiteral("identifier"), index + 1);
    return withoutExcluded(message, excluded);
}

void insertNewestFirst(QJsonArray &folder, const QJsonObject &message)
{
    // Timestamps are stored as strings and compared as integers; a non-numeric one parses to 0 and
    // sorts last.
    const qint64 stamp = message.value(QStringLiteral("timestamp")).toString().toLongLong();
    int at = 0;
    // Skips every entry at least as new, so an equal stamp goes after existing ones: stamps
    // 300,200,100 plus 200 give 300,200,200(new),100.
    while (at < folder.size() && folder.at(at).toObject().value(QStringLiteral("timestamp")).toString().toLongLong() >= stamp)
        ++at;
    folder.insert(at, message);
}

// Collections omit the base64 body; GET /audio_files/{id} returns the full object.
QJsonObject audioSummary(const QJsonObject &file)
{
    QJsonObject summary = file;
    summary.remove(QStringLiteral("base64_contents"));
    return summary;
}

// Runs `f(folder, index)` for the message named by the path groups 3 and 4.
template<typename F>
void withMessage(Account &account, const httplib::Request &req, httplib::Response &res, F &&f)
{
    withLine(account, req, res, QStringLiteral("voicemails"), [&](AccountData &, LineData &line) {
        // Box, folder and number are checked in that order, and each failure is a 404 naming the
        // bad segment.
        if (match(req, 2) != QLatin1String("default")) {
            sendError(res, 404, QStringLiteral("Unknown voicemail box %1").arg(match(req, 2)));
            return;
        }
        QJsonArray *folder = folderOf(line, match(req, 3));
        if (!folder) {
            sendError(res, 404, QStringLiteral("Unknown message folder %1").arg(match(req, 3)));
            return;
        }
        bool ok = false;
        const int number = match(req, 4).toInt(&ok);
        // Example: ".../read_messages/1" on a folder of three passes index 0 to f; "0", "4" or "x"
        // give 404.
        if (!ok || number < 1 || number > folder->size()) {
            sendError(res, 404, QStringLiteral("No message %1 in %2").arg(match(req, 4), match(req, 3)));
            return;
        }
        f(line, *folder, number - 1);
    });
}

} // namespace

void registerVoiceRoutes(RestRouter &router, FakeServices &services)
{
    Account &account = *services.account;

    // Voicemail box settings and its candidate greetings.
    router.get(R"(/services/([^/]+)/voicemails/default)", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("voicemails"), [&](AccountData &, LineData &line) {
            sendJson(res, line.voicemailSettings);
        });
    });
    router.post(R"(/services/([^/]+)/voicemails/default)", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("voicemails"), [&](AccountData &data, LineData &line) {
            const QJsonObject body = bodyObject(req);
            // Changes go to a copy that is only written back at the end, so a 400 on a later key
            // leaves the stored settings untouched. Keys not named below are ignored.
            QJsonObject settings = line.voicemailSettings;
            for (auto it = body.constBegin(); it != body.constEnd(); ++it) {
                const QString key = it.key();
                if (key == QLatin1String("recording_enabled") || key == QLatin1String("instructions_enabled")) {
                    // The flags are stored as 1 or 0 whatever truthy value was sent.
                    settings.insert(key, toBool(it.value()) ? 1 : 0);
                } else if (key == QLatin1String("recording_audio_file_id_unavailable") || key == QLatin1String("answering_audio_file_id")) {
                    // 0, "0", "" and null take the greeting off.
                    const QJsonValue value = it.value();
                    if (value.isNull() || (value.isString() && value.toString().trimmed().isEmpty()) || toInt(value, -1) == 0) {
                        settings.insert(key, QJsonValue::Null);
                        continue;
                    }
                    // Ids are matched against the files as strings, and a value that is not a
                    // number is looked up as -1.
                    const int id = toInt(value, -1);
                    if (indexOf(data.audioFiles, QStringLiteral("id"), QString::number(id)) < 0) {
                        sendError(res, 400, QStringLiteral("Unknown audio file %1").arg(id));
                        return;
                    }
                    settings.insert(key, id);
                } else if (key == QLatin1String("email")) {
                    const QString email = it.value().toString().trimmed();
                    // An empty address is accepted and stored, which clears it; anything else
                    // needs an '@'.
                    if (!email.isEmpty() && !email.contains(QLatin1Char('@'))) {
                        sendError(res, 400, QStringLiteral("Invalid e-mail address"));
                        return;
                    }
                    settings.insert(key, email);
                }
            }
            line.voicemailSettings = settings;
            sendJson(res, settings);
        });
    });

    // Folders ("unread_messages", "read_messages") and greeting lists share the path shape.
    router.get(R"(/services/([^/]+)/voicemails/([^/]+)/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        // The excluded list is read before withLine and applies only to messages, not to greeting
        // lists.
        const QStringList excluded = queryList(req, QStringLiteral("excluded_properties"));
        withLine(account, req, res, QStringLiteral("voicemails"), [&](AccountData &data, LineData &line) {
            const QString box = match(req, 2);
            const QString kind = match(req, 3);
            if (box != QLatin1String("default")) {
                sendError(res, 404, QStringLiteral("Unknown voicemail box %1").arg(box));
                return;
            }
            if (kind == QLatin1String("available_answering_audio_files") || kind == QLatin1String("available_recording_audio_files")) {
                // The folder segment chooses the file type: "available_answering_audio_files"
                // lists files of type "answering", and the recording variant lists "recording".
                const QString type = kind.contains(QLatin1String("answering")) ? QStringLiteral("answering") : QStringLiteral("recording");
                QJsonArray files;
                for (const QJsonValue &file : data.audioFiles) {
                    if (file.toObject().value(QStringLiteral("type")).toString() == type)
                        files.append(audioSummary(file.toObject()));
                }
                sendJson(res, embedded(QStringLiteral("AudioFile"), files, selfHref(req)));
                return;
            }
            QJsonArray *folder = folderOf(line, kind);
            if (!folder) {
                sendError(res, 404, QStringLiteral("Unknown message folder %1").arg(kind));
                return;
            }
            QJsonArray messages;
            for (int i = 0; i < folder->size(); ++i)
                messages.append(messageView(*folder, i, excluded));
            sendJson(res, embedded(QStringLiteral("VoicemailMessage"), messages, selfHref(req)));
        });
    });
    // Four path groups: service, box, folder and message number, as withMessage reads them.
    const std::string message = R"(/services/([^/]+)/voicemails/([^/]+)/([^/]+)/([^/]+))";
    router.get(message, [&account](const httplib::Request &req, httplib::Response &res) {
        const QStringList excluded = queryList(req, QStringLiteral("excluded_properties"));
        withMessage(account, req, res, [&](LineData &, QJsonArray &folder, int index) {
            sendJson(res, messageView(folder, index, excluded));
        });
    });
    router.post(message, [&account](const httplib::Request &req, httplib::Response &res) {
        const QJsonObject body = bodyObject(req);
        withMessage(account, req, res, [&](LineData &line, QJsonArray &folder, int index) {
            // Without "read", the POST changes nothing and returns the message with no properties
            // excluded.
            if (!body.contains(QStringLiteral("read"))) {
                sendJson(res, messageView(folder, index, {}));
                return;
            }
            // Marking a message read (or unread) moves it to the other folder.
            QJsonObject moved = folder.at(index).toObject();
            const bool read = toBool(body.value(QStringLiteral("read")));
            QJsonArray &target = read ? line.readMessages : line.unreadMessages;
            moved.insert(QStringLiteral("read"), read ? 1 : 0);
            // folder is a reference into the same line, so comparing addresses tells whether the
            // message has to change folders. When it stays, it keeps its position.
            if (&target != &folder) {
                folder.removeAt(index);
                insertNewestFirst(target, moved);
            } else {
                folder[index] = moved;
            }
            // The moved message is found again by timestamp, so its reported identifier is its new
            // position; std::max keeps the index at 0 or more if the lookup fails. This answer
            // always drops wav_contents.
            const int newIndex = indexOf(target, QStringLiteral("timestamp"), moved.value(QStringLiteral("timestamp")).toString());
            sendJson(res, messageView(target, std::max(0, newIndex), {QStringLiteral("wav_contents")}));
        });
    });
    router.del(message, [&account](const httplib::Request &req, httplib::Response &res) {
        withMessage(account, req, res, [&](LineData &, QJsonArray &folder, int index) {
            // Later messages move up one number; the reply is a bare 200 with no body.
            folder.removeAt(index);
            res.status = 200;
        });
    });

    // Audio files: music on hold and greetings.
    router.get("/audio_files", [&account](const httplib::Request &req, httplib::Response &res) {
        // With no filters[type], every audio file is listed.
        const QString type = queryValue(req, QStringLiteral("filters[type]"));
        account.withData([&](AccountData &data) {
            QJsonArray files;
            for (const QJsonValue &file : data.audioFiles) {
                if (type.isEmpty() || file.toObject().value(QStringLiteral("type")).toString() == type)
                    files.append(audioSummary(file.toObject()));
            }
            sendJson(res, embedded(QStringLiteral("AudioFile"), files, selfHref(req)));
        });
    });
    router.get(R"(/audio_files/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        account.withData([&](AccountData &data) {
            // The app asks every file, greetings included, with the music-on-hold filter: the identifier decides.
            const int index = indexOf(data.audioFiles, QStringLiteral("id"), match(req, 1));
            if (index < 0) {
                sendError(res, 404, QStringLiteral("Unknown audio file %1").arg(match(req, 1)));
                return;
            }
            sendJson(res, data.audioFiles.at(index).toObject());
        });
    });

    // SMS, conferences, CSI token, push plug-in.
    router.post(R"(/services/([^/]+)/send_sms)", [&account](const httplib::Request &req, httplib::Response &res) {
        const QJsonObject body = bodyObject(req);
        withLine(account, req, res, QString(), [&](AccountData &, LineData &line) {
            if (!line.hasFeature(QStringLiteral("sms"))) {
                sendError(res, 403, QStringLiteral("This line cannot send SMS"));
                return;
            }
            const QString callee = body.value(QStringLiteral("callee")).toString().trimmed();
            const QString content = body.value(QStringLiteral("content")).toString();
            // The callee is trimmed before the empty check, but the content is not, so
            // whitespace-only content is accepted.
            if (callee.isEmpty() || content.isEmpty()) {
                sendError(res, 400, QStringLiteral("callee and content are required"));
                return;
            }
            // Ids run from 1 in send order for this line; the sender is the line's "sms_from"
            // value.
            const QJsonObject sms{
                {QStringLiteral("id"), line.sentSms.size() + 1},
                {QStringLiteral("callee"), callee},
                {QStringLiteral("content"), content},
                {QStringLiteral("sender"), line.account.value(QStringLiteral("sms_from")).toString()},
                {QStringLiteral("status"), QStringLiteral("sent")},
            };
            line.sentSms.append(sms);
            sendJson(res, sms);
        });
    });
    router.post(R"(/services/([^/]+)/scheduled_conferences)", [&account](const httplib::Request &req, httplib::Response &res) {
        const QJsonObject body = bodyObject(req);
        withLine(account, req, res, QString(), [&](AccountData &, LineData &line) {
            // All three fields must be non-blank strings; the first missing one is named in the
            // 400.
            for (const char *key : {"start_datetime", "end_datetime", "summary"}) {
                if (body.value(QLatin1String(key)).toString().trimmed().isEmpty()) {
                    sendError(res, 400, QStringLiteral("%1 is required").arg(QLatin1String(key)));
                    return;
                }
            }
            // The body is stored as sent, without ics_data, plus an id and a resource type; ids
            // count up from 1 per line.
            QJsonObject conference = body;
            conference.remove(QStringLiteral("ics_data"));
            conference.insert(QStringLiteral("id"), line.conferences.size() + 1);
            conference.insert(QStringLiteral("_resource_type"), QStringLiteral("ScheduledConference"));
            line.conferences.append(conference);
            sendJson(res, conference);
        });
    });
    const auto csiToken = [&account](const httplib::Request &req, httplib::Response &res) {
        const QString csi = match(req, 1);
        bool known = false;
        // Only the line's existence is checked under withData; the token is issued after that call
        // returns.
        account.withData([&](AccountData &data) { known = data.line(csi) != nullptr; });
        if (!known) {
            sendError(res, 404, QStringLiteral("Unknown service %1").arg(csi));
            return;
        }
        const QString token = account.issueCsiToken(csi);
        // An empty token from issueCsiToken means the service has no CTI, which is a 403.
        if (token.isEmpty()) {
            sendError(res, 403, QStringLiteral("The service %1 has no CTI").arg(csi));
            return;
        }
        sendJson(res, QJsonObject{{QStringLiteral("token"), token}, {QStringLiteral("csi"), csi}});
    };
    // The same handler answers both POST and GET.
    router.post(R"(/services/([^/]+)/csi_token)", csiToken);
    router.get(R"(/services/([^/]+)/csi_token)", csiToken);
    router.post(R"(/services/([^/]+)/cti_plugins/firebase)", [&account](const httplib::Request &req, httplib::Response &res) {
        const QJsonObject body = bodyObject(req);
        withLine(account, req, res, QString(), [&](AccountData &, LineData &line) {
            if (!line.hasFeature(QStringLiteral("centrex"))) {
                sendError(res, 403, QStringLiteral("The service has no CTI"));
                return;
            }
            // Only "enabled" is taken from the body; the reply is the whole plug-in object.
            if (body.contains(QStringLiteral("enabled")))
                line.firebase.insert(QStringLiteral("enabled"), toBool(body.value(QStringLiteral("enabled"))));
            sendJson(res, line.firebase);
        });
    });
    router.post(R"(/services/([^/]+)/cti_plugins/firebase/parameters/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        const QJsonObject body = bodyObject(req);
        withLine(account, req, res, QString(), [&](AccountData &, LineData &line) {
            if (!line.hasFeature(QStringLiteral("centrex"))) {
                sendError(res, 403, QStringLiteral("The service has no CTI"));
                return;
            }
            const QString name = match(req, 2);
            QJsonObject parameters = line.firebase.value(QStringLiteral("parameters")).toObject();
            const QString action = body.value(QStringLiteral("action")).toString();
            const QJsonValue value = body.value(QStringLiteral("value"));
            if (action == QLatin1String("add") || action == QLatin1String("delete")) {
                // List parameters (the push tokens) gain or lose one value.
                QJsonArray list = parameters.value(name).toArray();
                // Every equal copy is removed first, so "delete" drops all copies and "add" never
                // duplicates: ["a","b"] add "a" gives ["b","a"].
                for (int i = list.size() - 1; i >= 0; --i) {
                    if (list.at(i) == value)
                        list.removeAt(i);
                }
                if (action == QLatin1String("add"))
                    list.append(value);
                parameters.insert(name, list);
            } else if (action.isEmpty()) {
                // With no action, the value replaces the parameter whole, list or not.
                parameters.insert(name, value);
            } else {
                // An unknown action returns before anything is written back, so the plug-in is
                // unchanged.
                sendError(res, 400, QStringLiteral("Unknown action %1").arg(action));
                return;
            }
            line.firebase.insert(QStringLiteral("parameters"), parameters);
            sendJson(res, line.firebase);
        });
    });
}
