/*
 * Holds one process-wide SharedSlot for each platform service, each with a fallback that does
 * nothing, refuses or fails. Every getter returns the object installed last, or else a fallback
 * the slot makes on first use. Every install lends an object until the returned Scope ends. A
 * getter and its install reach the same slot only because both name the same Service and Fallback
 * pair in slot(). Fallbacks that answer through a callback either call it before returning or
 * queue it on the event loop.
 */
#include "platform/Platform.h"

#include <QCoreApplication>

namespace {

// Ignores every call; isVisible() is false whatever was shown or flashed.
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

// Keeps added coders in order and hands out copies of the list; it never loads anything.
class PlainImageLoader : public ImageLoader
{
public:
    void addCoder(std::shared_ptr<ImageCoder> coder) override { m_coders.push_back(std::move(coder)); }
    std::vector<std::shared_ptr<ImageCoder>> coders() const override { return m_coders; }
    // Nothing to load with: every load fails, from the event loop.
    void loadData(const QUrl&, QObject* context, std::function<void(const std::optional<QByteArray>&)> done) override
    {
        // With no context the answer is queued on the application object. With a context, Qt drops
        // the queued call if the context is destroyed first, so done never reaches a dead
        // receiver.
        QObject* receiver = context != nullptr ? context : QCoreApplication::instance();
        // Queued, so done always runs after loadData has returned, never inside it, as a real
        // asynchronous load would.
        QMetaObject::invokeMethod(
            receiver, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
    }
    void cancelLoad(QObject*) override { } // nothing is ever under way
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

// Fails every request and download with a transport error that arrives later from the event loop;
// nothing is sent.
class NoHttpClient : public HttpClient
{
public:
    std::shared_ptr<HttpTask> request(
        const QUrl&, Method, const HttpValidation&, std::function<void(const HttpResult&)> handler) override
    {
        return fail(std::move(handler));
    }
    // The last callback is never called.
    std::shared_ptr<HttpTask> download(const QUrl&, const QString&, const HttpValidation&,
        std::function<void(const HttpResult&)> handler, std::function<void()>) override
    {
        return fail(std::move(handler));
    }

private:
    class NoTask : public HttpTask
    {
    public:
        // Does nothing, so a cancelled request still has its handler called with the failure.
        void cancel() override { }
    };

    // The handler runs once, on the application object, after request() or download() has
    // returned.
    static std::shared_ptr<HttpTask> fail(std::function<void(const HttpResult&)> handler)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [handler = std::move(handler)] {
                handler(std::unexpected(
                    HttpError {HttpError::Code::transport, QStringLiteral("No network client is set up."), 0}));
            },
            Qt::QueuedConnection);
        return std::make_shared<NoTask>();
    }
};

// Reports every URL as unopenable, so callers take their no-application path.
class NoUrlOpener : public UrlOpener
{
public:
    bool canOpen(const QUrl&) const override { return false; }
    bool open(const QUrl&) override { return false; }
};

class NoSelectionFeedback : public SelectionFeedback
{
public:
    void prepare() override { }
    void selectionChanged() override { }
};

// Both answers come at once, before the call returns: settings report denied, and an authorization
// request is answered false.
class DeniedNotificationCenter : public NotificationCenter
{
public:
    void getNotificationSettings(std::function<void(const NotificationSettings&)> done) override
    {
        done({NotificationAuthorization::denied, false, false, false});
    }
    void requestAuthorization(bool, bool, bool, std::function<void(const NotificationAnswer&)> done) override
    {
        done(false);
    }
    // Requests are dropped.
    void add(const NotificationRequest&) override { }
};

class NoAppBadge : public AppBadge
{
public:
    void setCount(int) override { }
};

class NoVersionChecker : public VersionChecker
{
public:
    // Calls done before returning, with noUpdateAvailable rather than a transport error, so
    // callers see the ordinary no-update outcome.
    void checkNow(const UpdateCheckRules&, std::function<void(const UpdateCheckResult&)> done) override
    {
        done(std::unexpected(
            UpdateCheckError {UpdateCheckError::Code::noUpdateAvailable, QStringLiteral("No store is set up.")}));
    }
    void reported() override { }
};

class HandsetChassis : public DeviceChassis
{
public:
    FormFactor formFactor() const override { return FormFactor::handset; }
};

class PlainAppearance : public DesktopAppearance
{
public:
    ColorScheme colorScheme() const override { return ColorScheme::noPreference; }
    bool reducesMotion() const override { return false; }
};

// availability() and pasteIntoTarget() both fail with unsupported, so rememberTarget() has no
// effect.
class NoPasteKeystroke : public PasteKeystroke
{
public:
    std::expected<void, PasteKeystrokeError> availability() const override
    {
        return std::unexpected(PasteKeystrokeError {
            PasteKeystrokeError::Code::unsupported, QStringLiteral("Nothing is set up to type keys.")});
    }
    void rememberTarget() override { }
    std::expected<void, PasteKeystrokeError> pasteIntoTarget() override { return availability(); }
};

// Each Service and Fallback pair instantiates its own function-local static, made once and without
// races on first call. A getter and an install for one service must therefore name the same
// Fallback, or they reach different slots.
template <typename Service, typename Fallback>
SharedSlot<Service>& slot()
{
    // The fallback object is made only when get() finds nothing installed.
    static SharedSlot<Service> shared([] { return std::make_unique<Fallback>(); });
    return shared;
}

} // namespace

// Returns the installed HUD, else a SilentHud made on first use.
Hud& Platform::hud()
{
    return slot<Hud, SilentHud>().get();
}

// The HUD stays installed until the returned Scope is destroyed. The slot does not own it, so the
// caller keeps it alive that long.
SharedSlot<Hud>::Scope Platform::install(Hud& hud)
{
    return slot<Hud, SilentHud>().install(hud);
}

ImageLoader& Platform::imageLoader()
{
    return slot<ImageLoader, PlainImageLoader>().get();
}

SharedSlot<ImageLoader>::Scope Platform::install(ImageLoader& loader)
{
    return slot<ImageLoader, PlainImageLoader>().install(loader);
}

ReviewPrompt& Platform::reviewPrompt()
{
    return slot<ReviewPrompt, SilentReviewPrompt>().get();
}

SharedSlot<ReviewPrompt>::Scope Platform::install(ReviewPrompt& prompt)
{
    return slot<ReviewPrompt, SilentReviewPrompt>().install(prompt);
}

HttpClient& Platform::httpClient()
{
    return slot<HttpClient, NoHttpClient>().get();
}

SharedSlot<HttpClient>::Scope Platform::install(HttpClient& client)
{
    return slot<HttpClient, NoHttpClient>().install(client);
}

UrlOpener& Platform::urlOpener()
{
    return slot<UrlOpener, NoUrlOpener>().get();
}

SharedSlot<UrlOpener>::Scope Platform::install(UrlOpener& opener)
{
    return slot<UrlOpener, NoUrlOpener>().install(opener);
}

SelectionFeedback& Platform::selectionFeedback()
{
    return slot<SelectionFeedback, NoSelectionFeedback>().get();
}

SharedSlot<SelectionFeedback>::Scope Platform::install(SelectionFeedback& feedback)
{
    return slot<SelectionFeedback, NoSelectionFeedback>().install(feedback);
}

NotificationCenter& Platform::notificationCenter()
{
    return slot<NotificationCenter, DeniedNotificationCenter>().get();
}

SharedSlot<NotificationCenter>::Scope Platform::install(NotificationCenter& center)
{
    return slot<NotificationCenter, DeniedNotificationCenter>().install(center);
}

AppBadge& Platform::appBadge()
{
    return slot<AppBadge, NoAppBadge>().get();
}

SharedSlot<AppBadge>::Scope Platform::install(AppBadge& badge)
{
    return slot<AppBadge, NoAppBadge>().install(badge);
}

VersionChecker& Platform::versionChecker()
{
    return slot<VersionChecker, NoVersionChecker>().get();
}

SharedSlot<VersionChecker>::Scope Platform::install(VersionChecker& checker)
{
    return slot<VersionChecker, NoVersionChecker>().install(checker);
}

DeviceChassis& Platform::deviceChassis()
{
    return slot<DeviceChassis, HandsetChassis>().get();
}

SharedSlot<DeviceChassis>::Scope Platform::install(DeviceChassis& chassis)
{
    return slot<DeviceChassis, HandsetChassis>().install(chassis);
}

DesktopAppearance& Platform::desktopAppearance()
{
    return slot<DesktopAppearance, PlainAppearance>().get();
}

SharedSlot<DesktopAppearance>::Scope Platform::install(DesktopAppearance& appearance)
{
    return slot<DesktopAppearance, PlainAppearance>().install(appearance);
}

PasteKeystroke& Platform::pasteKeystroke()
{
    return slot<PasteKeystroke, NoPasteKeystroke>().get();
}

SharedSlot<PasteKeystroke>::Scope Platform::install(PasteKeystroke& keystroke)
{
    return slot<PasteKeystroke, NoPasteKeystroke>().install(keystroke);
}
