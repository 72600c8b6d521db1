// Logos, covers and profile pictures of the demo data, painted on first request and kept as PNG.
#pragma once

#include "accounts.h"
#include "catalogue.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

class ImageStudio {
public:
    ImageStudio(const Catalogue& catalogue, Accounts& accounts);

    // `path` below the base URL, e.g. "img/logo/charity-101.png". None when there is no such
    // picture.
    std::optional<QByteArray> png(const QString& path);

private:
    std::optional<QByteArray> paint(const QString& kind, const QString& name);

    const Catalogue& m_catalogue;
    Accounts& m_accounts;
    QHash<QString, QByteArray> m_cache;
};
