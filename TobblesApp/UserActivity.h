#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Something the user was doing elsewhere that continues here, such as a web link.
struct UserActivity
{
    static constexpr auto browsingWeb = "NSUserActivityTypeBrowsingWeb";

    QString activityType;
    std::optional<QUrl> webpageUrl;

    bool isWebBrowsing() const { return activityType == QLatin1StringView(browsingWeb); }
};
