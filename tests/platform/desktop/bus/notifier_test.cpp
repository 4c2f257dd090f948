// DesktopNotifier against a notification service of our own on a private
// session bus (the test runs under dbus-run-session with session.conf).
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "DesktopNotifier.h"
#include "core/Log.h"

namespace glintvale::desktop {
namespace {

// The signatures here have to agree with the format strings in call(): GDBus checks incoming
// arguments and returned values against this description, so a type changed in one place and not
// the other turns calls into errors.
constexpr const char* kInterface = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
  </interface>
</node>)";

// Answers org.freedesktop.Notifications on its own connection and thread,
// and notes every call as "Notify APP|ICON|SUMMARY|BODY → ID" or "Close ID".
class NotificationService {
public:
    // Returns once serve() has set owned_, or after 60 seconds without it. A timeout is not
    // reported here, so a test has to check owned() before relying on the service.
    NotificationService() {
        context_ = g_main_context_new();
        loop_ = g_main_loop_new(context_, FALSE);
        thread_ = std::thread([this] {
            // GDBus delivers an object's method calls to the context that is the thread default
            // when the object is registered. Pushing this one before serve() is what makes call()
            // run in the loop below.
            g_main_context_push_thread_default(context_);
            serve();
            g_main_loop_run(loop_);
            g_main_context_pop_thread_default(context_);
        });
        // Serving once the name is ours; a loaded machine may take its time.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!owned() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The order matters: end the loop, join the thread, then take down the connection. Until the
    // join, the thread may still be writing connection_ and registration_, which no mutex guards.
    ~NotificationService() {
        // Through the loop's own context, so a loop not yet running still ends.
        g_main_context_invoke(
            context_,
            [](void* loop) {
                g_main_loop_quit(static_cast<GMainLoop*>(loop));
                // One shot: the source is dropped after it has quit the loop.
                return G_SOURCE_REMOVE;
            },
            loop_);
        thread_.join();
        // Null when serve() gave up before it had a connection; then there is nothing to
        // unregister or close.
        if (connection_) {
            g_dbus_connection_unregister_object(connection_, registration_);
            g_dbus_connection_close_sync(connection_, nullptr, nullptr);
            g_object_unref(connection_);
        }
        g_main_loop_unref(loop_);
        g_main_context_unref(context_);
    }
    bool owned() {
        std::lock_guard lock(mutex_);
        return owned_;
    }
    // Hands out a copy made under the lock, so the caller can compare it while the service thread
    // goes on recording.
    std::vector<std::string> calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    // Returns void because the ASSERT macros need it. A failed one leaves just this function:
    // owned_ stays false, the loop still runs, and the destructor can end it as usual.
    void serve() {
        const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
        ASSERT_NE(address, nullptr) << "run under dbus-run-session";
        // A connection opened by address is private, unlike the shared one from g_bus_get, so the
        // destructor may close it. The message bus flag makes GDBus say Hello to the bus, without
        // which the bus would not accept further calls.
        connection_ = g_dbus_connection_new_for_address_sync(
            address,
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        ASSERT_NE(connection_, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
        static const GDBusInterfaceVTable kVtable = {
            &NotificationService::call, nullptr, nullptr, {}};
        // Registered before the name is requested, so a client that sees the name owned also finds
        // the object. `this` is passed without a free function; the destructor unregisters the
        // object before the members go.
        registration_ = g_dbus_connection_register_object(
            connection_, "/org/freedesktop/Notifications", node->interfaces[0], &kVtable, this,
            nullptr, nullptr);
        g_dbus_node_info_unref(node);
        // A synchronous call, so it completes although this thread's loop is not running yet.
        GVariant* reply = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 0u), nullptr,
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        ASSERT_NE(reply, nullptr);
        g_variant_unref(reply);
        std::lock_guard lock(mutex_);
        owned_ = true;
    }

    // Runs on the service thread. The lock is held for the whole call, so the id and the recorded
    // line belong together.
    static void call(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant* parameters, GDBusMethodInvocation* invocation, void* self) {
        auto* service = static_cast<NotificationService*>(self);
        std::lock_guard lock(service->mutex_);
        std::string name = method;
        if (name == "Notify") {
            const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            // "&s" lends pointers into `parameters`, valid while the invocation lives, so nothing
            // is freed here. The null arguments skip the replaced id, the actions, the hints and
            // the timeout, which therefore do not show up in calls().
            g_variant_get(parameters, "(&su&s&s&sasa{sv}i)", &app, nullptr, &icon, &summary, &body,
                          nullptr, nullptr, nullptr);
            // Counted up before use, so the first id is 1; the notification specification does not
            // allow 0 as an id.
            guint32 id = ++service->lastId_;
            service->calls_.push_back("Notify " + std::string(app) + "|" + icon + "|" + summary +
                                      "|" + body + " → " + std::to_string(id));
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
        } else if (name == "CloseNotification") {
            guint32 id = 0;
            g_variant_get(parameters, "(u)", &id);
            service->calls_.push_back("Close " + std::to_string(id));
            // Null stands for an empty reply, as CloseNotification declares no out argument.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        } else if (name == "GetCapabilities") {
            const char* caps[] = {"body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
        } else {
            // Reached for GetServerInformation: GDBus turns away methods missing from kInterface
            // before they get here.
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(ssss)", "test", "glintvale", "1", "1.2"));
        }
    }

    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    std::thread thread_;
    GDBusConnection* connection_ = nullptr;
    guint registration_ = 0;
    std::mutex mutex_;
    bool owned_ = false;
    guint32 lastId_ = 0;
    std::vector<std::string> calls_;
};

// Both tests share one bus, so they run in this order in one process.
TEST(DesktopNotifier, WithoutAServiceLogsAndGoesOn) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    DesktopNotifier notifier("/icons/glintvale.png");
    notifier.show("Glintvale", "Fever is ready");
    notifier.withdraw("Fever is ready");
    // One line for two calls: the failed show is logged, while withdrawing a text that was not
    // shown adds nothing.
    ASSERT_EQ(gv::loggedLines().size(), 1u);
    // rfind at position 0 tests for a prefix. The reason in the brackets comes from the system and
    // is left unchecked.
    EXPECT_EQ(gv::loggedLines()[0].rfind("host: no desktop notification service (", 0), 0u);
    EXPECT_NE(gv::loggedLines()[0].find("); not shown: Fever is ready"), std::string::npos);
}

TEST(DesktopNotifier, ShowsThroughTheServiceAndWithdrawsByText) {
    NotificationService service;
    ASSERT_TRUE(service.owned());
    {
        DesktopNotifier notifier("/icons/glintvale.png");
        notifier.show("Glintvale", "フィーバーの準備ができたよ！");
        notifier.show("Glintvale", "Lives are full");
        notifier.withdraw("フィーバーの準備ができたよ！");
        notifier.withdraw("never shown");
        // Shown again: the old one goes first.
        notifier.show("Glintvale", "Lives are full");
    }
    // "Close 1" comes from withdrawing the first text, and "Close 2" from the second "Lives are
    // full", sent before its new Notify gets id 3. Withdrawing "never shown" must leave no line,
    // which comparing the whole list proves.
    EXPECT_EQ(
        service.calls(),
        (std::vector<std::string>{
            "Notify Glintvale|/icons/glintvale.png|Glintvale|フィーバーの準備ができたよ！ → 1",
            "Notify Glintvale|/icons/glintvale.png|Glintvale|Lives are full → 2",
            "Close 1",
            "Close 2",
            "Notify Glintvale|/icons/glintvale.png|Glintvale|Lives are full → 3",
        }));
}

}  // namespace
}  // namespace glintvale::desktop
