#pragma once

#include <QAbstractNetworkCache>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QUrl>

class QBuffer;

namespace zawadio {

// The network pictures of one session, kept in memory only and never written to disk: a picture
// shown in two places (an organisation's logo on its home card and on its directory tile, drawn
// at different sizes) or shown again later is fetched once. Only whole answers of status 200 are
// kept; when the pictures together pass `limit` bytes, the oldest go first.
class PictureMemoryCache : public QAbstractNetworkCache {
    Q_OBJECT
public:
    static constexpr qint64 defaultLimit = 8 * 1024 * 1024;

    explicit PictureMemoryCache(qint64 limit = defaultLimit, QObject* parent = nullptr);
    ~PictureMemoryCache() override;

    QNetworkCacheMetaData metaData(const QUrl& url) override;
    void updateMetaData(const QNetworkCacheMetaData& metaData) override;
    QIODevice* data(const QUrl& url) override;
    bool remove(const QUrl& url) override;
    qint64 cacheSize() const override { return m_size; }
    QIODevice* prepare(const QNetworkCacheMetaData& metaData) override;
    void insert(QIODevice* device) override;

public slots:
    void clear() override;

private:
    struct Entry {
        QNetworkCacheMetaData metaData;
        QByteArray bytes;
    };

    // Lets the kept bytes of `url` go; answers still arriving for it are left alone.
    bool forget(const QUrl& url);

    qint64 m_limit;
    qint64 m_size = 0;
    QHash<QUrl, Entry> m_entries;
    // The addresses from the oldest picture kept to the newest.
    QList<QUrl> m_order;
    // Answers still arriving, with the metadata they will be kept under.
    QHash<QBuffer*, QNetworkCacheMetaData> m_pending;
};

} // namespace zawadio
