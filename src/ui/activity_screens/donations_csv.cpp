/*
 * Builds the export file as one string. A header row comes from translated titles, then each
 * object in the array is read as a `records::Donation` and turned into six cells. Every cell
 * passes through `csvCell`, and each row is joined with commas and ended with CR LF by `row`. The
 * text is encoded as UTF-8 only at the end.
 */
#include "activity_screens/donations_csv.h"

#include "activity_screens/donation_record.h"
#include "app_state/app_state.h"
#include "records/donation.h"
#include "records/records.h"

#include <QDate>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

namespace zawadio {

QString csvCell(const QString& text) {
    QString cell = text;
    // A carriage return both gets the apostrophe here and forces quoting below.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The apostrophe is added before quoting so it ends up inside the quotes: "-5,000" becomes
    // '-5,000 and is then quoted as "'-5,000".
    if (!cell.isEmpty() && formulaStarts.contains(cell.front()))
        cell.prepend(u'\'');
    if (cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') ||
        cell.contains(u'\r')) {
        // Quotes are doubled before the whole cell is wrapped: He said "hi" becomes "He said
        // ""hi""".
        cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        cell = u'"' + cell + u'"';
    }
    return cell;
}

QString isoDay(const QString& text) {
    // Only the first ten characters are parsed, so a day followed by a time gives just the day,
    // and an unparsable text comes back unchanged.
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    return day.isValid() ? day.toString(Qt::ISODate) : text;
}

namespace {

QString amountText(double amount) {
    // Whole shillings; an amount no spreadsheet number can hold is written as 0.
    if (!std::isfinite(amount) || std::abs(amount) >= 9.0e15)
        return QStringLiteral("0");
    // `llround` rounds halves away from zero, so 1234.5 gives "1235" and -2.5 gives "-3".
    return QString::number(qint64(std::llround(amount)));
}

QString row(const QStringList& cells) {
    QStringList escaped;
    escaped.reserve(cells.size());
    for (const QString& cell : cells)
        escaped.append(csvCell(cell));
    return escaped.join(u',') + QStringLiteral("\r\n");
}

} // namespace

QByteArray donationsCsv(const QJsonArray& donations) {
    const AppState& state = app();
    QString out =
        row({state.t(QStringLiteral("csv_date")), state.t(QStringLiteral("csv_organisation")),
             state.t(QStringLiteral("csv_amount")), state.t(QStringLiteral("csv_method")),
             state.t(QStringLiteral("csv_status")), state.t(QStringLiteral("csv_reference"))});
    for (const QJsonValue& value : donations) {
        // Members that are not objects are skipped, so there can be fewer rows than array members.
        if (!value.isObject())
            continue;
        const QJsonObject d = value.toObject();
        const records::Donation read = records::Donation::read(d);
        out += row({isoDay(read.date), read.orgName, amountText(read.amount),
                    donation::methodText(read), donation::statusText(read),
                    records::shown(d, QStringLiteral("reference"))});
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + out.toUtf8();
}

} // namespace zawadio
