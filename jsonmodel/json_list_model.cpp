/*
 * Keeps a flat, read-only list of script items in which each row has a unique text key, with
 * m_rowOfKey mapping every key to its row, all guarded by one read-write lock. Changes are planned
 * under the read lock, then applied under the write lock between Qt's begin and end notifications,
 * and a role name met for the first time turns the whole change into a model reset. A row loaded
 * from stored JSON text stays text until itemAt parses it. Values asked for filtering and sorting
 * go into a per-row cache, read on demand or ahead by a timer in short slices, and any row change
 * moves that read-ahead mark back.
 */
#include "json_list_model.h"

#include "item_values.h"
#include "json_text_scan.h"
#include "row_fields.h"

#include <QDebug>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QReadLocker>
#include <QWriteLocker>

#include <QElapsedTimer>
#include <QTimer>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <climits>
#include <utility>

namespace veldo::jsonmodel {

namespace {

// The script engine's JSON.parse: unlike QJsonDocument, it keeps the members
// in the order of the text, so that a record read back from the cache
// compares equal, member by member, with the one that was stored.
QJSValue parseScriptObject(QJSEngine &engine, const QByteArray &text)
{
    QJSValue json = engine.globalObject().property(QStringLiteral("JSON"));
    // Called with JSON as its this, as the script call JSON.parse(text) would be.
    return json.property(QStringLiteral("parse")).callWithInstance(json, {QJSValue(QString::fromUtf8(text))});
}

// Only used to name the kind of item itemKey found unusable; anything else shows as "value".
const char *typeName(const QJSValue &value)
{
    if (value.isUndefined())
        return "undefined";
    if (value.isNull())
        return "null";
    if (value.isBool())
        return "boolean";
    return "value";
}

} // namespace

// Values read from one row for filtering and sorting, made on first need by cacheOf and dropped
// whenever the row's item is replaced.
struct JsonListModel::RowCache {
    // Indexed by path id into m_paths; an empty optional means that path has not been read for
    // this row yet.
    QVector<std::optional<FieldValue>> paths;            // by path id, shared by the sets
    // Searched in order by role number; only values found on the item itself are kept here.
    QVector<std::pair<int, QVariant>> sortValues;        // by role
};

// What one add() will do, worked out before anything is announced.
struct JsonListModel::AddPlan {
    QStringList newRoles;
    QVector<Entry> appended;                      // new keys, in order, each once
    QVector<std::pair<int, Entry>> updates;       // rows whose item is replaced
    // The span of updated rows, announced as one dataChanged; stays INT_MAX and -1 when nothing is
    // updated, and includes rows in between that did not change.
    int minUpdated = INT_MAX;
    int maxUpdated = -1;
};

JsonListModel::JsonListModel(QObject *parent)
    : QAbstractItemModel(parent)
{
    // The count follows every insertion and removal; a reset fires neither signal, so applyPlan
    // announces the count itself.
    connect(this, &QAbstractItemModel::rowsInserted, this, &JsonListModel::emitCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &JsonListModel::emitCountChanged);
    // Rows to read ahead again.
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int) { rowsChangedFrom(first); });
    connect(this, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int) { rowsChangedFrom(first); });
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft) { rowsChangedFrom(topLeft.row()); });
    // After a reset any row may hold a different item, so reading ahead starts over from row 0.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { rowsChangedFrom(0); });
}

JsonListModel::~JsonListModel() = default;

QModelIndex JsonListModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only column 0 of top-level rows exists; a row out of range also gives an invalid index, with
    // a warning.
    if (parent.isValid() || column != 0)
        return {};
    {
        QReadLocker locker(&m_lock);
        if (row >= 0 && row < m_rows.size())
            return createIndex(row, column);
    }
    qWarning("Out of bounds");
    return {};
}

QModelIndex JsonListModel::parent(const QModelIndex &) const
{
    return {};
}

int JsonListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    if (parent.isValid())
        return 0;
    QReadLocker locker(&m_lock);
    return m_rows.size();
}

int JsonListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant JsonListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    QStringList parts{QString()}; // a role the model does not know names nothing
    {
        QReadLocker locker(&m_lock);
        if (row < 0 || row >= m_rows.size()) {
            locker.unlock();
            qWarning("Out of bounds");
            return {};
        }
        // Roles are numbered from FirstRole in the order the names were found, so FirstRole + 2
        // reads the third name's split path, for example ["address", "city"].
        const int roleIndex = role - FirstRole;
        if (roleIndex >= 0 && roleIndex < m_rolePaths.size())
            parts = m_rolePaths.at(roleIndex);
    }
    // itemAt may parse a pending row's text into a script object here.
    const QJSValue item = itemAt(row);
    // Scripts run below (property getters, attached functions) must be free
    // to call back into the model, so the lock is released first.
    // A scalar item is the value of every role of the model, and its display
    // text; Qt's other built-in roles (size hint, font, ...) it cannot be.
    if (isScalarItem(item))
        return role == Qt::DisplayRole || role >= FirstRole ? item.toVariant() : QVariant();

    QJSValue node = item;
    // Walks all but the last part: for "address.city" the node becomes item.address and the value
    // read is node.city.
    for (int i = 0; i < parts.size() - 1; ++i)
        node = node.property(parts.at(i));
    const QJSValue value = node.property(parts.last());
    if (!value.isUndefined())
        return value.toVariant();
    // Not on the item: the attached property of the same last name is asked, given the object that
    // would have held it.
    return attachedValue(parts.last(), node, row);
}

// An attached entry is either a fixed value shared by every row, or a function called as (node,
// row) whose result is the value; an error it throws is logged and gives an invalid variant.
QVariant JsonListModel::attachedValue(const QString &name, const QJSValue &node, int row) const
{
    QJSValue attached = m_attachedProperties.property(name);
    if (attached.isUndefined())
        return {};
    if (!attached.isCallable())
        return attached.toVariant();
    const QJSValue result = attached.call({node, QJSValue(row)});
    if (result.isError()) {
        qWarning("Attached property %s failed: %s", qPrintable(name), qPrintable(result.toString()));
        return {};
    }
    return result.toVariant();
}

bool JsonListModel::setData(const QModelIndex &, const QVariant &, int)
{
    // The model is read-only to views; rows change only through add, replace and remove.
    return false;
}

QHash<int, QByteArray> JsonListModel::roleNames() const
{
    QReadLocker locker(&m_lock);
    QHash<int, QByteArray> names;
    names.reserve(m_roleList.size());
    for (int i = 0; i < m_roleList.size(); ++i)
        names.insert(FirstRole + i, m_roleList.at(i).toUtf8());
    return names;
}

QString JsonListModel::getRole(int role) const
{
    QReadLocker locker(&m_lock);
    const int i = role - FirstRole;
    // Empty text for a role number outside the known names.
    return i >= 0 && i < m_roleList.size() ? m_roleList.at(i) : QString();
}

int JsonListModel::getRole(const QString &name) const
{
    QReadLocker locker(&m_lock);
    const int i = m_roleList.indexOf(name);
    // Role 0 when the name is unknown.
    return i < 0 ? 0 : FirstRole + i;
}

QString JsonListModel::idAttribute() const
{
    return m_idAttribute;
}

void JsonListModel::setIdAttribute(const QString &idAttribute)
{
    if (m_idAttribute == idAttribute)
        return;
    m_idAttribute = idAttribute;
    emit idAttributeChanged(m_idAttribute);
}

bool JsonListModel::dynamicRoles() const
{
    return m_dynamicRoles;
}

void JsonListModel::setDynamicRoles(bool dynamicRoles)
{
    if (m_dynamicRoles == dynamicRoles)
        return;
    m_dynamicRoles = dynamicRoles;
    emit dynamicRolesChanged();
}

QJSValue JsonListModel::attachedProperties() const
{
    return m_attachedProperties;
}

void JsonListModel::setAttachedProperties(const QJSValue &attachedProperties)
{
    if (m_attachedProperties.strictlyEquals(attachedProperties))
        return;
    m_attachedProperties = attachedProperties;

    // Names in the new object that are not yet roles become roles, so views can ask for them even
    // though no item carries them.
    QStringList fresh;
    {
        QReadLocker locker(&m_lock);
        QJSValueIterator it(attachedProperties);
        while (it.hasNext()) {
            it.next();
            if (!m_roleSet.contains(it.name()) && !fresh.contains(it.name()))
                fresh.append(it.name());
        }
    }
    if (!fresh.isEmpty()) {
        // Views learn role names at a reset; without one, rows already shown
        // would never offer the computed roles.
        beginResetModel();
        applyRoles(fresh);
        endResetModel();
        emit rolesChanged();
    }
    emit attachedPropertiesChanged(m_attachedProperties);
}

void JsonListModel::emitCountChanged()
{
    emit countChanged(rowCount());
}

// Works out the whole add under the read lock without changing anything, so applyPlan can announce
// it with final row numbers. A key already stored becomes an update of its row; a key seen earlier
// in the same call keeps its first place but takes the later item. Example: with row 0 keyed "a",
// adding [b, a, b2] where b2 has b's key plans the update (0, a) and one append, at the end,
// holding b2.
JsonListModel::AddPlan JsonListModel::planAdd(const QJSValue &value) const
{
    AddPlan plan;
    QSet<QString> newRoleSet;
    QHash<QString, int> appendedAt;
    bool rolesTaken = false;

    QReadLocker locker(&m_lock);
    const auto consider = [&](const QJSValue &element) {
        QString key;
        switch (itemKey(element, m_idAttribute, &key)) {
        case KeyStatus::Found:
            break;
        case KeyStatus::MissingIdProperty:
            qWarning("Object does not have a %s property", qPrintable(m_idAttribute));
            return;
        case KeyStatus::Unusable:
            qWarning("Item without a usable key skipped (%s)", typeName(element));
            return;
        }
        // Without dynamic roles only the first element that has a key is scanned; elements skipped
        // for their key do not count as the first.
        if (!rolesTaken || m_dynamicRoles) {
            rolesTaken = true;
            QStringList names;
            collectRoles(element, &names);
            for (const QString &name : std::as_const(names)) {
                if (!m_roleSet.contains(name) && !newRoleSet.contains(name)) {
                    newRoleSet.insert(name);
                    plan.newRoles.append(name);
                }
            }
        }
        const auto stored = m_rowOfKey.constFind(key);
        if (stored != m_rowOfKey.constEnd()) {
            const int row = stored.value();
            plan.updates.append({row, Entry{key, element, QByteArray(), false, {}}});
            plan.minUpdated = std::min(plan.minUpdated, row);
            plan.maxUpdated = std::max(plan.maxUpdated, row);
            return;
        }
        const auto pending = appendedAt.constFind(key);
        if (pending != appendedAt.constEnd()) {
            plan.appended[pending.value()].item = element;
            return;
        }
        appendedAt.insert(key, plan.appended.size());
        plan.appended.append(Entry{key, element, QByteArray(), false, {}});
    };

    // An array adds each element; any other value is taken as one item.
    if (value.isArray()) {
        const quint32 length = value.property(QStringLiteral("length")).toUInt();
        plan.appended.reserve(int(length));
        for (quint32 i = 0; i < length; ++i)
            consider(value.property(i));
    } else {
        consider(value);
    }
    return plan;
}

void JsonListModel::applyRoles(const QStringList &names)
{
    QWriteLocker locker(&m_lock);
    for (const QString &name : names) {
        // A name already known is skipped, so role numbers never move once given.
        if (!m_roleSet.contains(name)) {
            m_roleSet.insert(name);
            m_roleList.append(name);
            m_rolePaths.append(name.split(QLatin1Char('.')));
        }
    }
}

void JsonListModel::add(const QJSValue &value)
{
    AddPlan plan = planAdd(value);
    applyPlan(plan);
}

void JsonListModel::applyPlan(AddPlan &plan)
{
    // Updates and appends are made under the write lock, each inside whichever notification
    // applyPlan opens around it.
    const auto applyUpdates = [this, &plan] {
        QWriteLocker locker(&m_lock);
        for (const auto &update : std::as_const(plan.updates)) {
            Entry &row = m_rows[update.first];
            row.item = update.second.item;
            row.stored = update.second.stored;
            row.pending = update.second.pending;
            // The item changed, so values read from the old one must be read again.
            row.cache.reset();
        }
    };
    const auto applyAppends = [this, &plan] {
        QWriteLocker locker(&m_lock);
        m_rows.reserve(m_rows.size() + plan.appended.size());
        for (const Entry &entry : std::as_const(plan.appended)) {
            // The key is mapped before the append, so its row is the current size: the first of
            // three appends to a ten-row list goes to row 10.
            m_rowOfKey.insert(entry.key, m_rows.size());
            m_rows.append(entry);
        }
    };

    // New roles make views relearn everything, so the whole change goes out as one reset, with the
    // count announced by hand.
    if (!plan.newRoles.isEmpty()) {
        beginResetModel();
        applyRoles(plan.newRoles);
        applyUpdates();
        applyAppends();
        endResetModel();
        emit rolesChanged();
        emitCountChanged();
        return;
    }
    // Without new roles, updates go out first as one dataChanged over their span, then appends as
    // one insertion at the end.
    if (!plan.updates.isEmpty()) {
        applyUpdates();
        emit dataChanged(createIndex(plan.minUpdated, 0), createIndex(plan.maxUpdated, 0));
    }
    if (!plan.appended.isEmpty()) {
        const int first = rowCount();
        beginInsertRows(QModelIndex(), first, first + plan.appended.size() - 1);
        applyAppends();
        endInsertRows();
    }
}

// Checks every element before anything changes: a non-object or an object without a usable id
// stops the whole replace, leaving the list as it was. Otherwise the array is added and every row
// whose key it lacks is removed.
void JsonListModel::replace(const QJSValue &array)
{
    const char *notObjects = "replace method works only with array of objects";
    if (!array.isArray()) {
        qWarning("%s", notObjects);
        return;
    }
    QSet<QString> keptKeys;
    const quint32 length = array.property(QStringLiteral("length")).toUInt();
    keptKeys.reserve(int(length));
    for (quint32 i = 0; i < length; ++i) {
        const QJSValue element = array.property(i);
        if (!element.isObject()) {
            qWarning("%s", notObjects);
            return;
        }
        QString key;
        if (itemKey(element, m_idAttribute, &key) != KeyStatus::Found) {
            qWarning("Object does not have a %s property", qPrintable(m_idAttribute));
            return;
        }
        keptKeys.insert(key);
    }

    add(array);
    removeRowsNotIn(keptKeys);
}

// Gives the result of replace for texts read back from a store, but a text that is damaged, not an
// object or without an id only loses its own row. Needs the model to have a script engine, which
// parses the texts.
void JsonListModel::replaceWithJsonTexts(const QVector<QByteArray> &texts)
{
    const char *notObjects = "replace method works only with array of objects";
    QJSEngine *engine = qjsEngine(this);
    if (!engine) {
        qWarning("replaceWithJsonTexts needs a model that lives in a script engine");
        return;
    }

    AddPlan plan;
    QSet<QString> keptKeys;
    QHash<QString, int> appendedAt;
    keptKeys.reserve(texts.size());
    plan.appended.reserve(texts.size());
    bool rolesTaken = false;
    {
        QReadLocker locker(&m_lock);
        for (const QByteArray &text : texts) {
            // Only the key is read now; the row's object is made when first
            // read, by the script engine's own parser, which keeps the
            // members in the order of the text as the object stored had them.
            const JsonTextOutline outline = outlineJsonText(text, m_idAttribute);
            // One damaged row leaves the others to load.
            if (outline.kind == JsonTextOutline::Kind::Damaged) {
                qWarning("Damaged JSON text left out");
                continue;
            }
            if (outline.kind != JsonTextOutline::Kind::Object) {
                qWarning("%s; row left out", notObjects);
                continue;
            }
            const QJsonValue id = outline.member;
            if (id.isUndefined() || id.isNull()) {
                qWarning("Object does not have a %s property; row left out", qPrintable(m_idAttribute));
                continue;
            }
            // The entry starts pending, holding only its text.
            Entry entry{QString(), QJSValue(), text, true, {}};
            // A text is its own key; any other id is keyed by its script text, as add() does.
            entry.key = id.isString() ? id.toString() : engine->toScriptValue(id).toString();
            keptKeys.insert(entry.key);
            if (!rolesTaken || m_dynamicRoles) {
                // The roles come from the first item, as in add().
                rolesTaken = true;
                // Parsed now only to scan roles; this entry then no longer needs parsing when
                // first read.
                entry.item = parseScriptObject(*engine, entry.stored);
                entry.stored.clear();
                entry.pending = false;
                QStringList names;
                collectRoles(entry.item, &names);
                for (const QString &name : std::as_const(names)) {
                    if (!m_roleSet.contains(name) && !plan.newRoles.contains(name))
                        plan.newRoles.append(name);
                }
            }
            const auto stored = m_rowOfKey.constFind(entry.key);
            if (stored != m_rowOfKey.constEnd()) {
                plan.updates.append({stored.value(), entry});
                plan.minUpdated = std::min(plan.minUpdated, stored.value());
                plan.maxUpdated = std::max(plan.maxUpdated, stored.value());
                continue;
            }
            const auto pending = appendedAt.constFind(entry.key);
            if (pending != appendedAt.constEnd()) {
                // A later text with the same key takes the earlier one's place.
                plan.appended[pending.value()] = entry;
                continue;
            }
            appendedAt.insert(entry.key, plan.appended.size());
            plan.appended.append(entry);
        }
    }
    applyPlan(plan);
    // Runs after the new rows are in, so a row only removed here was never announced as changed
    // first.
    removeRowsNotIn(keptKeys);
}

void JsonListModel::removeRowsNotIn(const QSet<QString> &keptKeys)
{
    QStringList stale;
    {
        QReadLocker locker(&m_lock);
        for (const Entry &entry : std::as_const(m_rows)) {
            // Keys are gathered under the lock and removed after it, since removal announces
            // changes and takes the write lock.
            if (!keptKeys.contains(entry.key))
                stale.append(entry.key);
        }
    }
    for (const QString &key : std::as_const(stale))
        qDebug() << "Removing" << key;
    removeKeys(stale);
}

void JsonListModel::remove(const QJSValue &itemOrId)
{
    // Accepts a key itself (string, number or date) or an object carrying the id, with the same
    // text rules as itemKey.
    QString key;
    if (isScalarItem(itemOrId)) {
        key = itemOrId.toString();
    } else {
        const QJSValue id = itemOrId.property(m_idAttribute);
        if (!itemOrId.isObject() || id.isUndefined() || id.isNull()) {
            qWarning("Unable to remove item");
            return;
        }
        key = id.toString();
    }
    removeKeys({key});
}

void JsonListModel::removeKeys(const QStringList &keys)
{
    QVector<int> rows;
    {
        QReadLocker locker(&m_lock);
        rows.reserve(keys.size());
        for (const QString &key : keys) {
            const auto found = m_rowOfKey.constFind(key);
            if (found != m_rowOfKey.constEnd())
                rows.append(found.value());
        }
    }
    // Row numbers high to low without repeats: rows 7, 3, 4, 8, 4 become 8, 7, 4, 3, removed as
    // rows 7 to 8, then 3 to 4.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    // One removal per run of adjacent rows, last run first, so the rows of
    // the runs still to go keep their numbers.
    int i = 0;
    while (i < rows.size()) {
        const int last = rows.at(i);
        int first = last;
        while (i + 1 < rows.size() && rows.at(i + 1) == first - 1) {
            ++i;
            --first;
        }
        ++i;
        eraseRows(first, last);
    }
}

void JsonListModel::eraseRows(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
    {
        QWriteLocker locker(&m_lock);
        for (int row = first; row <= last; ++row)
            m_rowOfKey.remove(m_rows.at(row).key);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        // Rows after the gap moved up, so their keys are renumbered; each removal costs the rows
        // after it.
        for (int row = first; row < m_rows.size(); ++row)
            m_rowOfKey[m_rows.at(row).key] = row;
    }
    endRemoveRows();
}

void JsonListModel::clear()
{
    const int count = rowCount();
    // An empty list announces nothing.
    if (count == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, count - 1);
    {
        QWriteLocker locker(&m_lock);
        m_rows.clear();
        m_rowOfKey.clear();
    }
    endRemoveRows();
}

QJSValue JsonListModel::at(int row) const
{
    return itemAt(row);
}

QJSValue JsonListModel::get(const QJSValue &key) const
{
    // Matched by text, so the number 5 and the string "5" find the same row; an unknown key gives
    // row -1 and so undefined.
    const QString text = key.toString();
    int row = -1;
    {
        QReadLocker locker(&m_lock);
        row = m_rowOfKey.value(text, -1);
    }
    return itemAt(row);
}

QJSValue JsonListModel::itemAt(int row) const
{
    {
        QReadLocker locker(&m_lock);
        if (row < 0 || row >= m_rows.size())
            return QJSValue(QJSValue::UndefinedValue);
        if (!m_rows.at(row).pending)
            return m_rows.at(row).item;
    }
    // Made under the write lock: the conversion never calls back into the model.
    QWriteLocker locker(&m_lock);
    // The rows may have changed between releasing the read lock and taking the write lock, so the
    // row is checked again.
    if (row >= m_rows.size())
        return QJSValue(QJSValue::UndefinedValue);
    Entry &entry = m_rows[row];
    // Another caller may have parsed this row meanwhile.
    if (entry.pending) {
        entry.item = parseScriptObject(*qjsEngine(this), entry.stored);
        entry.stored.clear();
        entry.pending = false;
    }
    return entry.item;
}

void JsonListModel::materialiseAll() const
{
    // Parses every pending row; rowCount is read again each pass.
    for (int row = 0; row < rowCount(); ++row)
        itemAt(row);
}

QJSValue JsonListModel::asArray(bool copyItems) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine) {
        qWarning("asArray needs a model that lives in a script engine");
        return QJSValue(QJSValue::UndefinedValue);
    }
    // Every pending row is parsed first, so the list copied below holds objects only.
    materialiseAll();
    QVector<Entry> rows;
    {
        QReadLocker locker(&m_lock);
        // A copy of the rows, so that building the array runs without the lock.
        rows = m_rows;
    }
    QJSValue array = engine->newArray(uint(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        array.setProperty(quint32(i), copyItems ? deepCopy(engine, rows.at(i).item) : rows.at(i).item);
    return array;
}

} // namespace veldo::jsonmodel

namespace veldo::jsonmodel {

// With m_lock held for writing, as every caller here does.
JsonListModel::RowCache &JsonListModel::cacheOf(Entry &entry) const
{
    if (!entry.cache)
        entry.cache = std::make_shared<RowCache>();
    return *entry.cache;
}

// Paths are kept once each and never removed, so an id stays valid; a later "a.b" gets the id of
// the first.
int JsonListModel::pathId(const QString &path)
{
    const QStringList split = path.split(QLatin1Char('.'));
    const int known = m_paths.indexOf(split);
    if (known >= 0)
        return known;
    m_paths.append(split);
    return m_paths.size() - 1;
}

// The same paths in the same order give the same set id; ["a", "b"] and ["b", "a"] are two sets
// sharing two path ids.
int JsonListModel::registerFieldSet(const QStringList &paths)
{
    QWriteLocker locker(&m_lock);
    QVector<int> ids;
    for (const QString &path : paths)
        ids.append(pathId(path));
    const int known = m_fieldSets.indexOf(ids);
    if (known >= 0)
        return known;
    m_fieldSets.append(ids);
    return m_fieldSets.size() - 1;
}

// With m_lock held for writing. Each path is read once for the row, whatever
// the sets it is in; a row still pending is parsed once for all missing ones.
void JsonListModel::readPaths(Entry &entry, const QVector<int> &ids) const
{
    RowCache &cache = cacheOf(entry);
    // Paths registered after this cache was made get empty slots here.
    if (cache.paths.size() < m_paths.size())
        cache.paths.resize(m_paths.size());
    bool missing = false;
    for (const int id : ids)
        missing = missing || !cache.paths.at(id);
    if (!missing)
        return;
    if (entry.pending) {
        // Read from the stored text: the row need not become a script object.
        const QJsonValue item = QJsonDocument::fromJson(entry.stored).object();
        for (const int id : ids) {
            if (!cache.paths.at(id))
                cache.paths[id] = FieldValue::fromJson(item, m_paths.at(id));
        }
    } else {
        for (const int id : ids) {
            if (!cache.paths.at(id))
                cache.paths[id] = FieldValue::fromScript(entry.item, m_paths.at(id));
        }
    }
}

// Fills values[i] with the i-th value of the set, in the set's order, each pointing into the row's
// cache. Gives false for an unknown row or set.
bool JsonListModel::readFields(int row, int setId, const FieldValue **values) const
{
    const auto pointTo = [this, setId, values](const Entry &entry) {
        const QVector<int> &ids = m_fieldSets.at(setId);
        for (int i = 0; i < ids.size(); ++i) {
            const int id = ids.at(i);
            if (entry.cache->paths.size() <= id || !entry.cache->paths.at(id))
                return false;
            values[i] = &*entry.cache->paths.at(id);
        }
        return true;
    };
    {
        // Read once, then asked at every filtering: the common case only reads.
        QReadLocker locker(&m_lock);
        if (row < 0 || row >= m_rows.size() || setId < 0 || setId >= m_fieldSets.size())
            return false;
        const Entry &entry = m_rows.at(row);
        if (entry.cache && pointTo(entry))
            return true;
    }
    // Some value is not read yet: the write lock is taken to read the missing paths.
    QWriteLocker locker(&m_lock);
    if (row < 0 || row >= m_rows.size())
        return false;
    Entry &entry = m_rows[row];
    readPaths(entry, m_fieldSets.at(setId));
    return pointTo(entry);
}

// Reads every row under one write lock, reading whatever paths of the set are missing, and hands
// the visitor each row with its values in set order.
void JsonListModel::visitFields(int setId, const std::function<void(int, const FieldValue *const *)> &visit) const
{
    QWriteLocker locker(&m_lock);
    if (setId < 0 || setId >= m_fieldSets.size())
        return;
    const QVector<int> &ids = m_fieldSets.at(setId);
    QVarLengthArray<const FieldValue *, 16> values(ids.size());
    for (int row = 0; row < m_rows.size(); ++row) {
        Entry &entry = m_rows[row];
        readPaths(entry, ids);
        for (int i = 0; i < ids.size(); ++i)
            values[i] = &*entry.cache->paths.at(ids.at(i));
        visit(row, values.constData());
    }
}

int JsonListModel::fieldSetSize(int setId) const
{
    QReadLocker locker(&m_lock);
    // 0 for a set that was never registered.
    return setId >= 0 && setId < m_fieldSets.size() ? m_fieldSets.at(setId).size() : 0;
}

QStringList JsonListModel::preparedFields() const
{
    QReadLocker locker(&m_lock);
    return m_preparedFields;
}

void JsonListModel::setPreparedFields(const QStringList &paths)
{
    {
        QWriteLocker locker(&m_lock);
        if (paths == m_preparedFields)
            return;
        m_preparedFields = paths;
        m_preparedIds.clear();
        for (const QString &path : paths)
            m_preparedIds.append(pathId(path));
        // The reading ahead starts over from the first row with the new paths.
        m_preparedUpTo = 0;
    }
    prepareLater();
    emit preparedFieldsChanged();
}

namespace {
constexpr int kPrepareDelayMs = 300;
} // namespace

void JsonListModel::prepareLater()
{
    // No prepared paths: nothing to read ahead.
    if (m_preparedIds.isEmpty())
        return;
    if (!m_prepareTimer) {
        m_prepareTimer = new QTimer(this);
        connect(m_prepareTimer, &QTimer::timeout, this, &JsonListModel::prepareSome);
    }
    // A running timer already covers this, whether still waiting or reading in slices.
    if (m_prepareTimer->isActive())
        return;
    // Rows usually arrive while the program is busy starting or loading a
    // page: the reading waits until that is over, so that it never holds
    // back the frame that shows them.
    m_prepareTimer->setInterval(kPrepareDelayMs);
    m_prepareTimer->start();
}

// A few milliseconds of reading at a time, between the events of the program.
void JsonListModel::prepareSome()
{
    // Three milliseconds of reading per slice.
    constexpr qint64 kSliceNs = 3000000;
    QElapsedTimer slice;
    slice.start();
    // After the first wait, the next slices run as soon as the event loop gets back to the timer.
    m_prepareTimer->setInterval(0);
    QWriteLocker locker(&m_lock);
    while (m_preparedUpTo < m_rows.size()) {
        readPaths(m_rows[m_preparedUpTo], m_preparedIds);
        ++m_preparedUpTo;
        // Out of time: the mark stays past the last row read and the timer fires again.
        if (slice.nsecsElapsed() > kSliceNs)
            return;
    }
    // Every row is read ahead; the timer stops until a change or new paths start it.
    m_prepareTimer->stop();
}

void JsonListModel::rowsChangedFrom(int row)
{
    // Rows from the changed one on may hold other items now; for example with 500 rows read,
    // removing row 120 restarts the reading at 120, while rows 0 to 119 stay read.
    if (row < m_preparedUpTo)
        m_preparedUpTo = row;
    prepareLater();
}

// Looks in order at the value cached for this role, a text or number already read ahead under the
// same path, then the row's stored text or item; only a value found that way is cached. Anything
// else falls to data(), which also covers scalar items and attached properties.
QVariant JsonListModel::sortValue(int row, int role) const
{
    QStringList parts;
    {
        QWriteLocker locker(&m_lock);
        if (row < 0 || row >= m_rows.size())
            return {};
        Entry &entry = m_rows[row];
        if (entry.cache) {
            for (const auto &known : std::as_const(entry.cache->sortValues)) {
                if (known.first == role)
                    return known.second;
            }
        }
        const int roleIndex = role - FirstRole;
        if (roleIndex < 0 || roleIndex >= m_rolePaths.size())
            return {};
        parts = m_rolePaths.at(roleIndex);
        // A text or number read ahead for a search serves the sort as well.
        const int readAhead = m_paths.indexOf(parts);
        if (readAhead >= 0 && entry.cache && entry.cache->paths.size() > readAhead
            && entry.cache->paths.at(readAhead)) {
            const FieldValue &field = *entry.cache->paths.at(readAhead);
            // Read-ahead values of other types fall through to a fresh read.
            if (field.type == FieldValue::Type::String)
                return field.scalarText;
            if (field.type == FieldValue::Type::Number)
                return field.scalarText.toDouble();
        }
        QVariant value;
        if (entry.pending) {
            // A pending row is read from its text and not made into a script object.
            QJsonValue node = QJsonDocument::fromJson(entry.stored).object();
            for (const QString &part : std::as_const(parts))
                node = node.toObject().value(part);
            if (!node.isUndefined())
                value = node.toVariant();
        } else if (!isScalarItem(entry.item)) {
            QJSValue node = entry.item;
            for (const QString &part : std::as_const(parts))
                node = node.property(part);
            if (!node.isUndefined())
                value = node.toVariant();
        }
        if (value.isValid()) {
            cacheOf(entry).sortValues.append({role, value});
            return value;
        }
    }
    // Called after the lock is released, since data() takes the lock and may run scripts.
    return data(index(row, 0), role);
}

} // namespace veldo::jsonmodel
