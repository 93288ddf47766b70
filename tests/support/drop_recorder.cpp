// A program of its own that other applications drop onto, for the drag tests: a window at the
// given place that takes any drop, then prints what it was offered as JSON (each format with its
// bytes in base64) and ends. It prints "ready" once its window is on the screen.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QJsonDocument>
#include <QJsonObject>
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
        QJsonObject offered;
        for (const QString& format : event->mimeData()->formats())
            offered.insert(format, QString::fromLatin1(event->mimeData()->data(format).toBase64()));
        event->acceptProposedAction();
        std::printf("%s\n", QJsonDocument(offered).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
        QApplication::exit(0);
    }
    void showEvent(QShowEvent*) override
    {
        std::printf("ready\n");
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: drop_recorder X Y WIDTH HEIGHT\n");
        return 2;
    }
    Recorder recorder;
    recorder.setWindowTitle(QStringLiteral("drop recorder"));
    recorder.setGeometry(arguments[1].toInt(), arguments[2].toInt(), arguments[3].toInt(), arguments[4].toInt());
    recorder.show();
    return QApplication::exec();
}
