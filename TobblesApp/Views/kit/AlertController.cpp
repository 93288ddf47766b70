/*
 * Builds an alert sheet: a centred, word-wrapped, mouse-selectable message in the sheet's content
 * and a single OK action, with the message also given as the accessible description.
 */
#include "views/kit/AlertController.h"

#include <QLabel>
#include <QVBoxLayout>

AlertController::AlertController(QWidget& presenter, const QString& title, const QString& message)
    : SheetView(presenter, title)
{
    setObjectName(QStringLiteral("alertController"));
    auto* messageLabel = new QLabel(message);
    messageLabel->setObjectName(QStringLiteral("alertMessage"));
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setWordWrap(true);
    messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    content().addWidget(messageLabel);
    addAction(tr("OK"), QStringLiteral("okButton"), {});
    setAccessibleDescription(message);
}
