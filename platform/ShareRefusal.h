#pragma once

#include <QString>

// Why the window did not take a share handed to it from outside (`zibbit send`).
struct ShareRefusal
{
    enum class Code {
        notOffered, // the service is unknown or this desktop does not offer it
        unknownTobble,
        noShareScreen, // the share screen did not come up
        notReady, // the running app takes no shares yet
        refused, // the running app said no; its words are the message
        notStarted, // no app ran, and none could be started or answered
    };
    Code code;
    QString message;
};
