#pragma once

#include "core/Asset.h"

#include <QByteArray>
#include <QVariantList>

// Presents the system's share screens for the sharing manager. Called on the main thread.
class SharingManagerDelegate
{
public:
    virtual ~SharingManagerDelegate() = default;
    virtual void shareWithActivityView(const QVariantList& objectsToShare) = 0;
    virtual void shareWithActivityView(const Asset& asset) = 0;
    virtual void shareOnIMessage(const QByteArray& data, const QString& uti) = 0;
    virtual void shareEmail(const QByteArray& data) = 0;
    virtual void shareWithDocumentInteraction(const Asset& asset) = 0;
};
