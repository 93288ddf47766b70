#pragma once

#include <QString>

// Shows the sharing manager's error alerts.
class SharingManagerErrorDelegate
{
public:
    virtual ~SharingManagerErrorDelegate() = default;
    virtual void showAlert(const QString& title, const QString& message) = 0;
};
