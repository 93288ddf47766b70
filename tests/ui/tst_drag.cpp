#include "core/AppEvents.h"
#include "core/Asset.h"
#include "core/AssetDownloader.h"
#include "core/Tobbles.h"
#include "sharing/SharingService.h"
#include "support/ScreenEnvironment.h"
#include "support/ScriptedHttpClient.h"
#include "views/images/AnimatedImageView.h"
#include "views/kit/NavigationController.h"
#include "views/main/SceneWindow.h"
#include "views/main/TobblesCollectionViewCell.h"
#include "views/share/ShareViewController.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QUrl>

namespace {

// Where the recorder stands, beside the app's window.
constexpr QRect recorderPlace {700, 100, 300, 300};

// The GIF "Copy Gif" sends, already on the device.
QString placeGif(const Tobble& tobble, const QByteArray& bytes)
{
    const AssetConfig config = SharingServices::assetConfig(SharingService::copyGif);
    const QString path = *config.assetFolder() + Asset(tobble.name(), config).filename();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

// The grid's cell in sight that shows the tobble of that row, once there is one.
TobblesCollectionViewCell* shownCell(const QWidget& window, int row)
{
    for (auto* each : window.findChildren<TobblesCollectionViewCell*>()) {
        if (each->tobble && each->tobble->row == row && each->isVisible())
            return each;
    }
    return nullptr;
}

// Presses at the widget's centre, moves out of it, and releases over the recorder, with the real
// pointer (XTest), from another process: the drag's own loop runs in this one meanwhile.
void dragToRecorder(QProcess& pointer, const QWidget& from)
{
    const QPoint start = from.mapToGlobal(from.rect().center());
    const QPoint drop = recorderPlace.center();
    const auto at = [](QPoint point) { return QStringList {QString::number(point.x()), QString::number(point.y())}; };
    QStringList steps {u"search"_qs, u"--sync"_qs, u"--name"_qs, u"transfer recorder"_qs, u"mousemove"_qs};
    steps << at(start) << u"mousedown"_qs << u"1"_qs << u"sleep"_qs << u"0.3"_qs << u"mousemove"_qs
          << at(start + QPoint(30, 30)) << u"sleep"_qs << u"0.3"_qs << u"mousemove"_qs << at(drop) << u"sleep"_qs
          << u"0.5"_qs << u"mousemove"_qs << at(drop + QPoint(5, 5)) << u"sleep"_qs << u"0.5"_qs << u"mouseup"_qs
          << u"1"_qs;
    pointer.start(u"xdotool"_qs, steps);
}

} // namespace

// Drags out of the real window into another program on a real X server: what it is offered is what
// "Copy Gif" puts on the clipboard.
class TestDrag : public QObject
{
    Q_OBJECT

private:
    // Drags from the widget and answers what the recorder was offered.
    QJsonObject dropped(const QWidget& from)
    {
        QProcess recorder;
        recorder.start(QStringLiteral(TRANSFER_RECORDER),
            {QString::number(recorderPlace.x()), QString::number(recorderPlace.y()),
                QString::number(recorderPlace.width()), QString::number(recorderPlace.height())});
        if (!recorder.waitForReadyRead(30000) || recorder.readLine() != "ready\n")
            return {};
        QProcess pointer;
        dragToRecorder(pointer, from);
        if (!QTest::qWaitFor([&] { return recorder.state() == QProcess::NotRunning; }, 60000))
            return {};
        pointer.waitForFinished(30000);
        return QJsonDocument::fromJson(recorder.readAllStandardOutput()).object();
    }

    static QByteArray offered(const QJsonObject& record, const QString& format)
    {
        return QByteArray::fromBase64(record.value(format).toString().toLatin1());
    }

private slots:
    void initTestCase() { QVERIFY2(QGuiApplication::platformName() == u"xcb", "runs on an X server"); }

    void aCellDropsItsGifAndCountsAsASend_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("a grid cell") << u"grid"_qs;
        QTest::newRow("the share screen's preview") << u"share"_qs;
    }

    void aCellDropsItsGifAndCountsAsASend()
    {
        QFETCH(QString, from);
        ScreenEnvironment environment;
        SceneWindow window;
        window.setGeometry(0, 0, 390, 844);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(shownCell(window, 1) != nullptr);
        TobblesCollectionViewCell* cell = shownCell(window, 1);
        const Tobble tobble = *cell->tobble;
        const QByteArray gif = "GIF89a dragged " + tobble.name().toUtf8();
        const QString path = placeGif(tobble, gif);
        QVERIFY(!path.isEmpty());
        QWidget* source = cell;
        if (from == u"share") {
            AppEvents::publishTobbleSelected(tobble);
            auto* navigation = window.findChild<NavigationController*>();
            QTRY_VERIFY(!navigation->isTransitioning());
            source = qobject_cast<ShareViewController*>(navigation->topViewController())->animatedImageView;
        }
        const QJsonObject record = dropped(*source);
        QVERIFY2(!record.isEmpty(), "nothing was dropped on the recorder");
        QCOMPARE(offered(record, u"image/gif"_qs), gif);
        const QByteArray url = QUrl::fromLocalFile(path).toEncoded();
        QCOMPARE(offered(record, u"text/uri-list"_qs).trimmed(), url);
        QCOMPARE(offered(record, u"x-special/gnome-copied-files"_qs), "copy\n" + url);
        QTRY_COMPARE(tobbles().tobbles().front().value(0).name(), tobble.name());
    }

    // A GIF not on the device is asked for as the drag begins, under the progress notice; a drop
    // before it has arrived gets nothing and says so, and a failed download says why.
    void aGifStillDownloadingIsRefusedAndAFailedDownloadSaysWhy()
    {
        ScreenEnvironment environment;
        ScriptedHttpClient http;
        AssetDownloader downloader(http);
        const auto installed = AssetDownloader::install(downloader);
        SceneWindow window;
        window.setGeometry(0, 0, 390, 844);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(shownCell(window, 2) != nullptr);
        TobblesCollectionViewCell* cell = shownCell(window, 2);
        const Tobble tobble = *cell->tobble;
        const QList<Tobble> favorites = tobbles().tobbles().front();

        const QJsonObject record = dropped(*cell);
        QVERIFY2(!record.isEmpty(), "nothing was dropped on the recorder");
        QVERIFY(offered(record, u"image/gif"_qs).isEmpty());
        QCOMPARE(http.calls.size(), 1);
        QVERIFY2(http.calls[0].what.startsWith(u"DOWNLOAD https://"), qPrintable(http.calls[0].what));
        QVERIFY(http.calls[0].what.contains(tobble.name() + u".gif"));
        const auto errors = [&] {
            QStringList subtitles;
            for (const FakeHud::Call& call : environment.hud.calls)
                if (call.what == u"error")
                    subtitles.append(call.subtitle.value_or(QString()));
            return subtitles;
        };
        QVERIFY(environment.hud.whats().contains(u"progress"_qs));
        const QString stillDownloading
            = tobble.localizedDescription + u" is still downloading: drop it again in a moment";
        QTRY_COMPARE(errors(), QStringList {stillDownloading});

        http.answer(0, std::unexpected(HttpError {HttpError::Code::transport, u"connection reset"_qs, 0}));
        QTRY_COMPARE(errors(),
            (QStringList {
                stillDownloading, tobble.localizedDescription + u" could not be downloaded: connection reset"}));
        QCOMPARE(tobbles().tobbles().front(), favorites); // nothing was sent
    }
};

QTEST_MAIN(TestDrag)
#include "tst_drag.moc"
