/*
 * Puts a copy on a Wayland seat's clipboard through a data-control manager. One template class
 * serves both ext-data-control-v1 and the wlroots protocol, using the traits structs that the
 * macro stamps out. bind() finds a manager among the globals and builds a ProtocolSelection, which
 * listens on the seat's data device. set() offers the copy's formats through a new source and
 * makes that source the selection. Pastes then arrive as send events answered by writeFormat(),
 * while finished or cancelled mark the selection ended.
 */
#include "linux/DataControlSelection.h"

#include <QMimeData>

#include <ext-data-control-v1-client-protocol.h>
#include <wlr-data-control-unstable-v1-client-protocol.h>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// The two protocols have the same requests and events under other prefixes; one macro spells out
// each one's calls, so the selection below is written once.
#define ZIBBIT_DATA_CONTROL_PROTOCOL(Name, prefix)                                                                     \
    struct Name                                                                                                        \
    {                                                                                                                  \
        using Manager = prefix##_manager_v1;                                                                           \
        using Device = prefix##_device_v1;                                                                             \
        using DeviceListener = prefix##_device_v1_listener;                                                            \
        using Offer = prefix##_offer_v1;                                                                               \
        using Source = prefix##_source_v1;                                                                             \
        using SourceListener = prefix##_source_v1_listener;                                                            \
        static constexpr const char* interface = #prefix "_manager_v1";                                                \
        static const wl_interface* managerInterface() { return &prefix##_manager_v1_interface; }                       \
        static Device* device(Manager* manager, wl_seat* seat)                                                         \
        {                                                                                                              \
            return prefix##_manager_v1_get_data_device(manager, seat);                                                 \
        }                                                                                                              \
        static Source* source(Manager* manager) { return prefix##_manager_v1_create_data_source(manager); }            \
        static void listen(Device* device, const DeviceListener* listener, void* data)                                 \
        {                                                                                                              \
            prefix##_device_v1_add_listener(device, listener, data);                                                   \
        }                                                                                                              \
        static void listen(Source* source, const SourceListener* listener, void* data)                                 \
        {                                                                                                              \
            prefix##_source_v1_add_listener(source, listener, data);                                                   \
        }                                                                                                              \
        static void offer(Source* source, const char* mimeType) { prefix##_source_v1_offer(source, mimeType); }        \
        static void select(Device* device, Source* source) { prefix##_device_v1_set_selection(device, source); }       \
        static void destroy(Manager* manager) { prefix##_manager_v1_destroy(manager); }                                \
        static void destroy(Device* device) { prefix##_device_v1_destroy(device); }                                    \
        static void destroy(Offer* offer) { prefix##_offer_v1_destroy(offer); }                                        \
        static void destroy(Source* source) { prefix##_source_v1_destroy(source); }                                    \
    };

// Each struct forwards to one protocol's generated client functions; bind() tries ExtDataControl
// before WlrDataControl.
ZIBBIT_DATA_CONTROL_PROTOCOL(ExtDataControl, ext_data_control)
ZIBBIT_DATA_CONTROL_PROTOCOL(WlrDataControl, zwlr_data_control)
#undef ZIBBIT_DATA_CONTROL_PROTOCOL

template <typename Protocol>
class ProtocolSelection final : public DataControlSelection
{
public:
    // Takes ownership of the bound manager. The listeners get this as their data pointer, so the
    // object must stay at one address while the device lives; copying is deleted for that reason.
    ProtocolSelection(typename Protocol::Manager* manager, wl_seat* seat)
        : m_manager(manager)
        , m_device(Protocol::device(manager, seat))
    {
        Protocol::listen(m_device, &deviceListener, this);
    }

    // Destroys in reverse order of creation: the source if set() ever made one, then the device,
    // then the manager it came from.
    ~ProtocolSelection() override
    {
        if (m_source)
            Protocol::destroy(m_source);
        Protocol::destroy(m_device);
        Protocol::destroy(m_manager);
    }

    ProtocolSelection(const ProtocolSelection&) = delete;
    ProtocolSelection& operator=(const ProtocolSelection&) = delete;

    // The content is stored before the source exists, since send events read it through
    // writeFormat(). Every format is offered before select(), so the compositor has them all when
    // the source becomes the selection.
    void set(std::unique_ptr<QMimeData> content) override
    {
        keep(std::move(content));
        m_source = Protocol::source(m_manager);
        Protocol::listen(m_source, &sourceListener, this);
        for (const QString& format : this->content().formats())
            Protocol::offer(m_source, format.toUtf8().constData());
        Protocol::select(m_device, m_source);
    }

private:
    static ProtocolSelection* self(void* data) { return static_cast<ProtocolSelection*>(data); }

    // What is on the clipboard (ours included) comes as offers, which this process never reads.
    static void offered(void*, typename Protocol::Device*, typename Protocol::Offer*) { }
    // Serves both the regular and the primary selection event. A null offer means that selection
    // is empty; any other offer is destroyed at once, as nothing here reads it.
    static void selected(void*, typename Protocol::Device*, typename Protocol::Offer* offer)
    {
        if (offer)
            Protocol::destroy(offer);
    }
    // The compositor sends nothing more on this device.
    static void finished(void* data, typename Protocol::Device*) { self(data)->end(); }
    // A paste asked for one of the offered formats; fd is the end the paster reads from.
    static void send(void* data, typename Protocol::Source*, const char* mimeType, int32_t fd)
    {
        self(data)->writeFormat(mimeType, fd);
    }
    // The source is no longer the selection, for instance after another client set its own.
    static void cancelled(void* data, typename Protocol::Source*) { self(data)->end(); }

    // Initialised by position in the listener's field order: data_offer, selection, finished,
    // primary_selection. The last slot reuses selected.
    static constexpr typename Protocol::DeviceListener deviceListener {&offered, &selected, &finished, &selected};
    static constexpr typename Protocol::SourceListener sourceListener {&send, &cancelled};

    typename Protocol::Manager* m_manager;
    typename Protocol::Device* m_device;
    typename Protocol::Source* m_source = nullptr;
};

// Null when the globals lack this protocol's manager, so bind() can fall through to the next
// protocol.
template <typename Protocol>
std::unique_ptr<DataControlSelection> bindIfOffered(
    wl_registry* registry, const std::vector<DataControlSelection::Global>& globals, wl_seat* seat)
{
    // Matches the advertised interface name exactly; the first match is used.
    const auto global
        = std::ranges::find(globals, std::string(Protocol::interface), &DataControlSelection::Global::interface);
    if (global == globals.end())
        return nullptr;
    // Binds version 1 whatever version is advertised; Global::version is not consulted.
    auto* manager = static_cast<typename Protocol::Manager*>(
        wl_registry_bind(registry, global->name, Protocol::managerInterface(), 1));
    return std::make_unique<ProtocolSelection<Protocol>>(manager, seat);
}

} // namespace

std::unique_ptr<DataControlSelection> DataControlSelection::bind(
    wl_registry* registry, const std::vector<Global>& globals, wl_seat* seat)
{
    if (auto selection = bindIfOffered<ExtDataControl>(registry, globals, seat))
        return selection;
    return bindIfOffered<WlrDataControl>(registry, globals, seat);
}

void DataControlSelection::keep(std::unique_ptr<QMimeData> content)
{
    m_content = std::move(content);
}

// Sends the whole of the format's bytes, then closes fd, since the paster reads until end of file.
// A format the content lacks gives empty data, so fd is closed at once.
void DataControlSelection::writeFormat(const char* mimeType, int fd) const
{
    const QByteArray data = m_content->data(QString::fromUtf8(mimeType));
    qsizetype written = 0;
    // Loops because write may take only part of the buffer. For 100000 bytes a pipe may accept
    // 65536, and the next pass writes the other 34464 from that offset.
    while (written < data.size()) {
        const ssize_t chunk = ::write(fd, data.constData() + written, static_cast<size_t>(data.size() - written));
        // A write cut short by a signal is retried from the same offset.
        if (chunk < 0 && errno == EINTR)
            continue;
        if (chunk <= 0)
            break; // the paster stopped reading
        written += chunk;
    }
    ::close(fd);
}
