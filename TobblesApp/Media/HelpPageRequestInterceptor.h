#pragma once

#include "media/HelpFolder.h"

#include <QWebEngineUrlRequestInterceptor>

// Lets a help page load nothing but files inside its folder and data: addresses (which carry
// their content in themselves): no other file, no network, no Qt resource.
class HelpPageRequestInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    explicit HelpPageRequestInterceptor(HelpFolder folder, QObject* parent = nullptr);

    bool allows(const QUrl& url) const;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    HelpFolder m_folder;
};
