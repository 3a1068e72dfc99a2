/*
 * Turns vCard bytes into contact records. readVCards decodes the input as UTF-8, joins folded and
 * soft-broken lines with logicalLines, and parses each line into a Property of group, name,
 * parameters and raw value. BEGIN:VCARD starts a fresh CardBuilder, lines up to END:VCARD go to
 * its add, and finish yields the record. Text values go through quoted-printable and charset
 * decoding, then escape handling; at finish, X-ABLABEL values of the same group override labels
 * taken from TYPE.
 */
#include "vcard_reader.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>

#include <memory>

namespace
{

struct Property {
    QString group;
    QString name; // upper case
    QStringList types; // lower case
    QString encoding; // lower case
    QString charset;
    QString rawValue;
};

QString unquote(QString text)
{
    // Only a pair of quotes at both ends is removed; a lone quote stays.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    return text;
}

// Splits on `separator` outside double quotes.
QStringList splitOutsideQuotes(const QString &text, QChar separator)
{
    QStringList parts;
    QString current;
    bool quoted = false;
    // Quote characters stay in the parts, and the list always has at least one entry, so
    // parseLine's head.first() exists even for an empty head.
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    return parts;
}

QString unescapeText(const QString &value)
{
    QString text;
    text.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash before n or N gives a newline, before any other character gives that
        // character (backslash-comma gives a comma), and a lone backslash at the very end is kept.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            if (next == QLatin1Char('n') || next == QLatin1Char('N'))
                text += QLatin1Char('\n');
            else
                text += next;
        } else {
            text += c;
        }
    }
    return text;
}

// Splits a structured value (N, ADR, ORG) on the semicolons that are not
// escaped, and undoes the text escapes of each component.
QStringList splitComponents(const QString &value)
{
    QStringList components;
    QString current;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // Escaped pairs are copied whole so an escaped semicolon does not split; unescapeText then
        // drops the backslash, so Doe\;Jr;John gives Doe;Jr and John.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            current += c;
            current += value.at(++i);
        } else if (c == QLatin1Char(';')) {
            components << unescapeText(current);
            current.clear();
        } else {
            current += c;
        }
    }
    components << unescapeText(current);
    return components;
}

QByteArray decodeQuotedPrintable(const QString &value)
{
    const QByteArray in = value.toLatin1();
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        // An equals sign needs two characters after it to be decoded: =41 gives the byte 0x41,
        // while a trailing =, a trailing =4 or a non-hex pair is copied as it stands.
        if (in.at(i) == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(byte);
                i += 2;
                continue;
            }
        }
        out += in.at(i);
    }
    return out;
}

// The property's value as text: quoted-printable and its charset undone.
QString textValue(const Property &property)
{
    if (property.encoding != QLatin1String("quoted-printable"))
        return property.rawValue;
    const QByteArray bytes = decodeQuotedPrintable(property.rawValue);
    // Without a charset, or with one Qt has no codec for, the bytes are read as UTF-8.
    QTextCodec *codec
        = property.charset.isEmpty() ? nullptr : QTextCodec::codecForName(property.charset.toLatin1());
    return codec ? codec->toUnicode(bytes) : QString::fromUtf8(bytes);
}

QByteArray photoData(const Property &property)
{
    const QString value = property.rawValue.trimmed();
    // A data URI must declare base64 before its comma; any other data URI gives no photo.
    if (value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const int comma = value.indexOf(QLatin1Char(','));
        const QString header = value.left(comma);
        if (comma < 0 || !header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
            return QByteArray();
        return QByteArray::fromBase64(value.mid(comma + 1).toLatin1());
    }
    // ENCODING=b is the 3.0 form, the bare BASE64 parameter the 2.1 one; parseLine has lower-cased
    // both.
    if (property.encoding == QLatin1String("b") || property.encoding == QLatin1String("base64"))
        return QByteArray::fromBase64(value.toLatin1());
    // A link to a picture elsewhere: nothing is fetched.
    return QByteArray();
}

Property parseLine(const QString &line)
{
    Property property;
    // The value starts after the first colon that is not inside a quoted
    // parameter value.
    int colon = -1;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('"'))
            quoted = !quoted;
        else if (line.at(i) == QLatin1Char(':') && !quoted) {
            colon = i;
            break;
        }
    }
    // A line without a colon gives a Property with an empty name, which add ignores and readVCards
    // never takes for BEGIN or END.
    if (colon < 0)
        return property;
    property.rawValue = line.mid(colon + 1);

    const QStringList head = splitOutsideQuotes(line.left(colon), QLatin1Char(';'));
    QString name = head.first().trimmed();
    // item1.TEL gives group item1 and name TEL; the group is lower-cased so X-ABLABEL lookups
    // match it whatever its case.
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        property.group = name.left(dot).toLower();
        name = name.mid(dot + 1);
    }
    property.name = name.toUpper();

    for (int i = 1; i < head.size(); ++i) {
        const QString parameter = head.at(i).trimmed();
        const int equals = parameter.indexOf(QLatin1Char('='));
        // vCard 2.1 writes types and encodings without a parameter name.
        const QString key = equals < 0 ? QString() : parameter.left(equals).trimmed().toUpper();
        // Keyless parameters keep their whole text as value, so TEL;CELL;WORK gives types cell and
        // work, and a bare QUOTED-PRINTABLE sets the encoding.
        const QString value = unquote(equals < 0 ? parameter : parameter.mid(equals + 1).trimmed());
        if (key == QLatin1String("ENCODING")) {
            property.encoding = value.toLower();
        } else if (key == QLatin1String("CHARSET")) {
            property.charset = value;
        } else if (key.isEmpty()
            && (value.compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0
                || value.compare(QLatin1String("BASE64"), Qt::CaseInsensitive) == 0)) {
            property.encoding = value.toLower();
        } else if (key.isEmpty() || key == QLatin1String("TYPE")) {
            // TYPE="work,voice" is unquoted above, then split on commas into work and voice; other
            // named parameters, such as PREF, are dropped.
            for (const QString &type : splitOutsideQuotes(value, QLatin1Char(',')))
                property.types << unquote(type.trimmed()).toLower();
        }
    }
    return property;
}

// Joins folded lines (a line that begins with a blank or a tab continues the
// one before) and the soft line breaks of quoted-printable values.
QStringList logicalLines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList physical = text.split(lineBreak);
    QStringList lines;
    bool softBreak = false;
    for (const QString &line : physical) {
        // After a soft break the trailing = is chopped and the next physical line is appended
        // whole, leading blanks included.
        if (!lines.isEmpty() && softBreak) {
            lines.last().chop(1);
            lines.last() += line;
        } else if (!lines.isEmpty()
            && (line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t')))) {
            lines.last() += line.mid(1);
        } else {
            lines << line;
        }
        const QString &last = lines.last();
        // The soft-break test looks for QUOTED-PRINTABLE only before the first colon, so an equals
        // sign ending an ordinary value does not join the next line.
        softBreak = last.endsWith(QLatin1Char('='))
            && last.left(last.indexOf(QLatin1Char(':')))
                   .contains(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive);
    }
    return lines;
}

QString labelFromTypes(const QStringList &types)
{
    // The first recognised type wins: types voice, cell, work give Mobile; only unknown types give
    // an empty label.
    for (const QString &type : types) {
        if (type == QLatin1String("work"))
            return QStringLiteral("Work");
        if (type == QLatin1String("cell") || type == QLatin1String("mobile"))
            return QStringLiteral("Mobile");
        if (type == QLatin1String("home"))
            return QStringLiteral("Home");
    }
    return QString();
}

class CardBuilder
{
public:
    // Each phone, e-mail and address appends its group to a parallel list at the same index, which
    // finish relies on to place X-ABLABEL labels.
    void add(const Property &property)
    {
        const QString &name = property.name;
        if (name == QLatin1String("N")) {
            const QStringList parts = splitComponents(textValue(property));
            m_contact.familyName = parts.value(0);
            m_contact.givenName = parts.value(1);
        } else if (name == QLatin1String("FN")) {
            // FN is only kept aside; finish uses it when N gave no name.
            m_formattedName = unescapeText(textValue(property));
        } else if (name == QLatin1String("TEL")) {
            QString number = unescapeText(textValue(property)).trimmed();
            // The 4.0 tel: URI prefix is removed, leaving only the number.
            if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                number = number.mid(4);
            m_contact.phoneNumbers.append({ labelFromTypes(property.types), number });
            m_phoneGroups << property.group;
        } else if (name == QLatin1String("EMAIL")) {
            m_contact.emailAddresses.append(
                { labelFromTypes(property.types), unescapeText(textValue(property)).trimmed() });
            m_emailGroups << property.group;
        } else if (name == QLatin1String("ADR")) {
            const QStringList parts = splitComponents(textValue(property));
            // ADR components follow the vCard order post box, extended, street, locality, region,
            // postal code, country; street, postal code, locality and country are passed in that
            // order, and the region is dropped.
            m_contact.postalAddresses.append({ labelFromTypes(property.types), parts.value(2), parts.value(5),
                parts.value(3), parts.value(6) });
            m_addressGroups << property.group;
        } else if (name == QLatin1String("ORG")) {
            // Only the first ORG component, the organisation name, is kept.
            m_contact.organizationName = splitComponents(textValue(property)).value(0);
        } else if (name == QLatin1String("TITLE")) {
            m_contact.jobTitle = unescapeText(textValue(property));
        } else if (name == QLatin1String("PHOTO")) {
            // A later PHOTO replaces an earlier one; a linked photo leaves empty data.
            m_contact.thumbnailImageData = photoData(property);
        } else if (name == QLatin1String("UID")) {
            m_contact.identifier = unescapeText(textValue(property)).trimmed();
        } else if (name == QLatin1String("X-ABLABEL") && !property.group.isEmpty()) {
            // Only a grouped X-ABLABEL counts, and a second one in the same group replaces the
            // first.
            m_groupLabels.insert(property.group, unescapeText(textValue(property)));
        }
    }

    ContactRecord finish()
    {
        // Labels are applied only at the end because an X-ABLABEL can come after the property it
        // names.
        applyGroupLabels(m_contact.phoneNumbers, m_phoneGroups);
        applyGroupLabels(m_contact.emailAddresses, m_emailGroups);
        for (int i = 0; i < m_contact.postalAddresses.size(); ++i) {
            const QString &group = m_addressGroups.at(i);
            if (!group.isEmpty() && m_groupLabels.contains(group))
                m_contact.postalAddresses[i].label = m_groupLabels.value(group);
        }
        // A card with only FN:Acme gets Acme as family name and an empty given name.
        if (m_contact.familyName.isEmpty() && m_contact.givenName.isEmpty())
            m_contact.familyName = m_formattedName;
        return m_contact;
    }

private:
    void applyGroupLabels(QVector<LabelledValue> &values, const QStringList &groups) const
    {
        for (int i = 0; i < values.size(); ++i) {
            const QString &group = groups.at(i);
            if (!group.isEmpty() && m_groupLabels.contains(group))
                values[i].label = m_groupLabels.value(group);
        }
    }

    ContactRecord m_contact;
    QString m_formattedName;
    QStringList m_phoneGroups;
    QStringList m_emailGroups;
    QStringList m_addressGroups;
    QHash<QString, QString> m_groupLabels;
};

} // namespace

QVector<ContactRecord> readVCards(const QByteArray &data)
{
    QVector<ContactRecord> contacts;
    std::unique_ptr<CardBuilder> card;
    // The whole input is decoded as UTF-8 first; other charsets are recovered only for
    // quoted-printable values, through textValue.
    for (const QString &line : logicalLines(QString::fromUtf8(data))) {
        if (line.trimmed().isEmpty())
            continue;
        const Property property = parseLine(line);
        // A second BEGIN:VCARD discards the unfinished card; lines outside any card are dropped.
        if (property.name == QLatin1String("BEGIN")
            && property.rawValue.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            card = std::make_unique<CardBuilder>();
        } else if (property.name == QLatin1String("END")
            && property.rawValue.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            // An END without a BEGIN adds nothing, and a card still open when the data ends is
            // lost.
            if (card)
                contacts << card->finish();
            card.reset();
        } else if (card) {
            card->add(property);
        }
    }
    return contacts;
}
