#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>

namespace zawadio {

// The user's donations as a spreadsheet file: UTF-8 (with the byte-order mark spreadsheet
// programs look for), a header row in the current language, then one row per donation in the
// order of the list — date (YYYY-MM-DD), organisation, amount (whole shillings), the way it
// was paid and its status (both in words of the current language) and reference. Rows end in CR LF.
QByteArray donationsCsv(const QJsonArray& donations);

// One cell. Text that a spreadsheet would run as a formula (a leading =, +, -, @, tab or
// carriage return) gets an apostrophe in front; a cell with a comma, a quote or a line break
// is put in quotes, with its quotes doubled.
QString csvCell(const QString& text);

// The date of a donation as YYYY-MM-DD; a text that does not begin with a date stays as it is.
QString isoDay(const QString& text);

} // namespace zawadio
