#include "qr_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace zawadio::qr {

qrcodegen::QrCode encode(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return qrcodegen::QrCode::encodeSegments(qrcodegen::QrSegment::makeSegments(utf8.constData()),
                                             qrcodegen::QrCode::Ecc::LOW, 1, 40, -1, false);
}

qreal marginFor(qreal size) {
    return size * sheetMargin / sheetSize;
}

void paint(QPainter& painter, const qrcodegen::QrCode& code, const QRectF& area, qreal margin,
           const QColor& color) {
    const int count = code.getSize();
    const qreal module = (qMin(area.width(), area.height()) - 2 * margin) / count;
    const QPointF origin = area.topLeft() + QPointF(margin, margin);
    // One path for all modules: neighbours share their edges, so no seam shows between them.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int y = 0; y < count; ++y) {
        for (int x = 0; x < count; ++x) {
            if (code.getModule(x, y))
                path.addRect(
                    QRectF(origin.x() + x * module, origin.y() + y * module, module, module));
        }
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path.simplified());
    painter.restore();
}

QImage image(const QString& text, int size, const QColor& color) {
    // Clear, but white underneath: readers that drop the alpha channel see white, not black.
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(QColor(255, 255, 255, 0));
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        paint(painter, encode(text), QRectF(0, 0, size, size), marginFor(size), color);
    }
    picture.setText(QStringLiteral("Title"), text);
    picture.setText(QStringLiteral("Description"), text);
    return picture;
}

namespace {

// A length for the SVG file: up to four decimals, no trailing zeros.
QString number(qreal value) {
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

QByteArray svg(const QString& text, int size, const QColor& color) {
    const qrcodegen::QrCode code = encode(text);
    const int count = code.getSize();
    const qreal margin = marginFor(size);
    const qreal module = (size - 2 * margin) / count;
    // The modules in whole module units, each row as runs of dark modules, so the file stays
    // small and neighbouring modules meet exactly; one transform places and scales them.
    QString path;
    for (int y = 0; y < count; ++y) {
        for (int x = 0; x < count;) {
            if (!code.getModule(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < count && code.getModule(end, y))
                ++end;
            path += QStringLiteral("M%1 %2h%3v1h-%3z").arg(x).arg(y).arg(end - x);
            x = end;
        }
    }
    const QString document =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                       "width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                       "<title>%2</title>\n<desc>%2</desc>\n"
                       "<path transform=\"translate(%3 %3) scale(%4)\" fill=\"%5\" d=\"%6\"/>\n"
                       "</svg>\n")
            .arg(QString::number(size), text.toHtmlEscaped(), number(margin), number(module),
                 color.name(QColor::HexRgb), path);
    return document.toUtf8();
}

} // namespace zawadio::qr
