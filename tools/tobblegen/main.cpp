// tobblegen: draws every tobble and writes the catalog, its synonyms, the bundled placeholders and the asset
// tree the server serves. The same inputs always give the same bytes.
#include "CatalogContent.h"
#include "CatalogWriter.h"
#include "ContactSheet.h"
#include "Fingerprint.h"
#include "MediaWriter.h"
#include "SynonymTable.h"
#include "VideoWriter.h"

#include "common/Progress.h"
#include "core/AssetConfig.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <atomic>
#include <cstdio>
#include <malloc.h>
#include <mutex>
#include <sys/prctl.h>
#include <thread>

namespace {

using F = AssetConfig::Filetype;
using S = AssetConfig::Size;
using T = AssetConfig::Type;

constexpr int catalogSets = 7;

// The pixel size of each size the app asks for, fixed here once.
QSize pixelSize(S size)
{
    switch (size) {
    case S::small:
        return {200, 200};
    case S::medium:
        return {300, 300};
    case S::large:
        return {400, 400};
    case S::vertical:
        return {720, 1280};
    default:
        return {480, 480};
    }
}

const QList<AssetConfig> variants {
    {F::WEBP, S::small, T::matted},
    {F::WEBP, S::large, T::alpha},
    {F::GIF, S::facebook, T::matted},
    {F::GIF, S::large, T::matted},
    {F::MP4, S::facebook, T::matted},
    {F::MP4, S::vertical, T::matted},
    placeholderImageConfig,
};

// Where the server addresses a variant: assets/{filetype}/{size}-{type}/{name}.{filetype}.
QString treePath(const QString& root, const AssetConfig& config, const QString& name)
{
    return QDir(root).filePath(u"assets/" % rawValue(config.filetype) % u'/' % rawValue(config.size) % u'-'
        % rawValue(config.type) % u'/' % name % u'.' % rawValue(config.filetype));
}

QString placeholderPath(const QString& bundle, const QString& name)
{
    return QDir(bundle).filePath(u"assets-app/" % placeholderImageConfig.folderName() % u'/' % name % u".png");
}

QImage still(const TobbleDesign& design)
{
    return MediaWriter::frame(design, MediaWriter::framesPerLoop / 4, pixelSize(S::medium), false);
}

bool isVideo(const AssetConfig& config)
{
    return config.filetype == F::GIF || config.filetype == F::MP4;
}

// The tobbles of a design (its tone variants) together, so their GIFs and MP4s share an ffmpeg run.
QList<QList<TobbleDesign>> byDesign(const QList<TobbleDesign>& tobbles)
{
    QList<QList<TobbleDesign>> groups;
    for (const TobbleDesign& tobble : tobbles) {
        if (groups.isEmpty() || groups.back().front().design != tobble.design)
            groups.append(QList<TobbleDesign>());
        groups.back().append(tobble);
    }
    return groups;
}

// Every file of the tobbles of one design in the tree. The WebPs and the placeholder are drawn at
// their own size; the GIFs and MP4s come from frames of the largest square they need, scaled down.
QStringList writeDesign(const QList<TobbleDesign>& tones, const QString& root, Progress& progress)
{
    QStringList errors;
    QList<VideoWriter::Loop> videos;
    qsizetype videoFiles = 0;
    for (const TobbleDesign& design : tones) {
        VideoWriter::Loop video {{}, design.matte, {}};
        int side = 0;
        for (const AssetConfig& config : variants) {
            const QString path = treePath(root, config, design.name);
            const QSize canvas = pixelSize(config.size);
            if (isVideo(config)) {
                video.targets.append({config.filetype == F::GIF, canvas, path});
                side = std::max(side, std::min(canvas.width(), canvas.height()));
                continue;
            }
            const QString error = config.type == T::placeholder
                ? MediaWriter::writePng(still(design), path)
                : MediaWriter::writeWebP(MediaWriter::loop(design, canvas, config.type == T::matted), path);
            if (!error.isEmpty())
                errors.append(error);
            progress.advance();
        }
        video.frames = MediaWriter::loop(design, QSize(side, side), true);
        videoFiles += video.targets.size();
        videos.append(video);
    }
    errors += VideoWriter::write(videos);
    progress.advance(videoFiles);
    return errors;
}

// Runs work(i) for i in [0, count) on a few threads; collects the errors it returns.
QStringList runParallel(qsizetype count, int jobs, const std::function<QStringList(qsizetype)>& work)
{
    std::atomic<qsizetype> next = 0;
    std::mutex mutex;
    QStringList errors;
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back([&] {
            for (qsizetype i = next++; i < count; i = next++) {
                const QStringList failed = work(i);
                std::lock_guard lock(mutex);
                errors += failed;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    return errors;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // fonts for the contact sheet, no display needed
    // Frames are megabytes each: keep freed ones for the next instead of mapping fresh pages for
    // every frame, which costs more than drawing it.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Nor zero whole huge pages for buffers that use a part of them (ffmpeg inherits this).
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Draws the tobbles and writes the catalog and their media."_qs);
    parser.addHelpOption();
    const QCommandLineOption bundleOption(
        u"bundle"_qs, u"Write the catalog, its synonym table and placeholders into <dir>."_qs, u"dir"_qs);
    const QCommandLineOption assetsOption(u"assets"_qs, u"Write the served asset tree into <dir>."_qs, u"dir"_qs);
    const QCommandLineOption onlyOption(
        u"only"_qs, u"Only these tobbles (comma-separated) in the tree."_qs, u"names"_qs);
    const QCommandLineOption sheetOption(u"contact-sheet"_qs,
        u"Write every design into one picture: a PNG, or an animated WebP (.webp)."_qs, u"file"_qs);
    const QCommandLineOption jobsOption(u"jobs"_qs, u"Threads to draw with."_qs, u"n"_qs,
        QString::number(std::max(1U, std::thread::hardware_concurrency())));
    const QCommandLineOption fingerprintOption(
        u"fingerprint"_qs, u"Print what decides the drawn bytes, as one digest, and do nothing else."_qs);
    parser.addOptions({bundleOption, assetsOption, onlyOption, sheetOption, jobsOption, fingerprintOption});
    parser.process(app);
    if (parser.isSet(fingerprintOption)) {
        std::printf("%s\n", Fingerprint::current().constData());
        return 0;
    }

    const QList<TobbleDesign> themed = CatalogContent::themedSets();
    QList<TobbleDesign> selected = themed;
    if (parser.isSet(onlyOption)) {
        const QStringList names = parser.value(onlyOption).split(u',', Qt::SkipEmptyParts);
        selected.removeIf([&](const TobbleDesign& design) { return !names.contains(design.name); });
        if (selected.size() != names.size()) {
            std::fprintf(stderr, "tobblegen: --only names a tobble that does not exist\n");
            return 2;
        }
    }
    const int jobs = std::max(1, parser.value(jobsOption).toInt());
    QStringList errors;

    if (parser.isSet(bundleOption)) {
        const QString bundle = parser.value(bundleOption);
        const QString catalog = QDir(bundle).filePath(u"plist/tobbles-ZIBBIT.plist"_qs);
        const QString error
            = CatalogWriter::write(CatalogContent::defaultFavorites(themed) + themed, catalogSets, catalog);
        if (!error.isEmpty())
            errors.append(error);
        const QString synonyms = SynonymTable::write(QDir(bundle).filePath(u"plist/tobbles-synonyms.json"_qs));
        if (!synonyms.isEmpty())
            errors.append(synonyms);
        errors += runParallel(themed.size(), jobs, [&](qsizetype i) {
            const QString failed = MediaWriter::writePng(still(themed[i]), placeholderPath(bundle, themed[i].name));
            return failed.isEmpty() ? QStringList() : QStringList {failed};
        });
    }
    if (parser.isSet(assetsOption)) {
        const QString root = parser.value(assetsOption);
        Progress progress(selected.size() * variants.size(), stderr);
        const QList<QList<TobbleDesign>> designs = byDesign(selected);
        errors
            += runParallel(designs.size(), jobs, [&](qsizetype i) { return writeDesign(designs[i], root, progress); });
        progress.finish();
    }
    if (parser.isSet(sheetOption)) {
        const QString error = ContactSheet::write(themed, parser.value(sheetOption));
        if (!error.isEmpty())
            errors.append(error);
    }
    for (const QString& error : errors)
        std::fprintf(stderr, "tobblegen: %s\n", qPrintable(error));
    return errors.isEmpty() ? 0 : 1;
}
