#include "app/PickerWindow.h"

#include "core/AppEvents.h"
#include "core/Asset.h"
#include "core/DataStore.h"
#include "core/Logger.h"
#include "platform/Platform.h"
#include "sharing/SharingManager.h"
#include "views/pick/PickerViewController.h"

#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr QSize windowSize {400, 480};
} // namespace

QUrl PickerWindow::link()
{
    return {QStringLiteral("zibbit:pick")};
}

GlobalShortcuts::Shortcut PickerWindow::shortcut()
{
    // The full stop is where emoji pickers live (Ctrl+. in GTK and IBus, Meta+. on Plasma); with
    // Ctrl+Alt it takes none of theirs, nor a key GNOME or Plasma binds out of the box.
    return {QStringLiteral("pick"), tr("Pick a Tobble"), QStringLiteral("CTRL+ALT+period")};
}

PickerWindow::PickerWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_picker(new PickerViewController(this))
{
    setObjectName(QStringLiteral("pickerWindow"));
    setWindowTitle(tr("Pick a Tobble"));
    resize(windowSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picker);
    connect(m_picker, &PickerViewController::cancelled, this, [this] {
        hide();
        emit cancelled();
    });
    // Not awaited: the copy ends after the window is gone, and says how through finished().
    connect(m_picker, &PickerViewController::picked, this, [this](const Tobble& tobble) { copy(tobble); });
}

void PickerWindow::present()
{
    // Asked for again while it has the keyboard, the picker keeps the window it was called over.
    if (!isActiveWindow())
        Platform::pasteKeystroke().rememberTarget();
    m_picker->reset();
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void PickerWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit cancelled();
}

QCoro::Task<> PickerWindow::copy(Tobble tobble)
{
    hide();
    AppEvents::publishTobbleShared(tobble);
    const Asset asset(tobble.name(), SharingServices::assetConfig(SharingService::copyGif));
    const QPointer self(this);
    const bool sent = co_await sharingManager().share(asset, SharingService::copyGif);
    if (sent && DataStore::shared().pasteAfterPicking.get())
        pasteIntoTarget();
    if (self)
        emit self->finished(sent);
}

void PickerWindow::pasteIntoTarget()
{
    // The copy is made either way; only the typing is lost, and the user can still press Ctrl+V.
    if (auto typed = Platform::pasteKeystroke().pasteIntoTarget(); !typed)
        log().warning([&]() -> QString { return u"paste after picking: " % typed.error().message; });
}
