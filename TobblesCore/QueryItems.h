#pragma once

#include <QUrl>
#include <QUrlQuery>

// Query items whose values may hold "&", "=", "#" or "+": QUrlQuery takes values as they stand in
// a query, so these are encoded first.
namespace QueryItems {

void addText(QUrlQuery& query, const QString& key, const QString& value);
void addUrl(QUrlQuery& query, const QString& key, const QUrl& value);

} // namespace QueryItems
