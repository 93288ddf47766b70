#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QMimeData;
struct wl_registry;
struct wl_seat;

// The clipboard of a seat as a data-control client sets it (a clipboard manager's privilege, which
// needs no window or focus): offers the copy's formats, writes them to whoever pastes, and notes
// when the selection of another client replaces it. Speaks ext-data-control-v1 where the compositor
// offers it, else the wlroots protocol of the same shape.
class DataControlSelection
{
public:
    struct Global
    {
        std::uint32_t name = 0;
        std::string interface;
        std::uint32_t version = 0;
    };

    virtual ~DataControlSelection() = default;

    // Binds the newest data-control manager among the compositor's globals; null when it has none.
    static std::unique_ptr<DataControlSelection> bind(
        wl_registry* registry, const std::vector<Global>& globals, wl_seat* seat);

    // Makes the copy the seat's selection.
    virtual void set(std::unique_ptr<QMimeData> content) = 0;
    // Another client's selection took over, or the seat went away.
    bool ended() const { return m_ended; }

protected:
    void writeFormat(const char* mimeType, int fd) const;
    void end() { m_ended = true; }
    const QMimeData& content() const { return *m_content; }
    void keep(std::unique_ptr<QMimeData> content);

private:
    std::unique_ptr<QMimeData> m_content;
    bool m_ended = false;
};
