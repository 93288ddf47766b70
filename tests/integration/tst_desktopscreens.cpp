#include "linux/FeedbackdSelectionFeedback.h"
#include "linux/GioDesktopApplications.h"
#include "linux/XdgEmailComposer.h"
#include "support/DesktopHandlers.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {
// feedbackd's haptic call, answered on the test's private session bus.
class FeedbackService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.sigxcpu.Feedback")
public slots:
    uint TriggerFeedback(const QString& appId, const QString& event, const QVariantMap&, int)
    {
        calls.append(appId + u' ' + event);
        return 1;
    }

public:
    QStringList calls;
};
} // namespace

// The Linux side of the share sheet, the mail composer and the haptics, against the real
// mechanisms: .desktop files in a private data folder, xdg-email with a recorder as MAILER, and a
// service on a private session bus.
class TestDesktopScreens : public QObject
{
    Q_OBJECT
private:
    DesktopHandlers m_handlers;
    QTemporaryDir m_files;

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
        const QString path = writeFile(u"a tobble; $(touch x).gif"_qs, "GIF89a");
        QVERIFY(applications.open(offered.first().id, u"image/gif"_qs, path));
        QTRY_COMPARE(m_handlers.opened(), QStringList {path});
    }

    void anApplicationNeverOpensAFileOfAnotherType()
    {
        GioDesktopApplications applications;
        const QString id = applications.applicationsFor(u"image/gif"_qs).value(0).id;
        QVERIFY(!applications.open(id, u"text/plain"_qs, writeFile(u"notes.txt"_qs, "text")));
        QVERIFY(!applications.open(u"no-such.desktop"_qs, u"image/gif"_qs, writeFile(u"b.gif"_qs, "GIF89a")));
    }

    void mailGoesToXdgEmailWithBodyAndAttachment()
    {
        const QString before = m_handlers.opened().join(u'\n');
        qputenv("MAILER", m_handlers.recorder().toUtf8());
        const QString attachment = writeFile(u"tobbles.gif"_qs, "GIF89a");
        QVERIFY(XdgEmailComposer().compose({u"A tobble"_qs, u"Sent using Zibbit!"_qs, attachment}));
        QTRY_VERIFY(m_handlers.opened().size() > before.count(u'\n') + (before.isEmpty() ? 0 : 1));
        const QUrl mail(m_handlers.opened().last());
        QCOMPARE(mail.scheme(), u"mailto"_qs);
        const QUrlQuery query(mail);
        QCOMPARE(query.queryItemValue(u"subject"_qs, QUrl::FullyDecoded), u"A tobble"_qs);
        QCOMPARE(query.queryItemValue(u"body"_qs, QUrl::FullyDecoded), u"Sent using Zibbit!"_qs);
        QCOMPARE(query.queryItemValue(u"attach"_qs, QUrl::FullyDecoded), attachment);
    }

    void theHapticReachesFeedbackd()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("no session bus (run under dbus-run-session)");
        FeedbackService service;
        QVERIFY(bus.registerService(u"org.sigxcpu.Feedback"_qs));
        QVERIFY(bus.registerObject(u"/org/sigxcpu/Feedback"_qs, &service, QDBusConnection::ExportAllSlots));
        FeedbackdSelectionFeedback(u"com.example.Zibbit"_qs).selectionChanged();
        QTRY_COMPARE(service.calls, QStringList {u"com.example.Zibbit button-pressed"_qs});
        bus.unregisterObject(u"/org/sigxcpu/Feedback"_qs);
        bus.unregisterService(u"org.sigxcpu.Feedback"_qs);
    }

    void withoutFeedbackdTheHapticIsNothing()
    {
        FeedbackdSelectionFeedback(u"com.example.Zibbit"_qs).selectionChanged(); // must not block or fail
    }
};

QTEST_GUILESS_MAIN(TestDesktopScreens)
#include "tst_desktopscreens.moc"
