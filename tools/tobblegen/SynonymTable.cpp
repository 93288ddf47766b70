/*
 * Builds the search synonym file from a fixed table and saves it in one step. Each row pairs a
 * catalog word with the words people type for it. write() turns the rows into a JSON object that
 * keeps their order, then saves it through QSaveFile and returns any failure as text.
 */
#include "SynonymTable.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <nlohmann/json.hpp>

#include <array>

namespace {

// One table entry. The typed words keep the order they have here, and that is the order of the
// JSON array.
struct Row
{
    const char* word; // as the descriptions and names have it, or the start of it ("laugh")
    std::initializer_list<const char*> typed;
};

const std::array<Row, 40> rows {{
    {"laugh", {"lol", "haha", "lmao", "funny", "hilarious"}},
    {"rofl", {"lol", "haha", "lmao", "funny"}},
    {"tears", {"crying", "cry"}},
    {"heartbroken", {"sad", "crying", "breakup"}},
    {"love", {"heart", "crush", "romance", "xoxo"}},
    {"heart", {"love", "crush"}},
    {"kiss", {"smooch", "mwah", "xoxo"}},
    {"blush", {"shy", "embarrassed", "flattered"}},
    {"angry", {"mad", "annoyed", "furious"}},
    {"rage", {"mad", "angry", "furious"}},
    {"fuming", {"mad", "angry"}},
    {"furious", {"mad", "angry"}},
    {"grumpy", {"mad", "annoyed", "meh"}},
    {"frustrated", {"annoyed", "ugh", "argh"}},
    {"facepalm", {"ugh", "doh", "smh"}},
    {"happy", {"joy", "glad", "yay"}},
    {"grin", {"smile", "happy"}},
    {"smil", {"happy", "glad"}},
    {"party", {"celebrate", "birthday", "congrats", "yay"}},
    {"thumbs", {"ok", "okay", "like", "yes", "approve"}},
    {"cool", {"chill", "awesome", "nice"}},
    {"hello", {"hi", "hey", "bye", "wave"}},
    {"waving", {"hi", "hey", "bye"}},
    {"sleepy", {"tired", "sleep", "bedtime", "night"}},
    {"shock", {"omg", "wow", "surprised"}},
    {"startled", {"omg", "surprised", "scared"}},
    {"jaw", {"omg", "wow"}},
    {"mind", {"omg", "wow", "amazed"}},
    {"scream", {"scared", "afraid", "omg"}},
    {"spooked", {"scared", "afraid", "halloween"}},
    {"confused", {"huh", "what", "puzzled"}},
    {"puzzled", {"huh", "what", "confused"}},
    {"nervous", {"anxious", "worried", "oops"}},
    {"freezing", {"cold", "winter", "brr"}},
    {"chilly", {"cold", "winter", "brr"}},
    {"hot", {"heat", "summer", "sweating"}},
    {"queasy", {"sick", "ill", "nauseous"}},
    {"devil", {"evil", "naughty"}},
    {"angel", {"innocent", "good"}},
    {"poo", {"poop", "crap", "turd"}},
}};

} // namespace

QString SynonymTable::write(const QString& path)
{
    // ordered_json keeps keys in insertion order, so repeated runs give the same bytes. A word
    // listed twice would have its later list replace the earlier one, which keeps its first
    // position.
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const Row& row : rows)
        table[row.word] = row.typed;
    const QByteArray text = QByteArray::fromStdString(table.dump(2)) + '\n';
    // Creates any missing parent folders. Its result is not checked, because a failure shows up
    // when the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // A short write also counts as failure. Until commit() succeeds, the file already at path is
    // left as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return u"cannot write " % path % u": " % file.errorString();
    return {};
}
