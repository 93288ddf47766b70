#pragma once

#include "linux/PendingHttpTask.h"
#include "platform/HttpClient.h"
#include "platform/RuntimeModule.h"

#include <QObject>
#include <QString>

#include <memory>
#include <thread>
#include <vector>

// HTTPS from the module zibbit-http (CurlHttpClient). libcurl with the TLS, Kerberos, LDAP and SSH
// libraries it brings took every start longer to load than anything else before main, so the
// module is loaded on a thread of its own at the first request (once loading is allowed), and the
// requests made until it is in start then, in order. A module that cannot be loaded is logged once,
// and then every request answers why.
class HttpModuleClient final : public QObject, public HttpClient
{
    Q_OBJECT
public:
    static constexpr auto defaultModuleFile = "zibbit-http.so";

    enum class Loading { atFirstRequest, whenAllowed };

    explicit HttpModuleClient(Loading loading = Loading::atFirstRequest,
        QString moduleFile = QLatin1StringView(defaultModuleFile), QObject* parent = nullptr);
    ~HttpModuleClient() override;

    // With Loading::whenAllowed, the module waits for this: the app lets it load once its first page
    // shows, so that the load does not take a core from that page.
    void allowLoading();

    std::shared_ptr<HttpTask> request(const QUrl& url, Method method, const HttpValidation& validation,
        std::function<void(const HttpResult&)> handler) override;
    std::shared_ptr<HttpTask> download(const QUrl& url, const QString& destination, const HttpValidation& validation,
        std::function<void(const HttpResult&)> handler, std::function<void()> accepted = {}) override;

private:
    std::shared_ptr<HttpTask> start(PendingHttpTask::Start start, std::function<void(const HttpResult&)> handler);
    void loadWhenWanted();
    void loaded(const std::expected<QFunctionPointer, RuntimeModule::Error>& entry);

    bool m_mayLoad;
    QString m_moduleFile;
    std::thread m_loader;
    std::unique_ptr<HttpClient> m_client;
    QString m_failure; // why there is no client, once that is known
    std::vector<std::shared_ptr<PendingHttpTask>> m_pending;
};
