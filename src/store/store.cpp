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
            throw StoreError("preferences file cannot be read: " + m_preferencesFile.toStdString());
        m_preferences = std::move(settings);
    }
    return *m_preferences;
}

bool Store::tokenVoid() {
    try {
        return preferences().value(voidTokenKey).toString() == QLatin1String("1");
    } catch (const StoreError&) {
        return false;
    }
}

void Store::markTokenVoid() {
    QSettings& settings = preferences();
    settings.setValue(voidTokenKey, QStringLiteral("1"));
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        // A mark the file did not take is no mark: tokenVoid() must not claim it.
        settings.remove(voidTokenKey);
        throw StoreError("preferences file cannot be written: " + m_preferencesFile.toStdString());
    }
}

void Store::clearVoidMark() {
    try {
        QSettings& settings = preferences();
        if (!settings.contains(voidTokenKey))
            return;
        settings.remove(voidTokenKey);
        settings.sync();
    } catch (const StoreError&) {
        // The mark stays: the token it covers reads as none, the safe side.
    }
}

QCoro::Task<std::optional<QString>> Store::read(QString key) {
    if (key == tokenKey) {
        if (tokenVoid()) {
            // Another try at removing the void token; it reads as none either way.
            try {
                co_await m_secrets->remove(tokenEntry);
                clearVoidMark();
            } catch (const StoreError&) {
            }
            co_return std::nullopt;
        }
        co_return co_await m_secrets->read(tokenEntry);
    }
    const QVariant value = preferences().value(key);
    if (!value.isValid())
        co_return std::nullopt;
    co_return value.toString();
}

QCoro::Task<> Store::write(QString key, QString value) {
    if (key == tokenKey) {
        co_await m_secrets->write(tokenEntry, value);
        // The void token, if any, has just been replaced.
        clearVoidMark();
        co_return;
    }
    QSettings& settings = preferences();
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw StoreError("preferences file cannot be written: " + m_preferencesFile.toStdString());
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
    try {
        co_await m_secrets->remove(tokenEntry);
    } catch (const StoreError&) {
        // Signing out must hold at the next start even though the token is still filed.
        try {
            markTokenVoid();
        } catch (const StoreError&) {
            // tokenVoid() tells the caller that the token stays valid.
        }
        throw;
    }
    clearVoidMark();
}

} // namespace zawadio
