/*
 * Unit tests for DataStore, which reads and writes app preferences through two
 * MemoryPreferenceStore objects, a standard one and a suite one, and asks a FakeReviewPrompt for
 * review requests. init() rebuilds both stores, the prompt and the DataStore before every test
 * slot, so each slot starts from an empty, fresh-install state. Most tests write a raw
 * PreferenceValue straight into a store, read it back through DataStore, and check the decoded
 * result along with the log lines a ScopedLogRecorder captured. Favorites are stored as JSON bytes
 * under "app-favorites". Skin-tone and active-tab changes are also published through AppEvents.
 */
#include "core/ActiveTab.h"
#include "core/AppEvents.h"
#include "core/DataStore.h"
#include "core/Memoize.h"
#include "core/SkinToneChoice.h"
#include "support/FakeReviewPrompt.h"
#include "support/MemoryPreferenceStore.h"
#include "support/RecordingLogSink.h"

#include <QTest>

namespace {
// Builds a favorite whose description is always "About " followed by the name, so tests that
// compare stored JSON can predict it; set, row and tones pass through in that order.
Tobble tobble(const QString& name, qint64 set, qint64 row, bool tones)
{
    return {name, u"About " % name, set, row, tones};
}
} // namespace

class TestDataStore : public QObject
{
    Q_OBJECT
private:
    // Holds most keys, such as activeTab, skinTone and app-favorites; reduceInstallSize lives only
    // in the suite store below.
    std::unique_ptr<MemoryPreferenceStore> m_standard;
    std::unique_ptr<MemoryPreferenceStore> m_suite;
    // Counts the review requests DataStore made; replaced with a fresh value in init so counts
    // never carry over between slots.
    FakeReviewPrompt m_prompt;
    // Held by pointer so makeStore can replace it mid-test, for example to model a new build,
    // while both preference stores keep their contents.
    std::unique_ptr<DataStore> m_store;

    // Recreating the store over the same preference stores and prompt is how the review tests
    // model an update to build "8" or a missing build version.
    void makeStore(std::optional<QString> build = QStringLiteral("7"))
    {
        m_store = std::make_unique<DataStore>(*m_standard, *m_suite, &m_prompt, std::move(build));
    }

private slots:
    // QtTest calls this before each slot; the stores are created before makeStore because
    // DataStore is given references to them.
    void init()
    {
        m_standard = std::make_unique<MemoryPreferenceStore>();
        m_suite = std::make_unique<MemoryPreferenceStore>();
        m_prompt = FakeReviewPrompt();
        makeStore();
    }

    // With nothing stored, the previous tab reads 1, favorites read empty with one "not found"
    // line, reduceInstallSize is true, the optional version fields are nullopt and the counter is
    // 0.
    void freshInstallDefaults()
    {
        // Started before the first read, so that by the favorites check exactly one message, from
        // the favorites read, has been captured.
        ScopedLogRecorder log;
        QCOMPARE(m_store->previousTab(), 1);
        QVERIFY(m_store->favorites().isEmpty());
        QCOMPARE(log.messages(), QStringList {QStringLiteral("favorites not found to get")});
        QCOMPARE(log.sink().entries().front().function, QStringLiteral("favorites"));
        QCOMPARE(m_store->reduceInstallSize(), true);
        QCOMPARE(m_store->lastReviewRequestAppVersion.get(), std::nullopt);
        QCOMPARE(m_store->latestVersionUpdateNotified.get(), std::nullopt);
        QCOMPARE(m_store->reviewWorthyActionCount.get(), 0);
        QCOMPARE(m_store->useSmallHeadsInTray(), false);
    }

    // Each row stores a different value type under activeTab: text that parses as a number gives
    // that number ("3" gives 3), other text and byte data give 0, and true gives 1.
    void previousTabReadsAnyStoredValueAsAnInteger_data()
    {
        QTest::addColumn<PreferenceValue>("stored");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("tab 0") << PreferenceValue(qint64 {0}) << qint64 {0};
        QTest::newRow("tab 5") << PreferenceValue(qint64 {5}) << qint64 {5};
        QTest::newRow("text number") << PreferenceValue(QStringLiteral("3")) << qint64 {3};
        QTest::newRow("text") << PreferenceValue(QStringLiteral("tab")) << qint64 {0};
        QTest::newRow("boolean") << PreferenceValue(true) << qint64 {1};
        QTest::newRow("data") << PreferenceValue(QByteArrayLiteral("\x01")) << qint64 {0};
    }

    void previousTabReadsAnyStoredValueAsAnInteger()
    {
        QFETCH(PreferenceValue, stored);
        QFETCH(qint64, expected);
        // Written straight into the standard store, bypassing DataStore, so the read path sees the
        // raw type.
        m_standard->setValue(QStringLiteral("activeTab"), stored);
        QCOMPARE(m_store->previousTab(), expected);
    }

    // A stored name becomes file names and addresses just as a catalog name does, so it obeys the
    // same rule; a bad one is dropped with a log line and the others stay in order.
    void storedNamesThatCannotBeFileNamesAreDropped()
    {
        // Entries 1 to 3 are a path with parent-directory steps, a 196-character name and a name
        // holding an escape control character; only entries 0 and 4 have plain names.
        const QList<Tobble> stored {tobble(u"love-kiss"_qs, 1, 0, false), tobble(u"../../../escaped"_qs, 1, 1, false),
            tobble(QString(196, u'x'), 1, 2, false), tobble(u"red\u001b[31m"_qs, 1, 3, false),
            tobble(u"love-heart-eyes"_qs, 1, 4, true)};
        // Writing accepts the bad names and they are filtered on read, so the recorder starts
        // after the write to see only the read's messages.
        m_store->setFavorites(stored);
        ScopedLogRecorder log;
        QCOMPARE(m_store->favorites(), (QList<Tobble> {stored[0], stored[4]}));
        QCOMPARE(log.messages(),
            (QStringList {u"favorites: dropped \"../../../escaped\": not a plain file name"_qs,
                u"favorites: dropped \""_qs + QString(196, u'x') + u"\": not a plain file name",
                u"favorites: dropped \"red\\u001b[31m\": not a plain file name"_qs}));
    }

    // The list is stored as a byte array, not text, with keys in the order _name,
    // localizedDescription, set, row, tones, and it reads back equal with its order kept (b before
    // a).
    void favoritesRoundTripInTheirCodedForm()
    {
        const QList<Tobble> list {tobble(QStringLiteral("b"), 3, 1, true), tobble(QStringLiteral("a"), 2, 0, false)};
        m_store->setFavorites(list);
        QCOMPARE(m_store->favorites(), list);
        const auto stored = m_standard->value(QStringLiteral("app-favorites"));
        QVERIFY(stored && std::holds_alternative<QByteArray>(*stored));
        QVERIFY(std::get<QByteArray>(*stored).startsWith(
            R"([{"_name":"b","localizedDescription":"About b","set":3,"row":1,"tones":true},)"));
    }

    // The list is written as text of its own; it must be what the JSON library writes for it, so
    // that lists stored before and after read back alike.
    void favoritesAreStoredAsTheirJsonDump_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("plain") << u"love-kiss"_qs << u"Kiss"_qs;
        QTest::newRow("quotes and backslashes") << u"say-\"hi\""_qs << u"back\\slash"_qs;
        // Control characters and text beyond ASCII must be escaped exactly as nlohmann's dump
        // escapes them, byte for byte.
        QTest::newRow("control characters") << u"tab"_qs << u"a\tb\nc\rd\be\ff\u0001g\u001fh"_qs;
        QTest::newRow("beyond ASCII") << u"caf\u00e9"_qs << u"\U0001F600 \u00fc \u7231 \u007f"_qs;
        QTest::newRow("empty") << QString() << QString();
    }

    void favoritesAreStoredAsTheirJsonDump()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        // 9007199254740993 is above 2^53, so it would not survive a round trip through a double;
        // the comparison requires its exact digits.
        const QList<Tobble> list {{name, description, -3, 9007199254740993, true}, tobble(u"b"_qs, 2, 0, false)};
        m_store->setFavorites(list);
        const auto stored = m_standard->value(QStringLiteral("app-favorites"));
        QVERIFY(stored && std::holds_alternative<QByteArray>(*stored));
        // nlohmann::ordered_json keeps key insertion order, so this comparison also fixes the key
        // order of each stored entry.
        QCOMPARE(std::get<QByteArray>(*stored), QByteArray::fromStdString(nlohmann::ordered_json(list).dump()));
    }

    void unreadableFavoritesReadAsEmptyAndStay_data()
    {
        QTest::addColumn<PreferenceValue>("stored");
        QTest::addColumn<QString>("logged");
        // Three failure shapes: bytes that are not JSON, a JSON object and a JSON number; the
        // second column is a fragment the logged message must contain.
        QTest::newRow("not JSON") << PreferenceValue(QByteArrayLiteral("[{oops")) << QStringLiteral("parse_error");
        QTest::newRow("an object") << PreferenceValue(QByteArrayLiteral(R"({"_name":"a"})"))
                                   << QStringLiteral("not a list but object");
        QTest::newRow("a number") << PreferenceValue(QByteArrayLiteral("42"))
                                  << QStringLiteral("not a list but number");
    }

    void unreadableFavoritesReadAsEmptyAndStay()
    {
        QFETCH(PreferenceValue, stored);
        QFETCH(QString, logged);
        ScopedLogRecorder log;
        m_standard->setValue(QStringLiteral("app-favorites"), stored);
        QVERIFY(m_store->favorites().isEmpty());
        // Each unreadable value gives exactly one error-level entry for the read.
        QCOMPARE(log.sink().entries().size(), 1);
        QCOMPARE(log.sink().entries().front().level, spdlog::level::err);
        QVERIFY2(log.messages().front().contains(logged), qPrintable(log.messages().front()));
        // The unreadable value stays stored unchanged after the read, so a failed read does not
        // erase it.
        QCOMPARE(m_standard->value(QStringLiteral("app-favorites")), std::optional(stored));
    }

    // The library's exception stops where the favorites are decoded: what comes out is an error value.
    void unreadableFavoritesDecodeToAnError_data() { unreadableFavoritesReadAsEmptyAndStay_data(); }

    void unreadableFavoritesDecodeToAnError()
    {
        QFETCH(PreferenceValue, stored);
        QFETCH(QString, logged);
        // decodedFavorites is static and takes raw bytes; every shared data row stores a byte
        // array, so std::get finds one here.
        const auto decoded = DataStore::decodedFavorites(std::get<QByteArray>(stored));
        QVERIFY(!decoded);
        // Every failure shape, parse error or wrong top-level type alike, maps to the single
        // malformed code; the cause survives only in the message.
        QCOMPARE(decoded.error().code, PreferenceError::Code::malformed);
        QVERIFY2(decoded.error().message.contains(logged), qPrintable(decoded.error().message));
    }

    // One damaged entry costs that entry alone: the others are read, in order.
    void damagedEntriesAreDroppedAndTheRestKept_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("logged");
        // a and c are complete entries placed around the damaged one, so every row but the last
        // expects a and c to survive.
        const QByteArray a = R"({"_name":"a","localizedDescription":"x","set":1,"row":0,"tones":true})";
        const QByteArray c = R"({"_name":"c","localizedDescription":"x","set":2,"row":3,"tones":false})";
        const auto list
            = [&](const QByteArray& damaged) -> QByteArray { return '[' + a + ',' + damaged + ',' + c + ']'; };
        // Each message gives the entry index, the name in quotes when _name decoded as a string,
        // then the library's reason; a missing tones key gives "favorites: dropped entry 1 "b": "
        // followed by "key 'tones' not found".
        QTest::newRow("missing key") << list(R"({"_name":"b","localizedDescription":"x","set":1,"row":1})")
                                     << QStringList {u"a"_qs, u"c"_qs}
                                     << QStringList {
                                            u"favorites: dropped entry 1 \"b\": "_qs, u"key 'tones' not found"_qs};
        QTest::newRow("set as text") << list(
            R"({"_name":"b","localizedDescription":"x","set":"one","row":1,"tones":true})")
                                     << QStringList {u"a"_qs, u"c"_qs}
                                     << QStringList {u"dropped entry 1 \"b\": "_qs, u"type must be number"_qs};
        // When _name is not a string, no name is quoted after the index.
        QTest::newRow("name as number") << list(
            R"({"_name":1,"localizedDescription":"x","set":1,"row":1,"tones":true})")
                                        << QStringList {u"a"_qs, u"c"_qs}
                                        << QStringList {u"dropped entry 1: "_qs, u"type must be string"_qs};
        QTest::newRow("entry not an object")
            << list("42") << QStringList {u"a"_qs, u"c"_qs} << QStringList {u"dropped entry 1: "_qs};
        QTest::newRow("hostile name") << list("{\"_name\":\"b\\u001b[31m\",\"set\":1}")
                                      << QStringList {u"a"_qs, u"c"_qs}
                                      << QStringList {u"dropped entry 1 \"b\\u001b[31m\": "_qs};
        // The first entry lacks keys and the second is empty, so both are dropped and the list
        // reads empty; only the first message is checked.
        QTest::newRow("every entry") << QByteArray(R"([{"_name":"a"},{}])") << QStringList {}
                                     << QStringList {u"dropped entry 0 \"a\": "_qs};
    }

    void damagedEntriesAreDroppedAndTheRestKept()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, logged);
        m_standard->setValue(QStringLiteral("app-favorites"), stored);
        ScopedLogRecorder log;
        QStringList names;
        // favorites() runs while the recorder is active, so its messages are the ones checked
        // below.
        for (const Tobble& favorite : m_store->favorites())
            names.append(favorite._name);
        QCOMPARE(names, kept);
        QVERIFY(!log.messages().isEmpty());
        // Every fragment must appear in the first message, which belongs to the first dropped
        // entry.
        for (const QString& part : logged)
            QVERIFY2(log.messages().front().contains(part), qPrintable(log.messages().front()));
        QCOMPARE(log.sink().entries().front().level, spdlog::level::err);
    }

    // What could not be read whole is kept under a key of its own before the new list replaces it,
    // and a log line says under which.
    void aValueNotReadWholeIsKeptAsideBeforeAWrite_data()
    {
        QTest::addColumn<PreferenceValue>("stored");
        QTest::addColumn<QStringList>("written");
        // A text-stored value counts as not read whole, even though favorites() treats a text
        // value as missing.
        QTest::newRow("not JSON") << PreferenceValue(QByteArrayLiteral("[{oops")) << QStringList {u"new"_qs};
        QTest::newRow("an object") << PreferenceValue(QByteArrayLiteral(R"({"_name":"a"})")) << QStringList {u"new"_qs};
        QTest::newRow("stored as text") << PreferenceValue(u"[]"_qs) << QStringList {u"new"_qs};
        // The readable entry a survives the read inside the update, so after prepending, the
        // stored list is new then a.
        QTest::newRow("a damaged entry") << PreferenceValue(QByteArrayLiteral(
            R"([{"_name":"a","localizedDescription":"x","set":1,"row":0,"tones":true},{"_name":"b"}])"))
                                         << QStringList {u"new"_qs, u"a"_qs};
    }

    void aValueNotReadWholeIsKeptAsideBeforeAWrite()
    {
        QFETCH(PreferenceValue, stored);
        QFETCH(QStringList, written);
        m_standard->setValue(QStringLiteral("app-favorites"), stored);
        ScopedLogRecorder log;
        // The lambda receives the list as read, with damaged parts dropped, and its return value
        // becomes the new stored list.
        const auto changed = m_store->updateFavorites([](QList<Tobble> favorites) {
            favorites.prepend(tobble(u"new"_qs, 1, 5, false));
            return favorites;
        });
        QVERIFY(changed);
        QStringList names;
        for (const Tobble& favorite : m_store->favorites())
            names.append(favorite._name);
        QCOMPARE(names, written);
        // Only the "app-favorites.aside-" prefix is matched, since the rest of the key is not
        // fixed by the test.
        const QStringList aside = m_standard->keys().filter(u"app-favorites.aside-"_qs);
        QCOMPARE(aside.size(), 1);
        // The kept value is the original raw value, type included, so nothing of it is lost.
        QCOMPARE(m_standard->value(aside.front()), std::optional(stored));
        QVERIFY2(log.messages().contains(u"favorites: the stored list could not be read whole; kept it under \""_qs
                     % aside.front() % u"\" before writing"),
            qPrintable(log.messages().join(u'\n')));

        // The list now stored reads whole, so the next write keeps nothing more aside.
        m_store->setFavorites({tobble(u"other"_qs, 1, 0, false)});
        // The set of aside keys is unchanged, so the second write added none.
        QCOMPARE(m_standard->keys().filter(u"app-favorites.aside-"_qs), aside);
    }

    // Two writes of clean lists: the second finds a list read whole, so no key containing "aside"
    // appears.
    void aListReadWholeIsNotKeptAside()
    {
        m_store->setFavorites({tobble(u"a"_qs, 1, 0, false)});
        m_store->setFavorites({tobble(u"b"_qs, 1, 0, false)});
        QCOMPARE(m_standard->keys().filter(u"aside"_qs), QStringList());
    }

    // A text value is a type mismatch: it logs as not found rather than as an error and reads as
    // an empty list.
    void favoritesStoredAsAnotherTypeReadAsMissing()
    {
        ScopedLogRecorder log;
        m_standard->setValue(QStringLiteral("app-favorites"), QStringLiteral("[]"));
        QVERIFY(m_store->favorites().isEmpty());
        QCOMPARE(log.messages(), QStringList {QStringLiteral("favorites not found to get")});
    }

    // Only a stored boolean false gives false; text "false", integer 0 and an absent key all give
    // true.
    void reduceInstallSizeIsFalseOnlyForAStoredFalse_data()
    {
        QTest::addColumn<std::optional<PreferenceValue>>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("absent") << std::optional<PreferenceValue>() << true;
        QTest::newRow("false") << std::optional(PreferenceValue(false)) << false;
        QTest::newRow("true") << std::optional(PreferenceValue(true)) << true;
        QTest::newRow("text false") << std::optional(PreferenceValue(QStringLiteral("false"))) << true;
        QTest::newRow("integer 0") << std::optional(PreferenceValue(qint64 {0})) << true;
    }

    void reduceInstallSizeIsFalseOnlyForAStoredFalse()
    {
        QFETCH(std::optional<PreferenceValue>, stored);
        QFETCH(bool, expected);
        // The absent row writes nothing, leaving the suite store empty.
        if (stored)
            m_suite->setValue(QStringLiteral("reduceInstallSize"), *stored);
        QCOMPARE(m_store->reduceInstallSize(), expected);
    }

    void reduceInstallSizeLivesInTheSuite()
    {
        m_store->setReduceInstallSize(false);
        QVERIFY(m_suite->contains(QStringLiteral("reduceInstallSize")));
        QVERIFY(!m_standard->contains(QStringLiteral("reduceInstallSize")));
        QCOMPARE(m_store->reduceInstallSize(), false);
    }

    // Only a stored integer that names an option counts; anything else is "all", as on a fresh install.
    void skinToneReadsOnlyAnOption_data()
    {
        QTest::addColumn<std::optional<PreferenceValue>>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("absent") << std::optional<PreferenceValue>() << 0;
        QTest::newRow("medium") << std::optional(PreferenceValue(qint64 {4})) << 4;
        // 6 is the last accepted option; 7 and -1 fall outside the range and read as 0.
        QTest::newRow("the last option") << std::optional(PreferenceValue(qint64 {6})) << 6;
        QTest::newRow("past the last") << std::optional(PreferenceValue(qint64 {7})) << 0;
        QTest::newRow("negative") << std::optional(PreferenceValue(qint64 {-1})) << 0;
        QTest::newRow("text") << std::optional(PreferenceValue(u"4"_qs)) << 0;
    }

    void skinToneReadsOnlyAnOption()
    {
        QFETCH(std::optional<PreferenceValue>, stored);
        QFETCH(int, expected);
        if (stored)
            m_standard->setValue(u"skinTone"_qs, *stored);
        QCOMPARE(m_store->skinTone(), expected);
    }

    // chooseSkinTone takes no store or events argument, so both are installed first; the choice
    // then lands in the standard store under skinTone and one event carries 5.
    void choosingASkinToneStoresAndPublishes()
    {
        AppEvents events;
        const auto installed = AppEvents::install(events);
        const auto store = DataStore::install(*m_store);
        QList<int> published;
        AppEvents::subscribe(&AppEvents::skinToneChanged, &events, [&](int option) { published.append(option); });
        chooseSkinTone(5);
        QCOMPARE(m_standard->value(u"skinTone"_qs), PreferenceValue(qint64 {5}));
        QCOMPARE(published, QList<int> {5});
    }

    // These typed properties do not convert: text "12" gives the integer default 0, and an integer
    // gives nullopt for a text property, unlike previousTab, which converts.
    void userDefaultsBackedReadsOtherTypesAsDefault()
    {
        m_standard->setValue(QStringLiteral("reviewWorthyActionCount"), QStringLiteral("12"));
        QCOMPARE(m_store->reviewWorthyActionCount.get(), 0);
        m_standard->setValue(QStringLiteral("lastReviewRequestAppVersion"), qint64 {7});
        QCOMPARE(m_store->lastReviewRequestAppVersion.get(), std::nullopt);
    }

    // Setting nullopt removes the key rather than storing an empty value.
    void writingNoneRemovesTheKey()
    {
        m_store->lastReviewRequestAppVersion.set(QStringLiteral("5"));
        QCOMPARE(m_store->lastReviewRequestAppVersion.get(), QStringLiteral("5"));
        m_store->lastReviewRequestAppVersion.set(std::nullopt);
        QVERIFY(!m_standard->contains(QStringLiteral("lastReviewRequestAppVersion")));
        QCOMPARE(m_store->lastReviewRequestAppVersion.get(), std::nullopt);
    }

    // The third action in build "7" requests a review, resets the count to 0 and stores "7"; five
    // more only count. A store for build "8" sees a different stored version, so its first action
    // takes the count from 5 to 6 and requests at once.
    void reviewPromptOncePerBuild()
    {
        m_store->recordReviewWorthyAction();
        m_store->recordReviewWorthyAction();
        QCOMPARE(m_prompt.requests, 0);
        QCOMPARE(m_store->reviewWorthyActionCount.get(), 2);
        m_store->recordReviewWorthyAction();
        QCOMPARE(m_prompt.requests, 1);
        QCOMPARE(m_store->reviewWorthyActionCount.get(), 0);
        QCOMPARE(m_store->lastReviewRequestAppVersion.get(), QStringLiteral("7"));
        for (int i = 0; i < 5; ++i)
            m_store->recordReviewWorthyAction();
        QCOMPARE(m_prompt.requests, 1);
        QCOMPARE(m_store->reviewWorthyActionCount.get(), 5);

        makeStore(QStringLiteral("8")); // an update to a new build
        m_store->recordReviewWorthyAction();
        QCOMPARE(m_prompt.requests, 2);
        QCOMPARE(m_store->reviewWorthyActionCount.get(), 0);
        QCOMPARE(m_store->lastReviewRequestAppVersion.get(), QStringLiteral("8"));
    }

    // Without a build version no request is made however many actions occur; the count still
    // grows.
    void reviewPromptWithoutBuildVersionOnlyCounts()
    {
        makeStore(std::nullopt);
        for (int i = 0; i < 4; ++i)
            m_store->recordReviewWorthyAction();
        QCOMPARE(m_prompt.requests, 0);
        QCOMPARE(m_store->reviewWorthyActionCount.get(), 4);
    }

    // Uses its own DataStore, installed as the shared one; setActiveTab writes through it and
    // publishes 0, and shared().previousTab() reads 0 back in place of the fresh-install 1.
    void setActiveTabStoresAndPublishes()
    {
        DataStore store(*m_standard, *m_suite, &m_prompt, QStringLiteral("7"));
        const auto installed = DataStore::install(store);
        // Serves as the subscription's context object; it lives until the end of the test, so the
        // lambda can still append to published.
        QObject owner;
        QList<int> published;
        AppEvents::subscribe(&AppEvents::activeTabChanged, &owner, [&](int tab) { published.append(tab); });
        setActiveTab(0);
        QCOMPARE(published, QList<int> {0});
        QCOMPARE(DataStore::shared().previousTab(), 0);
    }

    // Memoize starting from nullopt runs the lambda on the first get and returns the cached value
    // after that, so calls stays at 1.
    void memoizeComputesOnce()
    {
        int calls = 0;
        Memoize<QString> value {std::nullopt, [&] {
                                    ++calls;
                                    return QStringLiteral("computed");
                                }};
        QCOMPARE(value.get(), QStringLiteral("computed"));
        QCOMPARE(value.get(), QStringLiteral("computed"));
        QCOMPARE(calls, 1);
    }
};

// Runs the slots without a GUI application object; the moc include supplies the Q_OBJECT code for
// a class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestDataStore)
#include "tst_datastore.moc"
