#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qrcodegen.hpp>

namespace zawadio {

// A QR code on screen: `QrCode { text: link; width: 220; height: 220 }`. The quiet margin (10
// of 220) is inside the item; only the modules are painted, so what lies under shows through.
class QrCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(QrCode)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The version of the code drawn, 0 while there is none.
    Q_PROPERTY(int version READ version NOTIFY textChanged)

public:
    explicit QrCodeItem(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int version() const { return m_code ? m_code->getVersion() : 0; }

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void colorChanged();

private:
    QString m_text;
    QColor m_color;
    std::optional<qrcodegen::QrCode> m_code;
};

} // namespace zawadio
