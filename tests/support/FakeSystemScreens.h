#pragma once

#include "linux/PicturesFolderLibrary.h"
#include "support/FakeComposerAvailability.h"
#include "support/FakeDesktopApplications.h"
#include "support/FakeMailComposer.h"
#include "support/FakeUrlOpener.h"
#include "support/RecordingPasteboard.h"
#include "views/share/SystemScreens.h"

#include <QTemporaryDir>

// The desktop behind the share sheet, the composers and the open-in menu, all fakes but the
// pictures folder (in a temporary folder); the screens' for as long as it lives.
struct FakeSystemScreens
{
    QTemporaryDir temp;
    FakeUrlOpener opener;
    FakeComposerAvailability composers;
    FakeDesktopApplications applications;
    FakeMailComposer mail;
    CallJournal journal;
    RecordingPasteboard pasteboard {journal};
    PicturesFolderLibrary library {temp.filePath(QStringLiteral("Pictures"))};
    SystemScreens screens {opener, composers, applications, mail, library, pasteboard};
    SharedSlot<SystemScreens>::Scope installed = SystemScreens::install(screens);
};
