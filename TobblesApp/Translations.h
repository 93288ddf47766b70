#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The language of the screens and messages, read as gettext reads it: the first entry of LANGUAGE
// (a list like "pt_BR:de") that Zibbit speaks, else LC_ALL, LC_MESSAGES or LANG. "C" and "POSIX"
// mean the English source texts.
namespace Translations {

// The locales asked for, most wanted first; empty for English.
QList<QLocale> wanted(const QProcessEnvironment& environment);
// The folder of zibbit_*.qm: beside the executable in the build tree, share/zibbit/translations
// once installed.
QString folder();
// Makes the first wanted locale Zibbit has a translation for the default locale (QLocale()) and
// installs its translations, with Qt's own for its standard dialogs, into app; without one, the
// texts stay English and the first wanted locale is still the default.
void install(QCoreApplication& app, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

} // namespace Translations
