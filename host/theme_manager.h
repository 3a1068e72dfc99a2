#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Holds the theme, one JSON object of colours, sizes, texts and images, built
// from theme files merged in order: a later file's top-level keys replace an
// earlier one's.
class ThemeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QJsonObject theme READ getTheme NOTIFY themeChanged)

public:
    explicit ThemeManager(QObject *parent = nullptr);

    void mergeTheme(const QJsonObject &object);

public slots:
    virtual QJsonObject getTheme();
    virtual void installThemeFromFile(QString filename);
    virtual void installThemeFromString(QString jsonData);

signals:
    void themeChanged();

private:
    // Merges the document in `data`, or logs `invalidWarning` when it is not JSON.
    void installThemeFromData(const QByteArray &data, const QString &invalidWarning);

    QJsonObject m_theme;
};
