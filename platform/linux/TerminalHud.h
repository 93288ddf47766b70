#pragma once

#include "platform/Hud.h"

#include <QTimer>

#include <cstdio>

// Notices for a command-line run: a spinner on the error stream when it is a terminal, success
// titles on the output stream and error titles on the error stream, one line each.
class TerminalHud : public Hud
{
public:
    TerminalHud(std::FILE* output = stdout, std::FILE* errors = stderr);
    ~TerminalHud() override;

    TerminalHud(const TerminalHud&) = delete;
    TerminalHud& operator=(const TerminalHud&) = delete;

    void showProgress() override;
    void hide() override;
    bool isVisible() const override { return m_visible; }
    void flash(Kind kind, const std::optional<QString>& title, const std::optional<QString>& subtitle,
        std::chrono::milliseconds duration) override;
    void setMargins(double, double) override { }

private:
    void clearSpinner();

    std::FILE* m_output;
    std::FILE* m_errors;
    bool m_interactive;
    bool m_visible = false;
    int m_frame = 0;
    QTimer m_spinner;
};
