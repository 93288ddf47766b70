/*
 * Percent-encodes each value in full before QUrlQuery sees it, so its reserved characters stay
 * data; addUrl encodes a URL's full string the same way.
 */
#include "core/QueryItems.h"

void QueryItems::addText(QUrlQuery& query, const QString& key, const QString& value)
{
    query.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
}

void QueryItems::addUrl(QUrlQuery& query, const QString& key, const QUrl& value)
{
    addText(query, key, value.toString(QUrl::FullyEncoded));
}
