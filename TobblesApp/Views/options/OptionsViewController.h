#pragma once

#include "core/IndexPath.h"
#include "views/kit/ViewController.h"
#include "views/options/OptionsItem.h"

#include <QList>
#include <QPointer>
#include <QVersionNumber>

class VideoPlayerScreen;
class QMenu;
class QMessageBox;
class QScrollArea;
class QVBoxLayout;
class ToggleSwitch;

// The options menu: help pages, the demo video, invitations, sharing and rating the app, the
// "Minimize Install Size" switch and support mail. Every row is one OptionsItem; handle() turns a
// row's action into behaviour.
class OptionsViewController : public ViewController
{
    Q_OBJECT
public:
    explicit OptionsViewController(QWidget* parent = nullptr);
    ~OptionsViewController() override;

    // Rebuilt each time the screen is about to appear.
    QList<QList<OptionsItem>> items;
    // The system's version; the install help page depends on it.
    QVersionNumber systemVersion;
    // The full-window player of the demo video, made at its first playback and used for every one.
    QPointer<VideoPlayerScreen> playerController;

    void buildItems();
    void reloadData();
    void didSelectRow(IndexPath indexPath);
    void accessoryButtonTappedForRow(IndexPath indexPath);
    void switchChanged(ToggleSwitch* someSwitch);
    void handle(OptionsItemAction action);

    void sendEmail();
    void showInviteOptions();
    void inviteViaEmail();
    void inviteViaIMessage();
    void copyInviteLink();
    void openReviewPage();
    void shareApp();
    void playDemoVideo(bool controls);
    void playerDidFinishPlaying();

    // The action sheet and the alert on show, if any.
    QMenu* inviteOptions() const;
    QMessageBox* alert() const;

    static QString inviteLink();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    ToggleSwitch* makeSwitch(const OptionsItem& item);
    QWidget* makeSection(const QList<OptionsItem>& section, int sectionIndex);
    template <typename Screen>
    void pushScene(const QString& identifier);
    void openHelpPage(const QString& fileName);
    bool openMail(const QString& recipient, const QString& subject, const QString& body);
    void showCacheClearedAlert();
    void showMediaMissingAlert();
    void showAlert(const QString& name, const QString& title, const QString& text);

    QScrollArea* m_table = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_sections = nullptr;
    QPointer<QWidget> m_selectedRow;
    QPointer<QMenu> m_inviteOptions;
    QPointer<QMessageBox> m_alert;
};
