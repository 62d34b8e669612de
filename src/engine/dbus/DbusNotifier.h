#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DesktopNotifier.h"

struct DBusConnection;
struct DBusMessage;

namespace Engine {

// Popups through the freedesktop notification service
// (org.freedesktop.Notifications) on the session bus, with libdbus: the
// only code that includes or links it.
//
// The bus is the one DBUS_SESSION_BUS_ADDRESS names, else
// $XDG_RUNTIME_DIR/bus; nothing is started to provide one. The first use
// connects; with no bus, or no notification service on it (neither running
// nor startable), it writes one debug line and answers unavailable from
// then on. Show waits for the service's answer (its popup id) for at most
// CALL_TIMEOUT_MS; Poll reads the signals that have arrived without
// waiting, and a click is the service's ActionInvoked with the action
// "default".
class DbusNotifier : public DesktopNotifier {
public:
    static constexpr const char* SERVICE = "org.freedesktop.Notifications";
    static constexpr int CALL_TIMEOUT_MS = 1000;

    // The process's notifier.
    static DbusNotifier& Shared();

    DbusNotifier() = default;
    ~DbusNotifier() override;
    DbusNotifier(const DbusNotifier&) = delete;
    DbusNotifier& operator=(const DbusNotifier&) = delete;

    bool IsAvailable() override;
    uint32_t Show(const std::string& title, const std::string& text) override;
    void Close(uint32_t id) override;
    std::vector<uint32_t> Poll() override;

    // The bus address from the environment; empty when there is none.
    static std::string SessionBusAddress();

private:
    bool Connect();
    bool HasService();
    void Disconnect(const char* why);
    void ReadSignal(DBusMessage* message, std::vector<uint32_t>& clicked) const;

    DBusConnection* mConnection = nullptr;
    bool mTried = false;
    bool mAvailable = false;
};

}  // namespace Engine
