#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// What the body of a list screen shows (the directory, the events tab, the user's donations,
// organisations, events and notifications), for C++ and QML: `ListState.Records`.
namespace ListState {
Q_NAMESPACE
QML_ELEMENT

enum class View { Error, Loading, Empty, Records };
Q_ENUM_NS(View)

// The records once there are any, so a failed or running refresh keeps them on screen; without
// records the failure of the last load, else the loading view, else the empty view.
View of(bool hasRecords, bool failed, bool loading);

} // namespace ListState

} // namespace zawadio
