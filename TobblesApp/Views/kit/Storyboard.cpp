/*
 * Keeps scene factories keyed by identifier and builds screens from them. The embed segue chains
 * these steps: build the scene, make the source its owner, call the source's prepareForSegue, load
 * the scene, and place it in the container's layout.
 */
#include "views/kit/Storyboard.h"

#include "views/kit/StoryboardSegue.h"
#include "views/kit/ViewController.h"

#include <QLayout>
#include <QVBoxLayout>

void Storyboard::registerScene(const QString& identifier, Factory factory)
{
    m_scenes.emplace(identifier, std::move(factory));
}

std::unique_ptr<ViewController> Storyboard::instantiateViewController(const QString& identifier) const
{
    const auto scene = m_scenes.constFind(identifier);
    // The stored factory runs on every call, so each call yields a new screen. An unknown
    // identifier gives null.
    return scene == m_scenes.cend() ? nullptr : (*scene)();
}

std::unique_ptr<ViewController> Storyboard::instantiateInitialViewController() const
{
    return instantiateViewController(QStringLiteral("appViewController"));
}

ViewController* Storyboard::performEmbedSegue(
    const QString& segueIdentifier, const QString& sceneIdentifier, ViewController& source, QWidget& container) const
{
    std::unique_ptr<ViewController> made = instantiateViewController(sceneIdentifier);
    if (!made)
        return nullptr;
    // Ownership moves from the unique_ptr to the Qt parent, so source deletes the destination.
    ViewController* destination = made.release();
    destination->setParent(&source);
    StoryboardSegue segue {segueIdentifier, &source, destination};
    // prepareForSegue runs before the destination loads, so the source can set its fields before
    // viewDidLoad sees them.
    source.prepareForSegue(segue, &source);
    destination->loadViewIfNeeded(); // an embedded scene is loaded with the screen that holds it
    QLayout* layout = container.layout();
    // A container without a layout gets a margin-less vertical one so the scene fills it. An
    // existing layout is reused as it stands.
    if (!layout) {
        layout = new QVBoxLayout(&container);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(destination);
    return destination;
}
