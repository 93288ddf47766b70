// A program of its own that other applications drop onto or paste into, for the drag and paste
// tests: a window at the given place that takes any drop, or reads the clipboard on Ctrl+V, then
// prints what it was offered as JSON (each format with its bytes in base64) and ends. It takes the
// keyboard when it shows, and prints "ready" once it has it.
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>

#include <cstdio>

namespace {

class Recorder : public QWidget
{
public:
    Recorder() { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        event->acceptProposedAction();
        record(*event->mimeData());
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Paste))
            record(*QApplication::clipboard()->mimeData());
    }
    void focusInEvent(QFocusEvent*) override
    {
        if (m_announced)
            return;
        m_announced = true;
        std::printf("ready\n");
        std::fflush(stdout);
    }

private:
    static void record(const QMimeData& offered)
    {
        QJsonObject formats;
        for (const QString& format : offered.formats())
            formats.insert(format, QString::fromLatin1(offered.data(format).toBase64()));
        std::printf("%s\n", QJsonDocument(formats).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
        QApplication::exit(0);
    }

    bool m_announced = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: transfer_recorder X Y WIDTH HEIGHT\n");
        return 2;
    }
    Recorder recorder;
    recorder.setWindowTitle(QStringLiteral("transfer recorder"));
    recorder.setFocusPolicy(Qt::StrongFocus);
    recorder.setGeometry(arguments[1].toInt(), arguments[2].toInt(), arguments[3].toInt(), arguments[4].toInt());
    recorder.show();
    recorder.activateWindow();
    return QApplication::exec();
}
