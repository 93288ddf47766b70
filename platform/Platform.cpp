#include "Platform.h"

#include <QCoreApplication>

namespace {

class SilentHud : public Hud
{
public:
    void showProgress() override { }
    void hide() override { }
    bool isVisible() const override { return false; }
    void flash(Kind, const std::optional<QString>&, const std::optional<QString>&, std::chrono::milliseconds) override
    {
    }
    void setMargins(double, double) override { }
};

class PlainImageLoader : public ImageLoader
{
public:
    void addCoder(std::shared_ptr<ImageCoder> coder) override { m_coders.push_back(std::move(coder)); }
    std::vector<std::shared_ptr<ImageCoder>> coders() const override { return m_coders; }
    // Nothing to load with: every load fails, from the event loop.
    void loadData(const QUrl&, QObject* context, std::function<void(const std::optional<QByteArray>&)> done) override
    {
        QObject* receiver = context != nullptr ? context : QCoreApplication::instance();
        QMetaObject::invokeMethod(
            receiver, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
    }
    void clearMemoryCache() override { }
    void clearDiskCache() override { }

private:
    std::vector<std::shared_ptr<ImageCoder>> m_coders;
};

class SilentReviewPrompt : public ReviewPrompt
{
public:
    void requestReview() override { }
};

class NoHttpClient : public HttpClient
{
public:
    std::shared_ptr<HttpTask> request(
        const QUrl&, Method, const HttpValidation&, std::function<void(const HttpResult&)> handler) override
    {
        return fail(std::move(handler));
    }
    std::shared_ptr<HttpTask> download(
        const QUrl&, const QString&, const HttpValidation&, std::function<void(const HttpResult&)> handler) override
    {
        return fail(std::move(handler));
    }

private:
    class NoTask : public HttpTask
    {
    public:
        void cancel() override { }
    };

    static std::shared_ptr<HttpTask> fail(std::function<void(const HttpResult&)> handler)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [handler = std::move(handler)] {
                handler(std::unexpected(
                    HttpError {HttpError::Kind::transport, QStringLiteral("No network client is set up."), 0}));
            },
            Qt::QueuedConnection);
        return std::make_shared<NoTask>();
    }
};

struct Services
{
    std::shared_ptr<Hud> hud = std::make_shared<SilentHud>();
    std::shared_ptr<ImageLoader> imageLoader = std::make_shared<PlainImageLoader>();
    std::shared_ptr<ReviewPrompt> reviewPrompt = std::make_shared<SilentReviewPrompt>();
    std::shared_ptr<HttpClient> httpClient = std::make_shared<NoHttpClient>();
};

Services& services()
{
    static Services installed;
    return installed;
}

// Installs a service, or the do-nothing one when given none.
template <typename Fallback, typename Service>
void install(std::shared_ptr<Service>& slot, std::shared_ptr<Service> service)
{
    slot = service ? std::move(service) : std::make_shared<Fallback>();
}

} // namespace

Hud& Platform::hud()
{
    return *services().hud;
}

void Platform::setHud(std::shared_ptr<Hud> hud)
{
    install<SilentHud>(services().hud, std::move(hud));
}

ImageLoader& Platform::imageLoader()
{
    return *services().imageLoader;
}

void Platform::setImageLoader(std::shared_ptr<ImageLoader> loader)
{
    install<PlainImageLoader>(services().imageLoader, std::move(loader));
}

ReviewPrompt& Platform::reviewPrompt()
{
    return *services().reviewPrompt;
}

void Platform::setReviewPrompt(std::shared_ptr<ReviewPrompt> prompt)
{
    install<SilentReviewPrompt>(services().reviewPrompt, std::move(prompt));
}

HttpClient& Platform::httpClient()
{
    return *services().httpClient;
}

void Platform::setHttpClient(std::shared_ptr<HttpClient> client)
{
    install<NoHttpClient>(services().httpClient, std::move(client));
}
