#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// `zibbit send NAME --to copyGif` on a real X server (Xvfb), read back by xclip as another
// application would: the copy outlives the command, and goes once another application copies.
class TestClipboardServer : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_home;
    QByteArray m_gif;
    QString m_copy; // where the clipboard's file lives

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"ZIBBIT_BUNDLE_DIR"_qs, QStringLiteral(TEST_DATA_DIR "/bundle"));
        environment.insert(u"XDG_DATA_HOME"_qs, m_home.path());
        environment.insert(u"XDG_CONFIG_HOME"_qs, m_home.filePath(u"config"_qs));
        environment.insert(u"TMPDIR"_qs, m_home.path());
        environment.insert(u"ZIBBIT"_qs, QStringLiteral(ZIBBIT_EXECUTABLE));
        environment.insert(u"OUT"_qs, m_home.path());
        environment.insert(u"COPY"_qs, m_copy);
        environment.remove(u"QT_QPA_PLATFORM"_qs);
        environment.remove(u"DISPLAY"_qs);
        environment.remove(u"WAYLAND_DISPLAY"_qs);
        return environment;
    }

    QByteArray output(const QString& name) const
    {
        QFile file(m_home.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"xvfb-run", "xclip", "pgrep"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
        const QString folder = m_home.filePath(u"zibbit/assets-app/gif-matted-facebook"_qs);
        QVERIFY(QDir().mkpath(folder));
        // A GIF header with zero bytes and high bytes in it: what travels must be the exact bytes.
        static const char gif[] = "GIF89a\x02\x00\x02\x00\x80\x00\x00\xff\x00\x00\x00\x00\xff!\xf9\x04\x00;";
        m_gif = QByteArray(gif, sizeof gif - 1);
        QFile file(folder + u"/love-kiss.gif");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_gif);
        m_copy = m_home.filePath(u"zibbit/clipboard/love-kiss.gif"_qs);
    }

    void withoutADisplayTheCopyFails()
    {
        QProcess zibbit;
        zibbit.setProcessEnvironment(environment());
        zibbit.start(QStringLiteral(ZIBBIT_EXECUTABLE), {u"send"_qs, u"love-kiss"_qs, u"--to"_qs, u"copyGif"_qs});
        QVERIFY(zibbit.waitForFinished(30000));
        QCOMPARE(zibbit.exitCode(), 1);
        QVERIFY(zibbit.readAllStandardError().contains("needs an X11 display"));
    }

    void otherApplicationsPasteTheCopyUntilTheyCopy()
    {
        const QString script = uR"(
"$ZIBBIT" send love-kiss --to copyGif > "$OUT/send.out" 2> "$OUT/send.err"
echo $? > "$OUT/send.rc"
xclip -selection clipboard -t TARGETS -o > "$OUT/targets"
xclip -selection clipboard -t image/gif -o > "$OUT/bytes"
xclip -selection clipboard -t text/uri-list -o > "$OUT/uris"
xclip -selection clipboard -t x-special/gnome-copied-files -o > "$OUT/copied"
pgrep -f "serve-clipboard --type image/gif $COPY" > "$OUT/server.before"
echo replaced | xclip -selection clipboard > /dev/null 2>&1
for i in $(seq 50); do pgrep -f "serve-clipboard --type image/gif $COPY" > /dev/null || break; sleep 0.1; done
pgrep -f "serve-clipboard --type image/gif $COPY" > "$OUT/server.after"
xclip -selection clipboard -o > "$OUT/replaced"
)"_qs;
        QProcess xvfb;
        xvfb.setProcessEnvironment(environment());
        xvfb.start(u"xvfb-run"_qs, {u"-a"_qs, u"-s"_qs, u"-nolisten tcp"_qs, u"sh"_qs, u"-c"_qs, script});
        QVERIFY(xvfb.waitForFinished(60000));
        QVERIFY2(xvfb.exitCode() == 0, xvfb.readAllStandardError().constData());

        QVERIFY2(output(u"send.rc"_qs) == "0\n", output(u"send.err"_qs).constData());
        QCOMPARE(output(u"send.out"_qs), QByteArray("✔ GIF Copied!\n"));
        const QList<QByteArray> targets = output(u"targets"_qs).split('\n');
        for (const char* target : {"image/gif", "text/uri-list", "x-special/gnome-copied-files"})
            QVERIFY2(targets.contains(target), output(u"targets"_qs).constData());
        QVERIFY(!targets.contains("image/png"));
        QCOMPARE(output(u"bytes"_qs), m_gif);
        const QByteArray url = QUrl::fromLocalFile(m_copy).toEncoded();
        QCOMPARE(output(u"uris"_qs).trimmed(), url);
        QCOMPARE(output(u"copied"_qs), "copy\n" + url);
        QVERIFY2(!output(u"server.before"_qs).isEmpty(), "the copy was not served after the command ended");
        QVERIFY2(output(u"server.after"_qs).isEmpty(), "the clipboard server outlived its copy");
        QCOMPARE(output(u"replaced"_qs), QByteArray("replaced\n"));
    }
};

QTEST_GUILESS_MAIN(TestClipboardServer)
#include "tst_clipboardserver.moc"
