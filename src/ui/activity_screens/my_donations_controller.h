#pragma once

#include "activity_screens/activity_list.h"

#include <QUrl>

namespace zawadio {

// The user's donations: the list with its total, the way to the directory when there are none,
// and the export of the list to a spreadsheet file.
class MyDonationsController : public zawadio::ActivityList { // qualified so the QML tools find the base
    Q_OBJECT
    QML_ELEMENT
    // The answer's `total`, 0 when absent.
    Q_PROPERTY(double total READ total NOTIFY changed)
    // The file the save dialog suggests: "zawadio-donations-YYYY-MM-DD.csv" for today
    // ("zawadio-michango-…" in Swahili), in the user's documents folder (the home folder when
    // there is none).
    Q_PROPERTY(QUrl suggestedFile READ suggestedFile CONSTANT)

public:
    explicit MyDonationsController(QObject* parent = nullptr);

    double total() const;
    QUrl suggestedFile() const;

    // "Find a charity": closes the page holding `from` and shows the organisations tab.
    Q_INVOKABLE void findCharity(QObject* from);
    // Writes the list to `file` (".csv" is added to a name without it) and says in a message
    // bar how it went. Nothing is written while no list has arrived.
    Q_INVOKABLE bool exportTo(const QUrl& file);
};

} // namespace zawadio
