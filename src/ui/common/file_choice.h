#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// What choosing a file to save to needs beyond the dialog (`FileChoice` in QML): whether the
// platform's own dialog is used, the folder a dialog opens in, and the file a typed name means.
class FileChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool native READ native CONSTANT)

public:
    using QObject::QObject;

    static bool native();

    // The folder holding a local file, for a dialog to open in; empty for anything else.
    Q_INVOKABLE static QUrl folderOf(const QUrl& file);

    // The file a name typed into the app's own save dialog stands for, or an empty URL when it
    // names none. A relative name lies in the folder of `suggested` (never the program's working
    // folder); "~/" is the home folder. A name that ends in none of `suffixes` ("png", "svg")
    // gets the first of them. A name that is only a folder (ending in "/") names no file.
    Q_INVOKABLE static QUrl resolve(const QString& typed, const QUrl& suggested,
                                    const QStringList& suffixes);

    // The file chosen in a save dialog with a list of formats: `typed` as `resolve` reads it,
    // where a name with none of the offered endings takes the ending of the format picked in
    // the list (`picked`, an index into `suffixes`; the first when out of range).
    Q_INVOKABLE static QUrl chosen(const QString& typed, const QUrl& suggested,
                                   const QStringList& suffixes, int picked);

    // The suggested file as a platform dialog is given it: without an offered ending, so the
    // format picked in the dialog's list decides it (the portal's dialog keeps the name as
    // given when another format is picked).
    Q_INVOKABLE static QUrl withoutEnding(const QUrl& suggested, const QStringList& suffixes);

    // The name shown in that dialog for a file: its local path.
    Q_INVOKABLE static QString shownName(const QUrl& file);
    // The name of a local file without its folder; empty for anything else.
    Q_INVOKABLE static QString fileName(const QUrl& file);
};

} // namespace zawadio
