#pragma once

#include "platform/SharedSlot.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class ViewController;

// The screen layout resource: scenes made by identifier, and embed segues that put one scene
// inside a container view of another. "Main" is the app's only one.
class Storyboard
{
public:
    using Factory = std::function<std::unique_ptr<ViewController>()>;

    // The scenes of "Main"; a test installs its own board in their place.
    static Storyboard& main();
    static SharedSlot<Storyboard>::Scope install(Storyboard& board);
    // The board of that name in the app's resources; null for a name it does not have.
    static Storyboard* named(const QString& name);

    void registerScene(const QString& identifier, Factory factory);
    // A new screen for the scene; null for an identifier the board does not have.
    std::unique_ptr<ViewController> instantiateViewController(const QString& identifier) const;
    // The scene the window starts with: "appViewController".
    std::unique_ptr<ViewController> instantiateInitialViewController() const;
    // Makes the scene, lets source prepare for the segue, then fills container with it (its layout
    // holds it, the source owns it). Null when the scene is unknown.
    ViewController* performEmbedSegue(const QString& segueIdentifier, const QString& sceneIdentifier,
        ViewController& source, QWidget& container) const;

private:
    QHash<QString, Factory> m_scenes;
};
