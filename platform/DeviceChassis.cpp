/*
 * Maps a chassis name to a form factor by comparing it, trimmed and ignoring case, with a table of
 * touch chassis.
 */
#include "platform/DeviceChassis.h"

#include <array>
#include <utility>

namespace {
// A convertible is laid out as a tablet.
constexpr std::array<std::pair<QStringView, DeviceChassis::FormFactor>, 3> touchChassis {{
    {u"handset", DeviceChassis::FormFactor::handset},
    {u"tablet", DeviceChassis::FormFactor::tablet},
    {u"convertible", DeviceChassis::FormFactor::tablet},
}};
} // namespace

DeviceChassis::FormFactor DeviceChassis::formFactorOf(QStringView chassis)
{
    for (const auto& [name, formFactor] : touchChassis) {
        if (chassis.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return formFactor;
    }
    // Unmatched names, an empty one included, are desktop.
    return FormFactor::desktop;
}
