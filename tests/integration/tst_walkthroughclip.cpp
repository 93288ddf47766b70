#include "core/Bundle.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QJsonObject probe(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(u"ffprobe"_s,
        {u"-v"_s, u"error"_s, u"-count_frames"_s, u"-show_format"_s, u"-show_streams"_s, u"-of"_s, u"json"_s, path});
    ffprobe.waitForFinished(60000);
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

} // namespace

// The demo clip the options and the help pages play, as the build records it into the bundle.
class TestWalkthroughClip : public QObject
{
    Q_OBJECT

    QString m_path;
    QJsonObject m_probe;

private slots:
    void initTestCase()
    {
        m_path = Bundle::path(u"walkthroughpiece23"_s, u"mp4"_s);
        QVERIFY2(!m_path.isEmpty(), "the bundle has no walkthroughpiece23.mp4");
        m_probe = probe(m_path);
        QVERIFY2(!m_probe.isEmpty(), "ffprobe cannot read the clip");
    }

    void itIsOneH264StreamInAnMp4()
    {
        QVERIFY(m_probe[u"format"_s][u"format_name"_s].toString().contains(u"mp4"_s));
        const QJsonArray streams = m_probe[u"streams"_s].toArray();
        QCOMPARE(streams.size(), 1);
        QCOMPARE(streams[0][u"codec_name"_s].toString(), u"h264"_s);
        QCOMPARE(streams[0][u"pix_fmt"_s].toString(), u"yuv420p"_s); // what every player decodes
    }

    void itIsAPhoneScreenUpright()
    {
        const QJsonObject stream = m_probe[u"streams"_s][0].toObject();
        QCOMPARE(QSize(stream[u"width"_s].toInt(), stream[u"height"_s].toInt()), QSize(390, 844));
    }

    // Every frame there to decode, at a steady 20 a second.
    void itLastsFifteenToThirtySeconds()
    {
        const QJsonObject stream = m_probe[u"streams"_s][0].toObject();
        const double seconds = m_probe[u"format"_s][u"duration"_s].toString().toDouble();
        QVERIFY2(seconds >= 15 && seconds <= 30, qPrintable(QString::number(seconds)));
        QCOMPARE(stream[u"avg_frame_rate"_s].toString(), u"20/1"_s);
        QCOMPARE(stream[u"nb_read_frames"_s].toString().toInt(), qRound(seconds * 20));
    }

    // Small, and its index ahead of the pictures so playback starts before the whole file is read.
    void itIsSmallAndStartsAtOnce()
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.size() < qint64(2) * 1024 * 1024, qPrintable(QString::number(file.size())));
        const QByteArray head = file.read(qint64(64) * 1024);
        QVERIFY(head.indexOf("moov") >= 0);
        QVERIFY(head.indexOf("mdat") < 0 || head.indexOf("moov") < head.indexOf("mdat"));
    }
};

QTEST_GUILESS_MAIN(TestWalkthroughClip)
#include "tst_walkthroughclip.moc"
