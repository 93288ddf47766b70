#pragma once

#include "sharing/SharingManagerDelegate.h"
#include "sharing/SharingManagerErrorDelegate.h"
#include "sharing/SharingManagerTwitterDelegate.h"
#include "views/kit/ViewController.h"
#include "views/share/SharingServiceViewControllerDelegate.h"

struct SystemScreens;

// A screen that turns a chosen service into a share and answers the sharing manager's requests
// with the system's screens over itself: share sheet, message and mail composers, open-in menu,
// alerts. The share screen and the main screen derive from it.
class ShareDelegateViewController : public ViewController,
                                    public SharingManagerDelegate,
                                    public SharingManagerTwitterDelegate,
                                    public SharingManagerErrorDelegate,
                                    public SharingServiceViewControllerDelegate
{
    Q_OBJECT
public:
    static constexpr auto attachmentName = "tobbles.gif";
    static constexpr auto mailBody = QT_TRANSLATE_NOOP("ShareDelegateViewController", "Sent using Zibbit!");

    explicit ShareDelegateViewController(QWidget* parent = nullptr);

    QCoro::Task<> didSelectSharingService(SharingService service, Tobble tobble) override;
    void shareWithActivityView(const QVariantList& objectsToShare) override;
    void shareWithActivityView(const Asset& asset) override;
    void shareOnIMessage(const QByteArray& data, const QString& uti) override;
    void shareEmail(const QByteArray& data) override;
    void shareWithDocumentInteraction(const Asset& asset) override;
    void showAlert(const QString& title, const QString& message) override;
    void shareOnTwitter(const Asset& asset) override;

protected:
    // This screen becomes the sharing manager's delegate for screens and errors.
    void registerAsSharingDelegate();
};
