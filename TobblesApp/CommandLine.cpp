/*
 * Turns the arguments after the program name into a Request variant and runs the commands that
 * finish in this process. parse picks the command from the first argument and hands the rest to a
 * per-command parser that returns either the filled request or a UsageError with a translated
 * message. run answers usage errors, help and version at once, refuses requests that need the app
 * window, checks the settings store, then loads the catalog before dispatching list, prefetch, pin
 * or send. A background fetch runs before that load. Output goes to the given out and err streams,
 * and the result is an ExitStatus.
 */
#include "app/CommandLine.h"

#include "app/PrefetchCommand.h"
#include "app/SendCommand.h"
#include "core/DataStore.h"
#include "core/NotificationController.h"
#include "core/PrintableText.h"
#include "core/SearchIndex.h"
#include "core/SkinTones.h"
#include "core/TobbleDescriptions.h"
#include "core/Tobbles.h"
#include "core/ZibbitConfig.h"
#include "platform/Platform.h"
#include "sharing/SharingManager.h"

#include <QCoreApplication>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using namespace CommandLine;

// Starts at index 1 because index 0 is the word list; each option that takes a value first checks
// that one follows, then consumes it with ++i. Example: list --set 2 --json gives set 2 and json
// true, list --set -1 fails the non-negative check, and a repeated option overrides the earlier
// value.
Request parseList(const QStringList& arguments)
{
    List list;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--json") {
            list.json = true;
        } else if (argument == u"--set") {
            if (i + 1 == arguments.size())
                return UsageError {QCoreApplication::translate("CommandLine", "--set needs a set number")};
            bool ok = false;
            const qsizetype set = arguments[++i].toLongLong(&ok);
            if (!ok || set < 0)
                return UsageError {
                    QCoreApplication::translate("CommandLine", "not a set number: %1").arg(arguments[i])};
            list.set = set;
        } else if (argument == u"--tone") {
            // Built before the checks so both tone errors can show the valid keys.
            const QString valid
                = QCoreApplication::translate("CommandLine", "one of %1").arg(SkinTones::keys().join(u", "));
            if (i + 1 == arguments.size())
                return UsageError {
                    QCoreApplication::translate("CommandLine", "--tone needs a skin tone: %1").arg(valid)};
            // An unknown name leaves tone empty, which the next check turns into a usage error.
            list.tone = SkinTones::optionNamed(arguments[++i]);
            if (!list.tone)
                return UsageError {
                    QCoreApplication::translate("CommandLine", "not a skin tone: %1 (%2)").arg(arguments[i], valid)};
        } else if (argument == u"--search") {
            if (i + 1 == arguments.size())
                return UsageError {QCoreApplication::translate("CommandLine", "--search needs the words to look for")};
            list.search = arguments[++i];
        } else {
            return UsageError {QCoreApplication::translate("CommandLine", "unknown option for list: %1").arg(argument)};
        }
    }
    // Checked after the loop so the order of the options does not matter; --tone and --json
    // combine with either one.
    if (list.set && list.search)
        return UsageError {QCoreApplication::translate(
            "CommandLine", "--set and --search exclude each other: search looks in every set")};
    return list;
}

// Empty on text that is not a whole number or is negative, the same rule parseList applies inline.
std::optional<qsizetype> setNumber(const QString& text)
{
    bool ok = false;
    const qsizetype set = text.toLongLong(&ok);
    return ok && set >= 0 ? std::optional(set) : std::nullopt;
}

// "FILETYPE,SIZE,TYPE" in raw values, for example "gif,facebook,matted".
std::optional<AssetConfig> configFrom(const QString& text)
{
    // Each of the three parts must map through its raw-value parser or the whole configuration is
    // empty; "gif,facebook" has two parts and is rejected before any lookup.
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    const auto filetype = filetypeFromRawValue(parts[0]);
    const auto size = sizeFromRawValue(parts[1]);
    const auto type = typeFromRawValue(parts[2]);
    if (!filetype || !size || !type)
        return std::nullopt;
    return AssetConfig {*filetype, *size, *type};
}

// Unlike parseList, an option that needs a value but stands last falls to the final branch and is
// reported as unknown or incomplete. The all flag only serves the conflict check with --set, since
// a Prefetch without a set already means every set.
Request parsePrefetch(const QStringList& arguments)
{
    Prefetch prefetch;
    bool all = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == u"--all") {
            all = true;
        } else if (argument == u"--set" && hasValue) {
            prefetch.set = setNumber(arguments[++i]);
            if (!prefetch.set)
                return UsageError {
                    QCoreApplication::translate("CommandLine", "not a set number: %1").arg(arguments[i])};
        } else if (argument == u"--config" && hasValue) {
            prefetch.config = configFrom(arguments[++i]);
            if (!prefetch.config)
                return UsageError {
                    QCoreApplication::translate("CommandLine", "not a configuration (FILETYPE,SIZE,TYPE): %1")
                        .arg(arguments[i])};
        } else {
            return UsageError {
                QCoreApplication::translate("CommandLine", "unknown or incomplete option for prefetch: %1")
                    .arg(argument)};
        }
    }
    if (all && prefetch.set)
        return UsageError {QCoreApplication::translate("CommandLine", "--set and --all exclude each other")};
    return prefetch;
}

Request parseSend(const QStringList& arguments)
{
    // Fixed shape: exactly four words with --to third. Twitter parses as a case name but is
    // refused with the same message as an unknown service.
    if (arguments.size() != 4 || arguments[2] != u"--to")
        return UsageError {QCoreApplication::translate("CommandLine", "send takes a tobble name and --to SERVICE")};
    const auto service = SharingServices::fromCaseName(arguments[3]);
    if (!service || *service == SharingService::twitter)
        return UsageError {QCoreApplication::translate("CommandLine", "not a sharing service: %1").arg(arguments[3])};
    return Send {arguments[1], *service};
}

Request parsePin(const QStringList& arguments)
{
    // The command word sets the flag, pin to true and unpin to false; the argument count is
    // checked afterwards.
    const bool pinned = arguments[0] == u"pin";
    if (arguments.size() != 2)
        return UsageError {QCoreApplication::translate("CommandLine", "%1 takes one tobble name").arg(arguments[0])};
    return Pin {arguments[1], pinned};
}

// Links only, one an argument: the first starts or reaches the app, and each is handed over in order.
Request parseLinks(const QStringList& arguments)
{
    StartApp start;
    for (const QString& argument : arguments) {
        const QUrl url(argument, QUrl::StrictMode);
        // StrictMode plus a required scheme rejects bare words. A failing first argument means the
        // word was neither a command nor a link, a later one means a bad link, hence the two
        // messages: zibbit foo reports an unknown command, while a valid URL followed by foo
        // reports foo as not a URL.
        if (!url.isValid() || url.scheme().isEmpty()) {
            if (start.urls.isEmpty())
                return UsageError {QCoreApplication::translate("CommandLine", "unknown command: %1").arg(argument)};
            return UsageError {QCoreApplication::translate("CommandLine", "not a URL: %1").arg(argument)};
        }
        start.urls.append(url);
    }
    return start;
}

Request parseServeClipboard(const QStringList& arguments)
{
    // Exactly --type MIME FILE after the command word; neither value is checked here.
    if (arguments.size() != 4 || arguments[1] != u"--type")
        return UsageError {QCoreApplication::translate("CommandLine", "serve-clipboard takes --type MIME FILE")};
    return ServeClipboard {arguments[2], arguments[3]};
}

struct Streams
{
    std::FILE* out;
    std::FILE* err;
};

void printLine(std::FILE* stream, const QString& text)
{
    // qPrintable converts through the local 8-bit encoding; the newline is added here, so callers
    // pass bare text.
    std::fprintf(stream, "%s\n", qPrintable(text));
}

// The stored form with the design and the skin tone beside it (null for a design without tones);
// a favorite also says whether it is pinned.
nlohmann::ordered_json tobbleAsJson(const Tobble& tobble, const Tobbles& catalog, bool favorite)
{
    // Starts from the Tobble's own JSON conversion; ordered_json keeps design, tone and pinned
    // after the stored fields, in that order.
    nlohmann::ordered_json json = tobble;
    json["design"] = SkinTones::designOf(tobble).toStdString();
    const auto tone = SkinTones::toneOf(tobble);
    // The tone index selects the option's key in SkinTones::options(); at() throws if the index is
    // out of range.
    json["tone"] = tone ? nlohmann::ordered_json(SkinTones::options().at(size_t(*tone)).key) : nullptr;
    if (favorite)
        json["pinned"] = catalog.isPinned(tobble.name());
    return json;
}

// Only the favorites say which are pinned.
nlohmann::ordered_json setAsJson(const QList<Tobble>& set, const Tobbles& catalog, bool favorites)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const Tobble& tobble : set)
        array.push_back(tobbleAsJson(tobble, catalog, favorites));
    return array;
}

std::string setsAsJson(const QList<QList<Tobble>>& sets, const Tobbles& catalog)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (qsizetype index = 0; index < sets.size(); ++index)
        array.push_back(setAsJson(sets[index], catalog, index == 0));
    return array.dump(2);
}

// The sets as the grids show them with the tone chosen; the favorites as they are.
QList<QList<Tobble>> shownSets(const QList<QList<Tobble>>& sets, int tone)
{
    QList<QList<Tobble>> shown;
    for (qsizetype index = 0; index < sets.size(); ++index)
        shown.append(index == 0 ? sets[index] : SkinTones::shown(sets[index], tone));
    return shown;
}

// The table's words, translated; a column is as wide as the widest of its heading and its values.
struct TableWords
{
    QString set = QCoreApplication::translate("CommandLine", "SET");
    QString row = QCoreApplication::translate("CommandLine", "ROW");
    QString name = QCoreApplication::translate("CommandLine", "NAME");
    QString description = QCoreApplication::translate("CommandLine", "DESCRIPTION");
    QString tones = QCoreApplication::translate("CommandLine", "TONES");
    QString yes = QCoreApplication::translate("CommandLine", "yes");
    QString no = QCoreApplication::translate("CommandLine", "no");
    QString pinned = QCoreApplication::translate("CommandLine", "pinned");

    // values is a fixed minimum passed by tableRow (3, 4, 28, 32), not a measured width. Example:
    // a heading 11 columns wide with values 32 gives 32; a translated heading of 35 columns gives
    // 35.
    qsizetype width(const QString& heading, qsizetype values) const
    {
        return std::max(PrintableText::columns(heading), values);
    }
    qsizetype tonesWidth() const
    {
        // Used only when the pinned marker follows, so the marker lines up whether the cell says
        // yes or no.
        return std::max({PrintableText::columns(tones), PrintableText::columns(yes), PrintableText::columns(no)});
    }
};

QString rightAligned(const QString& text, qsizetype columns)
{
    // Counts display columns rather than characters and never pads by a negative amount: text
    // wider than the column comes back unpadded.
    return QString(std::max<qsizetype>(0, columns - PrintableText::columns(text)), u' ') + text;
}

// Pads each column itself: a chained QString::arg would read a "%1" inside a name as a place to fill.
QString tableRow(const TableWords& words, const QString& set, const QString& row, const QString& name,
    const QString& description, const QString& tones)
{
    // With the English headings, SET is padded to 3, ROW right-aligned to 4, NAME to 28 and
    // DESCRIPTION to 32, with two spaces between columns; the tones cell is last and unpadded.
    return PrintableText::padded(set, words.width(words.set, 3)) % u"  " % rightAligned(row, words.width(words.row, 4))
        % u"  " % PrintableText::padded(name, words.width(words.name, 28)) % u"  "
        % PrintableText::padded(description, words.width(words.description, 32)) % u"  " % tones;
}

void printHeader(std::FILE* out, const TableWords& words)
{
    printLine(out, tableRow(words, words.set, words.row, words.name, words.description, words.tones));
}

// A pinned favorite's row ends in "pinned".
void printRow(std::FILE* out, const TableWords& words, qsizetype set, const Tobble& tobble, bool pinned = false)
{
    const QString& tones = tobble.tones ? words.yes : words.no;
    printLine(out,
        tableRow(words, QString::number(set), QString::number(tobble.row), PrintableText::escaped(tobble.name()),
            PrintableText::escaped(TobbleDescriptions::of(tobble)),
            pinned ? PrintableText::padded(tones, words.tonesWidth()) % u"  " % words.pinned : tones));
}

// firstSet shifts the printed set number and decides which rows can be pinned: printing set 2
// alone passes {sets[2]} with firstSet 2, so no row checks pinning; only set 0 does.
void printTable(std::FILE* out, const QList<QList<Tobble>>& sets, qsizetype firstSet, const Tobbles& catalog)
{
    const TableWords words;
    printHeader(out, words);
    for (qsizetype index = 0; index < sets.size(); ++index) {
        for (const Tobble& tobble : sets[index])
            printRow(out, words, firstSet + index, tobble, index + firstSet == 0 && catalog.isPinned(tobble.name()));
    }
}

// Search results in their order, each with the set that holds it (not the favorites).
void printFound(std::FILE* out, const QList<Tobble>& found, const QList<QList<Tobble>>& sets)
{
    // Starts at 1 to skip the favorites. A name in several sets keeps the highest index, and a
    // found tobble in none of them prints set 0, the default QHash::value returns.
    QHash<QString, qsizetype> setOf;
    for (qsizetype index = 1; index < sets.size(); ++index) {
        for (const Tobble& tobble : sets[index])
            setOf.insert(tobble.name(), index);
    }
    const TableWords words;
    printHeader(out, words);
    for (const Tobble& tobble : found)
        printRow(out, words, setOf.value(tobble.name()), tobble);
}

// Whether a command can use the loaded catalog (the set asked for included), and why not.
std::expected<void, CatalogError> usableCatalog(const Tobbles& catalog, const std::optional<qsizetype>& set)
{
    // The catalog's own error keeps its code; a set past the end gives noSuchSet. Example: with 5
    // sets, --set 5 reports sets 0 to 4.
    if (auto usable = catalog.usable(); !usable)
        return std::unexpected(CatalogError {usable.error().code,
            QCoreApplication::translate("CommandLine", "zibbit: the catalog could not be read: %1")
                .arg(usable.error().message)});
    if (set && *set >= catalog.setCount())
        return std::unexpected(CatalogError {CatalogError::Code::noSuchSet,
            QCoreApplication::translate("CommandLine", "zibbit: there is no set %1; the catalog has sets 0 to %2")
                .arg(*set)
                .arg(catalog.setCount() - 1)});
    return {};
}

// The tobbles that match, best first, as the search field shows them; status 1 when none does.
int runSearch(const Tobbles& catalog, const List& list, std::FILE* out, std::FILE* err)
{
    // Missing synonyms only narrow the search: the reason goes to err and an empty SearchSynonyms
    // is used instead.
    auto synonyms = SearchSynonyms::load();
    if (!synonyms) {
        printLine(err,
            QCoreApplication::translate("CommandLine", "zibbit: searching without synonyms: %1")
                .arg(synonyms.error().message));
        synonyms = SearchSynonyms();
    }
    const SearchIndex index(catalog.tobbles(), *synonyms);
    // Without --tone the search covers every tone.
    const QList<Tobble> found = index.find(*list.search, list.tone.value_or(SkinTones::all));
    // With --json no match prints an empty array, and the status is still failure.
    if (list.json)
        std::fprintf(out, "%s\n", setAsJson(found, catalog, false).dump(2).c_str());
    else if (found.isEmpty())
        printLine(err,
            QCoreApplication::translate("CommandLine", "zibbit: no tobble matches %1")
                .arg(PrintableText::escaped(*list.search)));
    else
        printFound(out, found, catalog.tobbles());
    return found.isEmpty() ? failure : success;
}

int runList(const Tobbles& catalog, const List& list, std::FILE* out, std::FILE* err)
{
    // The set is checked against the loaded catalog here, since parsing could only check that it
    // is non-negative.
    if (const auto usable = usableCatalog(catalog, list.set); !usable) {
        printLine(err, usable.error().message);
        return failure;
    }
    if (list.search)
        return runSearch(catalog, list, out, err);
    const QList<QList<Tobble>> sets = shownSets(catalog.tobbles(), list.tone.value_or(SkinTones::all));
    if (list.json) {
        // With --set the output is one set's array rather than an array of sets; the favorites
        // still carry pinned when the set is 0.
        const std::string text
            = list.set ? setAsJson(sets[*list.set], catalog, *list.set == 0).dump(2) : setsAsJson(sets, catalog);
        std::fprintf(out, "%s\n", text.c_str());
    } else if (list.set) {
        printTable(out, {sets[*list.set]}, *list.set, catalog);
    } else {
        printTable(out, sets, 0, catalog);
    }
    return success;
}

int runPrefetch(const Tobbles& catalog, const Prefetch& prefetch, std::FILE* out, std::FILE* err)
{
    if (const auto usable = usableCatalog(catalog, prefetch.set); !usable) {
        printLine(err, usable.error().message);
        return failure;
    }
    QStringList names;
    const auto& sets = catalog.tobbles();
    // Each name is kept once across the chosen sets, so a tobble found both in the favorites and
    // in its own set is fetched once.
    for (qsizetype index = 0; index < sets.size(); ++index) {
        if (prefetch.set && index != *prefetch.set)
            continue;
        for (const Tobble& tobble : sets[index]) {
            if (!names.contains(tobble.name()))
                names.append(tobble.name());
        }
    }
    const QList<AssetConfig> configs
        = prefetch.config ? QList<AssetConfig> {*prefetch.config} : PrefetchCommand::sharedConfigs();
    QList<Asset> assets;
    for (const QString& name : names) {
        for (const AssetConfig& config : configs)
            assets.append(Asset(name, config));
    }
    PrefetchCommand command(assets, Platform::httpClient(), out, err);
    command.start();
    // exec returns the code passed to QCoreApplication::exit, so the status is whatever ends the
    // loop started by the command.
    return QCoreApplication::exec();
}

int runBackgroundFetch(std::FILE* out)
{
    NotificationController::checkUpdateAvailableInBackground([out](BackgroundFetchResult result) {
        // Indexed by casting the result to int, so the order of these names has to match the
        // enum's values.
        static const QStringList names {QStringLiteral("newData"), QStringLiteral("noData"), QStringLiteral("failed")};
        printLine(out, names[static_cast<int>(result)]);
        // A moment for the notice and the badge to leave on the bus before the process ends.
        QTimer::singleShot(std::chrono::milliseconds(250),
            [result] { QCoreApplication::exit(result == BackgroundFetchResult::failed ? failure : success); });
    });
    return QCoreApplication::exec();
}

// The share screen and the sheet or composer of the service show in the app's window; the command
// ends once the app has taken the request.
int runSendInWindow(
    const Tobble& tobble, SharingService service, const SharingManager& manager, RunningApp& app, Streams streams)
{
    // Refuses before asking the running app when the manager cannot serve this service.
    if (const auto served = SendCommand::serves(manager, service); !served) {
        printLine(streams.err, u"zibbit: " % served.error().message);
        return failure;
    }
    // The running app gets the tobble name and the service's case name; the text it returns is
    // printed after a check mark.
    const auto shown = app.share(tobble.name(), SharingServices::caseName(service));
    if (!shown) {
        printLine(streams.err, u"zibbit: " % shown.error().message);
        return failure;
    }
    printLine(streams.out, u"✔ " % *shown);
    return success;
}

int runSend(const Send& send, const Services& services, Streams streams)
{
    const Tobbles& catalog = services.catalog;
    std::FILE* err = streams.err;
    // No set is named: send looks up a tobble by name across the catalog.
    if (const auto usable = usableCatalog(catalog, std::nullopt); !usable) {
        printLine(err, usable.error().message);
        return failure;
    }
    const auto tobble = catalog.tobble(send.name);
    if (!tobble) {
        printLine(err,
            QCoreApplication::translate("CommandLine", "zibbit: there is no tobble named %1 (zibbit list shows them)")
                .arg(send.name));
        // An unknown name counts as a usage error, status 2, not a failure.
        return usage;
    }
    // services.sharing is dereferenced without a check, so whoever builds Services must create the
    // manager when the request is a send.
    SharingManager& manager = *services.sharing;
    if (!SendCommand::worksWithoutWindow(send.service))
        return runSendInWindow(*tobble, send.service, manager, services.app, streams);
    // Held in a local so what install returns lives until runSend returns, after the command has
    // run.
    const auto installed = SharingManager::install(manager);
    SendCommand command(*tobble, send.service, manager, err);
    return command.run();
}

// An unknown name is a usage error, as for send; unpinning a tobble that is not pinned fails.
int runPin(Tobbles& catalog, const Pin& pin, Streams streams)
{
    const auto tobble = catalog.tobble(pin.name);
    if (!tobble) {
        printLine(streams.err,
            QCoreApplication::translate("CommandLine", "zibbit: there is no tobble named %1 (zibbit list shows them)")
                .arg(PrintableText::escaped(pin.name)));
        return usage;
    }
    const QString name = PrintableText::escaped(tobble->name());
    // Asking for the state already in place: pinning again succeeds with a note, while unpinning a
    // tobble that is not pinned fails with status 1.
    if (catalog.isPinned(tobble->name()) == pin.pinned) {
        if (!pin.pinned) {
            printLine(streams.err, QCoreApplication::translate("CommandLine", "zibbit: %1 is not pinned").arg(name));
            return failure;
        }
        printLine(streams.out, QCoreApplication::translate("CommandLine", "✔ %1 is pinned already").arg(name));
        return success;
    }
    // The failure line carries the error message pin or unpin returned.
    const auto changed = pin.pinned ? catalog.pin(*tobble) : catalog.unpin(*tobble);
    if (!changed) {
        const QString failed = pin.pinned
            ? QCoreApplication::translate("CommandLine", "zibbit: %1 could not be pinned: %2")
            : QCoreApplication::translate("CommandLine", "zibbit: %1 could not be unpinned: %2");
        printLine(streams.err, failed.arg(name, changed.error().message));
        return failure;
    }
    printLine(streams.out,
        (pin.pinned ? QCoreApplication::translate("CommandLine", "✔ %1 is pinned to the favorites")
                    : QCoreApplication::translate("CommandLine", "✔ %1 is no longer pinned"))
            .arg(name));
    return success;
}

} // namespace

CommandLine::Request CommandLine::parse(const QStringList& arguments)
{
    // No arguments at all starts the app with an empty list of URLs.
    if (arguments.isEmpty())
        return StartApp {};
    const QString& first = arguments.front();
    if (first == u"--help" || first == u"-h" || first == u"help")
        return ShowHelp {};
    if (first == u"--version")
        return ShowVersion {};
    if (first == u"list")
        return parseList(arguments);
    if (first == u"prefetch")
        return parsePrefetch(arguments);
    if (first == u"send")
        return parseSend(arguments);
    if (first == u"pick")
        return arguments.size() == 1
            ? Request(Pick {})
            : Request(UsageError {QCoreApplication::translate("CommandLine", "pick takes no arguments")});
    if (first == u"pin" || first == u"unpin")
        return parsePin(arguments);
    if (first == u"--background-fetch")
        return arguments.size() == 1
            ? Request(BackgroundFetch {})
            : Request(UsageError {QCoreApplication::translate("CommandLine", "--background-fetch takes no arguments")});
    if (first == u"serve-clipboard")
        return parseServeClipboard(arguments);
    // Reached only after every command word, so --help, --version and --background-fetch are not
    // taken for unknown options; any other first word that does not start with a dash is read as a
    // link.
    if (first.startsWith(u'-'))
        return UsageError {QCoreApplication::translate("CommandLine", "unknown option: %1").arg(first)};
    return parseLinks(arguments);
}

QString CommandLine::helpText()
{
    return QCoreApplication::translate("CommandLine",
        "Usage: zibbit [URL...]\n"
        "       zibbit list [--set N | --search WORDS] [--tone TONE] [--json]\n"
        "       zibbit prefetch [--set N | --all] [--config FILETYPE,SIZE,TYPE]\n"
        "       zibbit send NAME --to SERVICE\n"
        "       zibbit pick\n"
        "       zibbit pin NAME | unpin NAME\n"
        "       zibbit --background-fetch\n"
        "       zibbit --help | --version\n"
        "\n"
        "Without a command, starts Zibbit (or hands each URL, in order, to the Zibbit already running).\n"
        "\n"
        "Commands:\n"
        "  list          the tobbles of every set; set 0 is the favorites set, where\n"
        "                pinned tobbles stand first and are marked\n"
        "    --set N     only set N\n"
        "    --search WORDS  the tobbles of every set that match, best first, as the\n"
        "                search field finds them; status 1 when none does\n"
        "    --tone TONE only this skin tone of each design with tones, as the grid shows\n"
        "                it: all, yellow, light, medium-light, medium, medium-dark, dark\n"
        "    --json      as JSON: an array of sets, each an array of tobbles with their\n"
        "                design and skin tone\n"
        "  prefetch      download the files of a set (all sets by default) for use offline\n"
        "    --config    only this variant, for example gif,facebook,matted; by default the\n"
        "                variants the sharing services send\n"
        "  send          send a tobble as a tap on a sharing service does (downloading it\n"
        "                first when needed) and make it the first favorite. SERVICE is one\n"
        "                of copyGif, copyVideo, downloadGif, downloadVideo (into the\n"
        "                pictures folder), facebook, snapchat, instagram, tiktok; or one\n"
        "                of ios (the share sheet), iMessage, messenger, whatsapp, email,\n"
        "                which Zibbit's window shows (Zibbit is started when needed)\n"
        "  pick          a small window to find a tobble by a word and copy it as a GIF\n"
        "                with Enter (the running Zibbit shows it, when one runs)\n"
        "  pin           keep a tobble first in the favorites, after those pinned before;\n"
        "                sends never push it out\n"
        "  unpin         let it move with the sends again, from the front\n"
        "  --background-fetch  check the store for a newer version once; a desktop notice\n"
        "                and the launcher badge tell about one\n"
        "\n"
        "Environment:\n"
        "  ZIBBIT_BUNDLE_DIR   another folder of bundled resources\n"
        "  ZIBBIT_LOG_LEVEL    verbose, debug, info, warning, error or severe (the default)\n"
        "  ZIBBIT_ASSET_HOST   another asset server host, for example localhost:8443\n"
        "  ZIBBIT_CA_FILE      a certificate authority to trust besides the system's\n");
}

int CommandLine::run(const Request& request, const Services& services, std::FILE* out, std::FILE* err)
{
    if (const auto* error = std::get_if<UsageError>(&request)) {
        printLine(
            err, QCoreApplication::translate("CommandLine", "zibbit: %1 (see zibbit --help)").arg(error->message));
        return usage;
    }
    if (std::holds_alternative<ShowHelp>(request)) {
        std::fputs(qPrintable(helpText()), out);
        return success;
    }
    if (std::holds_alternative<ShowVersion>(request)) {
        std::fprintf(out, "zibbit %s (build %s)\n", ZibbitConfig::version, ZibbitConfig::buildVersion);
        return success;
    }
    // StartApp, Pick and ServeClipboard end here: run cannot carry them out, and reaching it with
    // one is reported as a usage error.
    if (!std::holds_alternative<List>(request) && !std::holds_alternative<Prefetch>(request)
        && !std::holds_alternative<Send>(request) && !std::holds_alternative<Pin>(request)
        && !std::holds_alternative<BackgroundFetch>(request)) {
        printLine(err, QCoreApplication::translate("CommandLine", "zibbit: this request needs the app window"));
        return usage;
    }
    // Settings that cannot be read must not pass for a fresh install's. A send still sends, and
    // fails when its favorite cannot be kept.
    const auto opened = DataStore::shared().opened();
    // Settings that fail to open stop every command but send, with the store's own message.
    if (!opened && !std::holds_alternative<Send>(request)) {
        printLine(err,
            QCoreApplication::translate("CommandLine", "zibbit: the settings cannot be read: %1")
                .arg(opened.error().message));
        return failure;
    }
    // A background fetch needs the settings but not the catalog, so it runs before the catalog is
    // loaded.
    if (std::holds_alternative<BackgroundFetch>(request))
        return runBackgroundFetch(out);
    Tobbles& catalog = services.catalog;
    // Loaded once for every remaining command; usableCatalog later checks the loaded catalog
    // against what each command asks for.
    if (const auto loaded = catalog.load(); !loaded) {
        printLine(err,
            QCoreApplication::translate("CommandLine", "zibbit: the catalog could not be read: %1")
                .arg(loaded.error().message));
        return failure;
    }
    if (const auto* list = std::get_if<List>(&request))
        return runList(catalog, *list, out, err);
    if (const auto* prefetch = std::get_if<Prefetch>(&request))
        return runPrefetch(catalog, *prefetch, out, err);
    if (const auto* pin = std::get_if<Pin>(&request))
        return runPin(catalog, *pin, {out, err});
    // Send is the only alternative left at this point, so std::get cannot throw here.
    return runSend(std::get<Send>(request), services, {out, err});
}
