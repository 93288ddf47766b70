#pragma once

#include "platform/MailComposer.h"
#include "sharing/ActivityItemProvider.h"
#include "views/kit/SheetView.h"

#include <QVariantList>

#include <memory>

struct SystemScreens;

// Our share sheet: what this desktop can do with the shared item (copy it, save it to the
// pictures folder, open it in each application that takes its type, mail it, post its link),
// minus the excluded activity types, under a preview of the tobble.
class ActivityViewController : public SheetView
{
    Q_OBJECT
public:
    struct Activity
    {
        QString type;
        QString title;
    };
    static constexpr auto copyToPasteboard = "zibbit.activity.copyToPasteboard";
    static constexpr auto saveToCameraRoll = "zibbit.activity.saveToCameraRoll";
    static constexpr auto mail = "zibbit.activity.mail";
    static constexpr auto postToFacebook = ActivityItemProvider::postToFacebook;
    static constexpr auto openWithPrefix = "zibbit.activity.openWith.";

    ActivityViewController(QWidget& presenter, SystemScreens& screens, std::shared_ptr<ActivityItemProvider> provider,
        const QStringList& excludedActivityTypes);
    ActivityViewController(
        QWidget& presenter, SystemScreens& screens, QVariantList items, const QStringList& excludedActivityTypes);

    const QList<Activity>& activities() const { return m_activities; }
    void perform(const QString& activityType);

private:
    QList<Activity> offeredFor(const QString& mimeType) const;
    void showActivities(const QStringList& excluded);
    void addPreview(const LinkMetadata& metadata);
    void performWithFile(const QString& activityType, const QByteArray& data);
    void save(const QString& path);
    void performWithText(const QString& activityType);
    void postLink(const QUrl& link);
    void compose(const MailDraft& draft);
    QString mimeType() const;

    SystemScreens& m_screens;
    std::shared_ptr<ActivityItemProvider> m_provider;
    QVariantList m_items;
    QList<Activity> m_activities;
};
