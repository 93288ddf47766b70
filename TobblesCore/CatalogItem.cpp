/*
 * Turns one catalog item dictionary into a Tobble. Each required key is checked in a fixed order,
 * and only the first missing or mistyped one is reported.
 */
#include "core/CatalogItem.h"

#include "core/Asset.h"
#include "core/Plist.h"
#include "core/PrintableText.h"

namespace {
// Every failure of an item, including a missing key, is reported under the malformed code.
std::unexpected<CatalogError> malformed(QString message)
{
    return std::unexpected(CatalogError {CatalogError::Code::malformed, std::move(message)});
}

std::unexpected<CatalogError> missing(const char* key, const char* type)
{
    // For example, missing("row", "an integer") gives: item lacks "row" or it is not an integer.
    return malformed(u"item lacks \"" % QLatin1StringView(key) % u"\" or it is not " % QLatin1StringView(type));
}
} // namespace

std::expected<Tobble, CatalogError> CatalogItem::read(plist_t item)
{
    const auto name = Plist::string(item, "name");
    if (!name)
        return missing("name", "a string");
    const auto description = Plist::string(item, "localizedDescription");
    if (!description)
        return missing("localizedDescription", "a string");
    const auto row = Plist::integer(item, "row");
    if (!row)
        return missing("row", "an integer");
    const auto set = Plist::integer(item, "set");
    if (!set)
        return missing("set", "an integer");
    const auto tones = Plist::boolean(item, "tones");
    if (!tones)
        return missing("tones", "a boolean");

    // The name and description are trimmed before the name check, so surrounding spaces alone
    // never make a name fail.
    Tobble tobble {name->trimmed(), description->trimmed(), *set, *row, *tones};
    // The name becomes file names and a URL path later, so with any extension it must be one plain
    // component.
    if (!Asset::isPlainName(tobble._name))
        return malformed(u"item name \"" % PrintableText::escaped(tobble._name) % u"\" cannot be a file name");
    return tobble;
}
