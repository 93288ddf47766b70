/*
 * Builds the tobble catalogue from fixed tables: four human themes of sixteen looks each, twenty
 * animal creatures and sixteen poo looks. themedSets() turns every row into TobbleDesign records
 * and repeats each human look once per skin tone. It also numbers the file sets and the rows
 * within each. firstTones() and defaultFavorites() then select from that list, the first by design
 * name and the second by exact name. Look holds a design's parts, Theme ties looks to a name and a
 * matte colour, and Creature adds a face and a body colour to a look.
 */
#include "CatalogContent.h"

#include "core/SkinTones.h"

#include <QSet>

#include <array>
#include <span>

namespace {

// One design of a themed set: its name within the set, its description and its parts.
struct Look
{
    // Joined after the theme name to form the design name: "love" and "kiss" give "love-kiss".
    // Creature looks leave it empty because Creature::name is used instead.
    const char* slug;
    // For human designs with a tone suffix, the tone's words are appended after a comma. Creature
    // looks leave this empty and use Creature::description.
    const char* description;
    Eyes eyes;
    Brows brows;
    Mouth mouth;
    Prop prop;
    Motion motion;
    // Defaults to none, so most rows omit it. Only a few rows give rage, hot, icy or queasy as an
    // eighth value.
    Tint tint = Tint::none;
};

struct Theme
{
    const char* name;
    // Shared by every tone of every look in the theme.
    QColor matte;
    // A view of one of the static arrays below, which live for the whole program.
    std::span<const Look> looks;
};

// Human heads come in every tone the picker offers but "all"; yellow keeps the plain name.
std::span<const SkinTones::Option> humanTones()
{
    // subspan(1) drops the first option and keeps the rest in the picker's order. Each remaining
    // option's suffix and words feed the names built in themedSets.
    return std::span(SkinTones::options()).subspan(1);
}

using E = Eyes;
using B = Brows;
using M = Mouth;
using P = Prop;
using Mo = Motion;

// Rows follow the Look field order: slug, description, eyes, brows, mouth, prop, motion, then an
// optional tint. A look's position sets its rows. With N tones, the look at index k takes rows k·N
// to k·N+N−1 in its file set.
const Look love[] {
    {"heart-eyes", "Heart eyes", E::hearts, B::none, M::open, P::none, Mo::pulse},
    {"kiss", "Blowing a kiss", E::wink, B::none, M::pucker, P::kissHeart, Mo::lean},
    {"blush", "Blushing", E::arcs, B::worried, M::smile, P::blush, Mo::wobble},
    {"lovestruck", "Lovestruck with floating hearts", E::lookUp, B::raised, M::smile, P::orbitHearts, Mo::float_},
    {"swoon", "Swooning", E::closed, B::worried, M::o, P::risingHearts, Mo::swoon},
    {"heartbeat", "Heart pounding", E::wide, B::raised, M::o, P::bigHeart, Mo::pulse},
    {"cupid", "Struck by Cupid's arrow", E::spirals, B::none, M::grin, P::arrow, Mo::sway},
    {"rose", "A rose between the teeth", E::closed, B::raised, M::grin, P::rose, Mo::nod},
    {"letter", "Holding a love letter", E::arcs, B::none, M::grin, P::letter, Mo::nod},
    {"angel", "Angelic", E::closed, B::none, M::smile, P::halo, Mo::float_},
    {"starry-eyed", "Starry-eyed", E::sparkly, B::raised, M::open, P::sparkles, Mo::hop},
    {"bouquet", "Bringing flowers", E::dots, B::none, M::smile, P::bouquet, Mo::lean},
    {"heart-hands", "Making a heart with the hands", E::closed, B::none, M::grin, P::heartHands, Mo::sway},
    {"daydream", "Daydreaming of love", E::lookUp, B::none, M::smirk, P::heartBubble, Mo::float_},
    {"heartbroken", "Heartbroken", E::teary, B::worried, M::wail, P::brokenHeart, Mo::droop},
    {"kissed", "Kissed on the cheek", E::squeeze, B::none, M::grin, P::lipMark, Mo::bounce},
};

// The rows that add a tint do so as an eighth value; the rest keep Tint::none.
const Look angry[] {
    {"steam", "Fuming with steam", E::glare, B::angry, M::frown, P::steam, Mo::swell},
    {"red-face", "Red with rage", E::glare, B::angry, M::clench, P::vein, Mo::swell, Tint::rage},
    {"grumble", "Grumbling", E::side, B::angry, M::wavy, P::grumbleCloud, Mo::sway},
    {"shake", "Shaking with anger", E::squeeze, B::angry, M::clench, P::shakeLines, Mo::shake},
    {"hot-head", "Hot-headed, hair on fire", E::glare, B::angry, M::wail, P::fire, Mo::jitter, Tint::hot},
    {"storm", "Under a storm cloud", E::dots, B::angry, M::frown, P::stormCloud, Mo::droop},
    {"yell", "Yelling", E::squeeze, B::angry, M::wail, P::shout, Mo::pop},
    {"about-to-blow", "About to blow", E::wide, B::angry, M::clench, P::fuse, Mo::swell, Tint::rage},
    {"pout", "Pouting", E::dots, B::angry, M::pucker, P::puffCheeks, Mo::wobble},
    {"facepalm", "Facepalm", E::closed, B::worried, M::frown, P::palm, Mo::nod},
    {"cursing", "Cursing", E::glare, B::angry, M::gape, P::grawlix, Mo::shake},
    {"devil", "Devilish grin", E::glare, B::angry, M::grin, P::horns, Mo::lean},
    {"thumbs-down", "Thumbs down", E::side, B::skeptic, M::frown, P::thumbDown, Mo::nod},
    {"stomp", "Stomping mad", E::glare, B::angry, M::clench, P::stompDust, Mo::hop},
    {"frustrated", "Frustrated", E::squeeze, B::worried, M::wavy, P::scribble, Mo::wobble},
    {"side-eye", "Side-eye", E::side, B::angry, M::frown, P::none, Mo::sway},
};

// Its slugs give names such as "happy-wink" and "happy-cool". defaultFavorites picks those with a
// tone suffix added.
const Look happy[] {
    {"laugh-tears", "Laughing to tears", E::arcs, B::none, M::open, P::tears, Mo::bounce},
    {"grin", "Big grin", E::dots, B::raised, M::grin, P::none, Mo::wobble},
    {"wink", "Winking", E::wink, B::none, M::smile, P::sparkles, Mo::nod},
    {"cool", "Cool in sunglasses", E::shades, B::none, M::smirk, P::none, Mo::sway},
    {"rofl", "Rolling with laughter", E::squeeze, B::none, M::open, P::tears, Mo::roll},
    {"party", "Party time", E::arcs, B::none, M::open, P::party, Mo::hop},
    {"music", "Grooving to music", E::closed, B::none, M::smile, P::music, Mo::nod},
    {"thumbs-up", "Thumbs up", E::wink, B::none, M::grin, P::thumbUp, Mo::pop},
    {"tongue", "Sticking the tongue out", E::squeeze, B::none, M::tongue, P::none, Mo::wobble},
    {"royal", "Feeling like royalty", E::closed, B::raised, M::smirk, P::crown, Mo::sway},
    {"sunny", "Sunny mood", E::arcs, B::none, M::grin, P::sunRays, Mo::hop},
    {"rainbow", "Over the rainbow", E::sparkly, B::none, M::smile, P::rainbow, Mo::float_},
    {"yum", "Yum, ice cream", E::arcs, B::none, M::tongue, P::iceCream, Mo::lean},
    {"relieved", "Phew, relieved", E::arcs, B::worried, M::o, P::sweat, Mo::wobble},
    {"hello", "Waving hello", E::dots, B::raised, M::open, P::waveHand, Mo::sway},
    {"zany", "Zany", E::crazy, B::none, M::tongue, P::none, Mo::shake},
};

// The last human theme, so its file set is 5.
const Look whoa[] {
    {"jaw-drop", "Jaw drop", E::wide, B::raised, M::gape, P::none, Mo::pop},
    {"mind-blown", "Mind blown", E::spirals, B::raised, M::gape, P::explosion, Mo::shake},
    {"stars", "Seeing stars", E::spirals, B::none, M::wavy, P::starsOrbit, Mo::swoon},
    {"shock", "Shocked", E::wide, B::raised, M::o, P::exclaim, Mo::jitter},
    {"scream", "Screaming in horror", E::wide, B::worried, M::wail, P::cheekHands, Mo::shake, Tint::icy},
    {"speechless", "Speechless", E::dots, B::raised, M::flat, P::ellipsis, Mo::nod},
    {"confused", "Confused", E::crazy, B::skeptic, M::wavy, P::question, Mo::sway},
    {"nervous", "Nervous sweat", E::dots, B::worried, M::wavy, P::sweat, Mo::shake},
    {"freezing", "Freezing", E::closed, B::worried, M::wavy, P::snowflakes, Mo::jitter, Tint::icy},
    {"too-hot", "Too hot", E::closed, B::worried, M::pant, P::heatWaves, Mo::droop, Tint::hot},
    {"queasy", "Queasy", E::spirals, B::worried, M::wavy, P::none, Mo::swoon, Tint::queasy},
    {"spooked", "Spooked by a ghost", E::side, B::worried, M::clench, P::ghost, Mo::jitter},
    {"cant-look", "Can't look", E::closed, B::worried, M::clench, P::eyeHands, Mo::wobble},
    {"intrigued", "Intrigued", E::dots, B::skeptic, M::flat, P::monocle, Mo::nod},
    {"lips-sealed", "Lips sealed", E::wide, B::raised, M::flat, P::zipper, Mo::wobble},
    {"popcorn", "Watching the drama", E::wide, B::raised, M::chew, P::popcorn, Mo::nod},
};

// Order fixes the file sets: love gets 2, angry 3, happy 4 and whoa 5. Animals then take 6 and poo
// 7.
const std::array<Theme, 4> humanThemes {{
    {"love", QColor(0xffe3ec), love},
    {"angry", QColor(0xffe1d6), angry},
    {"happy", QColor(0xfff4c7), happy},
    {"whoa", QColor(0xdff1ff), whoa},
}};

// Unlike a human look, a creature has one fixed colour and no tone variants. Its name is already
// the full design name.
struct Creature
{
    // Used as both name and design, which is why each entry here carries the "animals-" prefix
    // itself.
    const char* name;
    const char* description;
    Face face;
    QColor colour;
    Look look;
};

// Every look here leaves slug and description empty, since the creature's own name and description
// are used.
const Creature animals[] {
    {"animals-dog-pant", "Panting dog", Face::dog, QColor(0xd9a066),
        {"", "", E::arcs, B::none, M::pant, P::none, Mo::bounce}},
    {"animals-dog-love", "Dog in love", Face::dog, QColor(0x9b6b43),
        {"", "", E::hearts, B::none, M::open, P::risingHearts, Mo::pulse}},
    {"animals-cat-purr", "Purring cat", Face::cat, QColor(0xf4a460),
        {"", "", E::arcs, B::none, M::smile, P::none, Mo::sway}},
    {"animals-cat-grumpy", "Grumpy cat", Face::cat, QColor(0x9e9e9e),
        {"", "", E::side, B::angry, M::frown, P::grumbleCloud, Mo::droop}},
    {"animals-bear-sleepy", "Sleepy bear", Face::bear, QColor(0x8d6e63),
        {"", "", E::closed, B::none, M::o, P::zzz, Mo::droop}},
    {"animals-frog-grin", "Grinning frog", Face::frog, QColor(0x7cb342),
        {"", "", E::dots, B::none, M::grin, P::none, Mo::hop}},
    {"animals-pig-blush", "Blushing pig", Face::pig, QColor(0xf8bbd0),
        {"", "", E::arcs, B::worried, M::smile, P::blush, Mo::wobble}},
    {"animals-monkey-laugh", "Laughing monkey", Face::monkey, QColor(0x795548),
        {"", "", E::squeeze, B::none, M::open, P::tears, Mo::bounce}},
    {"animals-fox-wink", "Sly fox", Face::fox, QColor(0xf57c00),
        {"", "", E::wink, B::skeptic, M::smirk, P::none, Mo::lean}},
    {"animals-rabbit-hop", "Hopping rabbit", Face::rabbit, QColor(0xeeeeee),
        {"", "", E::dots, B::none, M::grin, P::none, Mo::hop}},
    {"animals-panda-munch", "Panda munching bamboo", Face::panda, QColor(0xfafafa),
        {"", "", E::arcs, B::none, M::chew, P::bamboo, Mo::nod}},
    {"animals-mouse-shock", "Startled mouse", Face::mouse, QColor(0xb0bec5),
        {"", "", E::wide, B::raised, M::o, P::exclaim, Mo::jitter}},
    {"animals-lion-roar", "Roaring lion", Face::lion, QColor(0xf9a825),
        {"", "", E::glare, B::angry, M::wail, P::shout, Mo::pop}},
    {"animals-tiger-cool", "Cool tiger", Face::tiger, QColor(0xff9800),
        {"", "", E::shades, B::none, M::smirk, P::none, Mo::nod}},
    {"animals-koala-love", "Koala in love", Face::koala, QColor(0x90a4ae),
        {"", "", E::lookUp, B::none, M::smile, P::orbitHearts, Mo::float_}},
    {"animals-owl-puzzled", "Puzzled owl", Face::owl, QColor(0x8d6e63),
        {"", "", E::crazy, B::skeptic, M::flat, P::question, Mo::sway}},
    {"animals-penguin-chilly", "Chilly penguin", Face::penguin, QColor(0x37474f),
        {"", "", E::squeeze, B::worried, M::clench, P::snowflakes, Mo::shake}},
    {"animals-chick-hatched", "Just hatched chick", Face::chick, QColor(0xffeb3b),
        {"", "", E::dots, B::none, M::o, P::eggshell, Mo::wobble}},
    {"animals-cow-moo", "Mooing cow", Face::cow, QColor(0xfafafa),
        {"", "", E::closed, B::none, M::o, P::moo, Mo::sway}},
    {"animals-unicorn-sparkle", "Sparkling unicorn", Face::unicorn, QColor(0xfdf6ff),
        {"", "", E::sparkly, B::none, M::smile, P::rainbow, Mo::float_}},
};

// Slugs repeat human ones such as "blush" and "wink", but the "poo-" prefix keeps the names apart.
const Look poo[] {
    {"blush", "Blushing poo", E::arcs, B::worried, M::smile, P::blush, Mo::wobble},
    {"smile", "Smiling poo with flies", E::dots, B::none, M::smile, P::flies, Mo::sway},
    {"wink", "Winking poo", E::wink, B::none, M::smirk, P::none, Mo::nod},
    {"sparkle", "Sparkling poo", E::sparkly, B::none, M::smile, P::sparkles, Mo::float_},
    {"love", "Poo in love", E::hearts, B::none, M::open, P::none, Mo::pulse},
    {"cool", "Cool poo", E::shades, B::none, M::smirk, P::none, Mo::sway},
    {"laugh", "Laughing poo", E::squeeze, B::none, M::open, P::tears, Mo::bounce},
    {"rage", "Furious poo", E::glare, B::angry, M::clench, P::steam, Mo::swell, Tint::rage},
    {"party", "Party poo", E::arcs, B::none, M::open, P::party, Mo::hop},
    {"king", "King poo", E::closed, B::raised, M::smirk, P::crown, Mo::sway},
    {"sleepy", "Sleepy poo", E::closed, B::none, M::o, P::zzz, Mo::droop},
    {"shock", "Shocked poo", E::wide, B::raised, M::gape, P::none, Mo::pop},
    {"angel", "Angel poo", E::closed, B::none, M::smile, P::halo, Mo::float_},
    {"devil", "Devil poo", E::glare, B::angry, M::grin, P::horns, Mo::lean},
    {"music", "Poo grooving to music", E::closed, B::none, M::smile, P::music, Mo::nod},
    {"dizzy", "Dizzy poo", E::spirals, B::none, M::wavy, P::starsOrbit, Mo::swoon},
};

// Copies only the parts. Name, description, file set, row, face, skin, matte and tones are left
// for the caller to set.
TobbleDesign designFrom(const Look& look)
{
    TobbleDesign design;
    design.eyes = look.eyes;
    design.brows = look.brows;
    design.mouth = look.mouth;
    design.prop = look.prop;
    design.motion = look.motion;
    design.tint = look.tint;
    return design;
}

} // namespace

// Human themes come first, each look followed by all its tones, then animals, then poo. The file
// set counter runs through all three groups.
QList<TobbleDesign> CatalogContent::themedSets()
{
    QList<TobbleDesign> designs;
    // Numbering starts at 2. defaultFavorites marks its copies with 0.
    int fileSet = 2;
    for (const Theme& theme : humanThemes) {
        int row = 0;
        for (const Look& look : theme.looks) {
            // The plain name without a tone suffix is also the design key that all tones of this
            // look share.
            const QString plain = QLatin1StringView(theme.name) % u'-' % QLatin1StringView(look.slug);
            // One design per tone, all with the same design key, so firstTones can group them.
            for (const SkinTones::Option& tone : humanTones()) {
                TobbleDesign design = designFrom(look);
                design.name = plain;
                design.description = QLatin1StringView(look.description);
                // An empty suffix keeps the plain name and description. Any other suffix appends
                // "-suffix" to the name and ", words" to the description.
                if (*tone.suffix != '\0') {
                    design.name += u'-' % QLatin1StringView(tone.suffix);
                    design.description += u", " % QLatin1StringView(tone.words);
                }
                design.design = plain;
                design.fileSet = fileSet;
                // row counts across all tones and looks of the theme and restarts at 0 for the
                // next theme.
                design.row = row++;
                // Only human designs are marked as having tones. Creatures and poo leave the field
                // at its default.
                design.tones = true;
                design.skin = tone.colour;
                design.matte = theme.matte;
                designs.append(design);
            }
        }
        ++fileSet;
    }
    // All twenty animals share one file set, with rows 0 to 19, after the last human theme.
    int row = 0;
    for (const Creature& creature : animals) {
        TobbleDesign design = designFrom(creature.look);
        design.name = design.design = QLatin1StringView(creature.name);
        design.description = QLatin1StringView(creature.description);
        design.fileSet = fileSet;
        design.row = row++;
        design.face = creature.face;
        design.skin = creature.colour;
        // Every animal uses the same matte, while its skin comes from its own creature entry.
        design.matte = QColor(0xe6f4ea);
        designs.append(design);
    }
    ++fileSet;
    // Poo gets the next file set and its rows restart at 0.
    row = 0;
    for (const Look& look : poo) {
        TobbleDesign design = designFrom(look);
        design.name = design.design = u"poo-" % QLatin1StringView(look.slug);
        design.description = QLatin1StringView(look.description);
        design.fileSet = fileSet;
        design.row = row++;
        design.face = Face::poo;
        // Every poo design uses this one fixed body colour.
        design.skin = QColor(0x8d5524);
        design.matte = QColor(0xf3e9dc);
        designs.append(design);
    }
    return designs;
}

// Keeps the first design met for each design key, in list order. themedSets lists each look's
// tones together, starting with the first tone, so this keeps one design per human look, in that
// tone. Creature and poo designs, whose design key equals their name, all pass.
QList<TobbleDesign> CatalogContent::firstTones(const QList<TobbleDesign>& themed)
{
    QList<TobbleDesign> firsts;
    QSet<QString> seen;
    for (const TobbleDesign& design : themed) {
        if (!seen.contains(design.design))
            firsts.append(design);
        seen.insert(design.design);
    }
    return firsts;
}

// Looks each pick up by exact name, in the order of picks. A pick with no match adds nothing. A
// pick with a tone suffix matches only if a tone with that suffix exists.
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
                // Rows count the favourites added so far, so a pick that matched nothing leaves no
                // gap.
                favorite.row = static_cast<int>(favorites.size());
                favorites.append(favorite);
            }
        }
    }
    return favorites;
}
