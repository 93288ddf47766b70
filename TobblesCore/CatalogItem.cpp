#include "core/CatalogItem.h"

#include "core/FileNames.h"
#include "core/Plist.h"

namespace {
std::unexpected<CatalogError> missing(const char* key, const char* type)
{
    return std::unexpected(CatalogError {CatalogError::Code::malformed,
        u"item lacks \"" % QLatin1StringView(key) % u"\" or it is not " % QLatin1StringView(type) % u"???"});
}

// Control characters in a hostile name must not reach the log as they are.
QString printable(const QString& text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.isPrint() ? QString(c) : QString::asprintf("\\u%04x", c.unicode());
    return shown;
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

    Tobble tobble {name->trimmed(), description->trimmed(), *set, *row, *tones};
    // The name becomes a file name and a URL path later, so it must be one plain component.
    if (!FileNames::isPlainComponent(tobble._name))
        return std::unexpected(CatalogError {
            CatalogError::Code::malformed, u"item name \"" % printable(tobble._name) % u"\" cannot be a file name???"});
    return tobble;
}
