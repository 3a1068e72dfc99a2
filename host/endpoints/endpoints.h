#pragma once

#include <QObject>
#include <QString>

namespace veldo {

// The operator's addresses. Production values are fixed at build time; each
// can be overridden from the environment so the app, the demo and the tests
// can point at a stand-in. Exposed to QML as the context property `endpoints`.
class Endpoints : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString apiRoot READ apiRoot CONSTANT)
    Q_PROPERTY(QString devApiRoot READ devApiRoot CONSTANT)
    Q_PROPERTY(QString oauthUrl READ oauthUrl CONSTANT)
    Q_PROPERTY(QString ctiUrl READ ctiUrl CONSTANT)
    Q_PROPERTY(QString webRoot READ webRoot CONSTANT)
    Q_PROPERTY(QString analyticsUrl READ analyticsUrl CONSTANT)
    Q_PROPERTY(QString sampleUsersRoot READ sampleUsersRoot CONSTANT)
public:
    explicit Endpoints(QObject *parent = nullptr);

    static QString apiRoot();
    static QString devApiRoot();
    static QString oauthUrl();
    static QString ctiUrl();
    static QString webRoot();
    static QString analyticsUrl();
    // The public service of made-up people that sample lists are filled from.
    static QString sampleUsersRoot();

    // -1 when the platform decides, otherwise 0 (offline) or 1 (online),
    // from VELDO_ONLINE.
    static int forcedOnlineState();
    // The vCard file read as the device address book (VELDO_ADDRESS_BOOK), or empty.
    static QString addressBookFile();
};

} // namespace veldo
