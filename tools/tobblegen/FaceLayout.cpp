/*
 * Maps each species to where its eyes and mouth sit. It uses a constant table kept in the Face
 * enum's order and checked at compile time, so of looks a face up by its value.
 */
#include "FaceLayout.h"

#include "DesignTable.h"

namespace {

struct Row
{
    Face key;
    FaceLayout layout;
};

// Fields run eyeY, spread, mouthY. The usual face has its eyes at height 46, 14 units either side
// of the middle, and its mouth at 69.
constexpr FaceLayout usual {46, 14, 69};
constexpr FaceLayout muzzled {45, 14, 72};
constexpr FaceLayout beaked {48, 13, 74};

constexpr std::array<Row, 20> rows {{
    {Face::human, usual},
    {Face::poo, {50, 12, 66}},
    {Face::dog, muzzled},
    {Face::cat, usual},
    {Face::bear, muzzled},
    {Face::frog, {30, 19, 62}},
    {Face::pig, {45, 14, 76}},
    {Face::monkey, {48, 10, 71}},
    {Face::fox, usual},
    {Face::rabbit, usual},
    {Face::panda, usual},
    {Face::mouse, usual},
    {Face::lion, muzzled},
    {Face::tiger, muzzled},
    {Face::koala, usual},
    {Face::owl, {46, 14, 74}},
    {Face::penguin, beaked},
    {Face::chick, beaked},
    {Face::cow, {48, 14, 79}},
    {Face::unicorn, usual},
}};
static_assert(DesignTable::inKeyOrder(rows));

} // namespace

FaceLayout FaceLayout::of(Face face)
{
    return DesignTable::row(rows, face).layout;
}
