#pragma once

#include "store/secret_store.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QSettings;

namespace zawadio {

// The values that survive a restart: "lang", "theme" and the window's "window" placement in the
// preferences file, "token" in the protected credential store. Failures of either store reach the
// caller as StoreError.
class Store {
public:
    static inline const QString langKey = QStringLiteral("lang");
    static inline const QString themeKey = QStringLiteral("theme");
    static inline const QString windowKey = QStringLiteral("window");
    static inline const QString tokenKey = QStringLiteral("token");
    // The name of the token's entry in the credential store. Windows' credential store files an
    // entry under this name alone, whatever the service, so it carries the app's name; an entry
    // named just "token" may be another program's and is never read, replaced or removed.
    static inline const QString tokenEntry = QStringLiteral("zawadio/session-token");
    // A preference set when the credential store could not remove the token: the token still
    // filed there is void. It is never read again, and it goes once the store removes it or a new
    // token replaces it. (The preference holds a flag, never the token.)
    static inline const QString voidTokenKey = QStringLiteral("token_void");

    // The preferences file the app uses: an INI file in the user's configuration folder.
    static QString defaultPreferencesFile();

    Store(std::unique_ptr<SecretStore> secrets, QString preferencesFile);
    ~Store();

    // The token reads as none while it is marked void.
    QCoro::Task<std::optional<QString>> read(QString key);
    QCoro::Task<> write(QString key, QString value);
    // Writes a preference (never the token) before returning: for the last moments of the
    // program, when nothing waits for a coroutine any more. False when it could not be written.
    bool writePreferenceNow(const QString& key, const QString& value);
    // Removes the session token and nothing else. When the credential store cannot remove it,
    // the token is marked void before the StoreError reaches the caller.
    QCoro::Task<> deleteToken();
    // Whether the stored token is marked void; an unreadable preferences file marks nothing.
    bool tokenVoid();

private:
    // Opens the preferences file on first use; a failed open is tried again next time.
    QSettings& preferences();
    void markTokenVoid();
    // Takes the mark away; a preferences file that cannot be written keeps it.
    void clearVoidMark();

    std::unique_ptr<SecretStore> m_secrets;
    QString m_preferencesFile;
    std::unique_ptr<QSettings> m_preferences;
};

} // namespace zawadio
