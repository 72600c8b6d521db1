/*
 * Shows a text as a QR code in a Qt Quick scene. Setting the text encodes it once and keeps the
 * code, and paint draws only from that kept code. Both setters ignore equal values, then signal
 * and ask for a repaint.
 */
#include "org_screens/qr_code_item.h"

#include "common/colors.h"
#include "org_screens/qr_picture.h"

#include <QPainter>

namespace zawadio {

QrCodeItem::QrCodeItem(QQuickItem* parent)
    : QQuickPaintedItem(parent), m_color(QColor::fromRgba(colors::brandNavy)) {
    setAntialiasing(true);
    setImplicitSize(qr::sheetSize, qr::sheetSize);
}

void QrCodeItem::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    // Cleared first, so empty text, or text too long to encode, leaves no code and version reads
    // 0.
    m_code.reset();
    if (!text.isEmpty()) {
        try {
            m_code = qr::encode(text);
        } catch (const qrcodegen::data_too_long&) {
            // Longer than any QR code holds: nothing is drawn.
        }
    }
    emit textChanged();
    update();
}

void QrCodeItem::setColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void QrCodeItem::paint(QPainter* painter) {
    if (!m_code)
        return;
    // Drawn in the top-left square of the smaller side. The margin scales as 10/220 of that side,
    // e.g. 11 on a 242-wide item.
    const qreal side = qMin(width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    qr::paint(*painter, *m_code, QRectF(0, 0, side, side), qr::marginFor(side), m_color);
}

} // namespace zawadio
