#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Answers of the directory for the organisation tests.

// A page of the directory: `count` organisations named after the page, and the flags given.
QJsonObject orgsPage(int page, int count, bool more, const QStringList& categories = {});

// The query of a directory request as "type=charity&page=1&q=maji".
QString queryOf(const QString& target);
