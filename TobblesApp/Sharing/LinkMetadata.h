#pragma once

#include <QString>
#include <QUrl>

// The rich preview at the top of the share sheet.
struct LinkMetadata
{
    QString title;
    QUrl originalURL;
    QUrl url;
    QString imageFile; // the shared file itself
    QString iconFile; // a small opaque picture of the tobble
};
