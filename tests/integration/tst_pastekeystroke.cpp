#include "linux/XTestPasteKeystroke.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <memory>

namespace {

const QByteArray tinyGif
    = QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t focusedWindow()
{
    xcb_connection_t* connection = x11Connection();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    return reply ? reply->focus : XCB_NONE;
}

bool windowExists(xcb_window_t window)
{
    xcb_connection_t* connection = x11Connection();
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    return reply != nullptr;
}

// The other program: a window that holds the keyboard and prints what it is given on Ctrl+V.
class Recorder
{
public:
    Recorder() { m_process.start(QStringLiteral(TRANSFER_RECORDER), {u"100"_qs, u"100"_qs, u"300"_qs, u"300"_qs}); }
    ~Recorder()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool hasTheKeyboard() { return m_process.waitForReadyRead(30000) && m_process.readLine() == "ready\n"; }
    void close()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // The GIF it pasted, once it has ended; nothing when it was given none.
    QByteArray pastedGif()
    {
        if (!QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, 30000))
            return {};
        const QJsonObject record = QJsonDocument::fromJson(m_process.readAllStandardOutput()).object();
        return QByteArray::fromBase64(record.value(u"image/gif"_qs).toString().toLatin1());
    }

private:
    QProcess m_process;
};

// This app's window takes the keyboard and gives it up, as the picker does around a pick.
bool pickInOwnWindow()
{
    QWidget picker;
    picker.setGeometry(500, 100, 200, 200);
    picker.show();
    picker.activateWindow();
    const bool active = QTest::qWaitForWindowActive(&picker);
    picker.hide();
    return active;
}

void copyGif()
{
    auto* data = new QMimeData;
    data->setData(u"image/gif"_qs, tinyGif);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

// The real keystroke on a real display server: on X the copy lands in the window that had the
// keyboard before ours took it; Wayland allows no such thing, and the answer says so.
class TestPasteKeystroke : public QObject
{
    Q_OBJECT

private slots:
    void waylandRefusesWithAReason()
    {
        if (QGuiApplication::platformName() != u"wayland")
            QSKIP("on Wayland only");
        XTestPasteKeystroke keystroke;
        const auto available = keystroke.availability();
        QVERIFY(!available);
        QCOMPARE(available.error().code, PasteKeystrokeError::Code::unsupported);
        QVERIFY(available.error().message.contains(u"Wayland"));
        keystroke.rememberTarget();
        QCOMPARE(keystroke.pasteIntoTarget().error().code, PasteKeystrokeError::Code::unsupported);
    }

    void ctrlVLandsInTheWindowThatHadTheKeyboard()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("on X only");
        copyGif();
        Recorder recorder;
        QVERIFY(recorder.hasTheKeyboard());
        XTestPasteKeystroke keystroke;
        QVERIFY(keystroke.availability());
        keystroke.rememberTarget();
        QVERIFY(pickInOwnWindow());

        const auto typed = keystroke.pasteIntoTarget();
        QVERIFY2(typed, qPrintable(typed ? QString() : typed.error().message));
        QCOMPARE(recorder.pastedGif(), tinyGif);
    }

    void aMissingTargetIsAnError_data()
    {
        QTest::addColumn<bool>("remembered");
        QTest::newRow("nothing remembered") << false;
        QTest::newRow("the window closed since") << true;
    }

    void aMissingTargetIsAnError()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("on X only");
        QFETCH(bool, remembered);
        Recorder recorder;
        QVERIFY(recorder.hasTheKeyboard());
        XTestPasteKeystroke keystroke;
        if (remembered) {
            keystroke.rememberTarget();
            const xcb_window_t target = focusedWindow();
            recorder.close();
            QTRY_VERIFY(!windowExists(target));
        }
        const auto typed = keystroke.pasteIntoTarget();
        QVERIFY(!typed);
        QCOMPARE(typed.error().code, PasteKeystrokeError::Code::noTarget);
        QVERIFY(!typed.error().message.isEmpty());
    }
};

QTEST_MAIN(TestPasteKeystroke)
#include "tst_pastekeystroke.moc"
