#include "linux/AnimatedImageView.h"
#include "linux/AnimationClock.h"
#include "support/RecordingKits.h"
#include "support/WebPFixtures.h"

#include <QSignalSpy>
#include <QTest>

class TestAnimatedImageView : public QObject
{
    Q_OBJECT
private:
    CallJournal m_journal;

    static QImage placeholder()
    {
        QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
        return image;
    }

private slots:
    void placeholderThenSpinnerThenFrames()
    {
        RecordingImageLoader loader(m_journal);
        AnimatedImageView view(loader);
        view.resize(100, 100);
        view.setPlaceholder(placeholder());
        view.show();
        QVERIFY(view.showsPlaceholder());
        view.setImageUrl(QUrl(u"https://x/a.webp"_qs));
        QVERIFY(view.isLoading());
        QCOMPARE(loader.pendingLoads.size(), 1);
        QSignalSpy first(&view, &AnimatedImageView::firstFrameShown);
        const QList<int> durations(30, 40);
        loader.pendingLoads[0](animatedWebP(64, 64, durations, true));
        QVERIFY(!view.isLoading());
        QTRY_COMPARE(first.size(), 1);
        QVERIFY(!view.showsPlaceholder());
        // Only a few frames are held at a time, never the whole loop.
        QTRY_VERIFY(view.bufferedBytes() > 0);
        QVERIFY(view.bufferedBytes() <= 4 * 64 * 64 * 4);
        const QImage shown = view.currentImage();
        QTRY_VERIFY(view.currentImage() != shown); // it plays
    }

    void hiddenViewsFreeTheirFramesAndResume()
    {
        RecordingImageLoader loader(m_journal);
        AnimatedImageView view(loader);
        view.show();
        view.setImageUrl(QUrl(u"https://x/a.webp"_qs));
        loader.pendingLoads[0](animatedWebP(32, 32, {40, 40, 40}, true));
        QTRY_VERIFY(!view.showsPlaceholder());
        view.hide();
        QVERIFY(!view.isAnimating());
        QCOMPARE(view.bufferedBytes(), 0);
        QCOMPARE(AnimationClock::shared().listenerCount(), 0);
        view.show();
        QTRY_VERIFY(!view.showsPlaceholder()); // from the bytes it kept, no new load
        QCOMPARE(loader.pendingLoads.size(), 1);
    }

    void aNewAddressReplacesTheOldLoad()
    {
        RecordingImageLoader loader(m_journal);
        AnimatedImageView view(loader);
        view.show();
        view.setImageUrl(QUrl(u"https://x/old.webp"_qs));
        view.setImageUrl(QUrl(u"https://x/new.webp"_qs));
        loader.pendingLoads[0](animatedWebP(8, 8, {40, 40}, true)); // the old answer comes late
        QVERIFY(view.isLoading());
        QVERIFY(view.showsPlaceholder());
        loader.pendingLoads[1](animatedWebP(16, 16, {40, 40}, true));
        QTRY_VERIFY(!view.showsPlaceholder());
        QCOMPARE(view.currentImage().size(), QSize(16, 16));
    }

    void aFailedLoadKeepsThePlaceholder_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("answer");
        QTest::newRow("not fetched") << std::optional<QByteArray>();
        QTest::newRow("not an image") << std::optional(QByteArray("garbage"));
    }

    void aFailedLoadKeepsThePlaceholder()
    {
        QFETCH(std::optional<QByteArray>, answer);
        RecordingImageLoader loader(m_journal);
        AnimatedImageView view(loader);
        view.setPlaceholder(placeholder());
        view.show();
        QSignalSpy failed(&view, &AnimatedImageView::loadFailed);
        view.setImageUrl(QUrl(u"https://x/a.webp"_qs));
        loader.pendingLoads[0](answer);
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(!view.isLoading());
        QVERIFY(view.showsPlaceholder());
        QCOMPARE(AnimationClock::shared().listenerCount(), 0);
    }
};

QTEST_MAIN(TestAnimatedImageView)
#include "tst_animatedimageview.moc"
