/*
 * Tests ReviewPromptPolicy, which decides from stored launches and showings whether a review
 * request may appear, and LinuxReviewPrompt, the bar that asks inside a window. Every policy is
 * built over one in-memory store, an app version and a clock that reads m_now. Several policies in
 * one test therefore act as successive launches, and the test moves time by changing m_now. init
 * resets the store and the clock before each slot.
 */
#include "linux/LinuxReviewPrompt.h"
#include "linux/ReviewPromptPolicy.h"
#include "support/FakeUrlOpener.h"
#include "support/MemoryPreferenceStore.h"

#include <QPushButton>
#include <QTest>

class TestReviewPrompt : public QObject
{
    Q_OBJECT
private:
    MemoryPreferenceStore m_store;
    // Fixed start time in UTC, so the results do not depend on the real clock.
    QDateTime m_now = QDateTime(QDate(2026, 1, 10), QTime(12, 0), Qt::UTC);

    ReviewPromptPolicy policy(const QString& version)
    {
        // The clock captures this, so each policy reads m_now at call time and sees later changes.
        return {m_store, version, [this] { return m_now; }};
    }

private slots:
    void init()
    {
        m_store = MemoryPreferenceStore();
        m_now = QDateTime(QDate(2026, 1, 10), QTime(12, 0), Qt::UTC);
    }

    void neverDuringTheFirstLaunch()
    {
        ReviewPromptPolicy first = policy(QStringLiteral("1"));
        // The first recorded launch is the install, during which no prompt may show.
        first.recordLaunch();
        QVERIFY(!first.mayShow());
        ReviewPromptPolicy second = policy(QStringLiteral("1"));
        second.recordLaunch();
        QVERIFY(second.mayShow());
    }

    void oncePerVersionAndThreeTimesAYear()
    {
        // Example: showings at days 0, 30 and 60 use up the yearly three, so the fourth version at
        // day 90 is refused.
        policy(QStringLiteral("0")).recordLaunch(); // the install
        const QStringList versions {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        QList<bool> shown;
        for (const QString& version : versions) {
            ReviewPromptPolicy launch = policy(version);
            launch.recordLaunch();
            shown.append(launch.mayShow());
            if (launch.mayShow())
                launch.recordShown();
            // Once recorded as shown, the same version is never asked again.
            QVERIFY(!launch.mayShow()); // not twice for one version
            m_now = m_now.addDays(30);
        }
        QCOMPARE(shown, (QList<bool> {true, true, true, false}));
        // A year after the first showing, one slot is free again.
        m_now = QDateTime(QDate(2027, 1, 11), QTime(12, 0), Qt::UTC);
        ReviewPromptPolicy later = policy(QStringLiteral("5"));
        later.recordLaunch();
        QVERIFY(later.mayShow());
    }

    void barRatesInTheSoftwareCentreOrOnTheStorePage_data()
    {
        QTest::addColumn<bool>("softwareCentre");
        QTest::addColumn<QUrl>("expected");
        // When the opener knows the appstream scheme, the app is rated in the software centre by
        // its id; otherwise the store page opens.
        QTest::newRow("software centre installed") << true << QUrl(QStringLiteral("appstream://app.id"));
        QTest::newRow("no software centre") << false << QUrl(QStringLiteral("https://store.example.com/app"));
    }

    void barRatesInTheSoftwareCentreOrOnTheStorePage()
    {
        QFETCH(bool, softwareCentre);
        QFETCH(QUrl, expected);
        policy(QStringLiteral("0")).recordLaunch();
        ReviewPromptPolicy launch = policy(QStringLiteral("1"));
        FakeUrlOpener opener;
        if (softwareCentre)
            opener.schemes.insert(QStringLiteral("appstream"));
        QWidget window;
        window.resize(360, 640);
        window.show();
        LinuxReviewPrompt prompt(
            launch, opener, QStringLiteral("app.id"), QUrl(QStringLiteral("https://store.example.com/app")), &window);
        prompt.requestReview();
        QVERIFY(prompt.bar() && prompt.bar()->isVisible());
        // The bar sits flush with the window's bottom edge; bottom() is height minus one.
        QCOMPARE(prompt.bar()->geometry().bottom(), window.height() - 1);
        auto* rate = prompt.bar()->findChild<QPushButton*>(QStringLiteral("rateButton"));
        // The rate button is at least 44 pixels tall.
        QVERIFY(rate && rate->height() >= 44);
        QTest::mouseClick(rate, Qt::LeftButton);
        QCOMPARE(opener.opened, QList<QUrl> {expected});
        // The bar closes after event processing, hence the polling check.
        QTRY_VERIFY(!prompt.bar());
        prompt.requestReview(); // same version: the policy says no
        QVERIFY(!prompt.bar());
    }

    void notNowClosesWithoutOpening()
    {
        ReviewPromptPolicy launch = policy(QStringLiteral("1"));
        FakeUrlOpener opener;
        QWidget window;
        window.show();
        LinuxReviewPrompt prompt(launch, opener, QStringLiteral("app.id"), QUrl(), &window);
        prompt.requestReview(); // no launch recorded as the first: may show
        QVERIFY(prompt.bar());
        // Not Now closes the bar and opens no URL.
        QTest::mouseClick(prompt.bar()->findChild<QPushButton*>(QStringLiteral("notNowButton")), Qt::LeftButton);
        QTRY_VERIFY(!prompt.bar());
        QVERIFY(opener.opened.isEmpty());
    }
};

QTEST_MAIN(TestReviewPrompt)
#include "tst_reviewprompt.moc"
