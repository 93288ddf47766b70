/*
 * Holds a constant and emits constantChanged when it is set to a different value.
 */
#include "views/kit/LayoutConstraint.h"

LayoutConstraint::LayoutConstraint(qreal constant, QObject* parent)
    : QObject(parent)
    , m_constant(constant)
{
}

void LayoutConstraint::setConstant(qreal constant)
{
    // Shifting both values by 1 lets qFuzzyCompare handle zero.
    if (qFuzzyCompare(constant + 1, m_constant + 1))
        return;
    m_constant = constant;
    emit constantChanged(constant);
}
