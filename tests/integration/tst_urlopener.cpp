#include "GioUrlOpener.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real opener against handlers registered the way desktops register them: .desktop files
// with x-scheme-handler MIME types in the user's data folder, indexed by update-desktop-database.
class TestUrlOpener : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_data;
    QString m_record;

    void writeFile(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.setPermissions(permissions);
    }

private slots:
    void initTestCase()
    {
        // Must be set before GIO first reads the handlers.
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        qputenv("XDG_DATA_DIRS", m_data.filePath(QStringLiteral("none")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_data.filePath(QStringLiteral("config")).toUtf8());
        m_record = m_data.filePath(QStringLiteral("opened.txt"));
        const QString recorder = m_data.filePath(QStringLiteral("recorder.sh"));
        writeFile(recorder, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + m_record.toUtf8() + "\"\n",
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString applications = m_data.filePath(QStringLiteral("applications"));
        QVERIFY(QDir().mkpath(applications));
        writeFile(applications + u"/zibbit-test-handler.desktop",
            "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + recorder.toUtf8()
                + " %u\nMimeType=x-scheme-handler/zibbittest;\nNoDisplay=true\n",
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QProcess::execute(QStringLiteral("update-desktop-database"), {applications}), 0);
    }

    void canOpen_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("expected");
        QTest::newRow("registered scheme") << QStringLiteral("zibbittest://x") << true;
        QTest::newRow("unknown scheme") << QStringLiteral("nosuchscheme://x") << false;
        QTest::newRow("no scheme") << QStringLiteral("just-text") << false;
    }

    void canOpen()
    {
        QFETCH(QString, url);
        QFETCH(bool, expected);
        QCOMPARE(GioUrlOpener().canOpen(QUrl(url)), expected);
    }

    void openLaunchesTheHandlerWithTheExactUrl()
    {
        const QUrl url(QStringLiteral("zibbittest://share?name=love-kiss&q=a%20b"));
        QVERIFY(GioUrlOpener().open(url));
        QTRY_VERIFY(QFile::exists(m_record));
        QFile record(m_record);
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(record.readAll().trimmed(), url.toEncoded());
    }

    void openWithoutHandlerFails() { QVERIFY(!GioUrlOpener().open(QUrl(QStringLiteral("nosuchscheme://x")))); }
};

QTEST_GUILESS_MAIN(TestUrlOpener)
#include "tst_urlopener.moc"
