#include "support/WebPFixtures.h"

#include <QColor>
#include <QImage>

#include <webp/encode.h>
#include <webp/mux.h>

QByteArray animatedWebP(int width, int height, const QList<int>& durations, bool lossless)
{
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(width, height, &options);
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = lossless ? 1 : 0;
    int timestamp = 0;
    for (int i = 0; i < durations.size(); ++i) {
        QImage image(width, height, QImage::Format_RGBA8888);
        image.fill(QColor::fromHsv(i * 60 % 360, 255, 255, i % 2 == 0 ? 255 : 128));
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.width = width;
        picture.height = height;
        picture.use_argb = 1;
        WebPPictureImportRGBA(&picture, image.constBits(), static_cast<int>(image.bytesPerLine()));
        WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
        WebPPictureFree(&picture);
        timestamp += durations[i];
    }
    WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    WebPAnimEncoderAssemble(encoder, &data);
    QByteArray bytes(reinterpret_cast<const char*>(data.bytes), static_cast<qsizetype>(data.size));
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
    return bytes;
}
