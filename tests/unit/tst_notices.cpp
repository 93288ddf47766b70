#include "core/Notices.h"
#include "platform/Platform.h"
#include "support/FakeHud.h"

#include <QTest>
#include <QThread>

class TestNotices : public QObject
{
    Q_OBJECT
private:
    std::optional<InstalledFakeHud> m_hud;

private slots:
    void init() { m_hud.emplace(); }
    void cleanup() { m_hud.reset(); }

    void progressShowsAndHidesOnTheEventLoop()
    {
        showProgress();
        QVERIFY(m_hud->calls.isEmpty()); // queued, not immediate
        QTRY_COMPARE(m_hud->whats(), QStringList {QStringLiteral("progress")});
        hideProgress();
        QTRY_COMPARE(m_hud->whats(), (QStringList {QStringLiteral("progress"), QStringLiteral("hide")}));
    }

    void hideWhenNothingShowsDoesNothing()
    {
        hideProgress();
        QTest::qWait(50);
        QVERIFY(m_hud->calls.isEmpty());
    }

    void flashesComeAfterTheirDelayAndAfterTheHide_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("delayMs");
        QTest::newRow("success") << true << 333;
        QTest::newRow("error") << false << 555;
    }

    void flashesComeAfterTheirDelayAndAfterTheHide()
    {
        QFETCH(bool, success);
        QFETCH(int, delayMs);
        showProgress();
        QTRY_VERIFY(m_hud->isVisible());
        const qint64 askedAt = m_hud->calls.back().atMs;
        if (success)
            showSuccess(QStringLiteral("GIF Copied!"));
        else
            showError(QStringLiteral("Error"), QStringLiteral("Error saving to Photo Library"));
        hideProgress();
        QTRY_COMPARE_WITH_TIMEOUT(m_hud->calls.size(), 3, 5000);
        QCOMPARE(m_hud->calls[1].what, QStringLiteral("hide"));
        const FakeHud::Call& flash = m_hud->calls[2];
        QCOMPARE(flash.what, success ? QStringLiteral("success") : QStringLiteral("error"));
        QCOMPARE(flash.duration, std::chrono::milliseconds(2200));
        const qint64 waited = flash.atMs - askedAt;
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
        showProgress();
        showError(QStringLiteral("Download Error"), QStringLiteral("gone"));
        showSuccess(QStringLiteral("GIF Copied!"));
        QVERIFY(m_hud->calls.isEmpty()); // still queued
        QCoreApplication::sendPostedEvents();
        Notices::setDelays({});
        QCOMPARE(m_hud->whats(), (QStringList {u"progress"_qs, u"error"_qs, u"success"_qs}));
        QCOMPARE(m_hud->calls[1].title, std::optional(u"Download Error"_qs));
    }

    void noticesFromAnotherThreadRunOnTheMainThread()
    {
        QThread* worker = QThread::create([] {
            showProgress();
            showError();
        });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QTRY_COMPARE(m_hud->whats(), (QStringList {QStringLiteral("progress"), QStringLiteral("error")}));
        QVERIFY(!m_hud->calls.back().title);
    }
};

QTEST_GUILESS_MAIN(TestNotices)
#include "tst_notices.moc"
