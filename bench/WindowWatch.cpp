// Starts a program and watches it from the X server: when its first
// top-level window is mapped, when anything is first drawn into it, and its
// resident memory a moment later. Any program is watched the same way, so a
// window program can be measured against another without a hook in either.
//
// Usage: lotrix_window_watch SETTLE_MS PROGRAM [ARGUMENT...]
// Prints "MAP_MS PAINT_MS RSS_KIB WIDTH HEIGHT": the times from just before
// the program is started, the memory SETTLE_MS after the first paint, then
// ends the program. Exits 1 when no window is painted within ten seconds.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(10);

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

struct EventDeleter {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};
using Event = std::unique_ptr<xcb_generic_event_t, EventDeleter>;

// The next event, or none when the connection broke or `deadline` passed.
std::optional<Event> nextEvent(xcb_connection_t* connection, Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            return Event(event);
        }
        if (xcb_connection_has_error(connection) != 0 || Clock::now() >= deadline) {
            return std::nullopt;
        }
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&descriptor, 1, static_cast<int>(left.count()) + 1) < 0 && errno != EINTR) {
            return std::nullopt;
        }
    }
}

pid_t start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: lotrix_window_watch SETTLE_MS PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const long settleMs = std::strtol(argv[1], nullptr, 10);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("lotrix_window_watch: no X display\n", stderr);
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        std::fputs("lotrix_window_watch: the X server has no DAMAGE extension\n", stderr);
        return 1;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                             nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // The server has the mask before the program can make a window.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point started = Clock::now();
    const pid_t pid = start(argv + 2);
    const Clock::time_point deadline = started + kPatience;

    // Every top-level window gets a damage object when it is created, so
    // nothing drawn right after its map is missed.
    std::optional<xcb_window_t> shown;
    double mapMs = 0;
    double paintMs = 0;
    int width = 0;
    int height = 0;
    bool painted = false;
    while (!painted) {
        const std::optional<Event> event = nextEvent(connection, deadline);
        if (!event) {
            break;
        }
        const auto type = static_cast<std::uint8_t>((*event)->response_type & 0x7f);
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event->get());
            if (created->parent == root && created->override_redirect == 0) {
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            }
        } else if (type == XCB_MAP_NOTIFY && !shown) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event->get());
            if (mapped->event == root && mapped->override_redirect == 0) {
                mapMs = millisecondsSince(started);
                shown = mapped->window;
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && shown) {
            const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event->get());
            if (drawn->drawable == *shown) {
                paintMs = millisecondsSince(started);
                width = drawn->geometry.width;
                height = drawn->geometry.height;
                painted = true;
            }
        }
    }

    long rss = -1;
    if (painted) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        rss = residentKib(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (!painted || rss < 0) {
        std::fprintf(stderr, "lotrix_window_watch: %s showed no painted window\n", argv[2]);
        return 1;
    }
    std::printf("%.2f %.2f %ld %d %d\n", mapMs, paintMs, rss, width, height);
    return 0;
}
