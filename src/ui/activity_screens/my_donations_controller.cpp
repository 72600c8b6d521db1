/*
 * Controller of the donations screen. It is an `ActivityList` whose loader runs the "my_donations"
 * read action and whose rows are `Donation` records. It adds the answer's total, a suggested
 * export file, the way to the directory tab and the CSV export. Both the total and the export read
 * the loader's latest answer rather than the rows.
 */
#include "activity_screens/my_donations_controller.h"

#include "activity_screens/donations_csv.h"
#include "app_state/app_state.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "navigation/tabs.h"
#include "records/donation.h"
#include "records/records.h"

#include <QDate>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace zawadio {

MyDonationsController::MyDonationsController(QObject* parent)
    : ActivityList(reading(QStringLiteral("my_donations")),
                   RecordList::readerOf<records::Donation>(), parent) {}

double MyDonationsController::total() const {
    return records::number(loader()->answer(), QStringLiteral("total"));
}

QUrl MyDonationsController::suggestedFile() const {
    // The name is built on each read from the translated prefix and today's date.
    const QString name = app().t(QStringLiteral("export_file_name")) + u'-' +
                         QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".csv");
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!folder.exists())
        folder.setPath(QDir::homePath());
    return QUrl::fromLocalFile(folder.filePath(name));
}

void MyDonationsController::findCharity(QObject* from) {
    // The page is closed first, and only then is the organisations tab shown.
    Navigator::instance().close(from, false);
    Tabs::instance().setCurrent(Tabs::Directory);
}

bool MyDonationsController::exportTo(const QUrl& file) {
    // Returns false with no message while no answer has arrived.
    if (!loader()->hasAnswer())
        return false;
    // A URL that is not a local file is used in its string form.
    QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (path.isEmpty())
        return false;
    // The check ignores case, so "list.CSV" is kept as it is and "gifts" becomes "gifts.csv".
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    QSaveFile out(path);
    // `QSaveFile` replaces the target only on `commit`, so a failed open or write leaves any
    // existing file untouched; the chain stops at the first step that fails.
    const bool saved =
        out.open(QIODevice::WriteOnly) &&
        out.write(donationsCsv(records::list(loader()->answer(), QStringLiteral("items")))) >= 0 &&
        out.commit();
    showMessage(app().t(saved ? QStringLiteral("export_saved") : QStringLiteral("export_failed")),
                !saved);
    return saved;
}

} // namespace zawadio
