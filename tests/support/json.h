#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QtGlobal>

namespace zawadio::testing {

// The JSON object a test writes out as text, e.g. json(R"({"user":{"name":"Amina"}})"). Text that
// is not a JSON object ends the test program: a typing slip in a test must not turn into an empty
// object that the code under test happens to accept.
inline QJsonObject json(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("a test's JSON is not an object (%s at %d): %s", qPrintable(error.errorString()),
               int(error.offset), text.constData());
    return document.object();
}

} // namespace zawadio::testing
