#pragma once

#include "platform/UrlOpener.h"

#include <QList>
#include <QSet>

// Answers "can open" from a set of schemes and records what it was asked to open.
class FakeUrlOpener : public UrlOpener
{
public:
    bool canOpen(const QUrl& url) const override { return schemes.contains(url.scheme()); }
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }

    QSet<QString> schemes;
    QList<QUrl> opened;
};
