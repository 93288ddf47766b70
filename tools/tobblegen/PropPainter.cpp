/*
 * Draws the prop of a tobble in one of two layers, behind the head or in front of it. A constexpr
 * table in Prop order gives each prop its layer and drawing function; behind and front both look
 * up the same row and draw only when the row's layer matches theirs, so calling both draws each
 * prop once. party and music are small local functions that combine two drawings into one row, and
 * Prop::none has no function.
 */
#include "PropPainter.h"

#include "Backdrops.h"
#include "DesignTable.h"
#include "HeldProps.h"
#include "Particles.h"
#include "Signs.h"
#include "WornProps.h"

namespace {

void party(const Canvas& canvas)
{
    // Confetti comes first so the hat is drawn over any piece passing behind it.
    Particles::confetti(canvas);
    WornProps::partyHat(canvas);
}

void music(const Canvas& canvas)
{
    // Headphones first, so the notes are drawn on top of them.
    WornProps::headphones(canvas);
    Particles::notes(canvas);
}

// Says which of the two calls, behind or front, draws a row.
enum class Layer { behind, front };

struct Row
{
    Prop key;
    Layer layer;
    // Called with the same canvas that behind or front received.
    void (*draw)(const Canvas& canvas); // none for a tobble without a prop
};

constexpr Layer behind = Layer::behind;
constexpr Layer front = Layer::front;

// Rows must stay in Prop order, one per Prop; the static_assert below stops the build when
// DesignTable::inKeyOrder rejects them, and 59 must match the number of rows.
constexpr std::array<Row, 59> rows {{
    {Prop::none, front, nullptr},
    {Prop::kissHeart, front, Particles::kissHeart},
    {Prop::risingHearts, front, Particles::risingHearts},
    {Prop::orbitHearts, front, Particles::orbitHearts},
    {Prop::blush, front, WornProps::blush},
    {Prop::bigHeart, behind, Backdrops::bigHeart},
    {Prop::arrow, front, WornProps::arrow},
    {Prop::rose, front, HeldProps::rose},
    {Prop::letter, front, HeldProps::letter},
    {Prop::halo, behind, Backdrops::halo},
    {Prop::sparkles, front, Particles::sparkles},
    {Prop::bouquet, front, HeldProps::bouquet},
    {Prop::heartHands, front, HeldProps::heartHands},
    {Prop::heartBubble, front, Signs::heartBubble},
    {Prop::brokenHeart, front, Signs::brokenHeart},
    {Prop::steam, front, Particles::steam},
    {Prop::vein, front, WornProps::vein},
    {Prop::grumbleCloud, behind, Backdrops::grumbleCloud},
    {Prop::shakeLines, front, Particles::shakeLines},
    {Prop::fire, behind, Backdrops::fire},
    {Prop::stormCloud, behind, Backdrops::stormCloud},
    {Prop::shout, front, Particles::shout},
    {Prop::fuse, front, WornProps::fuse},
    {Prop::puffCheeks, front, WornProps::puffCheeks},
    {Prop::palm, front, HeldProps::palm},
    {Prop::grawlix, front, Signs::grawlix},
    {Prop::horns, front, WornProps::horns},
    {Prop::thumbDown, front, HeldProps::thumbDown},
    {Prop::stompDust, front, Particles::stompDust},
    {Prop::scribble, front, Signs::scribble},
    {Prop::tears, front, Particles::tears},
    {Prop::thumbUp, front, HeldProps::thumbUp},
    {Prop::party, front, party},
    {Prop::music, front, music},
    {Prop::crown, front, WornProps::crown},
    {Prop::sunRays, behind, Backdrops::sunRays},
    {Prop::rainbow, behind, Backdrops::rainbow},
    {Prop::iceCream, front, HeldProps::iceCream},
    {Prop::sweat, front, Particles::sweat},
    {Prop::waveHand, front, HeldProps::waveHand},
    {Prop::explosion, behind, Backdrops::explosion},
    {Prop::starsOrbit, front, Particles::starsOrbit},
    {Prop::exclaim, front, Particles::exclaim},
    {Prop::cheekHands, front, HeldProps::cheekHands},
    {Prop::ellipsis, front, Signs::ellipsis},
    {Prop::question, front, Particles::question},
    {Prop::snowflakes, front, Particles::snowflakes},
    {Prop::heatWaves, front, Particles::heatWaves},
    {Prop::ghost, behind, Backdrops::ghost},
    {Prop::eyeHands, front, HeldProps::eyeHands},
    {Prop::monocle, front, WornProps::monocle},
    {Prop::zipper, front, WornProps::zipper},
    {Prop::popcorn, front, HeldProps::popcorn},
    {Prop::zzz, front, Particles::zzz},
    {Prop::bamboo, front, HeldProps::bamboo},
    {Prop::moo, front, Particles::moo},
    {Prop::flies, front, Particles::flies},
    {Prop::lipMark, front, Particles::lipMark},
    {Prop::eggshell, front, WornProps::eggshell},
}};
static_assert(DesignTable::inKeyOrder(rows));

void draw(const Canvas& canvas, Prop prop, Layer layer)
{
    // The lookup goes through DesignTable::row, which uses the table's Prop order.
    const Row& row = DesignTable::row(rows, prop);
    // A layer mismatch makes the other call draw nothing; the null check covers Prop::none.
    if (row.layer == layer && row.draw != nullptr)
        row.draw(canvas);
}

} // namespace

void PropPainter::behind(const Canvas& canvas, Prop prop)
{
    // Draws the prop only if its row is in the behind layer.
    draw(canvas, prop, Layer::behind);
}

void PropPainter::front(const Canvas& canvas, Prop prop)
{
    // Draws the prop only if its row is in the front layer.
    draw(canvas, prop, Layer::front);
}
