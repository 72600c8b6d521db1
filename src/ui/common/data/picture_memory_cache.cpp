#include "common/data/picture_memory_cache.h"

#include <QBuffer>
#include <QNetworkRequest>

namespace zawadio {

namespace {

// Qt can hand over a picture cut short by a closed connection as a complete answer: one whose
// length was announced must have it to be kept, else it would stay broken for the session.
bool whole(const QNetworkCacheMetaData& metaData, qsizetype received) {
    for (const auto& [name, value] : metaData.rawHeaders()) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const qlonglong announced = value.trimmed().toLongLong(&ok);
            return ok && announced == received;
        }
    }
    return true;
}

} // namespace

PictureMemoryCache::PictureMemoryCache(qint64 limit, QObject* parent)
    : QAbstractNetworkCache(parent), m_limit(limit) {}

PictureMemoryCache::~PictureMemoryCache() {
    qDeleteAll(m_pending.keyBegin(), m_pending.keyEnd());
}

QNetworkCacheMetaData PictureMemoryCache::metaData(const QUrl& url) {
    const auto found = m_entries.constFind(url);
    return found == m_entries.constEnd() ? QNetworkCacheMetaData() : found->metaData;
}

void PictureMemoryCache::updateMetaData(const QNetworkCacheMetaData& metaData) {
    const auto found = m_entries.find(metaData.url());
    if (found != m_entries.end())
        found->metaData = metaData;
}

QIODevice* PictureMemoryCache::data(const QUrl& url) {
    const auto found = m_entries.constFind(url);
    if (found == m_entries.constEnd())
        return nullptr;
    // The caller owns the device; the bytes are shared, not copied.
    auto* buffer = new QBuffer;
    buffer->setData(found->bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

bool PictureMemoryCache::remove(const QUrl& url) {
    // An answer still arriving for the address is not kept either.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it.value().url() == url) {
            delete it.key();
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    return forget(url);
}

bool PictureMemoryCache::forget(const QUrl& url) {
    const auto found = m_entries.find(url);
    if (found == m_entries.end())
        return false;
    m_size -= found->bytes.size();
    m_entries.erase(found);
    m_order.removeOne(url);
    return true;
}

QIODevice* PictureMemoryCache::prepare(const QNetworkCacheMetaData& metaData) {
    // Kept whatever the answer says about caching: nothing here outlives the session or reaches
    // the disk, and the engine keeps the decoded picture in memory all the same.
    const QVariant status = metaData.attributes().value(QNetworkRequest::HttpStatusCodeAttribute);
    if (!metaData.url().isValid() || status.toInt() != 200)
        return nullptr;
    auto* buffer = new QBuffer;
    buffer->open(QIODevice::ReadWrite);
    m_pending.insert(buffer, metaData);
    return buffer;
}

void PictureMemoryCache::insert(QIODevice* device) {
    auto* buffer = static_cast<QBuffer*>(device);
    const auto found = m_pending.find(buffer);
    if (found == m_pending.end())
        return;
    const QNetworkCacheMetaData metaData = found.value();
    m_pending.erase(found);
    const QByteArray bytes = buffer->data();
    delete buffer;
    if (bytes.size() > m_limit || !whole(metaData, bytes.size()))
        return;

    // Only kept bytes are replaced or let go here: another answer for the same address may still
    // be arriving into a device the network layer is writing to, and that device stays alive.
    const QUrl url = metaData.url();
    forget(url);
    m_entries.insert(url, Entry{metaData, bytes});
    m_order.append(url);
    m_size += bytes.size();
    while (m_size > m_limit && !m_order.isEmpty())
        forget(m_order.constFirst());
}

void PictureMemoryCache::clear() {
    qDeleteAll(m_pending.keyBegin(), m_pending.keyEnd());
    m_pending.clear();
    m_entries.clear();
    m_order.clear();
    m_size = 0;
}

} // namespace zawadio
