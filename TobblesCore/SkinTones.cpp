/*
 * Maps skin tone options to catalog names through one fixed table indexed by option: 0 is every
 * tone, 1 is yellow with the plain name, and 2 to 6 are the suffixed tones. toneOf() reads a toned
 * tobble's option from the suffix of its name and designOf() strips that suffix; shown() and
 * variants() filter a set with these two.
 */
#include "core/SkinTones.h"

#include <QCoreApplication>

namespace {
// Yellow to dark: the peach, tan and brown of the first catalog stand for the middle three.
constexpr std::array<SkinTones::Option, SkinTones::count> table {{
    {"all", QT_TRANSLATE_NOOP("SkinTones", "All Tones"), nullptr, "", 0xffcd3c},
    {"yellow", QT_TRANSLATE_NOOP("SkinTones", "Yellow"), "", "", 0xffcd3c},
    {"light", QT_TRANSLATE_NOOP("SkinTones", "Light"), "light", "light skin tone", 0xfbe2cc},
    {"medium-light", QT_TRANSLATE_NOOP("SkinTones", "Medium-Light"), "peach", "medium-light skin tone", 0xf6c7a1},
    {"medium", QT_TRANSLATE_NOOP("SkinTones", "Medium"), "tan", "medium skin tone", 0xc98e5b},
    {"medium-dark", QT_TRANSLATE_NOOP("SkinTones", "Medium-Dark"), "brown", "medium-dark skin tone", 0x8a5a3b},
    {"dark", QT_TRANSLATE_NOOP("SkinTones", "Dark"), "dark", "dark skin tone", 0x5a3825},
}};
} // namespace

const std::array<SkinTones::Option, SkinTones::count>& SkinTones::options()
{
    return table;
}

std::optional<int> SkinTones::optionNamed(const QString& key)
{
    // The comparison ignores case, so "LIGHT" gives option 2.
    for (int option = 0; option < count; ++option)
        if (key.compare(QLatin1StringView(table.at(size_t(option)).key), Qt::CaseInsensitive) == 0)
            return option;
    return std::nullopt;
}

QStringList SkinTones::keys()
{
    QStringList keys;
    for (const Option& option : table)
        keys.append(QLatin1StringView(option.key));
    return keys;
}

QString SkinTones::title(int option)
{
    return isOption(option) ? QCoreApplication::translate("SkinTones", table.at(size_t(option)).title) : QString();
}

std::optional<int> SkinTones::toneOf(const Tobble& tobble)
{
    if (!tobble.tones)
        return std::nullopt;
    // Options 0 and 1 have no suffix to test; a toned name carrying none of the other suffixes is
    // the yellow design, option 1. "wave-tan" gives 4, medium.
    for (int option = 2; option < count; ++option)
        if (tobble.name().endsWith(u'-' + QLatin1StringView(table.at(size_t(option)).suffix)))
            return option;
    return 1;
}

QString SkinTones::designOf(const Tobble& tobble)
{
    const auto tone = toneOf(tobble);
    if (!tone || *tone == 1)
        return tobble.name();
    // Removes the suffix and its hyphen: "wave-tan" loses 3 + 1 characters and becomes "wave".
    return tobble.name().chopped(qsizetype(qstrlen(table.at(size_t(*tone)).suffix)) + 1);
}

QList<Tobble> SkinTones::shown(const QList<Tobble>& set, int option)
{
    // An option outside the table shows the set unchanged, as "all" does.
    if (option == all || !isOption(option))
        return set;
    QList<Tobble> shown;
    for (const Tobble& tobble : set) {
        const auto tone = toneOf(tobble);
        if (!tone || *tone == option)
            shown.append(tobble);
    }
    return shown;
}

QList<Tobble> SkinTones::variants(const QList<Tobble>& set, const Tobble& tobble)
{
    const QString design = designOf(tobble);
    QList<Tobble> variants;
    for (const Tobble& candidate : set)
        if (candidate.tones && designOf(candidate) == design)
            variants.append(candidate);
    return variants;
}
