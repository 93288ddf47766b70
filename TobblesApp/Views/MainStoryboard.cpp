/*
 * Builds the "Main" storyboard: each scene identifier maps to a factory that makes a fresh screen
 * on every call. Identifiers need not match class names; shareFullscreenViewController, for one,
 * makes a ShareViewController.
 */
#include "views/MainStoryboard.h"

#include "views/AppViewController.h"
#include "views/MediaScreens.h"
#include "views/OptionsViewController.h"
#include "views/SettingsViewController.h"
#include "views/ShareViewController.h"
#include "views/SharingCollectionViewController.h"
#include "views/SkinToneViewController.h"
#include "views/Storyboard.h"
#include "views/TabBarController.h"
#include "views/TobblesCollectionViewController.h"

namespace {
// The lambda captures nothing, so every instantiation of a scene builds a new default-constructed
// Screen that the caller owns.
template <typename Screen>
Storyboard::Factory scene()
{
    return [] { return std::make_unique<Screen>(); };
}
} // namespace

std::unique_ptr<Storyboard> makeMainStoryboard()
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
    // The web scene comes from MediaScreens' shared help-page builder rather than from
    // constructing a class directly.
    board->registerScene(
        QStringLiteral("webViewController"), [] { return MediaScreens::shared().makeHelpPage(QString()); });
    return board;
}
