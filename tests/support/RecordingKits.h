/*
 * Each fake answers from public fields a test presets, such as answer, failure, response or sent.
 * The sharing kits call their completions or delegates at once, before returning; the image loader
 * instead keeps each load's callback in pendingLoads for the test to call later.
 */
#pragma once

#include "platform/FacebookKit.h"
#include "platform/ImageLoader.h"
#include "platform/SnapchatKit.h"
#include "platform/TikTokKit.h"

#include <QStringList>

// Fakes of the sharing kits and the image loader that write what they were asked into one
// shared journal, so a test can check the order of calls across them.
struct CallJournal
{
    // Lines such as "facebook.open <url>" or "tiktok.send a,b <redirect>", in the order the calls
    // were made.
    QStringList calls;
};

class RecordingFacebookKit : public FacebookKit
{
public:
    explicit RecordingFacebookKit(CallJournal& journal)
        : m_journal(journal)
    {
    }

    bool applicationDidFinishLaunching(QCoreApplication*, const QVariantMap& options) override
    {
        m_journal.calls.append(QStringLiteral("facebook.launch"));
        // Kept for the test to inspect; launch always answers true.
        launchOptions = options;
        return true;
    }
    bool applicationOpenUrl(QCoreApplication*, const QUrl& url, const std::optional<QString>& source,
        const QVariant& annotationValue) override
    {
        m_journal.calls.append(u"facebook.open " % url.toString());
        sourceApplication = source;
        annotation = annotationValue;
        // Answers with whatever answer holds, true unless a test changes it.
        return answer;
    }
    bool canShowMessageDialog() const override { return messengerInstalled; }
    // Records the dialog and answers the delegate with failure when one is set.
    void showShareDialog(QObject* presenterObject, const FacebookLinkContent& content, FacebookShareDialogMode mode,
        FacebookSharingDelegate* delegate) override
    {
        // A link shared with hashtag #x is recorded as "facebook.share <url> #x".
        m_journal.calls.append(u"facebook.share " % content.contentUrl.toString() % u" " % content.hashtag);
        presenter = presenterObject;
        dialogMode = mode;
        // Without a delegate nothing is reported; otherwise a preset failure wins over success,
        // which carries postId 42.
        if (delegate && failure)
            delegate->sharerDidFail(*failure);
        else if (delegate)
            delegate->sharerDidComplete({{QStringLiteral("postId"), QStringLiteral("42")}});
    }

    bool answer = true;
    bool messengerInstalled = false;
    std::optional<QString> failure;
    QObject* presenter = nullptr;
    FacebookShareDialogMode dialogMode = FacebookShareDialogMode::automatic;
    QVariantMap launchOptions;
    std::optional<QString> sourceApplication;
    QVariant annotation;

private:
    CallJournal& m_journal;
};

class RecordingTikTokKit : public TikTokKit
{
public:
    explicit RecordingTikTokKit(CallJournal& journal)
        : m_journal(journal)
    {
    }

    bool handleOpenUrl(const std::optional<QUrl>& url) override
    {
        // An absent address is journaled as "(none)"; the answer defaults to false.
        m_journal.calls.append(u"tiktok.open " % (url ? url->toString() : QStringLiteral("(none)")));
        return answer;
    }
    void send(const TikTokShareRequest& request, std::function<void(const TikTokShareResponse&)> completion) override
    {
        // Identifiers a and b with redirect app:/r give "tiktok.send a,b app:/r"; the preset
        // response goes straight to completion.
        m_journal.calls.append(
            u"tiktok.send " % request.localIdentifiers.join(u',') % u" " % request.redirectUri.toString());
        completion(response);
    }

    bool answer = false;
    TikTokShareResponse response;

private:
    CallJournal& m_journal;
};

class RecordingSnapchatKit : public SnapchatKit
{
public:
    explicit RecordingSnapchatKit(CallJournal& journal)
        : m_journal(journal)
    {
    }

    void send(const SnapContent& content, std::function<void(const SnapSent&)> completion) override
    {
        m_journal.calls.append(u"snapchat.send "
            % (content.sticker ? content.sticker->fileUrl.fileName() : QStringLiteral("(no sticker)")) % u" "
            % content.attachmentUrl.toString());
        // Animated only when a sticker is present and marked animated; a send without a sticker
        // leaves it false.
        animated = content.sticker && content.sticker->animated;
        completion(sent);
    }

    SnapSent sent;
    bool animated = false;

private:
    CallJournal& m_journal;
};

class RecordingImageLoader : public ImageLoader
{
public:
    explicit RecordingImageLoader(CallJournal& journal)
        : m_journal(journal)
    {
    }

    void addCoder(std::shared_ptr<ImageCoder> coder) override
    {
        // Coders are journaled by name and kept in the order added, which coders() returns.
        m_journal.calls.append(u"imageLoader.addCoder " % coder->name());
        m_coders.push_back(std::move(coder));
    }
    std::vector<std::shared_ptr<ImageCoder>> coders() const override { return m_coders; }
    void loadData(const QUrl& url, QObject*, std::function<void(const std::optional<QByteArray>&)> done) override
    {
        m_journal.calls.append(u"imageLoader.loadData " % url.toString());
        // The load is not answered here; the test calls the stored function later, with bytes or
        // nothing.
        pendingLoads.append(std::move(done));
    }
    void cancelLoad(QObject*) override { } // a test answers or drops its loads itself

    // The answers a test gives to the loads asked for, in order.
    QList<std::function<void(const std::optional<QByteArray>&)>> pendingLoads;
    // Clearing only records the call; there is no cache to empty.
    void clearMemoryCache() override { m_journal.calls.append(QStringLiteral("imageLoader.clearMemoryCache")); }
    void clearDiskCache() override { m_journal.calls.append(QStringLiteral("imageLoader.clearDiskCache")); }

private:
    CallJournal& m_journal;
    std::vector<std::shared_ptr<ImageCoder>> m_coders;
};
