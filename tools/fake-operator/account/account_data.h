#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// One line of the account and everything hung under it. The JSON objects are
// kept in wire form (snake_case keys) so the routes serve them as they stand.
struct LineData
{
    QString listName;        // "VoIPAccount", "UCaaSVoIPAccount", "MobileAccount", "UCaaSMobileAccount"
    QJsonObject account;     // the account record without `_links` and `active_profile_identifier`
    QStringList subResources;  // the names `_links` lists, in order
    QJsonArray profiles;     // "VoIPAccountProfile" records
    QJsonArray timeRules;    // "TimeRule" records, in priority order
    QJsonArray usageStats;   // "UsageStatistics" records
    QStringList blacklist;
    QJsonObject voicemailSettings;
    QJsonArray unreadMessages;  // "VoicemailMessage" records; `identifier` is given when served
    QJsonArray readMessages;
    QJsonArray conferences;
    QJsonArray sentSms;
    QJsonObject firebase;    // {enabled, parameters: {name: value or list}}
    int nextProfileNumber = 1;
    int nextTimeRuleNumber = 1;

    QString csi() const { return account.value(QStringLiteral("csi")).toString(); }
    bool hasFeature(const QString &feature) const;
    bool offers(const QString &subResource) const { return subResources.contains(subResource); }
};

// One directory object (branch or contact) with the change number that the
// difference reads compare with their cookie.
struct DirectoryEntry
{
    QJsonObject record;
    qint64 change = 0;
    bool deleted = false;
    bool personal = false;
};

struct DirectoryData
{
    DirectoryEntry *branch(const QString &uid);
    DirectoryEntry *contact(const QString &uid);
    // Appends, or replaces the entry with the same uid; stamps a new change number.
    void putBranch(const QJsonObject &record, bool personal);
    void putContact(const QJsonObject &record, bool personal);
    void removeBranch(const QString &uid);
    void removeContact(const QString &uid);
    QString newUid(const char *prefix);

    // Insertion-ordered stores keyed by uid.
    QVector<DirectoryEntry> branches;
    QVector<DirectoryEntry> contacts;
    QHash<QString, int> branchIndex;
    QHash<QString, int> contactIndex;
    qint64 lastChange = 0;
    int nextUid = 1;
};

struct AccountData
{
    QString login;
    QString password;
    QJsonObject me;          // the /me entity
    QJsonObject customer;
    QVector<LineData> lines;
    DirectoryData directory;
    QJsonArray incomingCalls;   // "CallDetailRecord" records, newest first
    QJsonArray outgoingCalls;
    quint32 seed = 1;        // metrics are drawn from it day by day, on demand
    QDateTime generatedAt;
    QJsonArray audioFiles;   // "AudioFile" records with base64_contents
    QJsonArray callReports;
    QHash<QString, QString> csiTokens;  // token -> line
    int nextAudioFileId = 1;

    LineData *line(const QString &csi);
    const LineData *line(const QString &csi) const;
};
