/*
 * Paints pictures on demand: logos and user photos as round initials badges, and organisation and
 * event covers as landscape scenes. ImageStudio::png checks the path shape and serves a cached PNG
 * when one exists. Otherwise it asks paint, which looks the organisation, event or user up in the
 * catalogue or accounts and derives colours and shapes from a stable hash of its key. Only
 * successful paints are cached, so a refused picture is looked up again on the next request.
 * Cached pictures stay for the studio's lifetime.
 */
#include "images.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>

namespace {

// A stable hash (qHash is seeded per process), so pictures look the same on every run.
quint32 stableHash(const QString& text) {
    // Each UTF-16 unit is mixed in by xor and then multiply, wrapping modulo 2^32.
    quint32 h = 2166136261u;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

QColor categoryColour(const QString& key, quint32 hash) {
    static const QHash<QString, int> hues = {
        {QStringLiteral("health"), 350},      {QStringLiteral("education"), 215},
        {QStringLiteral("water"), 195},       {QStringLiteral("children"), 28},
        {QStringLiteral("environment"), 130}, {QStringLiteral("women_youth"), 300},
        {QStringLiteral("elderly"), 40},      {QStringLiteral("disability"), 260},
        {QStringLiteral("community"), 170},   {QStringLiteral("savings"), 48}};
    // Known category keys fix a base hue and others take one from the hash. The hash then shifts
    // it by -10 to +10, and the +360 keeps the sum positive before the final modulo. Example:
    // education's 215 with hash % 21 = 3 gives hue 208.
    const int hue = (hues.value(key, int(hash % 360)) + int(hash % 21) - 10 + 360) % 360;
    // Saturation falls in 150 to 209 and lightness in 95 to 124, both from the hash.
    return QColor::fromHsl(hue, 150 + int(hash % 60), 95 + int((hash >> 8) % 30));
}

QString initials(const QString& name) {
    static const QSet<QString> small = {"ya",  "wa", "na",  "cha", "vya", "kwa",
                                        "the", "of", "for", "and", "&"};
    QString out;
    for (const QString& word :
         name.split(QRegularExpression(QStringLiteral("[\\s'-]+")), Qt::SkipEmptyParts)) {
        // Short joining words and words starting with a non-letter are skipped: "Chama cha Akiba"
        // gives "CA", and at most two letters are taken.
        if (small.contains(word.toLower()) || !word.front().isLetter())
            continue;
        out += word.front().toUpper();
        if (out.size() == 2)
            break;
    }
    // A name with no usable words gets "Z".
    return out.isEmpty() ? QStringLiteral("Z") : out;
}

QByteArray encode(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage badge(const QString& name, const QColor& colour, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(0, 0, size, size));
    p.setBrush(colour.lighter(118));
    // An inner disc 6% in from each edge, a little lighter, leaves a darker ring around it.
    p.drawEllipse(QRectF(size * 0.06, size * 0.06, size * 0.88, size * 0.88));
    QFont font(QStringLiteral("Inter"));
    // Letters are 38% of the badge size, which is 97 pixels on the 256-pixel badges.
    font.setPixelSize(size * 38 / 100);
    font.setWeight(QFont::ExtraBold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, initials(name));
    return image;
}

// A landscape: sky, sun and rolling hills, or waves for water causes; `confetti` adds the
// bunting-like dots of an event.
QImage scene(const QColor& colour, quint32 hash, bool water, bool confetti) {
    const int w = 960, h = 400;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, colour.lighter(175));
    sky.setColorAt(1, colour.lighter(120));
    p.fillRect(image.rect(), sky);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 170, 230));
    // The sun's centre falls between 120 and 819 across and between 110 and 169 down, chosen by
    // the hash.
    const qreal sunX = 120 + qreal(hash % 700);
    p.drawEllipse(QPointF(sunX, 110 + qreal((hash >> 4) % 60)), 52, 52);

    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath path;
        // Three hill layers start at 55%, 69% and 83% of the height, each darker than the last and
        // drawn over the one behind it.
        const qreal base = h * (0.55 + 0.14 * layer);
        path.moveTo(0, base);
        // Shifting the hash by 5 bits per layer gives each layer its own bump pattern.
        const quint32 seed = hash >> (layer * 5);
        for (int x = 0; x <= w; x += 160) {
            // Water draws low, even waves 14 high; hills rise 30 to 89, varying per segment.
            const qreal lift = water ? 14 : 30 + qreal((seed + x) % 60);
            path.cubicTo(x + 50, base - lift, x + 110, base + lift * 0.4, x + 160, base);
        }
        // Closing along the bottom edge makes each layer a filled shape that reaches the bottom of
        // the picture.
        path.lineTo(w, h);
        path.lineTo(0, h);
        path.closeSubpath();
        p.setBrush(colour.darker(100 + layer * 35));
        p.drawPath(path);
    }

    if (confetti) {
        for (int i = 0; i < 24; ++i) {
            // Each of the 24 dots takes its own hash from the picture hash plus a step per index,
            // and stays in the upper half.
            const quint32 s = stableHash(QString::number(hash + quint32(i) * 7919u));
            p.setBrush(QColor::fromHsl(int(s % 360), 200, 150, 210));
            p.drawEllipse(QPointF(qreal(s % w), qreal((s >> 10) % (h / 2))), 6 + qreal(s % 6),
                          6 + qreal(s % 6));
        }
    }
    return image;
}

} // namespace

ImageStudio::ImageStudio(const Catalogue& catalogue, Accounts& accounts)
    : m_catalogue(catalogue), m_accounts(accounts) {}

// Names may use only lowercase letters, digits and dashes, so a dotted path such as
// img/logo/../x.png does not match.
std::optional<QByteArray> ImageStudio::png(const QString& path) {
    static const QRegularExpression shape(
        QStringLiteral("^img/(logo|cover|event|user)/([a-z0-9-]+)\\.png$"));
    const QRegularExpressionMatch m = shape.match(path);
    if (!m.hasMatch())
        return std::nullopt;
    const auto cached = m_cache.constFind(path);
    if (cached != m_cache.constEnd())
        return *cached;
    // captured(1) is the kind and captured(2) the name without .png.
    std::optional<QByteArray> painted = paint(m.captured(1), m.captured(2));
    if (painted)
        m_cache.insert(path, *painted);
    return painted;
}

std::optional<QByteArray> ImageStudio::paint(const QString& kind, const QString& name) {
    if (kind == QLatin1String("logo") || kind == QLatin1String("cover")) {
        // Logo and cover names are type-id, split at the first dash only: "charity-abc-1" is type
        // "charity", id "abc-1".
        const QString type = name.section(QLatin1Char('-'), 0, 0);
        const Org* org = m_catalogue.org(type, name.section(QLatin1Char('-'), 1));
        // A picture the organisation does not have gives nothing, and the server answers 404.
        if (!org || (kind == QLatin1String("logo") ? !org->hasLogo : !org->hasCover))
            return std::nullopt;
        const quint32 hash = stableHash(org->key());
        const QColor colour = categoryColour(org->categoryKey, hash);
        if (kind == QLatin1String("logo"))
            return encode(badge(org->name, colour, 256));
        return encode(scene(colour, hash, org->categoryKey == QLatin1String("water"), false));
    }
    if (kind == QLatin1String("event")) {
        const Event* event = m_catalogue.event(name);
        if (!event || !event->hasCover)
            return std::nullopt;
        const Org* org = m_catalogue.org(event->orgType, event->orgId);
        // Event covers hash their own id, so two events of one organisation differ; when the
        // organisation is missing, the colour comes from the hash alone.
        const quint32 hash = stableHash(QStringLiteral("event/") + event->id);
        const QString category = org ? org->categoryKey : QString();
        return encode(
            scene(categoryColour(category, hash), hash, category == QLatin1String("water"), true));
    }
    // Only the user kind is left here, since the path pattern allows no other.
    const User* user = m_accounts.user(name);
    if (!user || !user->hasPhoto)
        return std::nullopt;
    // User badges take a softer hue from the user id, with saturation and lightness fixed at 90.
    return encode(badge(user->name, QColor::fromHsl(int(stableHash(user->id) % 360), 90, 90), 256));
}
