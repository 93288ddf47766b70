/*
 * Shows progress as a spinner redrawn in place on the error stream, and outcomes as one line
 * marked with a check or a cross. The spinner runs only when the error stream is a terminal, and
 * hide, flash and the destructor all stop it and erase its line before anything else is printed
 * there.
 */
#include "linux/TerminalHud.h"

#include <unistd.h>

namespace {
constexpr const char* spinnerFrames[] = {"|", "/", "-", "\\"};
}

TerminalHud::TerminalHud(std::FILE* output, std::FILE* errors)
    : m_output(output)
    , m_errors(errors)
    , m_interactive(::isatty(::fileno(errors)) != 0)
{
    m_spinner.setInterval(120);
    QObject::connect(&m_spinner, &QTimer::timeout, [this] {
        m_frame = (m_frame + 1) % 4;
        std::fprintf(m_errors, "\r%s Working…", spinnerFrames[m_frame]);
        std::fflush(m_errors);
    });
}

TerminalHud::~TerminalHud()
{
    clearSpinner();
}

void TerminalHud::showProgress()
{
    m_visible = true;
    if (m_interactive && !m_spinner.isActive())
        m_spinner.start();
}

void TerminalHud::hide()
{
    m_visible = false;
    clearSpinner();
}

void TerminalHud::clearSpinner()
{
    if (m_spinner.isActive()) {
        m_spinner.stop();
        // A carriage return then erase to end of line, so the next output starts on a clean line.
        std::fputs("\r\033[K", m_errors);
        std::fflush(m_errors);
    }
}

void TerminalHud::flash(
    Kind kind, const std::optional<QString>& title, const std::optional<QString>& subtitle, std::chrono::milliseconds)
{
    hide();
    std::FILE* stream = kind == Kind::success ? m_output : m_errors;
    QString line = kind == Kind::success ? QStringLiteral("✔") : QStringLiteral("✘");
    if (title)
        line += u' ' + *title;
    // A subtitle is printed only after a title.
    if (title && subtitle)
        line += u": " + *subtitle;
    std::fprintf(stream, "%s\n", qPrintable(line));
    std::fflush(stream);
}
