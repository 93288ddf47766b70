#pragma once

#include <QString>

// The application's read-only resources: ZIBBIT_BUNDLE_DIR when set, else the "bundle" folder next
// to the executable (build tree), else the install prefix's share/zibbit.
namespace Bundle {
QString root();
// The absolute path of resource "name.extension", or empty when there is no such file.
QString path(const QString& name, const QString& extension);
} // namespace Bundle
