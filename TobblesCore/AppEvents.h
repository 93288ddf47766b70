/*
 * A QObject hub: each static publish function emits one signal on shared(), and subscribe connects
 * a handler to one of those signals. Publishers and subscribers never hold the instance
 * themselves.
 */
#pragma once

#include "core/Tobble.h"
#include "platform/SharedSlot.h"

#include <QObject>

// The application's event hub. Subscriptions end with their owner; delivery is synchronous on
// the publishing thread.
class AppEvents : public QObject
{
    Q_OBJECT
public:
    AppEvents() = default;

    static AppEvents& shared();
    static SharedSlot<AppEvents>::Scope install(AppEvents& events);

    // Signal is a pointer to one of the signals below. Owner is the connection's context object,
    // and the handler runs inside the emit.
    template <typename Signal, typename Handler>
    static QMetaObject::Connection subscribe(Signal signal, const QObject* owner, Handler&& handler)
    {
        // The connection is bound to the instance shared() returns right now; if shared() later
        // returns another instance, earlier subscriptions stay with the old one.
        return QObject::connect(&shared(), signal, owner, std::forward<Handler>(handler), Qt::DirectConnection);
    }

    static void publishCloseShareMenu() { emit shared().closeShareMenu(); }
    static void publishTobbleSelected(const Tobble& tobble) { emit shared().tobbleSelected(tobble); }
    static void publishActiveTabChanged(int tab) { emit shared().activeTabChanged(tab); }
    static void publishTobbleShared(const Tobble& tobble) { emit shared().tobbleShared(tobble); }
    static void publishSkinToneChanged(int option) { emit shared().skinToneChanged(option); }

signals:
    void closeShareMenu();
    void tobbleSelected(const Tobble& tobble);
    void activeTabChanged(int tab);
    void tobbleShared(const Tobble& tobble);
    void skinToneChanged(int option); // a SkinTones option, already stored
};
