#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace zawadio::i18n {

// The text of a key: English when the language is exactly "en", Swahili otherwise; a key missing
// there falls back to English, and then to the key itself.
QString tr(const QString& lang, const QString& key);

} // namespace zawadio::i18n
