#include "CatalogContent.h"

#include <array>

namespace {

struct Theme
{
    const char* name;
    QColor matte;
    std::array<std::pair<Expression, const char*>, 4> expressions;
};

struct Tone
{
    const char* suffix; // empty for the first, whose name stays plain
    const char* words;
    QColor colour;
};

// Human heads come in four tones; the first keeps the plain name.
const std::array<Tone, 4> humanTones {{
    {"", "yellow", QColor(0xffcd3c)},
    {"peach", "peach", QColor(0xf6c7a1)},
    {"tan", "tan", QColor(0xc98e5b)},
    {"brown", "brown", QColor(0x8a5a3b)},
}};

const std::array<Theme, 4> humanThemes {{
    {"love", QColor(0xffe3ec),
        {{{Expression::heartEyes, "Heart eyes"}, {Expression::kiss, "Blowing a kiss"}, {Expression::blush, "Blushing"},
            {Expression::lovestruck, "Lovestruck with floating hearts"}}}},
    {"angry", QColor(0xffe1d6),
        {{{Expression::steam, "Fuming with steam"}, {Expression::rage, "Red with rage"},
            {Expression::grumble, "Grumbling"}, {Expression::stomp, "Shaking with anger"}}}},
    {"happy", QColor(0xfff4c7),
        {{{Expression::laugh, "Laughing to tears"}, {Expression::grin, "Big grin"}, {Expression::wink, "Winking"},
            {Expression::cool, "Cool in sunglasses"}}}},
    {"whoa", QColor(0xdff1ff),
        {{{Expression::jawDrop, "Jaw drop"}, {Expression::mindBlown, "Mind blown"}, {Expression::dizzy, "Seeing stars"},
            {Expression::shock, "Shocked"}}}},
}};

struct Creature
{
    const char* name;
    const char* description;
    Face face;
    Expression expression;
    QColor colour;
};

const std::array<Creature, 16> animals {{
    {"animals-dog-pant", "Panting dog", Face::dog, Expression::pant, QColor(0xd9a066)},
    {"animals-dog-wink", "Winking dog", Face::dog, Expression::wink, QColor(0xf2e0c6)},
    {"animals-dog-love", "Dog in love", Face::dog, Expression::heartEyes, QColor(0x9b6b43)},
    {"animals-dog-laugh", "Laughing dog", Face::dog, Expression::laugh, QColor(0x5d4037)},
    {"animals-cat-purr", "Purring cat", Face::cat, Expression::purr, QColor(0xf4a460)},
    {"animals-cat-love", "Cat in love", Face::cat, Expression::heartEyes, QColor(0xbdbdbd)},
    {"animals-cat-shock", "Shocked cat", Face::cat, Expression::shock, QColor(0x424242)},
    {"animals-cat-grumble", "Grumpy cat", Face::cat, Expression::grumble, QColor(0xe0c097)},
    {"animals-bear-happy", "Happy bear", Face::bear, Expression::happy, QColor(0x8d6e63)},
    {"animals-bear-sleepy", "Sleepy bear", Face::bear, Expression::sleepy, QColor(0xf5f5f5)},
    {"animals-frog-grin", "Grinning frog", Face::frog, Expression::grin, QColor(0x7cb342)},
    {"animals-frog-jaw-drop", "Astonished frog", Face::frog, Expression::jawDrop, QColor(0x9ccc65)},
    {"animals-pig-blush", "Blushing pig", Face::pig, Expression::blush, QColor(0xf8bbd0)},
    {"animals-pig-laugh", "Laughing pig", Face::pig, Expression::laugh, QColor(0xf48fb1)},
    {"animals-monkey-wink", "Winking monkey", Face::monkey, Expression::wink, QColor(0x795548)},
    {"animals-monkey-mind-blown", "Monkey with mind blown", Face::monkey, Expression::mindBlown, QColor(0x6d4c41)},
}};

const std::array<std::pair<Expression, const char*>, 8> pooExpressions {{
    {Expression::blush, "blush"},
    {Expression::happy, "smile"},
    {Expression::wink, "wink"},
    {Expression::sparkle, "sparkle"},
    {Expression::heartEyes, "love"},
    {Expression::cool, "cool"},
    {Expression::laugh, "laugh"},
    {Expression::rage, "rage"},
}};
const std::array<const char*, 8> pooDescriptions {"Blushing poo", "Smiling poo", "Winking poo", "Sparkling poo",
    "Poo in love", "Cool poo", "Laughing poo", "Furious poo"};

QString slug(Expression expression)
{
    switch (expression) {
    case Expression::heartEyes:
        return QStringLiteral("heart-eyes");
    case Expression::kiss:
        return QStringLiteral("kiss");
    case Expression::blush:
        return QStringLiteral("blush");
    case Expression::lovestruck:
        return QStringLiteral("lovestruck");
    case Expression::steam:
        return QStringLiteral("steam");
    case Expression::rage:
        return QStringLiteral("red-face");
    case Expression::grumble:
        return QStringLiteral("grumble");
    case Expression::stomp:
        return QStringLiteral("shake");
    case Expression::laugh:
        return QStringLiteral("laugh-tears");
    case Expression::grin:
        return QStringLiteral("grin");
    case Expression::wink:
        return QStringLiteral("wink");
    case Expression::cool:
        return QStringLiteral("cool");
    case Expression::jawDrop:
        return QStringLiteral("jaw-drop");
    case Expression::mindBlown:
        return QStringLiteral("mind-blown");
    case Expression::dizzy:
        return QStringLiteral("stars");
    case Expression::shock:
        return QStringLiteral("shock");
    default:
        return QStringLiteral("face");
    }
}

} // namespace

QList<TobbleDesign> CatalogContent::themedSets()
{
    QList<TobbleDesign> designs;
    int fileSet = 2;
    for (const Theme& theme : humanThemes) {
        int row = 0;
        for (const auto& [expression, description] : theme.expressions) {
            for (const Tone& tone : humanTones) {
                QString name = QLatin1StringView(theme.name) % u'-' % slug(expression);
                QString words = QLatin1StringView(description);
                if (*tone.suffix != '\0') {
                    name += u'-' % QLatin1StringView(tone.suffix);
                    words += u", " % QLatin1StringView(tone.words) % u" face";
                }
                designs.append({name, words, fileSet, row++, true, Face::human, expression, tone.colour, theme.matte});
            }
        }
        ++fileSet;
    }
    int row = 0;
    for (const Creature& creature : animals) {
        designs.append({QLatin1StringView(creature.name), QLatin1StringView(creature.description), fileSet, row++,
            false, creature.face, creature.expression, creature.colour, QColor(0xe6f4ea)});
    }
    ++fileSet;
    const std::array<QColor, 2> pooColours {QColor(0x8d5524), QColor(0xa0522d)};
    for (int i = 0; i < 16; ++i) {
        const auto& [expression, word] = pooExpressions[i % 8];
        const bool second = i >= 8;
        designs.append({u"poo-" % QLatin1StringView(word) % (second ? u"-swirl"_qs : QString()),
            QLatin1StringView(pooDescriptions[i % 8]) % (second ? u", extra swirl"_qs : QString()), fileSet, i, false,
            Face::poo, expression, pooColours[second ? 1 : 0], QColor(0xf3e9dc)});
    }
    return designs;
}

QList<TobbleDesign> CatalogContent::defaultFavorites(const QList<TobbleDesign>& themed)
{
    static const QStringList picks {
        u"love-heart-eyes"_qs,
        u"happy-laugh-tears"_qs,
        u"angry-steam"_qs,
        u"whoa-jaw-drop"_qs,
        u"love-kiss-peach"_qs,
        u"happy-wink-tan"_qs,
        u"animals-dog-pant"_qs,
        u"poo-blush"_qs,
        u"whoa-mind-blown"_qs,
        u"angry-red-face"_qs,
        u"animals-cat-purr"_qs,
        u"happy-cool-brown"_qs,
    };
    QList<TobbleDesign> favorites;
    for (const QString& pick : picks) {
        for (const TobbleDesign& design : themed) {
            if (design.name == pick) {
                TobbleDesign favorite = design;
                favorite.fileSet = 0; // so name lookups find the original
                favorite.row = static_cast<int>(favorites.size());
                favorites.append(favorite);
            }
        }
    }
    return favorites;
}
