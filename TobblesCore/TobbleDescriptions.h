#pragma once

#include "core/Tobble.h"
#include "platform/SharedSlot.h"

#include <QLocale>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>

class QTranslator;

// The tobbles' descriptions in the people's languages, with the catalog's English text as the
// key. A language's translations (descriptions_{language}.qm) hold each description without its
// skin tone, the words of each tone and how the two join, so a new tone or design is one line
// per language. Usable from any thread.
class TobbleDescriptions
{
public:
    // An English description as the translations hold it: the design's words and the tone's
    // words ("medium skin tone"; empty for a tobble without one).
    struct Parts
    {
        QString design;
        QString tone;
    };

    static constexpr auto designContext = "TobbleDescriptions";
    static constexpr auto toneContext = "TobbleDescriptionTones";
    static constexpr auto joining = "%1, %2";
    static constexpr auto joiningComment = "a tobble's description, then its skin tone";

    // The translations in that folder.
    explicit TobbleDescriptions(const QString& folder);
    ~TobbleDescriptions();

    // The bundle's translations, loaded on first use.
    static TobbleDescriptions& shared();
    // The tobble's description in the locale's language, else in English.
    static QString of(const Tobble& tobble, const QLocale& locale = QLocale());

    // The English text in the locale's language; the text itself when a part is not translated.
    QString translated(const QString& english, const QLocale& locale);
    static Parts parts(const QString& english);

private:
    const QTranslator* translator(const QLocale& locale);

    QString m_folder;
    QStringList m_languages;
    std::mutex m_mutex;
    std::map<QString, std::unique_ptr<QTranslator>> m_translators; // null when it would not load
};
