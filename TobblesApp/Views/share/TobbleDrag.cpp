#include "views/share/TobbleDrag.h"

#include "core/AppEvents.h"
#include "core/Asset.h"
#include "core/AssetDownloader.h"
#include "core/Logger.h"
#include "core/Notices.h"
#include "platform/FileMimeData.h"
#include "sharing/SharingService.h"

#include <QApplication>
#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace {

constexpr int pictureSide = 96;
const QString gifMimeType = QStringLiteral("image/gif");

// The GIF's formats from the start; their values once the file is here. Targets ask for them at the
// drop, which the desktop may deliver after the drag loop has ended: so the drop is counted, or the
// user told to drop again, when the target asks, once.
class GifDragData : public QMimeData
{
public:
    explicit GifDragData(Tobble tobble)
        : m_tobble(std::move(tobble))
    {
    }

    void arrive(const QString& path, const QByteArray& bytes)
    {
        m_path = path;
        m_bytes = bytes;
    }

    QStringList formats() const override { return FileMimeData::formats(gifMimeType); }
    bool hasFormat(const QString& format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override
    {
        if (m_path.isEmpty()) {
            once(m_toldTooEarly, [description = m_tobble.localizedDescription] {
                showError(TobbleDrag::tr("Not Dropped Yet"),
                    TobbleDrag::tr("%1 is still downloading: drop it again in a moment").arg(description));
            });
            return {};
        }
        once(m_counted, [tobble = m_tobble] { AppEvents::publishTobbleShared(tobble); });
        return FileMimeData::value(format, m_bytes, gifMimeType, m_path);
    }

private:
    // Outside the desktop's request for the data, which waits for the answer.
    static void once(bool& done, const std::function<void()>& work)
    {
        if (std::exchange(done, true))
            return;
        QTimer::singleShot(0, qApp, work);
    }

    Tobble m_tobble;
    QString m_path;
    QByteArray m_bytes;
    mutable bool m_toldTooEarly = false;
    mutable bool m_counted = false;
};

// Reads the file on the device, or starts its download; the data may be gone by the time it ends.
void fetch(const Asset& asset, GifDragData& data, const QString& description)
{
    if (const auto local = asset.localFile()) {
        if (const auto bytes = asset.data())
            data.arrive(*local, *bytes);
        return;
    }
    const ProgressToken progress = showProgress();
    QPointer<GifDragData> target(&data);
    AssetDownloader::shared().download(
        asset,
        [progress, target, asset](const QString& path) {
            hideProgress(progress);
            if (target)
                target->arrive(path, asset.data().value_or(QByteArray()));
        },
        [progress, description](const DownloadError& error) {
            hideProgress(progress);
            showError(TobbleDrag::tr("Download Failed"),
                TobbleDrag::tr("%1 could not be downloaded: %2").arg(description, error.message));
        });
}

} // namespace

void TobbleDrag::run(const Tobble& tobble, QWidget& source, const QImage& picture)
{
    const Asset asset(tobble.name(), SharingServices::assetConfig(SharingService::copyGif));
    auto* data = new GifDragData(tobble);
    fetch(asset, *data, tobble.localizedDescription);
    // Qt deletes the drag once the target has taken the drop, or given up.
    auto* drag = new QDrag(&source);
    drag->setMimeData(data);
    if (!picture.isNull()) {
        drag->setPixmap(QPixmap::fromImage(
            picture.scaled(pictureSide, pictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        drag->setHotSpot({pictureSide / 2, pictureSide / 2});
    }
    const Qt::DropAction dropped = drag->exec(Qt::CopyAction);
    log().info([&]() -> QString { return u"drag of " % tobble.name() % u" ended: " % QString::number(dropped); });
}
