#pragma once

#include <QObject>

namespace zawadio {

// One press of Enter, Return or Space is one act, however long the key is held: the repeats the
// keyboard sends while the key stays down never reach the window, so a held Enter on a form
// sends its request once, and a held Space presses a button once. Space still repeats in text
// fields, where it types. Installed on the application once by `prepareEngine`.
class HeldKeyFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Installs the filter on the running application, once.
    static void install();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

} // namespace zawadio
