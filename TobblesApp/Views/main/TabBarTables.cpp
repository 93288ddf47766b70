/*
 * Looks up a tab's images, colour and spoken name by its index. Image names are built from the
 * tab's icon and used only if both images exist, colours clamp to the table's ends, and names past
 * the list are numbered.
 */
#include "views/main/TabBarTables.h"

#include "views/kit/NamedImage.h"

#include <QCoreApplication>

std::pair<QString, QString> fallbackIconNames()
{
    return {QStringLiteral("large-icon-star-on"), QStringLiteral("large-icon-star-off")};
}

std::pair<QString, QString> iconNames(qsizetype tab)
{
    // Tab 7 and beyond, or a negative tab, has no icon.
    if (tab < 0 || tab >= qsizetype(tabBarIcons.size()))
        return fallbackIconNames();
    const QString base = QStringLiteral("large-") + rawValue(tabBarIcons[size_t(tab)]);
    const QString active = base + QStringLiteral("-on");
    const QString inactive = base + QStringLiteral("-off");
    if (NamedImage::exists(active) && NamedImage::exists(inactive))
        return {active, inactive};
    return fallbackIconNames();
}

QColor tabColor(qsizetype tab)
{
    const qsizetype last = qsizetype(tabBarColors.size()) - 1;
    // Tab 20 takes index 10, the last; tab -1 takes index 0.
    return color(tabBarColors[size_t(qBound<qsizetype>(0, tab, last))]);
}

QString tabTitle(qsizetype tab)
{
    static const std::array titles {QT_TRANSLATE_NOOP("TabBar", "Favorites"), QT_TRANSLATE_NOOP("TabBar", "Love"),
        QT_TRANSLATE_NOOP("TabBar", "Angry"), QT_TRANSLATE_NOOP("TabBar", "Happy"), QT_TRANSLATE_NOOP("TabBar", "Whoa"),
        QT_TRANSLATE_NOOP("TabBar", "Animals"), QT_TRANSLATE_NOOP("TabBar", "Poo")};
    if (tab >= 0 && tab < qsizetype(titles.size()))
        return QCoreApplication::translate("TabBar", titles[size_t(tab)]);
    // Tab 7, for instance, reads "Set 7".
    return QCoreApplication::translate("TabBar", "Set %1").arg(tab);
}
