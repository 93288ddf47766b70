/*
 * A fake HUD that appends a Call for every request and tracks visibility and margins. Each Call
 * holds the request's kind, texts, duration and elapsed milliseconds. flash marks the HUD visible
 * just as showProgress does, only hide clears it, and setMargins leaves visibility alone.
 * InstalledFakeHud also installs itself as the platform HUD through a scope member.
 */
#pragma once

#include "platform/Hud.h"
#include "platform/Platform.h"

#include <QElapsedTimer>
#include <QList>

// Records what was asked of the HUD and when, counted from the fake's creation.
class FakeHud : public Hud
{
public:
    struct Call
    {
        QString what; // "progress", "hide", "success", "error", "margins"
        std::optional<QString> title;
        std::optional<QString> subtitle;
        // Only flashes set this; every other call keeps 0.
        std::chrono::milliseconds duration {0};
        qint64 atMs = 0;
    };

    FakeHud() { m_clock.start(); }

    void showProgress() override
    {
        m_visible = true;
        record(QStringLiteral("progress"));
    }
    void hide() override
    {
        m_visible = false;
        record(QStringLiteral("hide"));
    }
    bool isVisible() const override { return m_visible; }
    void flash(Kind kind, const std::optional<QString>& title, const std::optional<QString>& subtitle,
        std::chrono::milliseconds duration) override
    {
        m_visible = true;
        // Every kind other than success is recorded as error.
        record(kind == Kind::success ? QStringLiteral("success") : QStringLiteral("error"), title, subtitle, duration);
    }
    void setMargins(double leading, double trailing) override
    {
        m_margins = {leading, trailing};
        // The Call carries no margin values, so tests read them from margins().
        record(QStringLiteral("margins"));
    }

    QList<Call> calls;
    std::pair<double, double> margins() const { return m_margins; }
    // Just the kinds in call order, for comparing whole sequences at once.
    QStringList whats() const
    {
        QStringList names;
        for (const Call& call : calls)
            names.append(call.what);
        return names;
    }

private:
    void record(const QString& what, const std::optional<QString>& title = std::nullopt,
        const std::optional<QString>& subtitle = std::nullopt,
        std::chrono::milliseconds duration = std::chrono::milliseconds(0))
    {
        calls.append({what, title, subtitle, duration, m_clock.elapsed()});
    }

    QElapsedTimer m_clock;
    bool m_visible = false;
    std::pair<double, double> m_margins {0, 0};
};

// A fake HUD that is the platform's for as long as it lives.
class InstalledFakeHud : public FakeHud
{
private:
    // Initialized after the FakeHud base is built, so the installed object is already complete;
    // the install lasts while this member does.
    SharedSlot<Hud>::Scope m_installed = Platform::install(*this);
};
