#pragma once

#include "core/Tobble.h"

#include <QCoreApplication>

class QImage;
class QWidget;

// Dragging a tobble into another program carries what "Copy Gif" puts on the clipboard: the GIF's
// bytes and the file itself. The GIF is fetched when the drag begins, under the progress notice, so
// nothing waits at the drop; a drop that comes before it has arrived gets nothing and a notice says
// to drop again, and a failed download says why. A delivered drop counts as a send.
class TobbleDrag
{
    Q_DECLARE_TR_FUNCTIONS(TobbleDrag)
public:
    // Runs the drag to its end (the desktop's drag loop), with the picture as what follows the pointer.
    static void run(const Tobble& tobble, QWidget& source, const QImage& picture);
};
