/*
 * Drives the share sheet, the open-in menu, alerts and the mail and message composers through a
 * ShareDelegateViewController placed on a Desk of fake system screens, then reads back what the
 * fakes recorded: opened applications and URLs, mail drafts, pasteboard bytes, HUD calls and log
 * lines. Each test builds its own Desk, and init gives each test a fresh ScreenEnvironment and one
 * tobble. localAsset writes that tobble's asset file so the sheets find real bytes. TMPDIR is
 * pointed into a temporary folder once, before any test runs. openSheet and sheetKinds let the
 * focus tests repeat the same steps over all three sheet kinds.
 */
#include "core/Tobbles.h"
#include "platform/Platform.h"
#include "sharing/ActivityItemProvider.h"
#include "sharing/SharingService.h"
#include "support/FakeHud.h"
#include "support/FakeSystemScreens.h"
#include "support/FixedChassis.h"
#include "support/RecordingLogSink.h"
#include "support/ScreenEnvironment.h"
#include "views/kit/AlertController.h"
#include "views/kit/SheetView.h"
#include "views/share/ActivityViewController.h"
#include "views/share/OpenInMenu.h"
#include "views/share/ShareDelegateViewController.h"
#include "views/share/SystemScreens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <sys/stat.h>

namespace {

// The fake desktop with a screen that presents over it.
struct Desk : FakeSystemScreens
{
    // Shows the presenter in a 390 by 844 window so sheets have a visible window to open over. It
    // registers two applications for GIF and one for MP4; the tests expect the GIF ones offered in
    // this order and the MP4 one never offered for a GIF.
    Desk()
    {
        presenter.resize(390, 844);
        presenter.show();
        applications.offered[u"image/gif"_qs]
            = {{u"viewer.desktop"_qs, u"Viewer"_qs, {}}, {u"editor.desktop"_qs, u"Editor"_qs, {}}};
        applications.offered[u"video/mp4"_qs] = {{u"player.desktop"_qs, u"Player"_qs, {}}};
    }
    // Returns the first child of the given type in the presenter's top-level window, or null when
    // there is none. Tests wait for that null to know a sheet has gone.
    template <typename Sheet>
    Sheet* sheet() const
    {
        return presenter.window()->findChild<Sheet*>();
    }

    // The screen under test; the FakeSystemScreens base holds the fakes that record what it asks
    // of the desktop.
    ShareDelegateViewController presenter;
};

// Keeps only the permission bits (mask 0777), so 0600 can be compared directly. It returns 0 when
// lstat fails, so a missing path never matches an expected mode. lstat does not follow a symlink,
// so a link reports its own mode.
mode_t modeOf(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// An unreadable or missing file gives an empty array, so comparing it with expected bytes fails
// instead of crashing.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The share sheet, the composers, the open-in menu and alerts, over fakes of the desktop.
class TestShareSheet : public QObject
{
    Q_OBJECT
private:
    // The folder that TMPDIR points into; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir m_temp;
    // Built before each test and reset after it, so no screen state carries over from one test to
    // the next.
    std::optional<ScreenEnvironment> m_environment;
    // Set in init for every test; localAsset and the expectations on names use it.
    Tobble m_tobble;

    // The asset of the service, written where lookups find it.
    Asset localAsset(SharingService service)
    {
        // The asset is built from the tobble's name and the service's config, and its file goes
        // into the folder that config names.
        const AssetConfig config = SharingServices::assetConfig(service);
        const Asset asset(m_tobble.name(), config);
        // Content is "bytes of " followed by the filename, so assets of different services hold
        // different bytes.
        QFile file(*config.assetFolder() + asset.filename());
        if (file.open(QIODevice::WriteOnly))
            file.write(u"bytes of "_qs.toLatin1() + asset.filename().toLatin1());
        return asset;
    }

    // Opens a sheet of the kind over the desk's screen.
    SheetView* openSheet(Desk& desk, const QString& kind)
    {
        // The kind strings match those in sheetKinds; any other string, "alert" included, shows an
        // alert. The return value is the first SheetView found, or null if nothing opened.
        if (kind == u"share sheet")
            desk.presenter.shareWithActivityView(localAsset(SharingService::ios));
        else if (kind == u"open-in menu")
            desk.presenter.shareWithDocumentInteraction(localAsset(SharingService::whatsapp));
        else
            desk.presenter.showAlert(u"Snapchat Error"_qs, u"not installed"_qs);
        return desk.sheet<SheetView>();
    }

    // Data for the tests that run once per sheet kind; each row is named by its kind string.
    static void sheetKinds()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : {u"share sheet"_qs, u"open-in menu"_qs, u"alert"_qs})
            QTest::newRow(qPrintable(kind)) << kind;
    }

private slots:
    void initTestCase()
    {
        // Lookups and attachments use the temporary folder: keep it to this test.
        qputenv("TMPDIR", m_temp.filePath(u"tmp"_qs).toUtf8());
        // The folder must exist before the first test writes into it, and setting TMPDIR does not
        // create it.
        QVERIFY(QDir().mkpath(m_temp.filePath(u"tmp"_qs)));
    }

    void init()
    {
        // A new ScreenEnvironment for this test; cleanup drops the previous one.
        m_environment.emplace();
        // value() returns a default-constructed Tobble instead of failing when either index is out
        // of range; the next check then requires a non-empty name.
        m_tobble = tobbles().tobbles().value(1).value(0);
        QVERIFY(!m_tobble.name().isEmpty());
    }

    void cleanup() { m_environment.reset(); }

    // Only the post activity expects a link. Saving, an openWith application and mail all expect
    // the asset's bytes.
    void theProviderChoosesTheItemByActivity_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<bool>("link");
        QTest::newRow("post to Facebook: the link")
            << QString::fromLatin1(ActivityItemProvider::postToFacebook) << true;
        QTest::newRow("save: the bytes") << QString::fromLatin1(ActivityViewController::saveToCameraRoll) << false;
        QTest::newRow("an application: the bytes") << u"zibbit.activity.openWith.viewer.desktop"_qs << false;
        QTest::newRow("mail: the bytes") << QString::fromLatin1(ActivityViewController::mail) << false;
    }

    // In the link case the URL's query must hold exactly one item, name set to the tobble's name,
    // and the path must end in /share-tobbles.php. Every other case compares the item with the
    // asset's data.
    void theProviderChoosesTheItemByActivity()
    {
        QFETCH(QString, activity);
        QFETCH(bool, link);
        const Asset asset = localAsset(SharingService::ios);
        const ActivityItemProvider provider(asset);
        const QVariant item = provider.itemForActivityType(activity);
        if (link) {
            QCOMPARE(item.typeId(), QMetaType::QUrl);
            const QUrlQuery query(item.toUrl());
            QCOMPARE(query.queryItems(QUrl::FullyDecoded),
                (QList<std::pair<QString, QString>> {{u"name"_qs, m_tobble.name()}}));
            QVERIFY(item.toUrl().path().endsWith(u"/share-tobbles.php"_qs));
        } else {
            QCOMPARE(item.toByteArray(), *asset.data());
        }
    }

    // The asset names a tobble with no file. With no activity and with mail alike, the provider
    // must give a QImage, log one message for each case and offer no link metadata. The recorder
    // is set to verbose so that those messages are caught.
    void withoutAnActivityOrDataTheProviderGivesItsPlaceholder()
    {
        ScopedLogRecorder recorder(LogLevel::verbose);
        const ActivityItemProvider missing(
            Asset(u"no-such-tobble"_qs, SharingServices::assetConfig(SharingService::ios)));
        QCOMPARE(missing.itemForActivityType(std::nullopt).typeId(), QMetaType::QImage);
        QCOMPARE(missing.itemForActivityType(u"zibbit.activity.mail"_qs).typeId(), QMetaType::QImage);
        QVERIFY(recorder.messages().contains(u"activityType is nil??"_qs));
        QVERIFY(recorder.messages().contains(u"data is nil, return super.item"_qs));
        QVERIFY(!missing.activityViewControllerLinkMetadata());
    }

    // Sizes are in pixels. 20x10 at scale 1 grows until its larger side reaches 40 with the ratio
    // kept, giving 40x20. 20x20 at scale 2 becomes 80x80, that is 40 points times the scale.
    // 200x100 is already over 40 and stays as it is.
    void thePreviewIconIsOpaqueAndAtLeastFortyPoints_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QSize>("preview");
        QTest::newRow("small: scaled up") << QSize(20, 10) << 1.0 << QSize(40, 20);
        QTest::newRow("small at scale 2") << QSize(20, 20) << 2.0 << QSize(80, 80);
        QTest::newRow("large: kept") << QSize(200, 100) << 1.0 << QSize(200, 100);
    }

    // The source is fully transparent, yet pixel (0,0) of the preview must be black, so
    // transparency is expected to be filled. The written file must be named sharePreview.png and
    // have mode 0600.
    void thePreviewIconIsOpaqueAndAtLeastFortyPoints()
    {
        QFETCH(QSize, source);
        QFETCH(qreal, scale);
        QFETCH(QSize, preview);
        QImage image(source, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const QString path = m_temp.filePath(u"clear.png"_qs);
        QVERIFY(image.save(path));
        const auto written = ActivityItemProvider::tempURLForSharePreviewImage(path, scale);
        QVERIFY(written);
        QCOMPARE(QFileInfo(*written).fileName(), u"sharePreview.png"_qs);
        QCOMPARE(modeOf(*written), mode_t(0600));
        const QImage result(*written);
        QCOMPARE(result.size(), preview);
        QCOMPARE(result.pixelColor(0, 0), QColor(Qt::black));
    }

    // With mail available, the expected order is the two GIF applications as registered, then
    // saving, then mail. No type from excludedActivityTypes() may appear, and the sheet must have
    // a cancel button.
    void theSheetOffersThisDesktopsActivitiesButNeverAnExcludedOne()
    {
        Desk desk;
        desk.composers.mail = true;
        desk.presenter.shareWithActivityView(localAsset(SharingService::ios));
        auto* sheet = desk.sheet<ActivityViewController>();
        QVERIFY(sheet);
        QVERIFY(sheet->isVisible());
        QStringList types;
        for (const auto& activity : sheet->activities())
            types.append(activity.type);
        QCOMPARE(types,
            (QStringList {u"zibbit.activity.openWith.viewer.desktop"_qs, u"zibbit.activity.openWith.editor.desktop"_qs,
                u"zibbit.activity.saveToCameraRoll"_qs, u"zibbit.activity.mail"_qs}));
        for (const QString& excluded : SharingServices::excludedActivityTypes())
            QVERIFY2(!types.contains(excluded), qPrintable(excluded));
        QVERIFY(sheet->findChild<QPushButton*>(u"cancelButton"_qs));
    }

    // Writes the share asset, plus a 30x30 red PNG under the placeholder config's folder for the
    // same tobble name. It then shares a freshly built Asset and expects a title that starts with
    // the name and an icon label that has a pixmap.
    void theSheetPreviewsTheTobble()
    {
        Desk desk;
        localAsset(SharingService::ios);
        const Asset placeholder(m_tobble.name(), placeholderImageConfig);
        QImage face(30, 30, QImage::Format_ARGB32);
        face.fill(Qt::red);
        QVERIFY(face.save(*placeholderImageConfig.assetFolder() + placeholder.filename(), "PNG"));
        desk.presenter.shareWithActivityView(Asset(m_tobble.name(), SharingServices::assetConfig(SharingService::ios)));
        auto* title = desk.sheet<ActivityViewController>()->findChild<QLabel*>(u"previewTitle"_qs);
        QVERIFY(title);
        QVERIFY(title->text().startsWith(m_tobble.name()));
        QVERIFY(!desk.sheet<ActivityViewController>()->findChild<QLabel*>(u"previewIcon"_qs)->pixmap().isNull());
    }

    // One click must start exactly one application. The fake records it as text whose field after
    // the first space is the path of the file handed over.
    void theChosenApplicationGetsAPrivateCopyOfTheFile()
    {
        Desk desk;
        const Asset asset = localAsset(SharingService::ios);
        desk.presenter.shareWithActivityView(asset);
        auto* viewer = desk.sheet<ActivityViewController>()->findChild<QPushButton*>(
            u"zibbit.activity.openWith.viewer.desktop"_qs);
        QVERIFY(viewer);
        QCOMPARE(viewer->accessibleName(), u"Open in Viewer"_qs);
        QTest::mouseClick(viewer, Qt::LeftButton);
        QCOMPARE(desk.applications.opened.size(), 1);
        const QString path = desk.applications.opened.first().section(u' ', 1);
        // The copy must keep the asset's filename and bytes, have mode 0600 and sit in a folder of
        // mode 0700. After that the sheet closes.
        QCOMPARE(QFileInfo(path).fileName(), asset.filename());
        QCOMPARE(read(path), *asset.data());
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(path).path()), mode_t(0700));
        QTRY_VERIFY(!desk.sheet<ActivityViewController>());
    }

    // perform() runs the activity without a click. The file must then appear under Pictures in the
    // desk's temp folder with the asset's bytes.
    void savingFromTheSheetPutsTheFileInPictures()
    {
        Desk desk;
        const Asset asset = localAsset(SharingService::ios);
        desk.presenter.shareWithActivityView(asset);
        desk.sheet<ActivityViewController>()->perform(QString::fromLatin1(ActivityViewController::saveToCameraRoll));
        QCOMPARE(read(desk.temp.filePath(u"Pictures/"_qs + asset.filename())), *asset.data());
    }

    // The library's own words for why it takes nothing reach the error notice unchanged.
    void savingIntoAPicturesFolderThatCannotBeMadeSaysWhy()
    {
        Desk desk;
        InstalledFakeHud hud;
        QFile blocker(desk.temp.filePath(u"Pictures"_qs));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder would be
        blocker.close();
        desk.presenter.shareWithActivityView(localAsset(SharingService::ios));
        desk.sheet<ActivityViewController>()->perform(QString::fromLatin1(ActivityViewController::saveToCameraRoll));
        // The notice may appear after perform returns, so the check polls with QTRY.
        QTRY_VERIFY(hud.whats().contains(u"error"_qs));
        // indexOf picks the first error call. Its subtitle must name the full path of the blocking
        // file.
        const FakeHud::Call& shown = hud.calls[hud.whats().indexOf(u"error"_qs)];
        QCOMPARE(shown.title, std::optional(u"Error"_qs));
        QCOMPARE(shown.subtitle,
            std::optional(u"the pictures folder "_qs + blocker.fileName() + u" is a file, not a folder"));
    }

    // Mail from the sheet, with a file or with text: a composer that cannot start is logged and shown.
    void aMailProgramThatCannotStartIsLoggedAndShown_data()
    {
        QTest::addColumn<bool>("file");
        QTest::newRow("a tobble's file") << true;
        QTest::newRow("the store link") << false;
    }

    void aMailProgramThatCannotStartIsLoggedAndShown()
    {
        QFETCH(bool, file);
        Desk desk;
        InstalledFakeHud hud;
        ScopedLogRecorder recorder(LogLevel::error);
        desk.composers.mail = true;
        // The fake mail composer is set to fail with this message, which must reach both the HUD
        // subtitle and the error log.
        desk.mail.failure = MailError {MailError::Code::notStarted, u"xdg-email could not be started"_qs};
        // The false row shares a list holding only a URL, the text case, instead of a tobble's
        // asset.
        if (file)
            desk.presenter.shareWithActivityView(localAsset(SharingService::ios));
        else
            desk.presenter.shareWithActivityView(QVariantList {QUrl(u"https://zibbit.example.com/app"_qs)});
        desk.sheet<ActivityViewController>()->perform(QString::fromLatin1(ActivityViewController::mail));
        QTRY_VERIFY(hud.whats().contains(u"error"_qs));
        const FakeHud::Call& shown = hud.calls[hud.whats().indexOf(u"error"_qs)];
        QCOMPARE(shown.title, std::optional(u"Mail"_qs));
        QCOMPARE(shown.subtitle, std::optional(u"xdg-email could not be started"_qs));
        QVERIFY(recorder.messages().contains(u"xdg-email could not be started"_qs));
    }

    void aSheetStandsWhereTheThumbOrThePointerReachesIt_data()
    {
        QTest::addColumn<DeviceChassis::FormFactor>("chassis");
        QTest::newRow("handset: at the bottom edge") << DeviceChassis::FormFactor::handset;
        QTest::newRow("desktop: in the middle") << DeviceChassis::FormFactor::desktop;
    }

    void aSheetStandsWhereTheThumbOrThePointerReachesIt()
    {
        QFETCH(DeviceChassis::FormFactor, chassis);
        FixedChassis machine(chassis);
        // Platform::install receives the fixed chassis; its result is kept in a local until the
        // test ends.
        const auto installed = Platform::install(machine);
        Desk desk;
        // The larger 1280 by 800 window leaves room for the card's width limit to show.
        desk.presenter.resize(1280, 800);
        SheetView* sheet = openSheet(desk, u"share sheet"_qs);
        QVERIFY(sheet);
        auto* card = sheet->findChild<QWidget*>(u"sheetCard"_qs);
        QVERIFY(card);
        // The sheet must cover the whole presenter, and the card must be at most 480 wide and
        // centred horizontally within one pixel. On desktop it is also centred vertically; on a
        // handset its bottom lines up with the sheet's bottom.
        QCOMPARE(sheet->rect(), desk.presenter.rect());
        QVERIFY(card->width() <= 480);
        QVERIFY(qAbs(card->geometry().center().x() - sheet->rect().center().x()) <= 1);
        if (chassis == DeviceChassis::FormFactor::desktop)
            QVERIFY(qAbs(card->geometry().center().y() - sheet->rect().center().y()) <= 1);
        else
            QCOMPARE(card->geometry().bottom(), sheet->rect().bottom());
    }

    // Escape goes to whichever widget has focus, and the test first requires that one exists. The
    // sheet must close without any application being opened.
    void escapeClosesTheSheet()
    {
        Desk desk;
        desk.presenter.shareWithActivityView(localAsset(SharingService::ios));
        auto* sheet = desk.sheet<ActivityViewController>();
        QVERIFY(sheet->window()->focusWidget());
        QTest::keyClick(sheet->window()->focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!desk.sheet<ActivityViewController>());
        QVERIFY(desk.applications.opened.isEmpty());
    }

    void tabGoesRoundTheSheetOnly_data() { sheetKinds(); }

    // Focus enters the sheet; Tab and Shift+Tab go round its controls and never reach the screen
    // below, nor does focus that the screen below takes while the sheet is up.
    void tabGoesRoundTheSheetOnly()
    {
        QFETCH(QString, kind);
        Desk desk;
        // A button on the screen below takes focus first, so the test can show focus moving off it
        // and into the sheet.
        QPushButton below(u"Below"_qs, &desk.presenter);
        below.show();
        below.setFocus();
        // Focus is only reliable in an active window, so the test waits for activation before
        // opening the sheet.
        QVERIFY(QTest::qWaitForWindowActive(&desk.presenter));
        SheetView* sheet = openSheet(desk, kind);
        QVERIFY(sheet);
        const auto focused = [&] { return desk.presenter.focusWidget(); };
        QVERIFY(sheet->isAncestorOf(focused()));
        const QList<QPushButton*> controls = sheet->findChildren<QPushButton*>();
        // The first button child must have focus as the sheet opens; the test takes findChildren
        // order as the Tab order.
        QCOMPARE(focused(), controls.first());
        // With 3 buttons, steps 1, 2 and 3 expect buttons 1, 2 and 0, so the last Tab wraps back
        // to the first.
        for (qsizetype step = 1; step <= controls.size(); ++step) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), controls[step % controls.size()]);
        }
        // From button 0, Shift+Tab must wrap back to the last button.
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), controls.last());
        // Focus taken by the screen below must come back into the sheet, perhaps not at once, so
        // the check polls.
        below.setFocus();
        QTRY_VERIFY(sheet->isAncestorOf(focused()));
    }

    // Nine rows: each of the three kinds closed in each of the three ways.
    void closingGivesTheFocusBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        for (const QString& kind : {u"share sheet"_qs, u"open-in menu"_qs, u"alert"_qs}) {
            for (const QString& how : {u"Escape"_qs, u"last button"_qs, u"tap outside"_qs})
                QTest::addRow("%s, %s", qPrintable(kind), qPrintable(how)) << kind << how;
        }
    }

    // Whichever way the sheet closes, the control that opened it has the focus again.
    void closingGivesTheFocusBack()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        Desk desk;
        QPushButton first(u"First"_qs, &desk.presenter);
        QPushButton opener(u"Opener"_qs, &desk.presenter);
        first.show();
        opener.show();
        opener.setFocus();
        // QPointer turns null once the sheet object is deleted, which the wait below relies on.
        QPointer<SheetView> sheet = openSheet(desk, kind);
        QVERIFY(sheet);
        if (how == u"Escape")
            QTest::keyClick(desk.presenter.focusWidget(), Qt::Key_Escape);
        else if (how == u"last button")
            QTest::mouseClick(sheet->findChildren<QPushButton*>().last(), Qt::LeftButton);
        else
            QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!sheet);
        QCOMPARE(desk.presenter.focusWidget(), &opener);
    }

    // Three type strings, each expected to produce the same tobbles.gif file.
    void aMessageAttachmentIsAlwaysTobblesGif_data()
    {
        QTest::addColumn<QString>("uti");
        QTest::newRow("GIF") << u"com.compuserve.gif"_qs;
        QTest::newRow("MPEG-4") << u"public.mpeg-4"_qs;
        QTest::newRow("image") << u"public.image"_qs;
    }

    // With a text composer available, exactly one sms URL must be opened, carrying the body text.
    // The alert's last line must be the path of a file holding the given bytes.
    void aMessageAttachmentIsAlwaysTobblesGif()
    {
        QFETCH(QString, uti);
        Desk desk;
        desk.composers.text = true;
        desk.presenter.shareOnIMessage("tobble bytes", uti);
        QCOMPARE(desk.opener.opened.size(), 1);
        QCOMPARE(desk.opener.opened.first().scheme(), u"sms"_qs);
        QCOMPARE(QUrlQuery(desk.opener.opened.first()).queryItemValue(u"body"_qs), u"Sent using Zibbit!"_qs);
        // The file cannot travel in an sms: link: the user is told where it is.
        auto* alert = desk.sheet<AlertController>();
        QVERIFY(alert);
        const QString message = alert->findChild<QLabel*>(u"alertMessage"_qs)->text();
        const QString path = message.section(u'\n', -1);
        QCOMPARE(QFileInfo(path).fileName(), u"tobbles.gif"_qs);
        QCOMPARE(read(path), QByteArray("tobble bytes"));
    }

    // composers.text is left unset here, so nothing may be opened and no alert shown.
    void withoutAMessageAppTheRequestIsDropped()
    {
        Desk desk;
        desk.presenter.shareOnIMessage("tobble bytes", u"com.compuserve.gif"_qs);
        QVERIFY(desk.opener.opened.isEmpty());
        QVERIFY(!desk.sheet<AlertController>());
    }

    // The draft must carry the body text, no subject, and an absolute path to tobbles.gif holding
    // the given bytes.
    void mailGoesToTheComposerWithTheAttachment()
    {
        Desk desk;
        desk.composers.mail = true;
        desk.presenter.shareEmail("gif bytes");
        QCOMPARE(desk.mail.drafts.size(), 1);
        const MailDraft& draft = desk.mail.drafts.first();
        QCOMPARE(draft.body, u"Sent using Zibbit!"_qs);
        QVERIFY(!draft.subject);
        QVERIFY(draft.attachmentPath && QFileInfo(*draft.attachmentPath).isAbsolute());
        QCOMPARE(QFileInfo(*draft.attachmentPath).fileName(), u"tobbles.gif"_qs);
        QCOMPARE(read(*draft.attachmentPath), QByteArray("gif bytes"));
    }

    // Mail is left off, so no draft is made, a warning is logged and no alert appears. The
    // recorder at warning level catches that warning.
    void withoutMailTheRequestIsLogged()
    {
        Desk desk;
        ScopedLogRecorder recorder(LogLevel::warning);
        desk.presenter.shareEmail("gif bytes");
        QVERIFY(desk.mail.drafts.isEmpty());
        QVERIFY(recorder.messages().contains(u"can't send mail??"_qs));
        QVERIFY(!desk.sheet<AlertController>());
    }

    // Buttons are named "open:" plus the desktop file. This asset must be offered only to the GIF
    // applications. A click records the desktop file, a space and the asset's local file path.
    void theOpenInMenuListsTheApplicationsOfTheFilesType()
    {
        Desk desk;
        const Asset asset = localAsset(SharingService::whatsapp);
        desk.presenter.shareWithDocumentInteraction(asset);
        auto* menu = desk.sheet<OpenInMenu>();
        QVERIFY(menu);
        auto* viewer = menu->findChild<QPushButton*>(u"open:viewer.desktop"_qs);
        QVERIFY(viewer);
        QVERIFY(menu->findChild<QPushButton*>(u"open:editor.desktop"_qs));
        QVERIFY(!menu->findChild<QPushButton*>(u"open:player.desktop"_qs)); // videos only
        QTest::mouseClick(viewer, Qt::LeftButton);
        QCOMPARE(desk.applications.opened, QStringList {u"viewer.desktop "_qs + *asset.localFile()});
    }

    // An unknown name with a default config has no file behind it, so no menu may be made.
    void aMissingFileOpensNoMenu()
    {
        Desk desk;
        desk.presenter.shareWithDocumentInteraction(Asset(u"no-such-tobble"_qs, {}));
        QVERIFY(!desk.sheet<OpenInMenu>());
    }

    // The options' "Share Zibbit" sheet: the store link as text, with every text activity.
    void aListOfItemsIsSharedAsText_data()
    {
        QTest::addColumn<bool>("canMail");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("with mail") << true
                                   << QStringList {u"zibbit.activity.copyToPasteboard"_qs, u"zibbit.activity.mail"_qs,
                                          u"zibbit.activity.postToFacebook"_qs};
        QTest::newRow("without mail") << false
                                      << QStringList {u"zibbit.activity.copyToPasteboard"_qs,
                                             u"zibbit.activity.postToFacebook"_qs};
    }

    // A list holding only a URL offers copy, then mail if available, then post. Copy must put
    // exactly the URL's text on the pasteboard.
    void aListOfItemsIsSharedAsText()
    {
        QFETCH(bool, canMail);
        QFETCH(QStringList, types);
        Desk desk;
        desk.composers.mail = canMail;
        desk.presenter.shareWithActivityView(QVariantList {QUrl(u"https://zibbit.example.com/app"_qs)});
        auto* sheet = desk.sheet<ActivityViewController>();
        QStringList offered;
        for (const auto& activity : sheet->activities())
            offered.append(activity.type);
        QCOMPARE(offered, types);
        QTest::mouseClick(sheet->findChild<QPushButton*>(u"zibbit.activity.copyToPasteboard"_qs), Qt::LeftButton);
        QCOMPARE(desk.pasteboard.bytes, QByteArray("https://zibbit.example.com/app"));
    }

    // Mailing the URL puts its text in the body and attaches nothing.
    void aListOfItemsIsMailedAsText()
    {
        Desk desk;
        desk.composers.mail = true;
        desk.presenter.shareWithActivityView(QVariantList {QUrl(u"https://zibbit.example.com/app"_qs)});
        auto* sheet = desk.sheet<ActivityViewController>();
        QTest::mouseClick(sheet->findChild<QPushButton*>(u"zibbit.activity.mail"_qs), Qt::LeftButton);
        QCOMPARE(desk.mail.drafts.size(), 1);
        QCOMPARE(desk.mail.drafts.first().body, u"https://zibbit.example.com/app"_qs);
        QVERIFY(!desk.mail.drafts.first().attachmentPath);
    }

    // Saves a picture of the window into the folder named by the SCREENSHOT_DIR string macro; the
    // 50 ms wait gives the sheet time to lay out and paint first.
    void screenshotOfTheSheet()
    {
        Desk desk;
        desk.composers.mail = true;
        localAsset(SharingService::ios);
        desk.presenter.shareWithActivityView(Asset(m_tobble.name(), SharingServices::assetConfig(SharingService::ios)));
        QTest::qWait(50);
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(desk.presenter.window()->grab().save(QStringLiteral(SCREENSHOT_DIR "/sheet-phone.png")));
    }

    // The alert's accessible name must be its title, and its message label must hold the message;
    // the OK button closes it.
    void anAlertShowsTitleAndMessageAndOkClosesIt()
    {
        Desk desk;
        desk.presenter.showAlert(u"Snapchat Error"_qs, u"not installed"_qs);
        auto* alert = desk.sheet<AlertController>();
        QVERIFY(alert);
        QCOMPARE(alert->accessibleName(), u"Snapchat Error"_qs);
        QCOMPARE(alert->findChild<QLabel*>(u"alertMessage"_qs)->text(), u"not installed"_qs);
        QTest::mouseClick(alert->findChild<QPushButton*>(u"okButton"_qs), Qt::LeftButton);
        QTRY_VERIFY(!desk.sheet<AlertController>());
    }
};

// QTEST_MAIN builds a main that runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestShareSheet)
#include "tst_sharesheet.moc"
