#pragma once

#include <QLabel>
#include <QStackedWidget>
#include <QWidget>

// A navigation bar over a stack of screens; the bar shows the title logo of the top screen.
class NavigationController : public QWidget
{
    Q_OBJECT
public:
    explicit NavigationController(QWidget* root, QWidget* parent = nullptr);

    void push(QWidget* screen);
    void pop();
    QWidget* topScreen() const { return m_stack->currentWidget(); }
    QWidget* navigationBar() const { return m_bar; }
    QLabel* titleLogo() const { return m_titleLogo; }

private:
    QWidget* m_bar;
    QLabel* m_titleLogo;
    QStackedWidget* m_stack;
};
