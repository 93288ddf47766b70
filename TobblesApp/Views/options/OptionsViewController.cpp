/*
 * Shows the options menu as cards of OptionsRow in a scroll area, built from a static table of
 * sections. Each time the screen appears, buildItems turns the table into translated items, and
 * reloadData replaces all rows, giving focus back to the row that had it. A row click goes through
 * didSelectRow to handle, which pushes a screen, opens a help page, mail, the invite menu, sharing
 * or the demo video. A switch instead writes its setting through switchChanged, found by the
 * action number in its tag. The player screen, the invite menu and the alerts hang off this
 * screen.
 */
#include "views/options/OptionsViewController.h"

#include "core/DataStore.h"
#include "core/Logger.h"
#include "core/MemoryController.h"
#include "core/ZibbitConfig.h"
#include "platform/Platform.h"
#include "sharing/SharingManager.h"
#include "views/images/PlaceholderImages.h"
#include "views/kit/Appearance.h"
#include "views/kit/NavigationController.h"
#include "views/kit/Storyboard.h"
#include "views/kit/ToggleSwitch.h"
#include "views/main/MainStoryboard.h"
#include "views/options/DemoVideo.h"
#include "views/options/MediaScreens.h"
#include "views/options/OptionsRow.h"
#include "views/options/SettingsViewController.h"
#include "views/options/SkinToneViewController.h"
#include "views/options/VideoPlayerScreen.h"
#include "views/share/SystemScreens.h"

#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QSysInfo>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Every item gets this same text as its description, which rows never show.
constexpr auto hiddenText = "Lorem ipsum dolor sit amet, consectetur adipiscing elit.";
// Cards grow no wider than this; stretches centre them on wide windows.
constexpr int maxContentWidth = 640;
constexpr int sectionSpacing = 24;

// One row of the static table; the title is translation source text, turned into a translated
// title in buildItems.
struct Row
{
    const char* title;
    const char* image;
    OptionsItemType type;
    OptionsItemAction action;
};

using enum OptionsItemType;
using enum OptionsItemAction;

// The menu, section by section. "Reduce Motion" and "Paste After Picking" are rows of our own,
// added on purpose beside the install size switch: desktops ask for less motion too, and the user
// may want it regardless; the quick picker can paste where it was called.
const QList<QList<Row>>& menu()
{
    // Order here is the order on screen, and the list and row indices become each row's IndexPath;
    // the leading blank in the share title is trimmed from its accessible name by OptionsRow.
    static const QList<QList<Row>> sections {
        {{QT_TRANSLATE_NOOP("OptionsViewController", "Where Are The iMessage Stickers?"), "options-how-to-install", nav,
            howToInstall}},
        {{QT_TRANSLATE_NOOP("OptionsViewController", "How Do I Stick Them?"), "options-how-to-use", nav, howToUse}},
        {{QT_TRANSLATE_NOOP("OptionsViewController", "Invite Friends"), "options-invite-friends", button, invite},
            {QT_TRANSLATE_NOOP("OptionsViewController", " Share Zibbit"), "options-share", button, share},
            {QT_TRANSLATE_NOOP("OptionsViewController", "Rate Us"), "options-star", button, review}},
        {{QT_TRANSLATE_NOOP("OptionsViewController", "Minimize Install Size"), "options-clear-cache", toggle,
             cacheManagement},
            {QT_TRANSLATE_NOOP("OptionsViewController", "Reduce Motion"), "options-reduce-motion", toggle,
                reduceMotion},
            {QT_TRANSLATE_NOOP("OptionsViewController", "Paste After Picking"), "options-paste-after-picking", toggle,
                pasteAfterPicking}},
        {{QT_TRANSLATE_NOOP("OptionsViewController", "Privacy Policy"), "options-privacy", nav, privacyPolicy},
            {QT_TRANSLATE_NOOP("OptionsViewController", "Terms"), "options-terms", nav, terms},
            {QT_TRANSLATE_NOOP("OptionsViewController", "Support"), "options-support", nav, support}},
    };
    return sections;
}

// A switch shows its row's choice as it stands; another toggle row would start off.
bool switchIsOn(OptionsItemAction action)
{
    // Paste stays shown as off while the keystroke is unavailable, even when the stored choice is
    // on.
    switch (action) {
    case cacheManagement:
        return DataStore::shared().reduceInstallSize();
    case reduceMotion:
        return Appearance::shared().reducesMotion();
    case pasteAfterPicking:
        return DataStore::shared().pasteAfterPicking.get() && Platform::pasteKeystroke().availability().has_value();
    default:
        return false;
    }
}

// Where the display server cannot type into other windows the switch stays off, and says why.
void explainPasteUnavailable(OptionsRow& row)
{
    // availability() holds a value when pasting works, or else an error carrying a readable
    // message.
    const auto available = Platform::pasteKeystroke().availability();
    if (available)
        return;
    row.setNote(available.error().message);
    // The note also becomes the switch's description, so screen readers hear why it is disabled.
    row.accessory()->setEnabled(false);
}

QString contactMail()
{
    // The config values are read as Latin-1 text.
    return QString::fromLatin1(ZibbitConfig::contactMail);
}

QString storePage()
{
    return QString::fromLatin1(ZibbitConfig::storePage);
}

} // namespace

OptionsViewController::OptionsViewController(QWidget* parent)
    : ViewController(parent)
    , systemVersion(QVersionNumber::fromString(QSysInfo::productVersion()))
{
    setObjectName(QStringLiteral("optionsViewController"));
    setAccessibleName(tr("Options"));
}

// The player lives over the window while it shows; it goes with the screen.
OptionsViewController::~OptionsViewController()
{
    // The player was released from its unique_ptr, so this screen deletes it.
    delete playerController;
}

QString OptionsViewController::inviteLink()
{
    // A bare https link to the product host, used in every invitation.
    return u"https://" % QLatin1StringView(ZibbitConfig::productHost);
}

QMenu* OptionsViewController::inviteOptions() const
{
    return m_inviteOptions;
}

QMessageBox* OptionsViewController::alert() const
{
    return m_alert;
}

void OptionsViewController::viewDidLoad()
{
    // The stylesheet is built inside the callback, so each call uses the colours current at that
    // time.
    setTitleLogo(QStringLiteral("big-logo-top-bar"));
    Appearance::follow(this, [this] {
        const SchemeColors& colors = Appearance::shared().colors();
        setStyleSheet(u"OptionsViewController, #optionsTable, #optionsContent { background: " % colors.grouped.name()
            % u"; } #optionsSection { background: " % colors.card.name() % u"; border-radius: 12px; }");
    });
    m_table = new QScrollArea(this);
    m_table->setObjectName(QStringLiteral("optionsTable"));
    m_table->setFrameShape(QFrame::NoFrame);
    // A resizable widget follows the viewport width, and with the horizontal bar off the rows wrap
    // instead of scrolling sideways.
    m_table->setWidgetResizable(true);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
}

void OptionsViewController::viewWillAppear(bool)
{
    // Rebuilt on each appearance, so titles and switch states reflect the current language and
    // settings.
    buildItems();
    reloadData();
}

void OptionsViewController::buildItems()
{
    items.clear();
    for (const QList<Row>& rows : menu()) {
        QList<OptionsItem> section;
        for (const Row& row : rows)
            section.append(
                {row.action, row.type, tr(row.title), QString::fromLatin1(hiddenText), QString::fromLatin1(row.image)});
        items.append(section);
    }
}

void OptionsViewController::reloadData()
{
    // Makes sure viewDidLoad has created m_table before rows go into it.
    loadViewIfNeeded();
    // The new rows take the focus over from the old row of the same place.
    const QString focused = m_selectedRow ? m_selectedRow->objectName() : QString();
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("optionsContent"));
    auto* outer = new QHBoxLayout(m_content);
    auto* column = new QVBoxLayout;
    // Stretches on both sides with the column at stretch 1, so cards fill narrow windows and
    // centre on wide ones.
    outer->addStretch();
    outer->addLayout(column, 1);
    outer->addStretch();
    column->setContentsMargins(16, sectionSpacing, 16, sectionSpacing);
    column->setSpacing(sectionSpacing);
    for (qsizetype section = 0; section < items.size(); ++section)
        column->addWidget(makeSection(items[section], static_cast<int>(section)));
    column->addStretch();
    // QScrollArea deletes the widget it held, and with it every old row and switch.
    m_table->setWidget(m_content); // deletes the old rows
    if (auto* row = focused.isEmpty() ? nullptr : m_content->findChild<OptionsRow*>(focused))
        row->setFocus();
}

QWidget* OptionsViewController::makeSection(const QList<OptionsItem>& section, int sectionIndex)
{
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("optionsSection"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setMaximumWidth(maxContentWidth);
    // The section header is "   ": it sets sections apart without a visible text.
    card->setAccessibleName(QStringLiteral("   "));
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype index = 0; index < section.size(); ++index) {
        const OptionsItem& item = section[index];
        // Only toggle rows get a switch; the row has no parent until the card's layout takes it.
        auto* row = new OptionsRow(item, item.type == OptionsItemType::toggle ? makeSwitch(item) : nullptr);
        if (item.action == pasteAfterPicking)
            explainPasteUnavailable(*row);
        // The index path is captured by value; it matches items because buildItems and reloadData
        // rebuild them together.
        const IndexPath path {sectionIndex, index};
        connect(row, &OptionsRow::clicked, this, [this, path, row] {
            // Remembered for the invite menu's anchor and for focus after the next reload.
            m_selectedRow = row;
            didSelectRow(path);
        });
        rows->addWidget(row);
    }
    return card;
}

ToggleSwitch* OptionsViewController::makeSwitch(const OptionsItem& item)
{
    auto* toggle = new ToggleSwitch;
    // Named after the row's image, so each switch can be found by its row.
    toggle->setObjectName(u"switch-" % item.image);
    // The action number rides in the tag and is read back by switchChanged.
    toggle->tag = static_cast<int>(item.action);
    // Checked before connecting, so setting the starting state writes nothing back.
    toggle->setChecked(switchIsOn(item.action));
    connect(toggle, &ToggleSwitch::toggled, this, [this, toggle] { switchChanged(toggle); });
    return toggle;
}

void OptionsViewController::didSelectRow(IndexPath indexPath)
{
    // A copy, so the item stays valid even if a handler rebuilds items.
    const OptionsItem item = items[indexPath.section][indexPath.row];
    // Each selection is logged at warning level with the row's translated title.
    log().warning(
        [&]() -> QString { return u"didSelectRowAt:" % item.title; }, LogSite("tableView(_:didSelectRowAt:)"));
    handle(item.action);
}

void OptionsViewController::accessoryButtonTappedForRow(IndexPath indexPath)
{
    // This only logs; nothing else happens for an accessory tap.
    const QString& title = items[indexPath.section][indexPath.row].title;
    log().warning([&]() -> QString { return u"accessoryButtonTappedForRowWith:" % title; },
        LogSite("tableView(_:accessoryButtonTappedForRowWith:)"));
}

void OptionsViewController::switchChanged(ToggleSwitch* someSwitch)
{
    // A tag that names no action yields none and matches no branch, so nothing is written.
    const std::optional<OptionsItemAction> action = optionsItemAction(someSwitch->tag);
    if (action == OptionsItemAction::cacheManagement)
        DataStore::shared().setReduceInstallSize(someSwitch->isChecked());
    else if (action == OptionsItemAction::reduceMotion)
        Appearance::shared().setReducesMotion(someSwitch->isChecked());
    else if (action == OptionsItemAction::pasteAfterPicking)
        DataStore::shared().pasteAfterPicking.set(someSwitch->isChecked());
}

void OptionsViewController::handle(OptionsItemAction action)
{
    // Every case returns, so each action runs exactly one handler.
    switch (action) {
    case howToUse:
        return playDemoVideo(true);
    case skinTones:
        return pushScene<SkinToneViewController>(QStringLiteral("skinToneViewController"));
    case sizeSettings:
        return pushScene<SettingsViewController>(QStringLiteral("settingsViewController"));
    case howToInstall:
        // Devices at version 17 or later get the newer install page.
        return openHelpPage(systemVersion >= QVersionNumber(17) ? QStringLiteral("install-ios17.html")
                                                                : QStringLiteral("install-ios11.html"));
    case privacyPolicy:
        return openHelpPage(QStringLiteral("privacy.html"));
    case clearCache:
        // Clears the install folder, both image caches and the placeholders before confirming with
        // an alert.
        MemoryController::cleanInstallFolder();
        Platform::imageLoader().clearMemoryCache();
        Platform::imageLoader().clearDiskCache();
        PlaceholderImages::shared().clear();
        return showCacheClearedAlert();
    case terms:
        return openHelpPage(QStringLiteral("terms.html"));
    case support:
        return sendEmail();
    case invite:
        return showInviteOptions();
    case review:
        return openReviewPage();
    case share:
        return shareApp();
    // Toggle rows act through their switches; a click on them only logs.
    case cacheManagement: // the rows' switches do the work
    case reduceMotion:
    case pasteAfterPicking:
    case more:
        return;
    }
}

template <typename Screen>
void OptionsViewController::pushScene(const QString& identifier)
{
    NavigationController* navigation = navigationController();
    Storyboard* board = MainStoryboard::named(QStringLiteral("Main"));
    // With no board nothing is made; a screen of another type is destroyed here and nothing is
    // pushed.
    std::unique_ptr<ViewController> made = board ? board->instantiateViewController(identifier) : nullptr;
    if (!navigation || !dynamic_cast<Screen*>(made.get()))
        return;
    // The navigation controller takes ownership of the released screen.
    navigation->pushViewController(made.release(), true);
}

void OptionsViewController::openHelpPage(const QString& fileName)
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // The page loads once the screen has appeared.
    MediaScreens::Made<ViewController> page = MediaScreens::shared().makeHelpPage(fileName);
    // A maker that fails gives a message, shown to the user.
    if (!page)
        return showUnavailableAlert(page.error());
    // Ownership of the page passes to the navigation controller.
    navigation->pushViewController(page->release(), true);
}

bool OptionsViewController::openMail(const QString& recipient, const QString& subject, const QString& body)
{
    // A mail body in a mailto: address is plain text.
    QUrl mail(u"mailto:" % recipient);
    // Checked on the bare address, before subject and body are added.
    if (!Platform::urlOpener().canOpen(mail))
        return false;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), subject);
    query.addQueryItem(QStringLiteral("body"), body);
    // QUrlQuery percent-encodes the subject and body.
    mail.setQuery(query);
    return Platform::urlOpener().open(mail);
}

void OptionsViewController::sendEmail()
{
    // Failure is only logged; the user sees nothing.
    if (!openMail(contactMail(), tr("Zibbit Support"), tr("Send us your issue!")))
        log().warning([] { return QStringLiteral("device cannot send email"); }, LogSite("sendEmail()"));
}

void OptionsViewController::showInviteOptions()
{
    // Parented to this screen and deleted when it closes, so each tap makes a fresh menu.
    auto* sheet = new QMenu(this);
    sheet->setObjectName(QStringLiteral("inviteOptions"));
    sheet->setAccessibleName(tr("Invite Friends"));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The menu is the connection's context, so the connection ends when the menu is deleted.
    const auto add = [sheet](const QString& name, const QString& title, auto then) {
        QAction* action = sheet->addAction(title);
        action->setObjectName(name);
        connect(action, &QAction::triggered, sheet, then);
    };
    add(QStringLiteral("inviteViaEmail"), tr("Invite via Email"), [this] { inviteViaEmail(); });
    add(QStringLiteral("inviteViaIMessage"), tr("Invite via iMessage"), [this] { inviteViaIMessage(); });
    add(QStringLiteral("copyInviteLink"), tr("Copy Invite Link"), [this] { copyInviteLink(); });
    sheet->addSeparator();
    // Cancel does nothing; choosing it just closes the menu.
    add(QStringLiteral("cancel"), tr("Cancel"), [] {});
    m_inviteOptions = sheet;
    // Anchored to the tapped row, as on a tablet.
    QWidget* anchor = m_selectedRow ? m_selectedRow.data() : this;
    // Pops up under the middle of the anchor, in global coordinates.
    sheet->popup(anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height())));
}

void OptionsViewController::inviteViaEmail()
{
    // The friend's address is the user's to fill in.
    if (!openMail(QString(), tr("Check out Zibbit!"), tr("Hey - Check out Zibbit\n\n%1").arg(inviteLink())))
        log().warning([] { return QStringLiteral("device cannot send email"); }, LogSite("inviteViaEmail()"));
}

void OptionsViewController::inviteViaIMessage()
{
    QUrl message(QStringLiteral("sms:"));
    // Without an sms handler the invite quietly does nothing, unlike mail, which logs.
    if (!Platform::urlOpener().canOpen(message))
        return;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("body"), tr("Check out Zibbit! %1").arg(inviteLink()));
    message.setQuery(query);
    Platform::urlOpener().open(message);
}

void OptionsViewController::copyInviteLink()
{
    // Through the desktop's pasteboard, so the link stays on the clipboard after the app ends.
    SystemScreens::shared().pasteboard.setText(inviteLink());
}

void OptionsViewController::openReviewPage()
{
    // StrictMode parsing plus the scheme check means an empty or relative store address opens
    // nothing, for example "?action=write-review" alone.
    const QUrl page(storePage() + u"?action=write-review", QUrl::StrictMode);
    if (page.isValid() && !page.scheme().isEmpty())
        Platform::urlOpener().open(page);
}

void OptionsViewController::shareApp()
{
    // Nothing happens when no sharing delegate is set.
    if (SharingManagerDelegate* sheet = sharingManager().sharingDelegate.get())
        sheet->shareWithActivityView(QVariantList {storePage()});
}

void OptionsViewController::playDemoVideo(bool controls)
{
    const std::optional<QString> clip = DemoVideo::file(LogSite("playDemoVideo(controls:)"));
    // A missing clip has already been logged by DemoVideo::file.
    if (!clip)
        return;
    // The player is made once and reused, so the finished signal is connected only once.
    if (!playerController) {
        MediaScreens::Made<VideoPlayerScreen> player = MediaScreens::shared().makeVideoPlayer();
        if (!player)
            return showUnavailableAlert(player.error());
        playerController = player->release();
        connect(playerController, &VideoPlayerScreen::finished, this, &OptionsViewController::playerDidFinishPlaying);
    }
    // The player plays over this screen, with or without controls.
    playerController->playClip(*this, *clip, controls);
}

void OptionsViewController::playerDidFinishPlaying()
{
    log().info([] { return QStringLiteral("Video Finished"); }, LogSite("playerDidFinishPlaying(note:)"));
    // Dismissed but kept, so the next play reuses it.
    playerController->dismiss(true);
}

void OptionsViewController::showUnavailableAlert(const MediaScreensError& error)
{
    // The message is the maker's reason, shown as it is.
    showAlert(QStringLiteral("unavailableAlert"), tr("Not Available"), error.message);
}

void OptionsViewController::showCacheClearedAlert()
{
    showAlert(QStringLiteral("cacheClearedAlert"), tr("Cache Cleared"), tr("Your cache has been cleared"));
}

void OptionsViewController::showAlert(const QString& name, const QString& title, const QString& message)
{
    // open() shows it window-modal without blocking, and WA_DeleteOnClose frees it once closed.
    auto* alert = new QMessageBox(QMessageBox::NoIcon, title, message, QMessageBox::Ok, this);
    alert->setObjectName(name);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // Kept so alert() returns the last alert shown.
    m_alert = alert;
    alert->open();
}
