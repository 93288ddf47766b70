#pragma once

#include <QColor>
#include <QString>

// What a tobble looks like and how it moves: a head of some species with a pair of eyes, brows, a
// mouth, a prop and a whole-head motion, each from a vocabulary the painters know.
enum class Face {
    human,
    poo,
    dog,
    cat,
    bear,
    frog,
    pig,
    monkey,
    fox,
    rabbit,
    panda,
    mouse,
    lion,
    tiger,
    koala,
    owl,
    penguin,
    chick,
    cow,
    unicorn
};

enum class Eyes {
    dots, // open, looking about
    wide, // surprise: big whites, small pupils
    arcs, // happy, closed upwards
    closed, // calm, closed downwards
    hearts,
    stars,
    spirals,
    squeeze, // > < laughing or straining hard
    wink,
    shades,
    glare, // angry lids
    teary,
    side, // a glance to the side under lazy lids
    sparkly, // big shining eyes
    lookUp,
    crazy // one big, one small
};

enum class Brows { none, angry, raised, worried, skeptic };

enum class Mouth {
    smile,
    grin, // teeth
    open, // laughing, tongue inside
    frown,
    pucker,
    o,
    gape, // jaw drop
    tongue,
    wavy,
    flat,
    clench, // teeth gritted
    pant,
    smirk,
    wail, // wide open, crying or shouting
    chew
};

enum class Prop {
    none,
    kissHeart,
    risingHearts,
    orbitHearts,
    blush,
    bigHeart,
    arrow,
    rose,
    letter,
    halo,
    sparkles,
    bouquet,
    heartHands,
    heartBubble,
    brokenHeart,
    steam,
    vein,
    grumbleCloud,
    shakeLines,
    fire,
    stormCloud,
    shout,
    fuse,
    puffCheeks,
    palm,
    grawlix,
    horns,
    thumbDown,
    stompDust,
    scribble,
    tears,
    thumbUp,
    party,
    music,
    crown,
    sunRays,
    rainbow,
    iceCream,
    sweat,
    waveHand,
    explosion,
    starsOrbit,
    exclaim,
    cheekHands,
    ellipsis,
    question,
    snowflakes,
    heatWaves,
    ghost,
    eyeHands,
    monocle,
    zipper,
    popcorn,
    zzz,
    bamboo,
    moo,
    flies,
    lipMark,
    eggshell
};

// The head's colour over the loop, on top of its skin.
enum class Tint { none, rage, icy, queasy, hot };

// How the whole head moves; every motion is a seamless loop.
enum class Motion {
    bounce,
    shake,
    swell,
    swoon,
    pop,
    sway,
    nod,
    wobble,
    float_,
    pulse,
    jitter,
    droop,
    lean,
    hop,
    roll
};

struct TobbleDesign
{
    QString name;
    QString description;
    int fileSet = 0; // the set number in the catalog file (0 for the favorites list)
    int row = 0;
    bool tones = false;
    Face face = Face::human;
    Eyes eyes = Eyes::dots;
    Brows brows = Brows::none;
    Mouth mouth = Mouth::smile;
    Prop prop = Prop::none;
    Motion motion = Motion::sway;
    Tint tint = Tint::none;
    QColor skin;
    QColor matte; // the opaque background of matted variants
    QString design; // the name of the design, the same for all its tone variants
};
