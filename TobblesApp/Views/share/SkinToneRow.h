#pragma once

#include "core/Tobble.h"

#include <QList>
#include <QWidget>

class SkinToneSwatch;

// The skin tones of one design as a row of small swatches, the shown tobble's checked; choosing one
// tells the owner which variant to show. Empty for a design without tones.
class SkinToneRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int swatchSide = 44;

    explicit SkinToneRow(QWidget* parent = nullptr);

    // The design's variants, in order, and the one shown.
    void setVariants(const QList<Tobble>& variants, const Tobble& shown);
    QList<SkinToneSwatch*> swatches() const { return m_swatches; }
    int rowWidth() const;

signals:
    void variantChosen(const Tobble& variant);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void check(const Tobble& shown);
    void place();

    QList<Tobble> m_variants;
    QList<SkinToneSwatch*> m_swatches;
};
