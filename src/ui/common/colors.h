/*
 * Defines the shared colours once as QRgb constants for C++ and exposes each as a constant QML
 * property of the Colors singleton, converted with QColor::fromRgba. The top byte of each QRgb is
 * the alpha, and it is 0xFF in all five, so all five colours are fully opaque.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The colours every screen shares, by the names the screens use.
namespace colors {
inline constexpr QRgb brandNavy = 0xFF1E2050;
inline constexpr QRgb accentOrange = 0xFFEF9020;
inline constexpr QRgb errorRed = 0xFFDC2626;
inline constexpr QRgb successGreen = 0xFF16A34A;
inline constexpr QRgb linkPurple = 0xFF4C1D95;
} // namespace colors

// The shared colours for QML: `Colors.brandNavy`, `Colors.accentOrange`...
class Colors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor brandNavy READ brandNavy CONSTANT)
    Q_PROPERTY(QColor accentOrange READ accentOrange CONSTANT)
    Q_PROPERTY(QColor errorRed READ errorRed CONSTANT)
    Q_PROPERTY(QColor successGreen READ successGreen CONSTANT)
    Q_PROPERTY(QColor linkPurple READ linkPurple CONSTANT)

public:
    using QObject::QObject;

    // The getters are static, so C++ can call Colors::brandNavy() without an instance, and the
    // CONSTANT properties never notify.
    static QColor brandNavy() { return QColor::fromRgba(colors::brandNavy); }
    static QColor accentOrange() { return QColor::fromRgba(colors::accentOrange); }
    static QColor errorRed() { return QColor::fromRgba(colors::errorRed); }
    static QColor successGreen() { return QColor::fromRgba(colors::successGreen); }
    static QColor linkPurple() { return QColor::fromRgba(colors::linkPurple); }
};

} // namespace zawadio
