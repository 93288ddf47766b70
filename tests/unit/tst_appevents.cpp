/*
 * Checks the AppEvents publish/subscribe functions. Each subscription ties a handler to one event
 * member and an owner QObject, and each publish function calls the handlers of its event. The
 * tests show that delivery is synchronous and in publish order, that it runs on whatever thread
 * publishes, and that it stops for a handler once its owner is destroyed.
 */
#include "core/AppEvents.h"

#include <QTest>
#include <QThread>

class TestAppEvents : public QObject
{
    Q_OBJECT
private slots:
    void subscribersReceiveEveryEventSynchronously()
    {
        // One owner serves all four subscriptions and lives to the end of the test, so every
        // publish below has a live handler.
        QObject owner;
        QStringList received;
        AppEvents::subscribe(&AppEvents::closeShareMenu, &owner, [&] { received.append(QStringLiteral("close")); });
        AppEvents::subscribe(
            &AppEvents::tobbleSelected, &owner, [&](const Tobble& t) { received.append(u"selected " % t.name()); });
        AppEvents::subscribe(
            &AppEvents::activeTabChanged, &owner, [&](int tab) { received.append(QStringLiteral("tab %1").arg(tab)); });
        AppEvents::subscribe(
            &AppEvents::tobbleShared, &owner, [&](const Tobble& t) { received.append(u"shared " % t.name()); });

        AppEvents::publishCloseShareMenu();
        // Two distinct names let the expected list tell the selected and the shared events apart.
        Tobble a;
        a._name = QStringLiteral("a");
        Tobble b;
        b._name = QStringLiteral("b");
        AppEvents::publishTobbleSelected(a);
        AppEvents::publishActiveTabChanged(3);
        AppEvents::publishTobbleShared(b);
        // No event loop ran: delivery happened inside each publish call.
        QCOMPARE(received,
            (QStringList {QStringLiteral("close"), QStringLiteral("selected a"), QStringLiteral("tab 3"),
                QStringLiteral("shared b")}));
    }

    void deliveryRunsOnThePublishingThread()
    {
        QObject owner;
        QThread* deliveredOn = nullptr;
        AppEvents::subscribe(
            &AppEvents::activeTabChanged, &owner, [&](int) { deliveredOn = QThread::currentThread(); });
        // The publish happens on a fresh thread, with no event loop involved.
        QThread* publisher = QThread::create([] { AppEvents::publishActiveTabChanged(1); });
        publisher->start();
        // The 5 s bound keeps a stuck publisher from hanging the test. After wait() returns,
        // deliveredOn, written on the other thread, can be read here.
        QVERIFY(publisher->wait(5000));
        // The handler saw the publishing thread itself, not the thread of its owner, which lives
        // in the test thread.
        QCOMPARE(deliveredOn, publisher);
        delete publisher;
    }

    void aDestroyedOwnerReceivesNothing()
    {
        int calls = 0;
        auto owner = std::make_unique<QObject>();
        AppEvents::subscribe(&AppEvents::tobbleShared, owner.get(), [&](const Tobble&) { ++calls; });
        // A default Tobble is enough, since the handler only counts calls.
        AppEvents::publishTobbleShared({});
        owner.reset();
        // After owner.reset() the subscription is gone, so the count stays at the single call made
        // while the owner lived.
        AppEvents::publishTobbleShared({});
        QCOMPARE(calls, 1);
    }
};

QTEST_GUILESS_MAIN(TestAppEvents)
#include "tst_appevents.moc"
