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
// every side, on the sheet's white box.
inline constexpr int sheetSize = 220;
inline constexpr int sheetMargin = 10;
// Width and height of a saved PNG, big enough for a poster.
inline constexpr int pngSize = 1024;
// The quiet zone of a saved picture, in modules: what the QR standard asks for, so a poster
// scans wherever it hangs.
inline constexpr int quietModules = 4;

// A standard QR code of the text at error correction level L, in the smallest version that holds
// it (the level is never raised on the way).
qrcodegen::QrCode encode(const QString& text);

// Paints the dark modules, square and without gaps between them, into `area`, leaving a quiet
// margin of `margin` on every side. Nothing else is painted: the background stays as it is.
void paint(QPainter& painter, const qrcodegen::QrCode& code, const QRectF& area, qreal margin,
           const QColor& color);

// The quiet margin for a picture of `size` pixels, in the sheet's proportion.
qreal marginFor(qreal size);

// The code as a square picture for print: opaque white, a quiet zone of at least `quietModules`
// modules, whole-pixel modules centred in it, the link as its title and description.
QImage image(const QString& text, int size, const QColor& color);
// The same as an SVG document, `size` wide and high, with exactly `quietModules` modules of white
// around the code and the link as <title> and <desc>.
QByteArray svg(const QString& text, int size, const QColor& color);

} // namespace zawadio::qr
