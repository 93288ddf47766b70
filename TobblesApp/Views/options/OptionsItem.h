#pragma once

#include <QString>

#include <optional>

// What a row of the options menu does. The raw value is the tag of the row's switch.
enum class OptionsItemAction : int {
    howToUse,
    skinTones,
    sizeSettings,
    howToInstall,
    privacyPolicy,
    clearCache,
    cacheManagement,
    terms,
    support,
    more,
    invite,
    review,
    share,
    reduceMotion,
    pasteAfterPicking,
};

// The kind of a row: only toggle rows differ, they carry a switch.
enum class OptionsItemType : int {
    button,
    nav,
    toggle,
};

// One row of the options menu. text is a description that is not shown.
struct OptionsItem
{
    OptionsItemAction action;
    OptionsItemType type;
    QString title;
    QString text;
    QString image;

    bool operator==(const OptionsItem&) const = default;
};

// The action a switch tag names; none when the tag names no case.
inline std::optional<OptionsItemAction> optionsItemAction(int tag)
{
    if (tag < static_cast<int>(OptionsItemAction::howToUse)
        || tag > static_cast<int>(OptionsItemAction::pasteAfterPicking))
        return std::nullopt;
    return static_cast<OptionsItemAction>(tag);
}
