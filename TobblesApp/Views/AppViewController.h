#pragma once

#include <QWidget>

// The main screen: the sets of tobbles and the tab bar live here.
class AppViewController : public QWidget
{
    Q_OBJECT
public:
    explicit AppViewController(QWidget* parent = nullptr);
};
