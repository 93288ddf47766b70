#include "core/TobbleDescriptions.h"
#include "support/DefaultLocale.h"
#include "support/RecordingLogSink.h"
#include "tobbleart/CatalogContent.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// A language's translations as its .ts file holds them: context → source → translation, empty
// when unfinished.
using TsFile = QHash<QString, QHash<QString, QString>>;

TsFile readTs(const QString& path)
{
    TsFile contexts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return contexts;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation") {
            const bool finished = xml.attributes().value("type"_L1).isEmpty();
            const QString text = xml.readElementText();
            contexts[context][source] = finished ? text : QString();
        }
    }
    return contexts;
}

// What a language must translate, context by context: the words of every description the
// generator writes, split as the lookup splits them.
QHash<QString, QSet<QString>> neededSources()
{
    QHash<QString, QSet<QString>> needed;
    const QString designs = QLatin1StringView(TobbleDescriptions::designContext);
    const QString tones = QLatin1StringView(TobbleDescriptions::toneContext);
    needed[tones].insert(QLatin1StringView(TobbleDescriptions::joining));
    for (const TobbleDesign& design : CatalogContent::themedSets()) {
        const TobbleDescriptions::Parts parts = TobbleDescriptions::parts(design.description);
        needed[designs].insert(parts.design);
        if (!parts.tone.isEmpty())
            needed[tones].insert(parts.tone);
    }
    return needed;
}

const QStringList languages {u"de"_s, u"fr"_s, u"es"_s, u"pt_BR"_s, u"ja"_s, u"ar"_s};

} // namespace

class TestDescriptions : public QObject
{
    Q_OBJECT
private slots:
    void everyDescriptionIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // Names each text a language lacks, and each it keeps whose English is gone.
    void everyDescriptionIsTranslated()
    {
        QFETCH(QString, language);
        const QString path = QDir(QStringLiteral(DESCRIPTIONS_TS_DIR)).filePath(u"descriptions_"_s + language + u".ts");
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const TsFile translated = readTs(path);
        const QHash<QString, QSet<QString>> needed = neededSources();
        QStringList problems;
        for (const auto& [context, sources] : needed.asKeyValueRange()) {
            for (const QString& source : sources)
                if (translated.value(context).value(source).isEmpty())
                    problems << language + u": \"" + source + u"\" has no translation";
        }
        for (const auto& [context, messages] : translated.asKeyValueRange()) {
            for (const QString& source : messages.keys())
                if (!needed.value(context).contains(source))
                    problems << language + u": \"" + source + u"\" is translated, but no tobble is described so";
        }
        const QString joining = translated.value(QLatin1StringView(TobbleDescriptions::toneContext))
                                    .value(QLatin1StringView(TobbleDescriptions::joining));
        if (!joining.contains(u"%1"_s) || !joining.contains(u"%2"_s))
            problems << language + u": the joining of a description and its tone lacks %1 or %2";
        problems.sort();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void theBuiltTranslationsFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << "de_DE"
                                << "Heart eyes"
                                << "Herzaugen";
        QTest::newRow("German with a tone") << "de_DE"
                                            << "Blowing a kiss, medium-light skin tone"
                                            << "Wirft einen Kuss zu, mittelhelle Hautfarbe";
        QTest::newRow("Austrian German takes German") << "de_AT"
                                                      << "Sly fox"
                                                      << "Schlauer Fuchs";
        QTest::newRow("French") << "fr_FR"
                                << "Party poo"
                                << "Crotte en fête";
        QTest::newRow("Spanish with a tone") << "es_MX"
                                             << "Winking, dark skin tone"
                                             << "Guiñando un ojo, tono de piel oscuro";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "Mooing cow"
                                              << "Vaca mugindo";
        QTest::newRow("Portugal's Portuguese takes Brazil's") << "pt_PT"
                                                              << "Mooing cow"
                                                              << "Vaca mugindo";
        QTest::newRow("Japanese joins in brackets") << "ja_JP"
                                                    << "Heart eyes, dark skin tone"
                                                    << "ハートの目（濃い肌色）";
        QTest::newRow("Arabic joins with its comma") << "ar_EG"
                                                     << "Heart eyes, light skin tone"
                                                     << "عيون على شكل قلب، بشرة فاتحة";
        QTest::newRow("English") << "en_US"
                                 << "Heart eyes"
                                 << "Heart eyes";
        QTest::newRow("the C locale") << "C"
                                      << "Heart eyes"
                                      << "Heart eyes";
        QTest::newRow("a language without translations") << "sv_SE"
                                                         << "Heart eyes"
                                                         << "Heart eyes";
        QTest::newRow("a text no translation knows") << "de_DE"
                                                     << "Juggling"
                                                     << "Juggling";
        QTest::newRow("half known stays whole English") << "de_DE"
                                                        << "Juggling, dark skin tone"
                                                        << "Juggling, dark skin tone";
        QTest::newRow("a known text with an unknown ending") << "de_DE"
                                                             << "Heart eyes, purple"
                                                             << "Heart eyes, purple";
    }

    void theBuiltTranslationsFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, english);
        QFETCH(QString, shown);
        TobbleDescriptions descriptions(QStringLiteral(BUILT_BUNDLE_DIR "/descriptions"));
        QCOMPARE(descriptions.translated(english, QLocale(locale)), shown);
    }

    // What the screens and the command line call: the bundle's translations, in the default locale.
    void aTobbleIsDescribedInTheDefaultLocale()
    {
        const Tobble tobble {u"happy-wink-tan"_s, u"Winking, medium skin tone"_s, 4, 2, true};
        {
            const DefaultLocale french(QLocale(u"fr_CA"_s));
            QCOMPARE(TobbleDescriptions::of(tobble), u"Fait un clin d'œil, peau légèrement mate"_s);
        }
        QCOMPARE(TobbleDescriptions::of(tobble, QLocale(u"ja"_s)), u"ウインク（中間の肌色）"_s);
    }

    void aBrokenTranslationFileKeepsEnglishAndSaysSo()
    {
        QTemporaryDir folder;
        QFile broken(folder.filePath(u"descriptions_de.qm"_s));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a translation file");
        broken.close();
        ScopedLogRecorder recorder(LogLevel::error);
        TobbleDescriptions descriptions(folder.path());
        QCOMPARE(descriptions.translated(u"Heart eyes"_s, QLocale(u"de"_s)), u"Heart eyes"_s);
        QCOMPARE(descriptions.translated(u"Sly fox"_s, QLocale(u"de"_s)), u"Sly fox"_s);
        QCOMPARE(recorder.messages().size(), 1); // once per language, not per description
        QVERIFY2(recorder.messages().first().contains(broken.fileName()), qPrintable(recorder.messages().first()));
    }
};

QTEST_GUILESS_MAIN(TestDescriptions)
#include "tst_descriptions.moc"
