#pragma once

class QWidget;

// What kind of device the app runs on, as the layout needs to know it.
namespace DeviceInformation {
// A tablet: the view's window is at least 600 logical pixels on its shorter side.
bool isPad(const QWidget& view);
} // namespace DeviceInformation
