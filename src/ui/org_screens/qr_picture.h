#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <qrcodegen.hpp>

class QPainter;

namespace zawadio::qr {

// The code drawn on the share sheet: 220 logical pixels square, of which a quiet margin of 10 on
// every side. Saved pictures keep the same proportions.
inline constexpr int sheetSize = 220;
inline constexpr int sheetMargin = 10;
// Width and height of a saved PNG, big enough for a poster.
inline constexpr int pngSize = 1024;

// A standard QR code of the text at error correction level L, in the smallest version that holds
// it (the level is never raised on the way).
qrcodegen::QrCode encode(const QString& text);

// Paints the dark modules, square and without gaps between them, into `area`, leaving a quiet
// margin of `margin` on every side. Nothing else is painted: the background stays as it is.
void paint(QPainter& painter, const qrcodegen::QrCode& code, const QRectF& area, qreal margin,
           const QColor& color);

// The quiet margin for a picture of `size` pixels, in the sheet's proportion.
qreal marginFor(qreal size);

// The code as a square picture on a clear background, with the link as its title and description.
QImage image(const QString& text, int size, const QColor& color);
// The same as an SVG document (for print), with the link as <title> and <desc>.
QByteArray svg(const QString& text, int size, const QColor& color);

} // namespace zawadio::qr
