#pragma once

#include <QString>
#include <QStringList>

// The catalog entries of a test set 2 that holds the named tobbles in order, each described
// "About NAME", without tones.
inline QString catalogItems(const QStringList& names)
{
    QString items;
    for (qsizetype row = 0; row < names.size(); ++row) {
        items
            += QStringLiteral("<key>%1</key><dict><key>name</key><string>%1</string>"
                              "<key>localizedDescription</key><string>About %1</string><key>row</key>"
                              "<integer>%2</integer><key>set</key><integer>2</integer><key>tones</key><false/></dict>")
                   .arg(names[row])
                   .arg(row);
    }
    return items;
}
