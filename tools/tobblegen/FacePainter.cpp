#include "FacePainter.h"

#include "DesignTable.h"
#include "EyePainter.h"
#include "FaceLayout.h"
#include "MouthPainter.h"
#include "Shapes.h"

#include <QPainterPath>

#include <cmath>

namespace {

// One brow, over the eye on the given side (-1 left, 1 right): its ends nearest to and furthest
// from the nose, its height, and how far it lifts at this moment.
struct Brow
{
    int side;
    double inner;
    double outer;
    double y;
    double lift;
};

void angry(QPainter& painter, const Brow& brow)
{
    painter.drawLine(QPointF(brow.inner, brow.y + 4 + 0.5 * brow.lift), QPointF(brow.outer, brow.y - 2));
}

void raised(QPainter& painter, const Brow& brow)
{
    QPainterPath arc;
    arc.moveTo(brow.inner, brow.y - 1 - brow.lift);
    arc.quadTo((brow.inner + brow.outer) / 2, brow.y - 6 - brow.lift, brow.outer, brow.y - 1 - brow.lift);
    painter.drawPath(arc);
}

void worried(QPainter& painter, const Brow& brow)
{
    painter.drawLine(QPointF(brow.inner, brow.y - 3 - 0.5 * brow.lift), QPointF(brow.outer, brow.y + 2));
}

// The left brow flat, the right one arched up.
void skeptic(QPainter& painter, const Brow& brow)
{
    if (brow.side < 0)
        painter.drawLine(QPointF(brow.outer, brow.y + 1), QPointF(brow.inner, brow.y + 1));
    else
        painter.drawLine(QPointF(brow.inner, brow.y - 3 - 2 * std::abs(brow.lift)),
            QPointF(brow.outer, brow.y - 6 - 2 * std::abs(brow.lift)));
}

struct Row
{
    Brows key;
    void (*draw)(QPainter& painter, const Brow& brow); // none for a face without brows
};

constexpr std::array<Row, 5> rows {{
    {Brows::none, nullptr},
    {Brows::angry, angry},
    {Brows::raised, raised},
    {Brows::worried, worried},
    {Brows::skeptic, skeptic},
}};
static_assert(DesignTable::inKeyOrder(rows));

void brows(const Canvas& canvas, Brows brows, const FaceLayout& layout)
{
    const auto draw = DesignTable::row(rows, brows).draw;
    if (draw == nullptr)
        return;
    canvas.painter.setPen(Shapes::line(Shapes::ink, 2.8));
    canvas.painter.setBrush(Qt::NoBrush);
    const double y = layout.eyeY - 12;
    const double lift = 1.5 * canvas.loop.wave(2);
    for (int side : {-1, 1})
        draw(canvas.painter, {side, 50 + side * (layout.spread - 7), 50 + side * (layout.spread + 8), y, lift});
}

} // namespace

void FacePainter::paint(const Canvas& canvas, const TobbleDesign& design)
{
    const FaceLayout layout = FaceLayout::of(design.face);
    EyePainter::paint(canvas, design.eyes, layout);
    brows(canvas, design.brows, layout);
    MouthPainter::paint(canvas, design.mouth, layout.mouthY);
}
