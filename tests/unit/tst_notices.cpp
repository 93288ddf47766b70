/*
 * Checks that progress, success and error notices reach a fake HUD only through the event loop,
 * and in the order they are asked for. Before each test, init installs a fresh InstalledFakeHud,
 * and cleanup removes it afterwards. The HUD records each call with its kind, title, subtitle,
 * duration and time. Tests that need flashes at once zero the delays with Notices::setDelays. They
 * restore the defaults with an empty setDelays before their final comparison, so an early QCOMPARE
 * return cannot leave zero delays for later tests.
 */
#include "core/Notices.h"
#include "platform/Platform.h"
#include "support/FakeHud.h"

#include <QTest>
#include <QThread>

class TestNotices : public QObject
{
    Q_OBJECT
private:
    // Held in an optional so that each test gets a new HUD through emplace and reset. Every slot
    // reads m_hud->calls, so it is valid only between init and cleanup.
    std::optional<InstalledFakeHud> m_hud;

private slots:
    void init() { m_hud.emplace(); }
    void cleanup() { m_hud.reset(); }

    void progressShowsAndHidesOnTheEventLoop()
    {
        const ProgressToken progress = showProgress();
        // Empty right after showProgress, because the show is posted to the event loop and not run
        // inline.
        QVERIFY(m_hud->calls.isEmpty()); // queued, not immediate
        QTRY_COMPARE(m_hud->whats(), QStringList {u"progress"_qs});
        hideProgress(progress);
        QTRY_COMPARE(m_hud->whats(), (QStringList {u"progress"_qs, u"hide"_qs}));
    }

    // Two pieces of work overlap (a second tap while the first one's download runs): each hides
    // only its own notice, and a flash that replaced the spinner is never taken down by a hide.
    void overlappingWorkHidesOnlyItsOwnNotice_data()
    {
        // Each letter is one step. A and B show progress into tokens a and b, lowercase a and b
        // hide them, and f flashes a success.
        QTest::addColumn<QString>("steps"); // show A/B, hide a/b, flash f; in this order
        QTest::addColumn<QStringList>("expected");
        // In both orders, two shows and two hides reach the HUD as a single hide.
        QTest::newRow("the later holder ends first")
            << "ABba" << QStringList {u"progress"_qs, u"progress"_qs, u"hide"_qs};
        QTest::newRow("the earlier holder ends first")
            << "ABab" << QStringList {u"progress"_qs, u"progress"_qs, u"hide"_qs};
        // Once a flash has replaced the spinner, neither later hide reaches the HUD, so the list
        // ends with the success.
        QTest::newRow("a flash in between stays")
            << "ABfab" << QStringList {u"progress"_qs, u"progress"_qs, u"success"_qs};
        // b was never set, so value_or passes token 0, which was never shown, and nothing is
        // recorded.
        QTest::newRow("a hide that was never shown") << "b" << QStringList {};
        // The second hide of the same token adds nothing.
        QTest::newRow("hiding twice") << "Aaa" << QStringList {u"progress"_qs, u"hide"_qs};
    }

    void overlappingWorkHidesOnlyItsOwnNotice()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, expected);
        // With zero delays, each flash lands on the sendPostedEvents pass that follows its step.
        Notices::setDelays({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
        std::optional<ProgressToken> a;
        std::optional<ProgressToken> b;
        for (const QChar step : steps) {
            if (step == u'A')
                a = showProgress();
            else if (step == u'B')
                b = showProgress();
            else if (step == u'a')
                hideProgress(a.value_or(0));
            else if (step == u'b')
                hideProgress(b.value_or(0));
            else
                showSuccess(u"GIF Copied!"_qs);
            // Delivers this step's queued notice before the next step, so the HUD sees the steps
            // interleaved exactly as written.
            QCoreApplication::sendPostedEvents();
        }
        Notices::setDelays({});
        QCOMPARE(m_hud->whats(), expected);
    }

    void flashesComeAfterTheirDelayAndAfterTheHide_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("delayMs");
        // Each row pairs a flash kind with the delay it is expected to wait under the default
        // delays.
        QTest::newRow("success") << true << 333;
        QTest::newRow("error") << false << 555;
    }

    void flashesComeAfterTheirDelayAndAfterTheHide()
    {
        QFETCH(bool, success);
        QFETCH(int, delayMs);
        const ProgressToken progress = showProgress();
        QTRY_VERIFY(m_hud->isVisible());
        // The time of the progress call is the baseline for measuring the flash delay.
        const qint64 askedAt = m_hud->calls.back().atMs;
        if (success)
            showSuccess(QStringLiteral("GIF Copied!"));
        else
            showError(QStringLiteral("Error"), QStringLiteral("Error saving to Photo Library"));
        // The hide is asked after the flash, yet it must be recorded first (index 1), because the
        // flash waits out its delay.
        hideProgress(progress);
        // The 5 s timeout leaves room for the flash delay on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(m_hud->calls.size(), 3, 5000);
        QCOMPARE(m_hud->calls[1].what, QStringLiteral("hide"));
        const FakeHud::Call& flash = m_hud->calls[2];
        QCOMPARE(flash.what, success ? QStringLiteral("success") : QStringLiteral("error"));
        // Both kinds flash for 2200 ms.
        QCOMPARE(flash.duration, std::chrono::milliseconds(2200));
        const qint64 waited = flash.atMs - askedAt;
        // Accepts a few milliseconds of early timer firing and up to 1.5 s of lateness. For
        // success that is 328 <= waited < 1833.
        QVERIFY2(waited >= delayMs - 5 && waited < delayMs + 1500, qPrintable(QString::number(waited)));
        QCOMPARE(flash.title, success ? QStringLiteral("GIF Copied!") : QStringLiteral("Error"));
        QCOMPARE(flash.subtitle,
            success ? std::optional<QString>() : std::optional(QStringLiteral("Error saving to Photo Library")));
    }

    // A command prints its outcome as soon as it is known: without delays, the flashes come on the
    // next pass of the event loop, in the order they were asked for.
    void withoutDelaysFlashesComeOnTheNextPass()
    {
        Notices::setDelays({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
        // The token is never hidden, so the spinner stays up while both flashes follow it.
        [[maybe_unused]] const ProgressToken progress = showProgress();
        showError(QStringLiteral("Download Error"), QStringLiteral("gone"));
        showSuccess(QStringLiteral("GIF Copied!"));
        QVERIFY(m_hud->calls.isEmpty()); // still queued
        QCoreApplication::sendPostedEvents();
        Notices::setDelays({});
        QCOMPARE(m_hud->whats(), (QStringList {u"progress"_qs, u"error"_qs, u"success"_qs}));
        // Titles are optional, so the comparison wraps the expected text.
        QCOMPARE(m_hud->calls[1].title, std::optional(u"Download Error"_qs));
    }

    void noticesFromAnotherThreadRunOnTheMainThread()
    {
        // Notices are asked from a worker thread with no event loop of its own.
        QThread* worker = QThread::create([] {
            [[maybe_unused]] const ProgressToken progress = showProgress();
            showError();
        });
        worker->start();
        // Joins the thread within 5 s before deleting it.
        QVERIFY(worker->wait(5000));
        delete worker;
        // QTRY lets the main event loop deliver the notices posted from the worker.
        QTRY_COMPARE(m_hud->whats(), (QStringList {QStringLiteral("progress"), QStringLiteral("error")}));
        // showError() without arguments leaves the title unset.
        QVERIFY(!m_hud->calls.back().title);
    }
};

// A GUI-less main is enough, because the HUD is a fake.
QTEST_GUILESS_MAIN(TestNotices)
#include "tst_notices.moc"
