/*
 * Builds the catalog property list as bytes in memory and writes it to disk in one go. There is
 * one dictionary per file set, holding an item dictionary for each design of that set. escaped
 * makes a design's texts fit for XML, and item formats one design with it. write walks the sets in
 * order and scans the whole design list for each set, so items keep the order of the list passed
 * in.
 */
#include "CatalogWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray item(const TobbleDesign& design)
{
    // The key pads the row to three digits, so row 7 gives item-007. The tones flag becomes a bare
    // true or false element.
    return "\t\t<key>item-" + QByteArray::number(design.row).rightJustified(3, '0') + "</key>\n\t\t<dict>\n"
        + "\t\t\t<key>name</key>\n\t\t\t<string>" + escaped(design.name) + "</string>\n"
        + "\t\t\t<key>localizedDescription</key>\n\t\t\t<string>" + escaped(design.description) + "</string>\n"
        + "\t\t\t<key>row</key>\n\t\t\t<integer>" + QByteArray::number(design.row) + "</integer>\n"
        + "\t\t\t<key>set</key>\n\t\t\t<integer>" + QByteArray::number(design.fileSet) + "</integer>\n"
        + "\t\t\t<key>tones</key>\n\t\t\t" + (design.tones ? "<true/>" : "<false/>") + "\n\t\t</dict>\n";
}

} // namespace

QString CatalogWriter::write(const QList<TobbleDesign>& designs, int setCount, const QString& path)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n<dict>\n";
    for (int set = 1; set <= setCount; ++set) {
        text += "\t<key>tobble-set-" + QByteArray::number(set) + "</key>\n\t<dict>\n";
        // The favorites list (file set 1) carries set 0 in its items.
        const int itemSet = set == 1 ? 0 : set;
        for (const TobbleDesign& design : designs) {
            // A design whose fileSet is 1, or is above setCount, matches no set and is left out.
            if (design.fileSet == itemSet)
                text += item(design);
        }
        text += "\t</dict>\n";
    }
    text += "</dict>\n</plist>\n";
    // The folder is created first so that a fresh output tree can be written. QSaveFile writes to
    // a temporary file and replaces the target only on commit, so a failed write leaves any
    // earlier catalog in place.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // A short write also counts as a failure. The returned text names the path and Qt's error; an
    // empty result means success.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return u"cannot write " % path % u": " % file.errorString();
    return {};
}
