#pragma once

#include "core/FavoritesStorage.h"
#include "core/PreferenceStore.h"
#include "core/UserDefaultsBacked.h"
#include "platform/SharedSlot.h"

#include <optional>

class ReviewPrompt;

// The values the app keeps across launches, read from and written to the preference stores on
// every use.
class DataStore : public FavoritesStorage
{
public:
    static constexpr auto suiteName = "group.Com.DiruzavEDO.Zibbits";
    static constexpr qint64 defaultGridCellSize = 120;

    // Without a review prompt of its own, the store asks the platform's at the time of asking.
    DataStore(PreferenceStore& standard, PreferenceStore& suite, ReviewPrompt* reviewPrompt,
        std::optional<QString> buildVersion);

    // Whether both stores could be opened, or why one could not (what it holds then reads as unset).
    std::expected<void, PreferenceError> opened() const;

    qint64 previousTab() const;
    QList<Tobble> favorites() const;
    void setFavorites(const QList<Tobble>& favorites);
    bool reduceInstallSize() const;
    void setReduceInstallSize(bool reduce);
    bool useSmallHeadsInTray() const { return false; }
    // The skin tone option the grids show (SkinTones), 0 ("all") until the user chooses one.
    int skinTone() const;
    void setSkinTone(int option);
    void recordReviewWorthyAction();

    UserDefaultsBacked<qint64> reviewWorthyActionCount;
    UserDefaultsBacked<std::optional<QString>> lastReviewRequestAppVersion;
    UserDefaultsBacked<std::optional<QString>> latestVersionUpdateNotified;
    // The side of a desktop grid's cells in logical pixels, as the user last zoomed it.
    UserDefaultsBacked<qint64> gridCellSize;
    // The user's "Reduce Motion" choice; until one is made, the desktop's wish holds.
    UserDefaultsBacked<std::optional<bool>> reduceMotion;
    // "Paste After Picking": the picker types Ctrl+V into the window it was called over.
    UserDefaultsBacked<bool> pasteAfterPicking;
    // The window's size and place when it last closed (QWidget::saveGeometry), for the next launch.
    UserDefaultsBacked<std::optional<QByteArray>> windowGeometry;

    PreferenceStore& standardStore() const { return m_standard; }

    // The entries of a stored favorites list that decode, and why each of the others does not.
    struct DecodedFavorites
    {
        QList<Tobble> favorites;
        QStringList dropped;
    };

    QList<Tobble> storedFavorites() const override { return favorites(); }
    // The stored favorites list entry by entry, or why it is not a list at all.
    static std::expected<DecodedFavorites, PreferenceError> decodedFavorites(const QByteArray& data);
    std::expected<QList<Tobble>, PreferenceError> updateFavorites(const Change& change) override;
    QList<Tobble> storedPins() const override;
    std::expected<QList<Tobble>, PreferenceError> updatePins(const Change& change) override;

    // The shared data store over the SQLite files of the user's config folder.
    static DataStore& shared();
    static SharedSlot<DataStore>::Scope install(DataStore& store);

private:
    std::expected<QList<Tobble>, PreferenceError> updateList(const QString& key, const Change& change);
    std::expected<void, PreferenceError> keepAside(const QString& key, const PreferenceValue& stored);

    PreferenceStore& m_standard;
    PreferenceStore& m_suite;
    ReviewPrompt* m_reviewPrompt;
    std::optional<QString> m_buildVersion;
};
