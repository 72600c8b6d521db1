#pragma once

#include <QJSEngine>

namespace zawadio {

// Hands a process-wide object to the QML engine as a singleton. The engine must not take it
// over: C++ owns it and it outlives every engine.
template <typename T> T* sharedWithQml(T& object) {
    QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
    return &object;
}

} // namespace zawadio
