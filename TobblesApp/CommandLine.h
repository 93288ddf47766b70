#pragma once

#include "core/AssetConfig.h"
#include "platform/RunningApp.h"
#include "sharing/SharingService.h"

#include <QStringList>
#include <QUrl>

#include <cstdio>
#include <optional>
#include <variant>

class SharingManager;
class Tobbles;

// What `zibbit` was asked to do: start the app (perhaps with a URL) or run a command and exit.
namespace CommandLine {

struct StartApp
{
    QList<QUrl> urls; // in the order given, as a desktop entry's %U hands them over
};
struct ShowHelp
{
};
struct ShowVersion
{
};
struct List
{
    std::optional<qsizetype> set;
    bool json = false;
    std::optional<int> tone; // a SkinTones option: what the grid shows with it chosen
    std::optional<QString> search; // the words to look for, as the search field finds them
};
struct Prefetch
{
    std::optional<qsizetype> set; // all sets when absent
    std::optional<AssetConfig> config; // the sharing services' variants when absent
};
struct Send
{
    QString name;
    SharingService service;
};
// The quick picker: shown by the running app, or in a process of its own when none runs.
struct Pick
{
};
// Pins a tobble to the favorites, or unpins it.
struct Pin
{
    QString name;
    bool pinned = true;
};
// Checks the store for a newer version once, as a systemd user timer asks.
struct BackgroundFetch
{
};
// Internal: keeps a copied file on the clipboard after `send` has ended.
struct ServeClipboard
{
    QString mimeType;
    QString path;
};
struct UsageError
{
    enum class Code {
        badArguments, // a command, option or value that the command line does not take
    };
    explicit UsageError(QString message, Code code = Code::badArguments)
        : code(code)
        , message(std::move(message))
    {
    }
    Code code;
    QString message;
};

using Request = std::variant<StartApp, ShowHelp, ShowVersion, List, Prefetch, Send, Pick, Pin, BackgroundFetch,
    ServeClipboard, UsageError>;

enum ExitStatus { success = 0, failure = 1, usage = 2 };

// The arguments after the program name.
Request parse(const QStringList& arguments);

// What the commands work with, made by the composition root.
struct Services
{
    Tobbles& catalog; // read by the commands that need it
    SharingManager* sharing; // made for a send only
    RunningApp& app;
};

// Runs a command; returns the process exit status. Commands that wait for the network run the event
// loop of the application made before. A send goes through the sharing manager, or to the app's
// window when the service needs a screen.
int run(const Request& request, const Services& services, std::FILE* out = stdout, std::FILE* err = stderr);

QString helpText();

} // namespace CommandLine
