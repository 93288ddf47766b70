/*
 * Checks every request the page makes with allows. Anything that is neither a data: address nor a
 * file inside the folder is blocked, and acceptNavigationRequest reuses the same test.
 */
#include "media/HelpPageRequestInterceptor.h"

HelpPageRequestInterceptor::HelpPageRequestInterceptor(HelpFolder folder, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
    , m_folder(std::move(folder))
{
}

bool HelpPageRequestInterceptor::allows(const QUrl& url) const
{
    return url.scheme() == u"data" || m_folder.contains(url);
}

void HelpPageRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (!allows(info.requestUrl()))
        info.block(true);
}
