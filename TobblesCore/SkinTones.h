#pragma once

#include "core/Tobble.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>

// The skin tone options the user chooses from, in the picker's order, and the catalog tone each
// stands for. A toned design's variants are named "{design}" (yellow) and "{design}-{suffix}".
class SkinTones
{
public:
    struct Option
    {
        const char* key; // the command line's name
        const char* title; // the picker's name, translated in the context "SkinTones"
        const char* suffix; // the catalog name's ending; empty for the plain name, null for every tone
        const char* words; // how a description names the tone; empty for the plain name
        QRgb colour; // the skin as drawn
    };

    static constexpr int all = 0;
    static constexpr int count = 7;
    static const std::array<Option, count>& options();

    static bool isOption(qint64 option) { return option >= 0 && option < count; }
    // The option of a command-line name, in any case.
    static std::optional<int> optionNamed(const QString& key);
    static QStringList keys();
    // The option's name as the picker shows it ("Medium-Light"), translated; empty for no option.
    static QString title(int option);

    // The option a tobble of a toned design is drawn in; none for a design without tones.
    static std::optional<int> toneOf(const Tobble& tobble);
    // The name its tone variants share.
    static QString designOf(const Tobble& tobble);

    // What a grid of the set shows with the option chosen: every design without tones, and each
    // toned design in that tone alone, in the set's order. "All" keeps the set as it is.
    static QList<Tobble> shown(const QList<Tobble>& set, int option);
    // The variants of the tobble's design among the set's tobbles, in order.
    static QList<Tobble> variants(const QList<Tobble>& set, const Tobble& tobble);
};
