#include "store/store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zawadio {

QString Store::defaultPreferencesFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zawadio/zawadio.ini");
}

Store::Store(std::unique_ptr<SecretStore> secrets, QString preferencesFile)
    : m_secrets(std::move(secrets)), m_preferencesFile(std::move(preferencesFile)) {}

Store::~Store() = default;

QSettings& Store::preferences() {
    if (!m_preferences) {
        auto settings = std::make_unique<QSettings>(m_preferencesFile, QSettings::IniFormat);
        if (settings->status() != QSettings::NoError)
            throw StoreError("preferences file cannot be read: " +
                             m_preferencesFile.toStdString());
        m_preferences = std::move(settings);
    }
    return *m_preferences;
}

QCoro::Task<std::optional<QString>> Store::read(QString key) {
    if (key == tokenKey)
        co_return co_await m_secrets->read(tokenEntry);
    const QVariant value = preferences().value(key);
    if (!value.isValid())
        co_return std::nullopt;
    co_return value.toString();
}

QCoro::Task<> Store::write(QString key, QString value) {
    if (key == tokenKey) {
        co_await m_secrets->write(tokenEntry, value);
        co_return;
    }
    QSettings& settings = preferences();
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw StoreError("preferences file cannot be written: " +
                         m_preferencesFile.toStdString());
}

bool Store::writePreferenceNow(const QString& key, const QString& value) {
    if (key == tokenKey)
        return false;
    try {
        QSettings& settings = preferences();
        settings.setValue(key, value);
        settings.sync();
        return settings.status() == QSettings::NoError;
    } catch (const StoreError&) {
        return false;
    }
}

QCoro::Task<> Store::deleteToken() {
    co_await m_secrets->remove(tokenEntry);
}

} // namespace zawadio
