#pragma once

#include "core/AssetConfig.h"
#include "core/Tobble.h"
#include "views/kit/CollectionViewCell.h"

#include <QUrl>

#include <optional>

class AnimatedImageView;
class OverlayButton;

// One tobble of a grid page: its small animation over its placeholder, and a button over both
// that a tap, a click, Enter or Space, or a screen reader's press activates.
class TobblesCollectionViewCell : public CollectionViewCell
{
    Q_OBJECT
public:
    static constexpr int smallAnimationSide = 200;

    explicit TobblesCollectionViewCell(QWidget* parent = nullptr);

    AnimatedImageView* animatedImageView() const { return m_animatedImageView; }
    OverlayButton* button() const { return m_button; }
    std::optional<Tobble> tobble;

    void setAnimatedImageCloud();
    void buttonDidPress();
    void takeFocus() override;
    // The animation's variant for the cell's present size in device pixels.
    AssetConfig animationConfig() const;
    // Whether the cell plays its animation: always, but with less motion only under the pointer or
    // with keyboard focus; else it shows its still placeholder.
    bool playsAnimation() const { return m_animationAddress && !m_animationAddress->isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void requestPlaceholder();
    void showAnimation();
    bool isEngaged() const;

    AnimatedImageView* m_animatedImageView;
    OverlayButton* m_button;
    QString m_placeholderTobble; // the tobble whose placeholder is shown or on its way
    QString m_placeholderKey; // the tobble and pixel size of the placeholder asked for last
    // The animation shown (empty: the placeholder alone), so a resize within its variant keeps it;
    // none until the cell is given a tobble.
    std::optional<QUrl> m_animationAddress;
    bool m_pointedAt = false;
};
