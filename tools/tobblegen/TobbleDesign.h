#pragma once

#include <QColor>
#include <QString>

// What a tobble looks like and how it moves.
enum class Face { human, dog, cat, bear, frog, pig, monkey, poo };
enum class Expression {
    heartEyes,
    kiss,
    blush,
    lovestruck,
    steam,
    rage,
    grumble,
    stomp,
    laugh,
    grin,
    wink,
    cool,
    jawDrop,
    mindBlown,
    dizzy,
    shock,
    pant,
    purr,
    happy,
    sleepy,
    sparkle
};

struct TobbleDesign
{
    QString name;
    QString description;
    int fileSet = 0; // the set number in the catalog file (0 for the favorites list)
    int row = 0;
    bool tones = false;
    Face face = Face::human;
    Expression expression = Expression::happy;
    QColor skin;
    QColor matte; // the opaque background of matted variants
};
