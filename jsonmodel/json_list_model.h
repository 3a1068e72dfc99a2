#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QJSValue>
#include <QByteArray>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class QTimer;

#include <functional>
#include <memory>

namespace veldo::jsonmodel {

struct FieldValue;

// A flat list model over script objects as the web service sends them. Each
// item is keyed by one of its own properties (`idAttribute`); adding an item
// whose key is known updates its row in place, a new key is appended. Roles
// are discovered from the items' property names (nested objects give dotted
// names) and only ever grow, so a role number never changes meaning.
//
// Every change is announced the item-model way: begin… before the rows change,
// end… after, and the lock is never held while a notification goes out, so
// views and proxies may read the model from their slots.
class JsonListModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_PROPERTY(QString idAttribute READ idAttribute WRITE setIdAttribute NOTIFY idAttributeChanged)
    Q_PROPERTY(bool dynamicRoles READ dynamicRoles WRITE setDynamicRoles NOTIFY dynamicRolesChanged)
    Q_PROPERTY(QJSValue attachedProperties READ attachedProperties WRITE setAttachedProperties NOTIFY
                   attachedPropertiesChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // Paths (see FieldValue) read ahead for every row, a few rows at a time
    // while the program is idle, and again for rows that change: a search
    // over them then finds them read.
    Q_PROPERTY(QStringList preparedFields READ preparedFields WRITE setPreparedFields NOTIFY preparedFieldsChanged)

public:
    // Role numbers start one above Qt::UserRole.
    static constexpr int FirstRole = Qt::UserRole + 1;

    explicit JsonListModel(QObject *parent = nullptr);
    ~JsonListModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Name of a role number, empty when unknown; number of a role name, 0 when unknown.
    QString getRole(int role) const;
    int getRole(const QString &name) const;

    QString idAttribute() const;
    bool dynamicRoles() const;
    void setDynamicRoles(bool dynamicRoles);
    QJSValue attachedProperties() const;
    QStringList preparedFields() const;
    void setPreparedFields(const QStringList &paths);

    Q_INVOKABLE void add(const QJSValue &value);
    Q_INVOKABLE void replace(const QJSValue &array);
    Q_INVOKABLE void remove(const QJSValue &itemOrId);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QJSValue at(int row) const;
    Q_INVOKABLE QJSValue get(const QJSValue &key) const;
    Q_INVOKABLE QJSValue asArray(bool deepCopy) const;
    Q_INVOKABLE QJSValue asArray() const { return asArray(false); }

    // replace() with the values of `texts`, each one JSON value in UTF-8 as
    // read from storage. A row keeps its text and gets its script object when
    // something first reads it (data(), get(), at(), asArray()), so a large
    // list read at start-up costs little time and memory until it is used.
    // Texts that are not JSON are left out with a warning. Needs a model that
    // lives in a script engine.
    void replaceWithJsonTexts(const QVector<QByteArray> &texts);

    // For native filters and sorting (C++ only). A field set is a list of
    // paths (FieldValue) registered once. A row's value for each path is
    // read at the first request (from its stored text when it has no script
    // object yet), or ahead of it for `preparedFields`, shared by every set
    // that names the path, and kept until the row's item changes.
    // readFields() points `values` (one per path of the set) at them; they
    // stay valid until the model next changes.
    int registerFieldSet(const QStringList &paths);
    int fieldSetSize(int setId) const;
    bool readFields(int row, int setId, const FieldValue **values) const;
    // The same for every row in turn, the model held still meanwhile.
    void visitFields(int setId, const std::function<void(int, const FieldValue *const *)> &visit) const;
    // data(row, role), with the item's own value kept in the same way;
    // computed roles (attached properties) are asked each time.
    QVariant sortValue(int row, int role) const;

public slots:
    void setIdAttribute(const QString &idAttribute);
    void setAttachedProperties(const QJSValue &attachedProperties);
    void emitCountChanged();

signals:
    void idAttributeChanged(const QString &idAttribute);
    void rolesChanged();
    void dynamicRolesChanged();
    void attachedPropertiesChanged(const QJSValue &attachedProperties);
    void countChanged(int count);
    void preparedFieldsChanged();

private:
    // A row. While `pending`, its item exists only as `stored`, the JSON
    // text of a one-element list, and `item` is not set yet.
    struct RowCache;
    struct Entry {
        QString key;
        QJSValue item;
        QByteArray stored;
        bool pending = false;
        std::shared_ptr<RowCache> cache; // what native filters and sorting read
    };
    struct AddPlan;

    AddPlan planAdd(const QJSValue &value) const;
    void applyPlan(AddPlan &plan);
    QJSValue itemAt(int row) const;
    void materialiseAll() const;
    void removeRowsNotIn(const QSet<QString> &keptKeys);
    void applyRoles(const QStringList &names);
    void removeKeys(const QStringList &keys);
    void eraseRows(int first, int last);
    QVariant attachedValue(const QString &name, const QJSValue &node, int row) const;
    RowCache &cacheOf(Entry &entry) const;
    int pathId(const QString &path);
    void readPaths(Entry &entry, const QVector<int> &ids) const;
    void prepareLater();
    void prepareSome();
    void rowsChangedFrom(int row);

    mutable QReadWriteLock m_lock{QReadWriteLock::Recursive};
    // Guarded by m_lock: rows in order, and where each key stands.
    // Mutable: a pending row gets its script item when first read.
    mutable QVector<Entry> m_rows;
    QHash<QString, int> m_rowOfKey;
    QSet<QString> m_roleSet;
    QStringList m_roleList;
    QVector<QStringList> m_rolePaths; // m_roleList split on '.', for data()
    QVector<QStringList> m_paths;              // each split on '.'
    QVector<QVector<int>> m_fieldSets;         // each a list of path ids
    QStringList m_preparedFields;
    QVector<int> m_preparedIds;
    int m_preparedUpTo = 0;                    // rows before it are read
    QTimer *m_prepareTimer = nullptr;          // a child

    QString m_idAttribute = QStringLiteral("id");
    bool m_dynamicRoles = false;
    QJSValue m_attachedProperties;
};

} // namespace veldo::jsonmodel
