#include "i18n/translations.h"

namespace zawadio::i18n {

// Placeholder until the translation tables land.
QString tr(const QString&, const QString& key) {
    return key;
}

} // namespace zawadio::i18n
