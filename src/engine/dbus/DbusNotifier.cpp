/*
 * Shows desktop popups by calling the notification service over a private D-Bus connection, and
 * collects the clicks on them. IsAvailable connects on its first call, and Show goes through it,
 * while Close and Poll only use a connection that is already there. Poll takes the queued messages
 * and ReadSignal picks the clicks out of them. mConnection, mTried and mAvailable carry the state:
 * once Disconnect has run, the connection is null and no later call opens another.
 */
#include "engine/dbus/DbusNotifier.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/OrvaneLog.h"

namespace Engine {
namespace {

constexpr const char* PATH = "/org/freedesktop/Notifications";
constexpr const char* INTERFACE = "org.freedesktop.Notifications";
constexpr const char* APP_NAME = "Tessary";
constexpr const char* CLICK_ACTION = "default";
constexpr const char* SIGNAL_RULE = "type='signal',interface='org.freedesktop.Notifications'";

// Frees a message or an error when the scope ends.
struct MessageRef {
    // Holds one reference, given up in the destructor. Null is allowed, as a call that fails
    // leaves no reply.
    DBusMessage* message;
    explicit MessageRef(DBusMessage* m) : message(m) {}
    ~MessageRef() {
        if (message != nullptr) dbus_message_unref(message);
    }
    MessageRef(const MessageRef&) = delete;
    MessageRef& operator=(const MessageRef&) = delete;
};

// libdbus needs an error initialised before it is passed in, and one that was set owns its text
// until it is freed. The text must therefore be logged while this object is alive.
struct ErrorRef {
    DBusError error;
    ErrorRef() { dbus_error_init(&error); }
    ~ErrorRef() { dbus_error_free(&error); }
    ErrorRef(const ErrorRef&) = delete;
    ErrorRef& operator=(const ErrorRef&) = delete;
    bool IsSet() const { return dbus_error_is_set(&error); }
};

// Whether names (an array of strings in the reply) holds name.
bool ReplyListsName(DBusMessage* reply, std::string_view name) {
    DBusMessageIter top;
    // A reply with no arguments, or with something other than an array first, counts as not
    // holding the name.
    if (!dbus_message_iter_init(reply, &top) || dbus_message_iter_get_arg_type(&top) != DBUS_TYPE_ARRAY) return false;
    DBusMessageIter names;
    dbus_message_iter_recurse(&top, &names);
    // Past the last element the type reads as invalid, which ends the loop; an empty array ends it
    // at once.
    while (dbus_message_iter_get_arg_type(&names) == DBUS_TYPE_STRING) {
        const char* each = nullptr;
        dbus_message_iter_get_basic(&names, &each);
        if (each != nullptr && name == each) return true;
        dbus_message_iter_next(&names);
    }
    return false;
}

}  // namespace

DbusNotifier& DbusNotifier::Shared() {
    static DbusNotifier notifier;
    return notifier;
}

DbusNotifier::~DbusNotifier() {
    if (mConnection == nullptr) return;
    // A private connection must be closed before its last reference is dropped; libdbus does not
    // do it on unref.
    dbus_connection_close(mConnection);
    dbus_connection_unref(mConnection);
}

std::string DbusNotifier::SessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address != nullptr && *address != '\0')
        return address;
    // Where a systemd user session keeps its bus.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        // With an error code the check answers false for a path that is missing or cannot be read,
        // instead of throwing. A runtime directory of /run/user/1000 gives
        // unix:path=/run/user/1000/bus.
        std::error_code error;
        if (std::filesystem::is_socket(socket, error)) return "unix:path=" + socket.string();
    }
    return {};
}

bool DbusNotifier::IsAvailable() {
    // Set before the attempt and not cleared again, so a failure is not retried on every popup.
    // Disconnect relies on this too: it clears only mAvailable, and the notifier then stays off.
    if (!mTried) {
        mTried = true;
        mAvailable = Connect() && HasService();
    }
    return mAvailable;
}

bool DbusNotifier::Connect() {
    const std::string address = SessionBusAddress();
    if (address.empty()) {
        Orvane::OrvaneLog::Log("DbusNotifier: no session bus, notifications are off");
        return false;
    }
    ErrorRef error;
    // A private connection: nobody else in the process shares or closes it.
    mConnection = dbus_connection_open_private(address.c_str(), &error.error);
    // A connection opened by address has not greeted the bus yet. Registering does that and gets
    // it a unique name; until then the bus takes no other calls from it.
    if (mConnection != nullptr && !dbus_bus_register(mConnection, &error.error)) {
        dbus_connection_close(mConnection);
        dbus_connection_unref(mConnection);
        mConnection = nullptr;
    }
    if (mConnection == nullptr) {
        Orvane::OrvaneLog::Log("DbusNotifier: no session bus (", error.IsSet() ? error.error.message : "unknown error",
                       "), notifications are off");
        return false;
    }
    // With this flag on, libdbus would end the whole process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(mConnection, FALSE);
    return true;
}

// Running now, or startable by the bus on the first call.
bool DbusNotifier::HasService() {
    ErrorRef error;
    // A lookup that fails is treated like a service that is not running, and the list of startable
    // names decides.
    if (dbus_bus_name_has_owner(mConnection, SERVICE, &error.error)) {
        // The rule has the bus pass the service's signals to this connection, where Poll reads
        // them. Given no error to fill, libdbus sends it without waiting for an answer.
        dbus_bus_add_match(mConnection, SIGNAL_RULE, nullptr);
        return true;
    }
    MessageRef request(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS,
                                                    "ListActivatableNames"));
    ErrorRef callError;
    MessageRef reply(request.message == nullptr
                         ? nullptr
                         : dbus_connection_send_with_reply_and_block(mConnection, request.message, CALL_TIMEOUT_MS,
                                                                     &callError.error));
    if (reply.message != nullptr && ReplyListsName(reply.message, SERVICE)) {
        dbus_bus_add_match(mConnection, SIGNAL_RULE, nullptr);
        return true;
    }
    Disconnect("no notification service on the session bus");
    return false;
}

// Leaves mConnection null, which is what makes Close and Poll return early from then on.
void DbusNotifier::Disconnect(const char* why) {
    Orvane::OrvaneLog::Log("DbusNotifier: ", why, ", notifications are off");
    mAvailable = false;
    if (mConnection == nullptr) return;
    dbus_connection_close(mConnection);
    dbus_connection_unref(mConnection);
    mConnection = nullptr;
}

// Builds the Notify call, whose arguments must come in the order the service expects: name,
// replaced id, icon, summary, body, actions, hints, timeout. Each failure returns 0, which is
// therefore no popup's id.
uint32_t DbusNotifier::Show(const std::string& title, const std::string& text) {
    if (!IsAvailable()) return 0;
    MessageRef call(dbus_message_new_method_call(SERVICE, PATH, INTERFACE, "Notify"));
    if (call.message == nullptr) return 0;
    const char* appName = APP_NAME;
    // Zero replaces nothing, so each call asks for a new popup.
    const dbus_uint32_t replacesId = 0;
    const char* icon = "";
    const char* summary = title.c_str();
    const char* body = text.c_str();
    const dbus_int32_t expireTimeout = -1;  // the service's own default
    DBusMessageIter args;
    dbus_message_iter_init_append(call.message, &args);
    DBusMessageIter actions;
    DBusMessageIter hints;
    // Actions travel as pairs of key and label. The service sends the key back in ActionInvoked,
    // where ReadSignal compares it with the same constant.
    const char* actionPair[] = {CLICK_ACTION, APP_NAME};
    bool built = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appName) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replacesId) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body) &&
                 dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
    if (built) {
        for (const char* each : actionPair) built = built && dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &each);
        // The close stands left of the && so that it runs even after a failed append.
        built = dbus_message_iter_close_container(&args, &actions) && built;
    }
    // No hints are given, but the empty array has to be there for the call to match the service's
    // signature.
    built = built && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
            dbus_message_iter_close_container(&args, &hints) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expireTimeout);
    if (!built) return 0;

    ErrorRef error;
    MessageRef reply(dbus_connection_send_with_reply_and_block(mConnection, call.message, CALL_TIMEOUT_MS, &error.error));
    dbus_uint32_t id = 0;
    // The order matters: a missing reply stops the test before its arguments are read, so error is
    // not filled a second time.
    if (reply.message == nullptr ||
        !dbus_message_get_args(reply.message, &error.error, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID) || id == 0) {
        Orvane::OrvaneLog::LogWarning("DbusNotifier: the notification was not shown: ",
                              error.IsSet() ? error.error.message : "no popup id in the answer");
        // A timeout or a refusal leaves the notifier on for the next popup; only a lost connection
        // turns it off.
        if (!dbus_connection_get_is_connected(mConnection)) Disconnect("the session bus went away");
        return 0;
    }
    return id;
}

void DbusNotifier::Close(uint32_t id) {
    if (mConnection == nullptr) return;
    MessageRef call(dbus_message_new_method_call(SERVICE, PATH, INTERFACE, "CloseNotification"));
    if (call.message == nullptr) return;
    const dbus_uint32_t popup = id;
    // Nobody waits for an answer here, so the service is told not to send one that would land in
    // Poll's queue.
    dbus_message_set_no_reply(call.message, TRUE);
    if (dbus_message_append_args(call.message, DBUS_TYPE_UINT32, &popup, DBUS_TYPE_INVALID))
        dbus_connection_send(mConnection, call.message, nullptr);
    // Sending only queues the message; the flush writes it out now rather than at the next Poll.
    dbus_connection_flush(mConnection);
}

std::vector<uint32_t> DbusNotifier::Poll() {
    std::vector<uint32_t> clicked;
    if (mConnection == nullptr) return clicked;
    // Reads and writes what is ready, never waits.
    if (!dbus_connection_read_write(mConnection, 0)) {
        Disconnect("the session bus went away");
        return clicked;
    }
    while (DBusMessage* message = dbus_connection_pop_message(mConnection)) {
        // Popping hands over the reference, so each message is released at the end of its turn.
        MessageRef owned(message);
        ReadSignal(message, clicked);
    }
    return clicked;
}

// The match rule lets through all of the interface's signals, so others are dropped here. The
// action text belongs to the message and is compared while Poll still holds it.
void DbusNotifier::ReadSignal(DBusMessage* message, std::vector<uint32_t>& clicked) const {
    if (!dbus_message_is_signal(message, INTERFACE, "ActionInvoked")) return;
    ErrorRef error;
    dbus_uint32_t id = 0;
    const char* action = nullptr;
    if (dbus_message_get_args(message, &error.error, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action,
                              DBUS_TYPE_INVALID) &&
        action != nullptr && std::string_view(action) == CLICK_ACTION)
        clicked.push_back(id);
}

}  // namespace Engine
