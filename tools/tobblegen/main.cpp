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
#include <QSaveFile>

#include <atomic>
#include <cstdio>
#include <functional>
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

// The folder of a variant in the tree: {filetype}/{size}-{type}.
QString variantFolder(const AssetConfig& config)
{
    return rawValue(config.filetype) % u'/' % rawValue(config.size) % u'-' % rawValue(config.type);
}

// Where the server addresses a variant: assets/{filetype}/{size}-{type}/{name}.{filetype}.
QString treePath(const QString& root, const AssetConfig& config, const QString& name)
{
    return QDir(root).filePath(u"assets/" % variantFolder(config) % u'/' % name % u'.' % rawValue(config.filetype));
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

void appendError(QStringList& errors, const QString& error)
{
    if (!error.isEmpty())
        errors.append(error);
}

// What the first screens show: the grid's animations and the placeholders under them. They are
// drawn before anything else, so the app can start while the rest is drawn.
bool isFirstScreens(const AssetConfig& config)
{
    return config == AssetConfig {F::WEBP, S::small, T::matted} || config.type == T::placeholder;
}

// The WebP loops and the placeholder of one tobble among the given variants, each at its own size.
QStringList writeStills(
    const TobbleDesign& design, const QList<AssetConfig>& configs, const QString& root, Progress& progress)
{
    QStringList errors;
    for (const AssetConfig& config : configs) {
        if (isVideo(config))
            continue;
        const QString path = treePath(root, config, design.name);
        const QSize canvas = pixelSize(config.size);
        const QString error = config.type == T::placeholder
            ? MediaWriter::writePng(still(design), path)
            : MediaWriter::writeWebP(MediaWriter::loop(design, canvas, config.type == T::matted), path);
        appendError(errors, error);
        progress.advance();
    }
    return errors;
}

// The square the GIFs and MP4s are scaled down from: the largest any of them needs, whichever are
// drawn, so that a file drawn alone has the bytes it has when drawn with the others.
int videoSide()
{
    int side = 0;
    for (const AssetConfig& config : variants) {
        const QSize canvas = pixelSize(config.size);
        if (isVideo(config))
            side = std::max(side, std::min(canvas.width(), canvas.height()));
    }
    return side;
}

// The GIFs and MP4s of the tobbles of one design among the given variants, from one ffmpeg run.
QStringList writeVideos(
    const QList<TobbleDesign>& tones, const QList<AssetConfig>& configs, const QString& root, Progress& progress)
{
    QList<VideoWriter::Loop> videos;
    qsizetype videoFiles = 0;
    for (const TobbleDesign& design : tones) {
        VideoWriter::Loop video {{}, design.matte, {}};
        for (const AssetConfig& config : configs) {
            if (isVideo(config))
                video.targets.append(
                    {config.filetype == F::GIF, pixelSize(config.size), treePath(root, config, design.name)});
        }
        if (video.targets.isEmpty())
            continue;
        video.frames = MediaWriter::loop(design, QSize(videoSide(), videoSide()), true);
        videoFiles += video.targets.size();
        videos.append(video);
    }
    if (videos.isEmpty())
        return {};
    const QStringList errors = VideoWriter::write(videos);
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
    threads.reserve(size_t(jobs));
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

// Written whole or not at all, so a marker never holds half a line.
QString writeMarker(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return u"cannot write " % path % u": " % file.errorString();
    return {};
}

// The tree in the order the app wants it: the grid animations and placeholders of the tobbles
// shown first (onFirstScreens), then of the others, then everything else. A whole tree gets two
// markers: .first-screens once the first of those are in, and .complete with the fingerprint once
// every file is. Both go first, so a drawing that stops half-way never passes for a whole one.
QStringList writeTree(const QList<TobbleDesign>& tobbles,
    const std::function<bool(const TobbleDesign&)>& onFirstScreens, const QList<AssetConfig>& configs,
    const QString& root, int jobs, bool whole)
{
    const QDir tree(root);
    const QString firstScreens = tree.filePath(u".first-screens"_qs);
    const QString complete = tree.filePath(u".complete"_qs);
    if (whole) {
        QFile::remove(complete);
        QFile::remove(firstScreens);
    }
    QList<AssetConfig> first = configs;
    first.removeIf([](const AssetConfig& config) { return !isFirstScreens(config); });
    QList<AssetConfig> rest = configs;
    rest.removeIf(isFirstScreens);
    QList<TobbleDesign> shownFirst = tobbles;
    shownFirst.removeIf([&](const TobbleDesign& tobble) { return !onFirstScreens(tobble); });
    QList<TobbleDesign> shownLater = tobbles;
    shownLater.removeIf(onFirstScreens);
    Progress progress(tobbles.size() * configs.size(), stderr);
    const auto writeFirst = [&](const QList<TobbleDesign>& shown) {
        return runParallel(
            shown.size(), jobs, [&](qsizetype i) { return writeStills(shown[i], first, root, progress); });
    };
    QStringList errors = writeFirst(shownFirst);
    if (whole && errors.isEmpty())
        appendError(errors, writeMarker(firstScreens, {}));
    errors += writeFirst(shownLater);
    const QList<QList<TobbleDesign>> designs = byDesign(tobbles);
    errors += runParallel(designs.size(), jobs, [&](qsizetype i) {
        QStringList failed;
        for (const TobbleDesign& tone : designs[i])
            failed += writeStills(tone, rest, root, progress);
        return failed + writeVideos(designs[i], rest, root, progress);
    });
    progress.finish();
    if (whole && errors.isEmpty())
        appendError(errors, writeMarker(complete, Fingerprint::current() + '\n'));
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
    const QCommandLineOption variantOption(u"variant"_qs,
        u"Only this variant in the tree, as its folder names it (gif/facebook-matted)."_qs, u"folder"_qs);
    const QCommandLineOption sheetOption(u"contact-sheet"_qs,
        u"Write every design into one picture: a PNG, or an animated WebP (.webp)."_qs, u"file"_qs);
    const QCommandLineOption jobsOption(u"jobs"_qs, u"Threads to draw with."_qs, u"n"_qs,
        QString::number(std::max(1U, std::thread::hardware_concurrency())));
    const QCommandLineOption fingerprintOption(
        u"fingerprint"_qs, u"Print what decides the drawn bytes, as one digest, and do nothing else."_qs);
    parser.addOptions(
        {bundleOption, assetsOption, onlyOption, variantOption, sheetOption, jobsOption, fingerprintOption});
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
    QList<AssetConfig> configs = variants;
    if (parser.isSet(variantOption)) {
        configs.removeIf(
            [&](const AssetConfig& config) { return variantFolder(config) != parser.value(variantOption); });
        if (configs.isEmpty()) {
            std::fprintf(stderr, "tobblegen: --variant names no variant the tree holds\n");
            return 2;
        }
    }
    const int jobs = std::max(1, parser.value(jobsOption).toInt());
    QStringList errors;

    if (parser.isSet(bundleOption)) {
        const QString bundle = parser.value(bundleOption);
        const QString catalog = QDir(bundle).filePath(u"plist/tobbles-ZIBBIT.plist"_qs);
        appendError(
            errors, CatalogWriter::write(CatalogContent::defaultFavorites(themed) + themed, catalogSets, catalog));
        appendError(errors, SynonymTable::write(QDir(bundle).filePath(u"plist/tobbles-synonyms.json"_qs)));
        errors += runParallel(themed.size(), jobs, [&](qsizetype i) {
            const QString failed = MediaWriter::writePng(still(themed[i]), placeholderPath(bundle, themed[i].name));
            return failed.isEmpty() ? QStringList() : QStringList {failed};
        });
    }
    if (parser.isSet(assetsOption)) {
        const bool whole = !parser.isSet(onlyOption) && !parser.isSet(variantOption);
        // The app opens on the favorites and the first set.
        QStringList favorites;
        for (const TobbleDesign& favorite : CatalogContent::defaultFavorites(themed))
            favorites.append(favorite.name);
        const auto onFirstScreens = [&](const TobbleDesign& tobble) {
            return tobble.fileSet == themed.front().fileSet || favorites.contains(tobble.name);
        };
        errors += writeTree(selected, onFirstScreens, configs, parser.value(assetsOption), jobs, whole);
    }
    if (parser.isSet(sheetOption)) {
        appendError(errors, ContactSheet::write(themed, parser.value(sheetOption)));
    }
    for (const QString& error : errors)
        std::fprintf(stderr, "tobblegen: %s\n", qPrintable(error));
    return errors.isEmpty() ? 0 : 1;
}
