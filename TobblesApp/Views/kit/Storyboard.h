#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class ViewController;

// A screen layout resource: scenes made by identifier, and embed segues that put one scene inside a
// container view of another. The screens hold the app's one board, "Main".
class Storyboard
{
public:
    using Factory = std::function<std::unique_ptr<ViewController>()>;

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
