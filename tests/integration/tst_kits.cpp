#include "linux/LinuxFacebookKit.h"
#include "linux/LinuxTikTokKit.h"
#include "linux/SingleInstance.h"
#include "linux/WebPCoder.h"
#include "support/FakeUrlOpener.h"
#include "support/WebPFixtures.h"

#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

class TestKits : public QObject
{
    Q_OBJECT
private slots:
    void tikTokRecognisesItsRedirectAddressOnly_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("redirect") << QStringLiteral("https://zibbit.example.com/tiktok/?code=1") << true;
        QTest::newRow("deeper path") << QStringLiteral("https://ZIBBIT.example.com/tiktok/done") << true;
        QTest::newRow("plain http") << QStringLiteral("http://zibbit.example.com/tiktok/") << false;
        QTest::newRow("other path") << QStringLiteral("https://zibbit.example.com/tiktokx") << false;
        QTest::newRow("look-alike host") << QStringLiteral("https://zibbit.example.com.evil.test/tiktok/") << false;
        QTest::newRow("user info") << QStringLiteral("https://zibbit.example.com@evil.test/tiktok/") << false;
        QTest::newRow("other port") << QStringLiteral("https://zibbit.example.com:8443/tiktok/") << false;
    }

    void tikTokRecognisesItsRedirectAddressOnly()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        FakeUrlOpener opener;
        LinuxTikTokKit kit(QStringLiteral("zibbit.example.com"), opener);
        QCOMPARE(kit.handleOpenUrl(QUrl(url)), accepted);
        QVERIFY(!kit.handleOpenUrl(std::nullopt));
    }

    void facebookRecognisesItsCallbackScheme()
    {
        FakeUrlOpener opener;
        LinuxFacebookKit kit(QStringLiteral("1234"), opener);
        QVERIFY(kit.applicationOpenUrl(nullptr, QUrl(QStringLiteral("fb1234://authorize#x")), std::nullopt, {}));
        QVERIFY(!kit.applicationOpenUrl(nullptr, QUrl(QStringLiteral("fb999://authorize")), std::nullopt, {}));
        QVERIFY(kit.applicationDidFinishLaunching(nullptr, {}));
    }

    void webPDecodesFramesWithTheirDurations_data()
    {
        QTest::addColumn<bool>("lossless");
        QTest::newRow("lossless") << true;
        QTest::newRow("lossy") << false;
    }

    void webPDecodesFramesWithTheirDurations()
    {
        QFETCH(bool, lossless);
        const QByteArray data = animatedWebP(40, 30, {50, 70, 90}, lossless);
        WebPCoder coder;
        QVERIFY(coder.canDecode(data));
        const auto frames = coder.decode(data);
        QVERIFY2(frames, qPrintable(frames.error()));
        QCOMPARE(frames->size(), 3);
        QCOMPARE(frames->at(0).image.size(), QSize(40, 30));
        QCOMPARE(frames->at(0).image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(frames->at(1).duration, std::chrono::milliseconds(70));
        QCOMPARE(frames->at(2).duration, std::chrono::milliseconds(90));
        QCOMPARE(qAlpha(frames->at(1).image.pixel(5, 5)), 128);
    }

    void webPRefusesBrokenInput_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = animatedWebP(16, 16, {40, 40}, true);
        QTest::newRow("truncated") << good.first(good.size() / 2);
        QTest::newRow("header only") << good.first(12);
        QByteArray corrupt = good;
        for (qsizetype i = 40; i < corrupt.size(); i += 7)
            corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5a);
        QTest::newRow("corrupt chunks") << corrupt;
        QTest::newRow("not webp") << QByteArrayLiteral("GIF89a........");
    }

    void webPRefusesBrokenInput()
    {
        QFETCH(QByteArray, data);
        WebPCoder coder;
        const auto frames = coder.decode(data);
        // A damaged file may still yield its intact first frames, but never a crash or a full set.
        QVERIFY(!frames || frames->size() < 2);
    }

    void webPRefusesAnOversizedCanvas()
    {
        WebPCoder coder;
        const auto frames = coder.decode(animatedWebP(4097, 8, {40, 40}, true));
        QVERIFY(!frames);
        QVERIFY(frames.error().contains(QStringLiteral("too large")));
    }

    void singleInstanceOverLocalSocket()
    {
        const QString name = QStringLiteral("test.zibbit.socket%1").arg(QCoreApplication::applicationPid());
        SingleInstance first(name, SingleInstance::Transport::localSocket);
        QVERIFY(first.claim());
        SingleInstance second(name, SingleInstance::Transport::localSocket);
        QVERIFY(!second.claim());
        QSignalSpy received(&first, &SingleInstance::urlReceived);
        QVERIFY(second.forward(QUrl(QStringLiteral("fb1://x?y=1"))));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.front().front().toUrl(), QUrl(QStringLiteral("fb1://x?y=1")));
    }

    void singleInstanceOverDBus()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus (the test command runs the tests on a private one)");
        const QString name = QStringLiteral("test.zibbit.bus%1").arg(QCoreApplication::applicationPid());
        SingleInstance first(name);
        QVERIFY(first.claim());
        QSignalSpy received(&first, &SingleInstance::urlReceived);
        // Another process hands over the URL, as a second zibbit would.
        QProcess sender;
        sender.start(QStringLiteral("dbus-send"),
            {QStringLiteral("--session"), QStringLiteral("--print-reply"), u"--dest=" % name, QStringLiteral("/"),
                QStringLiteral("com.diruzavedo.Zibbit.Instance.Open"),
                QStringLiteral("string:https://zibbit.example.com/tiktok/?a=1")});
        QTRY_COMPARE(received.size(), 1);
        QTRY_COMPARE(sender.state(), QProcess::NotRunning);
        QCOMPARE(sender.exitCode(), 0);
        QCOMPARE(received.front().front().toUrl().path(), QStringLiteral("/tiktok/"));
    }
};

QTEST_MAIN(TestKits)
#include "tst_kits.moc"
