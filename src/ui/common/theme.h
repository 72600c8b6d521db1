#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

class QQmlEngine;
class QJSEngine;
class QVariantAnimation;

namespace zawadio {

// The colours of one theme. Both themes use the brand navy as seed, the accent orange as
// secondary colour and the Inter font; the rest is what tells light from dark.
struct ThemeColors {
    QColor primary;
    QColor onPrimary;
    QColor accent;
    QColor onAccent;   // text and icons on an accent orange fill
    QColor accentText; // orange text on the page, on cards and on orange tints
    QColor error;      // error texts and icons on the page, on cards and on red tints
    QColor successText; // green text on the page, on cards and on green tints
    QColor page;  // page and top-bar background
    QColor title; // top-bar titles
    QColor text;  // ordinary text on pages and cards
    QColor hint;  // labels, places, subtitles, headings: quieter than text, still 4.5:1
    QColor link;  // tappable text: link purple, lightened on dark surfaces
    QColor card;
    QColor cardBorder;
    QColor fieldFill;
    QColor fieldBorder;
    QColor navBar;       // background of the bottom navigation bar
    QColor navIndicator; // the pill behind the selected destination
    QColor focus;        // the ring around the control with the keyboard focus
    QColor focusOnDark;  // the ring where the focus colour would not show (dark fills)
    QColor focusOnLight; // the ring where the focus colour would not show (light fills)
};

// The contrast ratio of two opaque colours (WCAG 2): 1 for the same colour, 21 for black on
// white.
double contrastRatio(const QColor& a, const QColor& b);

// The colour of a focus ring drawn on `background`: the theme's focus colour when it stands out
// there by 3:1, else the light or the dark alternative, whichever stands out more.
QColor ringColor(const ThemeColors& colors, const QColor& background);

// Builds the light or the dark theme.
ThemeColors theme(bool dark);

// Whether the operating system asks for dark apps: on Windows the user's "apps use light theme"
// choice, elsewhere the lightness of the system palette's window colour.
bool systemPrefersDark();

// The theme in force, for QML (`Theme.page`, `Theme.card`...). It follows the application
// state's theme mode and, in the system mode, the operating system's light/dark setting. A
// change fades every colour from the old theme to the new one.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY colorsChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY colorsChanged)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY colorsChanged)
    Q_PROPERTY(QColor accentText READ accentText NOTIFY colorsChanged)
    Q_PROPERTY(QColor error READ error NOTIFY colorsChanged)
    Q_PROPERTY(QColor successText READ successText NOTIFY colorsChanged)
    Q_PROPERTY(QColor page READ page NOTIFY colorsChanged)
    Q_PROPERTY(QColor title READ title NOTIFY colorsChanged)
    Q_PROPERTY(QColor text READ text NOTIFY colorsChanged)
    Q_PROPERTY(QColor hint READ hint NOTIFY colorsChanged)
    Q_PROPERTY(QColor link READ link NOTIFY colorsChanged)
    Q_PROPERTY(QColor card READ card NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardBorder READ cardBorder NOTIFY colorsChanged)
    Q_PROPERTY(QColor fieldFill READ fieldFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor fieldBorder READ fieldBorder NOTIFY colorsChanged)
    Q_PROPERTY(QColor navBar READ navBar NOTIFY colorsChanged)
    Q_PROPERTY(QColor navIndicator READ navIndicator NOTIFY colorsChanged)
    Q_PROPERTY(QColor focus READ focus NOTIFY colorsChanged)
    Q_PROPERTY(bool targetDark READ targetDark NOTIFY targetChanged)

public:
    static constexpr std::chrono::milliseconds changeDuration{200};

    // The one theme of the process, following `app()`.
    static Theme& instance();
    static Theme* create(QQmlEngine*, QJSEngine*);

    // No default: the QML engine takes the process-wide theme through `create`.
    explicit Theme(QObject* parent);
    ~Theme() override;

    // The theme being shown; past the middle of a fade it already counts as the new one.
    bool dark() const { return m_blend >= 0.5; }
    // The theme the current settings ask for, whatever the fade shows.
    bool targetDark() const { return m_targetDark; }

    QColor primary() const { return mix(&ThemeColors::primary); }
    QColor onPrimary() const { return mix(&ThemeColors::onPrimary); }
    QColor accent() const { return mix(&ThemeColors::accent); }
    QColor onAccent() const { return mix(&ThemeColors::onAccent); }
    QColor accentText() const { return mix(&ThemeColors::accentText); }
    QColor error() const { return mix(&ThemeColors::error); }
    QColor successText() const { return mix(&ThemeColors::successText); }
    QColor page() const { return mix(&ThemeColors::page); }
    QColor title() const { return mix(&ThemeColors::title); }
    QColor text() const { return mix(&ThemeColors::text); }
    QColor hint() const { return mix(&ThemeColors::hint); }
    QColor link() const { return mix(&ThemeColors::link); }
    QColor card() const { return mix(&ThemeColors::card); }
    QColor cardBorder() const { return mix(&ThemeColors::cardBorder); }
    QColor fieldFill() const { return mix(&ThemeColors::fieldFill); }
    QColor fieldBorder() const { return mix(&ThemeColors::fieldBorder); }
    QColor navBar() const { return mix(&ThemeColors::navBar); }
    QColor navIndicator() const { return mix(&ThemeColors::navIndicator); }
    QColor focus() const { return mix(&ThemeColors::focus); }

    // The focus ring's colour on `background` in the theme being shown; a transparent
    // background counts as the page.
    Q_INVOKABLE QColor ringOn(const QColor& background) const;

    // Tests switch the fade off.
    void setChangeDuration(std::chrono::milliseconds duration) { m_duration = duration; }
    // Tests stand in for the operating system's light/dark setting.
    void setSystemReader(std::function<bool()> reader) { m_readSystemDark = std::move(reader); }

signals:
    void colorsChanged();
    void targetChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    void setBlend(double blend);
    QColor mix(QColor ThemeColors::*member) const;

    ThemeColors m_light;
    ThemeColors m_dark;
    std::function<bool()> m_readSystemDark = systemPrefersDark;
    bool m_systemDark = false;
    bool m_targetDark = false;
    double m_blend = 0;
    std::chrono::milliseconds m_duration = changeDuration;
    QPointer<QVariantAnimation> m_fade;
};

} // namespace zawadio
