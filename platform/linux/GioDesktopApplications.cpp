// GIO first: its headers use "signals" as a name, which Qt's headers define as a keyword.
#include <gio/gio.h>

#include "linux/GioDesktopApplications.h"

#include "core/Logger.h"

#include <QFile>

#include <memory>

namespace {

struct GFree
{
    void operator()(gchar* text) const { g_free(text); }
};
struct GObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
using GText = std::unique_ptr<gchar, GFree>;

// Every application for the type, the default first; each returned reference is the caller's.
QList<GAppInfo*> applicationInfos(const QString& mimeType)
{
    const GText contentType(g_content_type_from_mime_type(mimeType.toUtf8().constData()));
    if (!contentType)
        return {};
    QList<GAppInfo*> infos;
    GList* all = g_app_info_get_all_for_type(contentType.get());
    for (GList* entry = all; entry != nullptr; entry = entry->next)
        infos.append(G_APP_INFO(entry->data));
    g_list_free(all); // the references move into infos
    return infos;
}

QString text(const char* value)
{
    return value != nullptr ? QString::fromUtf8(value) : QString();
}

} // namespace

QList<DesktopApplication> GioDesktopApplications::applicationsFor(const QString& mimeType) const
{
    QList<DesktopApplication> applications;
    for (GAppInfo* info : applicationInfos(mimeType)) {
        const std::unique_ptr<GAppInfo, GObjectUnref> owned(info);
        if (!g_app_info_should_show(info))
            continue;
        const std::unique_ptr<gchar, GFree> icon(
            g_app_info_get_icon(info) != nullptr ? g_icon_to_string(g_app_info_get_icon(info)) : nullptr);
        applications.append({text(g_app_info_get_id(info)), text(g_app_info_get_name(info)), text(icon.get())});
    }
    return applications;
}

// Only an application registered for the declared type is started, with the file as a plain
// argument (GIO fills the entry's Exec field; no shell is involved).
bool GioDesktopApplications::open(const QString& applicationId, const QString& mimeType, const QString& path)
{
    const QByteArray id = applicationId.toUtf8();
    const std::unique_ptr<GFile, GObjectUnref> file(g_file_new_for_path(QFile::encodeName(path).constData()));
    bool launched = false;
    for (GAppInfo* info : applicationInfos(mimeType)) {
        const std::unique_ptr<GAppInfo, GObjectUnref> owned(info);
        if (launched || id != g_app_info_get_id(info))
            continue;
        GList files {file.get(), nullptr, nullptr};
        GError* error = nullptr;
        launched = g_app_info_launch(info, &files, nullptr, &error);
        if (error != nullptr) {
            log().error([&]() -> QString { return u"cannot start " % applicationId % u": " % text(error->message); });
            g_error_free(error);
        }
    }
    return launched;
}
