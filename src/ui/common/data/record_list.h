#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zawadio {

// The records of a list screen received page by page, in the order received, as a model whose
// cells the views make on demand. Each cell offers its record as the role `record`, in the typed
// form the list's owner reads it into (an organisation summary, an event…) when it arrives, so the
// fallbacks are applied once and the views read typed properties.
//
// A first page replaces every cell. A further page is inserted after the records shown, so the
// cells already on screen (and the scroll position) stay as they are. A list made with a "more"
// cell ends, while the service says more pages follow, in one extra cell whose role `moreCell`
// is true (and whose record is the one read from an empty object); the list draws "Show more" or a
// spinner there.
class RecordList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the screen's controller")
    Q_PROPERTY(int recordCount READ recordCount NOTIFY recordCountChanged)
    Q_PROPERTY(bool more READ more NOTIFY moreChanged)

public:
    enum Role { RecordRole = Qt::UserRole + 1, MoreCellRole };
    enum class Ending { LastRecord, MoreCell };
    enum class Page { First, Next };

    // Makes the typed record of a cell from its service record.
    using Reader = std::function<QVariant(const QJsonObject&)>;
    // The reader of a record type with a static `read(const QJsonObject&)`.
    template <typename Record> static Reader readerOf() {
        return [](const QJsonObject& record) { return QVariant::fromValue(Record::read(record)); };
    }

    explicit RecordList(Reader reader, Ending ending = Ending::LastRecord,
                        QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int recordCount() const { return int(m_records.size()); }
    // The service records as received (for what the app does with a whole list, such as saving
    // it as a file).
    const QList<QJsonObject>& all() const { return m_records; }
    // The service said more pages follow the last one received.
    bool more() const { return m_more; }

    // An answer of a list action as the first or the next page: the objects of its `items` (none
    // when absent) and its `more` (only an exact true says more pages follow).
    void showAnswer(const QJsonObject& answer, Page page);
    // A first page: its records replace every cell.
    void showFirstPage(QList<QJsonObject> records, bool more);
    // A further page: its records follow the ones shown.
    void appendPage(const QList<QJsonObject>& records, bool more);

signals:
    void recordCountChanged();
    void moreChanged();

private:
    bool hasMoreCell() const { return m_more && m_ending == Ending::MoreCell; }
    void setMore(bool more);

    QList<QVariant> readAll(const QList<QJsonObject>& records) const;

    const Reader m_reader;
    const Ending m_ending;
    QList<QJsonObject> m_records;
    // The typed record of each of m_records, and the one of the "more" cell.
    QList<QVariant> m_typed;
    QVariant m_emptyRecord;
    bool m_more = false;
};

} // namespace zawadio
