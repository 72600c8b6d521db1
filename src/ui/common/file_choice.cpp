/*
 * Static helpers for save dialogs that work on local file URLs. `resolve` turns typed text into an
 * absolute local file with an offered ending. `chosen` moves the picked format's ending to the
 * front of the list and then defers to `resolve`. `withoutEnding` strips an offered ending for
 * platform dialogs. For URLs that are not local files, these helpers give empty results, except
 * `withoutEnding`, which returns the URL unchanged.
 */
#include "common/file_choice.h"

#include "platform/platform_services.h"

#include <QDir>
#include <QFileInfo>

namespace zawadio {

bool FileChoice::native() {
    return PlatformServices::nativeFileDialogs();
}

QUrl FileChoice::folderOf(const QUrl& file) {
    return file.isLocalFile() ? QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath())
                              : QUrl();
}

QUrl FileChoice::resolve(const QString& typed, const QUrl& suggested, const QStringList& suffixes) {
    QString name = typed.trimmed();
    // A trailing "/" names a folder, and a NUL character cannot be part of a local path.
    if (name.isEmpty() || name.endsWith(u'/') || name.contains(QChar(0)))
        return {};
    // Only "~" alone or "~/…" expands, so "~/a.png" becomes the home folder plus "/a.png". "~name"
    // stays a relative name.
    if (name == u'~' || name.startsWith(QStringLiteral("~/")))
        name = QDir::homePath() + name.mid(1);
    if (QDir::isRelativePath(name)) {
        const QUrl folder = folderOf(suggested);
        const QString base = folder.isEmpty() ? QDir::homePath() : folder.toLocalFile();
        name = QDir(base).filePath(name);
    }
    // After cleaning, a path that reduces to a root has no file name, and the next check refuses
    // it.
    name = QDir::cleanPath(name);
    const QFileInfo file(name);
    if (file.fileName().isEmpty() || file.fileName() == QLatin1String(".."))
        return {};
    const QString suffix = file.suffix().toLower();
    // For example, typed "report" with {"png","svg"} becomes "report.png". "report.SVG" keeps its
    // ending because the comparison ignores case.
    if (!suffixes.isEmpty() && !suffixes.contains(suffix, Qt::CaseInsensitive))
        name += u'.' + suffixes.first();
    return QUrl::fromLocalFile(name);
}

QUrl FileChoice::chosen(const QString& typed, const QUrl& suggested, const QStringList& suffixes,
                        int picked) {
    QStringList order = suffixes;
    // Picked 0, or an index out of range, keeps the order. Picked 1 of {"png","svg"} gives
    // {"svg","png"}, so "chart" becomes "chart.svg" while "chart.png" stays as typed.
    if (picked > 0 && picked < suffixes.size())
        order.move(picked, 0);
    return resolve(typed, suggested, order);
}

QUrl FileChoice::withoutEnding(const QUrl& suggested, const QStringList& suffixes) {
    if (!suggested.isLocalFile())
        return suggested;
    const QString path = suggested.toLocalFile();
    const QFileInfo file(path);
    if (!suffixes.contains(file.suffix(), Qt::CaseInsensitive))
        return suggested;
    // Removes the ending and its dot: "/tmp/a.png" becomes "/tmp/a".
    return QUrl::fromLocalFile(path.chopped(file.suffix().size() + 1));
}

QString FileChoice::shownName(const QUrl& file) {
    return file.isLocalFile() ? QDir::toNativeSeparators(file.toLocalFile()) : QString();
}

QString FileChoice::fileName(const QUrl& file) {
    return file.isLocalFile() ? QFileInfo(file.toLocalFile()).fileName() : QString();
}

} // namespace zawadio
