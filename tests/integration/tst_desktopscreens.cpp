/*
 * Integration tests for the Linux desktop helpers. They check that the application lister offers
 * only handlers registered for a MIME type, and that it starts the chosen handler with a file
 * path. They check that it refuses a mismatched type or an unknown id. They also check that the
 * mail composer hands a mailto URL with subject, body and attachment to the program named in
 * MAILER. One DesktopHandlers registers the handlers and records what they were opened with. Files
 * go into a temporary directory that lives as long as the test object.
 */
#include "linux/GioDesktopApplications.h"
#include "linux/XdgEmailComposer.h"
#include "support/DesktopHandlers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

// The Linux side of the share sheet and the mail composer, against the real mechanisms: .desktop
// files in a private data folder and xdg-email with a recorder as MAILER. (The haptics' feedbackd
// call is tested with the settings screen.)
class TestDesktopScreens : public QObject
{
    Q_OBJECT
private:
    DesktopHandlers m_handlers;
    QTemporaryDir m_files;

    // Returns an empty string when the file cannot be opened, so a failed write surfaces as a
    // later failed open or comparison rather than here.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_files.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        return file.fileName();
    }

private slots:
    void initTestCase() { QVERIFY(m_handlers.registerMimeTypes({u"image/gif"_qs})); }

    void applicationsAreListedForTheirTypeOnly_data()
    {
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("registered type") << u"image/gif"_qs << QStringList {u"Recorder"_qs};
        QTest::newRow("another type") << u"video/x-zibbit-test"_qs << QStringList {};
    }

    void applicationsAreListedForTheirTypeOnly()
    {
        QFETCH(QString, mimeType);
        QFETCH(QStringList, names);
        QStringList listed;
        for (const DesktopApplication& application : GioDesktopApplications().applicationsFor(mimeType))
            listed.append(application.name);
        QCOMPARE(listed, names);
    }

    void theChosenApplicationIsStartedWithThePath()
    {
        GioDesktopApplications applications;
        const auto offered = applications.applicationsFor(u"image/gif"_qs);
        QCOMPARE(offered.size(), 1);
        // The name holds spaces, a semicolon and a shell substitution, so the exact comparison
        // below shows the handler got the path as one unaltered argument.
        const QString path = writeFile(u"a tobble; $(touch x).gif"_qs, "GIF89a");
        QVERIFY(applications.open(offered.first().id, u"image/gif"_qs, path));
        QTRY_COMPARE(m_handlers.opened(), QStringList {path});
    }

    void anApplicationNeverOpensAFileOfAnotherType()
    {
        GioDesktopApplications applications;
        // value(0) yields a default-constructed entry if nothing is listed, so the refusal checks
        // below still run instead of crashing.
        const QString id = applications.applicationsFor(u"image/gif"_qs).value(0).id;
        QVERIFY(!applications.open(id, u"text/plain"_qs, writeFile(u"notes.txt"_qs, "text")));
        QVERIFY(!applications.open(u"no-such.desktop"_qs, u"image/gif"_qs, writeFile(u"b.gif"_qs, "GIF89a")));
    }

    void mailGoesToXdgEmailWithBodyAndAttachment()
    {
        // Earlier tests may already have recorded openings; joining them lets their count be
        // recovered as newlines + 1, or 0 when empty.
        const QString before = m_handlers.opened().join(u'\n');
        qputenv("MAILER", m_handlers.recorder().toUtf8());
        const QString attachment = writeFile(u"tobbles.gif"_qs, "GIF89a");
        QVERIFY(XdgEmailComposer().compose({u"A tobble"_qs, u"Sent using Zibbit!"_qs, attachment}));
        // Example: two earlier entries "a\nb" give 1 + 1 = 2, so this waits for a third recording
        // before reading the last one.
        QTRY_VERIFY(m_handlers.opened().size() > before.count(u'\n') + (before.isEmpty() ? 0 : 1));
        const QUrl mail(m_handlers.opened().last());
        QCOMPARE(mail.scheme(), u"mailto"_qs);
        const QUrlQuery query(mail);
        QCOMPARE(query.queryItemValue(u"subject"_qs, QUrl::FullyDecoded), u"A tobble"_qs);
        QCOMPARE(query.queryItemValue(u"body"_qs, QUrl::FullyDecoded), u"Sent using Zibbit!"_qs);
        QCOMPARE(query.queryItemValue(u"attach"_qs, QUrl::FullyDecoded), attachment);
    }
};

QTEST_GUILESS_MAIN(TestDesktopScreens)
#include "tst_desktopscreens.moc"
