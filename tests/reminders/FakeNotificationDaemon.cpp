// A stand-in for a desktop's notification daemon on a private session bus:
// it owns org.freedesktop.Notifications, answers Notify with a new popup id
// and writes one line per call to the record file:
//
//   Notify<TAB>app name<TAB>summary<TAB>body<TAB>actions (comma separated)
//   CloseNotification<TAB>id
//
// With --click it also reports a click (ActionInvoked, "default") on every
// popup right after showing it. It writes "ready" to the ready file once it
// owns the name, and runs until it is killed or the bus goes away.
//
//   fake_notification_daemon RECORD READY [--click]

#include <dbus/dbus.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr const char* NAME = "org.freedesktop.Notifications";
constexpr const char* PATH = "/org/freedesktop/Notifications";

// Takes the argument under the iterator and then steps on, so calls made in signature order walk
// through the message. An argument that is not a string, or a position past the last one, gives an
// empty text. The value points into the message, and the returned std::string is a copy that
// outlives it.
std::string ReadString(DBusMessageIter& iter) {
    const char* value = "";
    if (dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_STRING) dbus_message_iter_get_basic(&iter, &value);
    dbus_message_iter_next(&iter);
    return value;
}

// The variable arguments follow libdbus: a type, then the address of the value, repeated and
// closed by DBUS_TYPE_INVALID. With DBUS_TYPE_INVALID alone the reply is empty. Sending queues the
// message with a reference of its own, so the unref drops only ours.
void Reply(DBusConnection* bus, DBusMessage* call, int firstType, ...) {
    DBusMessage* reply = dbus_message_new_method_return(call);
    va_list args;
    va_start(args, firstType);
    dbus_message_append_args_valist(reply, firstType, args);
    va_end(args);
    dbus_connection_send(bus, reply, nullptr);
    dbus_message_unref(reply);
}

void Click(DBusConnection* bus, dbus_uint32_t id) {
    DBusMessage* signal = dbus_message_new_signal(PATH, NAME, "ActionInvoked");
    const char* action = "default";
    dbus_message_append_args(signal, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action, DBUS_TYPE_INVALID);
    dbus_connection_send(bus, signal, nullptr);
    dbus_message_unref(signal);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RECORD READY [--click]\n", argv[0]);
        return 2;
    }
    const bool click = argc > 3 && std::strcmp(argv[3], "--click") == 0;
    // Append mode keeps the lines of an earlier run with the same record file.
    std::ofstream record(argv[1], std::ios::app);
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (bus == nullptr) {
        std::fprintf(stderr, "fake daemon: no session bus: %s\n", error.message);
        return 1;
    }
    // Without queueing, a name that is already taken is refused at once instead of being granted
    // later, so anything but primary ownership ends the program with 1.
    if (dbus_bus_request_name(bus, NAME, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
        DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
        std::fprintf(stderr, "fake daemon: cannot own %s\n", NAME);
        return 1;
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loop starts. Calls arriving in between wait in the connection.
    std::ofstream(argv[2]) << "ready\n";

    dbus_uint32_t nextId = 1;
    // Waits at most 100 ms for traffic and returns false once the connection is closed. One read
    // can bring several messages, hence the inner loop that empties the queue.
    while (dbus_connection_read_write(bus, 100)) {
        while (DBusMessage* message = dbus_connection_pop_message(bus)) {
            if (dbus_message_is_method_call(message, NAME, "Notify")) {
                DBusMessageIter iter;
                dbus_message_iter_init(message, &iter);
                // The reads follow the order of Notify's arguments, so unused ones must be stepped
                // over too.
                const std::string app = ReadString(iter);
                dbus_message_iter_next(&iter);  // replaces_id
                ReadString(iter);               // icon
                const std::string summary = ReadString(iter);
                const std::string body = ReadString(iter);
                std::string actions;
                // ReadString advances the inner iterator until its type is no longer string:
                // "default" and "Open" become "default,Open".
                if (dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_ARRAY) {
                    DBusMessageIter list;
                    dbus_message_iter_recurse(&iter, &list);
                    while (dbus_message_iter_get_arg_type(&list) == DBUS_TYPE_STRING)
                        actions += (actions.empty() ? "" : ",") + ReadString(list);
                }
                // std::endl flushes each line, as the process is normally killed and could not
                // flush at exit.
                record << "Notify\t" << app << "\t" << summary << "\t" << body << "\t" << actions << std::endl;
                const dbus_uint32_t id = nextId++;
                Reply(bus, message, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                // Sent after the reply, so the caller learns the id before it hears of a click on
                // it.
                if (click) Click(bus, id);
            } else if (dbus_message_is_method_call(message, NAME, "CloseNotification")) {
                dbus_uint32_t id = 0;
                dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                record << "CloseNotification\t" << id << std::endl;
                if (!dbus_message_get_no_reply(message)) Reply(bus, message, DBUS_TYPE_INVALID);
            } else if (dbus_message_is_method_call(message, NAME, "GetServerInformation")) {
                const char* fields[] = {"fake", "tessary-tests", "1", "1.2"};
                Reply(bus, message, DBUS_TYPE_STRING, &fields[0], DBUS_TYPE_STRING, &fields[1], DBUS_TYPE_STRING,
                      &fields[2], DBUS_TYPE_STRING, &fields[3], DBUS_TYPE_INVALID);
            }
            // Each popped message belongs to this loop, including signals and calls that matched
            // no branch and get no answer.
            dbus_message_unref(message);
        }
    }
    return 0;
}
