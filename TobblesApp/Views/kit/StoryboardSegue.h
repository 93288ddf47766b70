#pragma once

#include <QString>

class ViewController;

// One transition between scenes, as the source screen sees it in prepareForSegue.
struct StoryboardSegue
{
    QString identifier;
    ViewController* source = nullptr;
    ViewController* destination = nullptr;
};
