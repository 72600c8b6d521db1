#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The rows of the language and appearance pickers, with the current one marked, and the choice
// itself. Choosing the value already in force still sets it.
class SettingsChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {value: "sw", label: "Kiswahili", current: true}, then English.
    Q_PROPERTY(QVariantList languages READ languages NOTIFY changed)
    // {value: <theme mode>, label, icon, current}: as the device, light, dark.
    Q_PROPERTY(QVariantList themes READ themes NOTIFY changed)

public:
    explicit SettingsChoices(QObject* parent = nullptr);

    QVariantList languages() const;
    QVariantList themes() const;

    Q_INVOKABLE void chooseLanguage(const QString& code);
    Q_INVOKABLE void chooseTheme(int mode);

signals:
    void changed();
};

} // namespace zawadio
