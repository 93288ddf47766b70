/*
 * Drives the Linux sharing kits through a GioUrlOpener against desktop handlers registered by the
 * test. Those handlers record each URL they are asked to open. Each slot makes a kit, asks it to
 * share, and checks the callback answer and the URL handed to the desktop. m_handlers lives for
 * the whole class, so its opened() list keeps growing from slot to slot.
 */
#include "linux/DesktopComposerAvailability.h"
#include "linux/GioUrlOpener.h"
#include "linux/LinuxFacebookKit.h"
#include "linux/LinuxSnapchatKit.h"
#include "linux/LinuxTikTokKit.h"
#include "support/DesktopHandlers.h"

#include <QTest>
#include <QUrlQuery>

namespace {

// Keeps only the latest callback as text, so each assertion sees the outcome of the share just
// made.
class RecordingSharer : public FacebookSharingDelegate
{
public:
    // Joins the keys of the results map, not its values.
    void sharerDidComplete(const QVariantMap& results) override { outcome = u"complete " % results.keys().join(u','); }
    void sharerDidFail(const QString& error) override { outcome = u"fail " % error; }
    void sharerDidCancel() override { outcome = u"cancel"_qs; }

    QString outcome;
};

QString queryValue(const QUrl& url, const QString& key)
{
    // Fully decodes one level, so a URL nested in a parameter comes back with its own escapes
    // intact.
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

// The kits against real desktop handlers: mail, Messenger, a browser and Snapchat are
// installed; texts and TikTok are not.
class TestDesktopKits : public QObject
{
    Q_OBJECT
private:
    DesktopHandlers m_handlers;
    GioUrlOpener m_opener;

private slots:
    void initTestCase()
    {
        // Registers the four schemes the class comment names as installed; texts and TikTok stay
        // unhandled.
        QVERIFY(m_handlers.registerSchemes({u"mailto"_qs, u"fb-messenger"_qs, u"https"_qs, u"snapchat"_qs}));
    }

    void composersFollowTheirHandlers()
    {
        const DesktopComposerAvailability composers(m_opener);
        // No handler serves texts, so the text composer must report itself unavailable.
        QVERIFY(!composers.canSendText());
        QVERIFY(composers.canSendMail());
    }

    void facebookSharesTheLinkThroughTheBrowser()
    {
        LinuxFacebookKit kit(u"1234"_qs, m_opener);
        QVERIFY(kit.canShowMessageDialog());
        RecordingSharer sharer;
        const QUrl link(u"https://zibbit.example.com/share-tobbles.php?name=love%20kiss%26x&q=AbC123"_qs);
        kit.showShareDialog(nullptr, {link, u"#Zibbit"_qs}, FacebookShareDialogMode::native, &sharer);
        // Completion is reported at once, while the browser open arrives later, hence QTRY on the
        // next line.
        QCOMPARE(sharer.outcome, u"complete sharePage"_qs);
        QTRY_COMPARE(m_handlers.opened().size(), 1);
        const QUrl page(m_handlers.opened().constFirst());
        QCOMPARE(page.host(), u"www.facebook.com"_qs);
        QCOMPARE(page.path(), u"/sharer/sharer.php"_qs);
        QCOMPARE(QUrl(queryValue(page, u"u"_qs)), link);
        // The name parameter was doubly escaped in the page URL. One decode of u restores %20 and
        // %26, and a second gives "love kiss&x".
        QCOMPARE(queryValue(QUrl(queryValue(page, u"u"_qs)), u"name"_qs), u"love kiss&x"_qs);
        QCOMPARE(queryValue(page, u"hashtag"_qs), u"#Zibbit"_qs);

        kit.showShareDialog(
            nullptr, {QUrl(u"http://plain.example.com/"_qs), {}}, FacebookShareDialogMode::native, &sharer);
        QCOMPARE(sharer.outcome, u"fail Only secure web links can be shared."_qs);
        // The count stays at 1, so a refused link reaches no handler.
        QCOMPARE(m_handlers.opened().size(), 1);
    }

    void snapchatGetsTheStickerAndTheLink()
    {
        LinuxSnapchatKit kit(m_opener);
        const QUrl sticker = QUrl::fromLocalFile(u"/tmp/a b/love-kiss.webp"_qs);
        std::optional<SnapSent> answer;
        // The count is taken first because earlier slots have already added to the shared list.
        const qsizetype before = m_handlers.opened().size();
        kit.send({SnapSticker {sticker, true}, QUrl(u"https://zibbit.example.com"_qs)},
            [&](const SnapSent& sent) { answer = sent; });
        QTRY_VERIFY(answer.has_value());
        // The outer optional says the callback ran; the inner check says the send succeeded.
        QVERIFY(answer->has_value());
        QTRY_COMPARE(m_handlers.opened().size(), before + 1);
        const QUrl sent(m_handlers.opened().constLast());
        QCOMPARE(sent.scheme(), u"snapchat"_qs);
        QCOMPARE(QUrl(queryValue(sent, u"sticker"_qs)), sticker);
        // The true flag of the sticker arrives as "1".
        QCOMPARE(queryValue(sent, u"animated"_qs), u"1"_qs);
        QCOMPARE(queryValue(sent, u"attachmentUrl"_qs), u"https://zibbit.example.com"_qs);
    }

    void tikTokAnswersThatItIsMissing()
    {
        LinuxTikTokKit kit(u"zibbit.example.com"_qs, m_opener);
        std::optional<TikTokShareResponse> response;
        kit.send(
            {{u"Tobbles/love-kiss.mp4"_qs}, TikTokMediaType::video, QUrl(u"https://zibbit.example.com/tiktok/"_qs)},
            [&](const TikTokShareResponse& answer) { response = answer; });
        QVERIFY(!response); // answered from the event loop, as the real app would
        QTRY_VERIFY(response.has_value());
        // With no TikTok handler the kit answers with its not-installed code and message.
        QCOMPARE(response->errorCode, LinuxTikTokKit::notInstalledError);
        QCOMPARE(response->errorDescription, std::optional(u"The TikTok app is not installed."_qs));
    }
};

QTEST_GUILESS_MAIN(TestDesktopKits)
#include "tst_desktopkits.moc"
