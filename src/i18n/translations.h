#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The interface texts of Zawadio in English and Swahili, looked up by key.
//
// Texts may hold placeholders such as {name} or {amount}; the lookup returns them untouched and
// the screen showing the text fills them in.
namespace zawadio::i18n {

// An ordered list of (key, text) pairs, as the table holds them.
using Table = QList<QPair<QString, QString>>;

// The text for `key` in the language `lang`. The English table is used only when `lang` is
// exactly "en"; every other code gets Swahili. A key the chosen table lacks falls back to English,
// and a key neither table holds comes back unchanged, so a run-time key without a text (such as a
// donation status the app does not know) still shows something.
//
// Call it qualified, i18n::tr(...), so it is never confused with QObject::tr.
QString tr(const QString& lang, const QString& key);

// The tables in their stored order.
Table englishTable();
Table swahiliTable();

} // namespace zawadio::i18n
