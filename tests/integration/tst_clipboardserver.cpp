#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// `zibbit send NAME --to copyGif` on a real X server (Xvfb) and on a real Wayland compositor
// (headless sway), read back as another application would: the copy outlives the command, and
// goes once another application copies.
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

    // The MIME types among the formats a clipboard lists, sorted: X11 adds targets of its own
    // (TARGETS, TIMESTAMP, …), which are no MIME types.
    static QByteArrayList mimeTypes(const QByteArray& formats)
    {
        QByteArrayList types;
        for (const QByteArray& format : formats.split('\n')) {
            if (format.contains('/'))
                types.append(format.trimmed());
        }
        std::ranges::sort(types);
        return types;
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"xvfb-run", "xclip", "pgrep", "sway", "wl-paste", "wl-copy"})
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

    void withoutADisplayTheCopyFails_data()
    {
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("no display") << QString() << QByteArray("needs a Wayland or X11 display");
        QTest::newRow("no compositor at WAYLAND_DISPLAY")
            << m_home.filePath(u"wayland-9"_qs) << QByteArray("cannot connect to the Wayland compositor");
    }

    void withoutADisplayTheCopyFails()
    {
        QFETCH(QString, waylandDisplay);
        QFETCH(QByteArray, reason);
        QProcessEnvironment withoutDisplay = environment();
        if (!waylandDisplay.isEmpty())
            withoutDisplay.insert(u"WAYLAND_DISPLAY"_qs, waylandDisplay);
        QProcess zibbit;
        zibbit.setProcessEnvironment(withoutDisplay);
        zibbit.start(QStringLiteral(ZIBBIT_EXECUTABLE), {u"send"_qs, u"love-kiss"_qs, u"--to"_qs, u"copyGif"_qs});
        QVERIFY(zibbit.waitForFinished(30000));
        QCOMPARE(zibbit.exitCode(), 1);
        const QByteArray error = zibbit.readAllStandardError();
        QVERIFY2(error.contains(reason), error.constData());
    }

    // The same copy on each display server, read back by its own clipboard tools: LIST prints the
    // formats on offer, PASTE TYPE one of them, PASTE_TEXT the text, COPY takes the clipboard with
    // standard input.
    void otherApplicationsPasteTheCopyUntilTheyCopy_data()
    {
        QTest::addColumn<QStringList>("displayServer");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("paste");
        QTest::addColumn<QString>("pasteText");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QByteArrayList>("formats");
        // The copy's own formats; Qt's X11 clipboard adds the file's address as text.
        QTest::newRow("X11") << QStringList {u"xvfb-run"_qs, u"-a"_qs, u"-s"_qs, u"-nolisten tcp"_qs}
                             << u"xclip -selection clipboard -t TARGETS -o"_qs << u"xclip -selection clipboard -o -t"_qs
                             << u"xclip -selection clipboard -o"_qs << u"xclip -selection clipboard"_qs
                             << QByteArrayList {"image/gif", "text/plain", "text/uri-list", "text/x-moz-url",
                                    "x-special/gnome-copied-files"};
        // The compositor's clipboard through data control: the command runs with no DISPLAY.
        QTest::newRow("Wayland") << QStringList {QStringLiteral(WAYLAND_RUN)} << u"wl-paste --list-types"_qs
                                 << u"wl-paste --no-newline --type"_qs << u"wl-paste --no-newline"_qs << u"wl-copy"_qs
                                 << QByteArrayList {"image/gif", "text/uri-list", "x-special/gnome-copied-files"};
    }

    void otherApplicationsPasteTheCopyUntilTheyCopy()
    {
        QFETCH(QStringList, displayServer);
        QFETCH(QString, list);
        QFETCH(QString, paste);
        QFETCH(QString, pasteText);
        QFETCH(QString, copy);
        QFETCH(QByteArrayList, formats);
        const QString script = uR"(
"$ZIBBIT" send love-kiss --to copyGif > "$OUT/send.out" 2> "$OUT/send.err"
echo $? > "$OUT/send.rc"
$LIST > "$OUT/targets"
$PASTE image/gif > "$OUT/bytes"
$PASTE text/uri-list > "$OUT/uris"
$PASTE x-special/gnome-copied-files > "$OUT/copied"
pgrep -f "serve-clipboard --type image/gif $COPY" > "$OUT/server.before"
echo replaced | $COPY_COMMAND > /dev/null 2>&1
for i in $(seq 50); do pgrep -f "serve-clipboard --type image/gif $COPY" > /dev/null || break; sleep 0.1; done
pgrep -f "serve-clipboard --type image/gif $COPY" > "$OUT/server.after"
$PASTE_TEXT > "$OUT/replaced"
)"_qs;
        QProcessEnvironment tools = environment();
        tools.insert(u"LIST"_qs, list);
        tools.insert(u"PASTE"_qs, paste);
        tools.insert(u"PASTE_TEXT"_qs, pasteText);
        tools.insert(u"COPY_COMMAND"_qs, copy);
        QProcess server;
        server.setProcessEnvironment(tools);
        server.start(displayServer.first(), displayServer.mid(1) + QStringList {u"sh"_qs, u"-c"_qs, script});
        QVERIFY(server.waitForFinished(60000));
        QVERIFY2(server.exitCode() == 0, server.readAllStandardError().constData());

        QVERIFY2(output(u"send.rc"_qs) == "0\n", output(u"send.err"_qs).constData());
        QCOMPARE(output(u"send.out"_qs), QByteArray("✔ GIF Copied!\n"));
        QCOMPARE(mimeTypes(output(u"targets"_qs)), formats);
        QCOMPARE(output(u"bytes"_qs), m_gif);
        const QByteArray url = QUrl::fromLocalFile(m_copy).toEncoded();
        QCOMPARE(output(u"uris"_qs).trimmed(), url);
        QCOMPARE(output(u"copied"_qs), "copy\n" + url);
        QVERIFY2(!output(u"server.before"_qs).isEmpty(), "the copy was not served after the command ended");
        QVERIFY2(output(u"server.after"_qs).isEmpty(), "the clipboard server outlived its copy");
        QCOMPARE(output(u"replaced"_qs).trimmed(), QByteArray("replaced"));
    }
};

QTEST_GUILESS_MAIN(TestClipboardServer)
#include "tst_clipboardserver.moc"
