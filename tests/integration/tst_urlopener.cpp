/*
 * Checks GioUrlOpener against a scheme handler that DesktopHandlers registers in initTestCase.
 * canOpen must answer true only for that scheme. open must start the handler with the URL in its
 * encoded form, or fail when no handler exists.
 */
#include "linux/GioUrlOpener.h"
#include "support/DesktopHandlers.h"

#include <QTest>

// The real opener against handlers registered as desktops register them.
class TestUrlOpener : public QObject
{
    Q_OBJECT
private:
    // A member, so it is built with the test object and sets its environment before any test slot
    // reaches GIO.
    DesktopHandlers m_handlers;

private slots:
    void initTestCase() { QVERIFY(m_handlers.registerSchemes({QStringLiteral("zibbittest")})); }

    void canOpen_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("expected");
        QTest::newRow("registered scheme") << QStringLiteral("zibbittest://x") << true;
        QTest::newRow("unknown scheme") << QStringLiteral("nosuchscheme://x") << false;
        QTest::newRow("no scheme") << QStringLiteral("just-text") << false;
    }

    void canOpen()
    {
        QFETCH(QString, url);
        QFETCH(bool, expected);
        QCOMPARE(GioUrlOpener().canOpen(QUrl(url)), expected);
    }

    void openLaunchesTheHandlerWithTheExactUrl()
    {
        const QUrl url(QStringLiteral("zibbittest://share?name=love-kiss&q=a%20b"));
        QVERIFY(GioUrlOpener().open(url));
        // QTRY_COMPARE polls because the handler runs as its own process. The record must hold
        // exactly one line with the percent-encoded URL, so the %20 must arrive undecoded.
        QTRY_COMPARE(m_handlers.opened(), QStringList {QString::fromUtf8(url.toEncoded())});
    }

    void openWithoutHandlerFails() { QVERIFY(!GioUrlOpener().open(QUrl(QStringLiteral("nosuchscheme://x")))); }
};

QTEST_GUILESS_MAIN(TestUrlOpener)
#include "tst_urlopener.moc"
