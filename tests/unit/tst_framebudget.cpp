#include "views/images/FrameBudget.h"

#include <QTest>

// Three loops kept in a budget of 100 bytes: a (30, out of sight first), b (30, out of sight
// next) and c (30, in sight); then one more request.
class TestFrameBudget : public QObject
{
    Q_OBJECT
private slots:
    void idleLoopsGiveWayLongestIdleFirst_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<qsizetype>("bytes");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QStringList>("evicted");
        QTest::newRow("a loop that fits") << u"kept"_qs << qsizetype(10) << true << QStringList();
        QTest::newRow("a loop that needs room") << u"kept"_qs << qsizetype(20) << true << QStringList {u"a"_qs};
        QTest::newRow("a loop that needs both idle ones")
            << u"kept"_qs << qsizetype(60) << true << QStringList {u"a"_qs, u"b"_qs};
        QTest::newRow("a loop too large: nobody is evicted for nothing")
            << u"kept"_qs << qsizetype(80) << false << QStringList();
        QTest::newRow("a first frame") << u"first"_qs << qsizetype(20) << true << QStringList {u"a"_qs};
        QTest::newRow("a frame ahead evicts nobody") << u"ahead"_qs << qsizetype(20) << false << QStringList();
        QTest::newRow("an idle loop growing is not evicted for itself")
            << u"grow a"_qs << qsizetype(20) << true << QStringList {u"b"_qs};
    }

    void idleLoopsGiveWayLongestIdleFirst()
    {
        QFETCH(QString, request);
        QFETCH(qsizetype, bytes);
        QFETCH(bool, granted);
        QFETCH(QStringList, evicted);
        FrameBudget budget(100);
        const char a = 'a';
        const char b = 'b';
        const char c = 'c';
        const char d = 'd';
        QStringList gone;
        const auto keep = [&](const char& keeper, qsizetype size) {
            return budget.acquireKept(&keeper, size, [&gone, &keeper] { gone.append(QString(QLatin1Char(keeper))); });
        };
        QVERIFY(keep(a, 30) && keep(b, 30) && keep(c, 30));
        budget.setIdle(&a, true);
        budget.setIdle(&b, true);

        bool answer = false;
        if (request == u"kept")
            answer = keep(d, bytes);
        else if (request == u"first")
            answer = budget.acquireFirst(&d, bytes);
        else if (request == u"ahead")
            answer = budget.acquireAhead(bytes);
        else
            answer = keep(a, bytes);
        QCOMPARE(answer, granted);
        QCOMPARE(gone, evicted);
        QCOMPARE(budget.usedBytes(), 90 - 30 * evicted.size() + (granted ? bytes : 0));
        QVERIFY(budget.peakBytes() <= budget.limit());
    }

    // A desktop's larger limit set after start, or a phone's smaller one under what is in use.
    void aChangedLimitHoldsFromTheNextRequest()
    {
        FrameBudget budget(100);
        const char a = 'a';
        const char b = 'b';
        QVERIFY(budget.acquireKept(&a, 80, [] {}));
        budget.setLimit(50);
        QVERIFY(!budget.acquireFirst(&b, 10));
        QCOMPARE(budget.usedBytes(), 80); // nothing in use is taken back
        budget.releaseKept(&a);
        QVERIFY(budget.acquireFirst(&b, 10));
        budget.setLimit(200);
        QVERIFY(budget.acquireKept(&a, 180, [] {}));
        QVERIFY(budget.peakBytes() <= budget.limit());
    }

    // Once a view that could be seated waits for its first frame, loops stop growing until it has it.
    void aViewWithNothingToShowGoesBeforeLoops()
    {
        FrameBudget budget(100);
        const int playing = 0;
        const int waiting = 0;
        const int loop = 0;
        const int otherLoop = 0;
        QVERIFY(budget.acquireFirst(&playing, 60));
        QVERIFY(budget.acquireKept(&loop, 30, [] {}));
        QVERIFY(!budget.acquireFirst(&waiting, 30));
        QVERIFY(!budget.acquireKept(&otherLoop, 5, [] {}));
        budget.releaseKept(&loop);
        QVERIFY(budget.acquireFirst(&waiting, 30));
        QVERIFY(budget.acquireKept(&otherLoop, 5, [] {}));
        QCOMPARE(budget.usedBytes(), 95);
    }

    void aLoopReleasedOrEvictedIsForgotten()
    {
        FrameBudget budget(100);
        const int loop = 0;
        const int other = 0;
        int evictions = 0;
        QVERIFY(budget.acquireKept(&loop, 40, [&] { ++evictions; }));
        QVERIFY(budget.acquireKept(&loop, 40, [&] { ++evictions; }));
        budget.setIdle(&loop, true);
        QVERIFY(budget.acquireKept(&other, 50, [] {}));
        QCOMPARE(evictions, 1);
        QCOMPARE(budget.usedBytes(), 50);
        budget.releaseKept(&loop); // the owner lets go after being evicted: nothing more is given back
        QCOMPARE(budget.usedBytes(), 50);
        budget.releaseKept(&other);
        QCOMPARE(budget.usedBytes(), 0);
    }
};

QTEST_MAIN(TestFrameBudget)
#include "tst_framebudget.moc"
