#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run zibbit(const QStringList& arguments, const QString& bundle = QStringLiteral(TEST_DATA_DIR "/bundle"))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZIBBIT_BUNDLE_DIR"), bundle);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // commands must not need a display
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZIBBIT_EXECUTABLE), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void listJsonPrintsEverySetInCodedForm()
    {
        const Run run = zibbit({QStringLiteral("list"), QStringLiteral("--json")});
        QCOMPARE(run.status, 0);
        // Keys in their fixed order, straight from the output text.
        QVERIFY(run.out.contains("\"_name\": \"animals-dog-pant\",\n      \"localizedDescription\": \"Panting "
                                 "dog\",\n      \"set\": 0,\n      \"row\": 0,\n      \"tones\": false"));
        const QJsonArray sets = QJsonDocument::fromJson(run.out).array();
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets[0].toArray().size(), 1);
        const QJsonArray love = sets[1].toArray();
        QCOMPARE(love[0].toObject()[QStringLiteral("_name")].toString(), QStringLiteral("love-heart-eyes"));
        QCOMPARE(love[1].toObject()[QStringLiteral("row")].toInteger(), 1);
        QCOMPARE(love[1].toObject()[QStringLiteral("tones")].toBool(), true);
    }

    void listOneSet()
    {
        const Run json
            = zibbit({QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("1"), QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        const QJsonArray set = QJsonDocument::fromJson(json.out).array();
        QCOMPARE(set.size(), 2);
        QCOMPARE(set[0].toObject()[QStringLiteral("set")].toInteger(), 2);

        const Run table = zibbit({QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("1")});
        QCOMPARE(table.status, 0);
        const QList<QByteArray> lines = table.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("SET"));
        QVERIFY(lines[1].contains("love-heart-eyes") && lines[1].contains("Heart eyes"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withBundle");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown command") << QStringList {QStringLiteral("dance")} << true << 2;
        QTest::newRow("unknown option") << QStringList {QStringLiteral("--frobnicate")} << true << 2;
        QTest::newRow("list with unknown option")
            << QStringList {QStringLiteral("list"), QStringLiteral("--xml")} << true << 2;
        QTest::newRow("set without number")
            << QStringList {QStringLiteral("list"), QStringLiteral("--set")} << true << 2;
        QTest::newRow("set not a number")
            << QStringList {QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("x")} << true << 2;
        QTest::newRow("set out of range")
            << QStringList {QStringLiteral("list"), QStringLiteral("--set"), QStringLiteral("9")} << true << 1;
        QTest::newRow("no catalog") << QStringList {QStringLiteral("list")} << false << 1;
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withBundle);
        QFETCH(int, status);
        QTemporaryDir empty;
        const Run run = withBundle ? zibbit(arguments) : zibbit(arguments, empty.path());
        QCOMPARE(run.status, status);
        QVERIFY(run.out.isEmpty());
        const QList<QByteArray> reasons = run.err.trimmed().split('\n');
        QVERIFY2(reasons.last().startsWith("zibbit: "), run.err.constData());
    }

    void helpAndVersion()
    {
        const Run help = zibbit({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("zibbit list [--set N] [--json]"));
        const Run version = zibbit({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith("zibbit "));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
