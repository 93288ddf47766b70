/*
 * Classifies a device as a tablet from the current size of the view's window.
 */
#include "views/kit/DeviceInformation.h"

#include <QWidget>

namespace DeviceInformation {
bool isPad(const QWidget& view)
{
    const QSize size = view.window()->size();
    return qMin(size.width(), size.height()) >= 600;
}
} // namespace DeviceInformation
