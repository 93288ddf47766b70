/*
 * Builds the Main board, which maps each scene identifier to a factory that makes a fresh screen
 * on every call. The board is made once, on the first call to slot(), unless install has put
 * another board there. named gives that board only for the exact name "Main".
 */
#include "views/main/MainStoryboard.h"

#include "views/kit/Storyboard.h"

#include "views/main/AppViewController.h"
#include "views/main/TabBarController.h"
#include "views/main/TobblesCollectionViewController.h"
#include "views/options/MediaScreens.h"
#include "views/options/OptionsViewController.h"
#include "views/options/SettingsViewController.h"
#include "views/options/SkinToneViewController.h"
#include "views/share/ShareViewController.h"
#include "views/share/SharingCollectionViewController.h"

namespace {
// Each call of the returned factory makes a new, default-constructed Screen of the given type.
template <typename Screen>
Storyboard::Factory scene()
{
    return [] { return std::make_unique<Screen>(); };
}

std::unique_ptr<Storyboard> makeBoard()
{
    auto board = std::make_unique<Storyboard>();
    board->registerScene(QStringLiteral("appViewController"), scene<AppViewController>());
    board->registerScene(QStringLiteral("tabBarController"), scene<TabBarController>());
    board->registerScene(QStringLiteral("tobblesCollectionViewController"), scene<TobblesCollectionViewController>());
    board->registerScene(QStringLiteral("shareFullscreenViewController"), scene<ShareViewController>());
    board->registerScene(QStringLiteral("optionsViewController"), scene<OptionsViewController>());
    board->registerScene(QStringLiteral("skinToneViewController"), scene<SkinToneViewController>());
    board->registerScene(QStringLiteral("settingsViewController"), scene<SettingsViewController>());
    board->registerScene(QStringLiteral("sharingCollectionViewController"), scene<SharingCollectionViewController>());
    // A scene that cannot be made is null here; the media screens have logged why.
    board->registerScene(QStringLiteral("webViewController"),
        [] { return MediaScreens::shared().makeHelpPage(QString()).value_or(nullptr); });
    return board;
}

SharedSlot<Storyboard>& slot()
{
    static SharedSlot<Storyboard> board(makeBoard);
    return board;
}
} // namespace

Storyboard& MainStoryboard::shared()
{
    return slot().get();
}

SharedSlot<Storyboard>::Scope MainStoryboard::install(Storyboard& board)
{
    return slot().install(board);
}

Storyboard* MainStoryboard::named(const QString& name)
{
    // The comparison is exact and case-sensitive: "main" gives null.
    return name == QLatin1String("Main") ? &shared() : nullptr;
}
