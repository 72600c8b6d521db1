#include "org_screens/qr_picture.h"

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
    const qrcodegen::QrCode code = encode(text);
    const int count = code.getSize();
    // Whole pixels per module keep every edge sharp; what is left over widens the quiet zone.
    const int module = qMax(1, size / (count + 2 * quietModules));
    const int margin = (size - module * count) / 2;
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        paint(painter, code, QRectF(margin, margin, module * count, module * count), 0, color);
    }
    picture.setText(QStringLiteral("Title"), text);
    picture.setText(QStringLiteral("Description"), text);
    return picture;
}

QByteArray svg(const QString& text, int size, const QColor& color) {
    const qrcodegen::QrCode code = encode(text);
    const int count = code.getSize();
    // The drawing counts in modules: the code and its quiet zone on a white square.
    const int side = count + 2 * quietModules;
    // The modules in whole module units, each row as runs of dark modules, so the file stays
    // small and neighbouring modules meet exactly; one transform places them inside the quiet zone.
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
                       "width=\"%1\" height=\"%1\" viewBox=\"0 0 %2 %2\" "
                       "shape-rendering=\"crispEdges\">\n"
                       "<title>%3</title>\n<desc>%3</desc>\n"
                       "<rect width=\"%2\" height=\"%2\" fill=\"#ffffff\"/>\n"
                       "<path transform=\"translate(%4 %4)\" fill=\"%5\" d=\"%6\"/>\n"
                       "</svg>\n")
            .arg(QString::number(size), QString::number(side), text.toHtmlEscaped(),
                 QString::number(quietModules), color.name(QColor::HexRgb), path);
    return document.toUtf8();
}

} // namespace zawadio::qr
