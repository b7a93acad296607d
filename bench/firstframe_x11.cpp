// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// Start-up as the X server sees it: from exec to the first frame a program paints.
//
//   kvarbelo_x11_first_frame ROUNDS PROGRAM...
//
// Connects to $DISPLAY (a server of its own, with no other client drawing) and,
// ROUNDS times, starts each PROGRAM in turn, the order rotated every round, and
// prints one line a round: each program's milliseconds, in the order given.
//
// A run's clock starts just before the program is spawned and stops at the first
// damage the server reports on the root window, which covers every window on the
// screen: the damage object exists before the program does, so however late this
// client is scheduled, no frame goes unseen. Qt's windows have no background to be
// painted when they are mapped, and the pointer is kept in a corner no window
// covers, so the first report is the program's own drawing. A run ends when the
// program has exited and the server has destroyed its windows (whose going
// repaints the root), so that one run never overlaps the next.
//
// Plain xcb rather than Qt: the measuring client must not share the measured
// programs' start-up, and Qt has no damage interface.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "kvarbelo_x11_first_frame: %s\n", what.c_str());
    std::exit(1);
}

class Watcher
{
public:
    Watcher()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            fail("cannot connect to the X server at $DISPLAY");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;

        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        m_damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The client must say which version it speaks before using the extension.
        std::free(xcb_damage_query_version_reply(m_connection,
            xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        // A window appearing under the pointer would change its shape, and the server redraws it.
        xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, 0, 0);
        sync();
    }

    ~Watcher() { xcb_disconnect(m_connection); }

    // Milliseconds from spawning the program to the first damage on the screen.
    double run(const std::string &program)
    {
        m_windows.clear();
        const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
        xcb_damage_create(m_connection, damage, m_root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        // A new object starts with the whole root damaged, and reports that at once: repaired
        // and its report dropped, the next report is the next drawing.
        xcb_damage_subtract(m_connection, damage, XCB_NONE, XCB_NONE);
        sync();
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
        bool painted = false;
        bool exited = false;
        double ms = 0;

        char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
        pid_t pid = 0;
        const Clock::time_point start = Clock::now();
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
            fail("cannot start " + program);
        // Its exit wakes the loop below as the server's events do.
        // (The system call itself: glibc 2.36's <sys/pidfd.h> does not declare it for C++.)
        const int exitFd = int(syscall(SYS_pidfd_open, pid, 0));
        if (exitFd < 0)
            fail("pidfd_open failed");

        const Clock::time_point deadline = start + std::chrono::seconds(30);
        while (!exited || !m_windows.empty()) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    m_windows.insert(reinterpret_cast<xcb_create_notify_event_t *>(event)->window);
                } else if (type == XCB_DESTROY_NOTIFY) {
                    m_windows.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
                } else if (type == m_damageNotify && !painted
                    && reinterpret_cast<xcb_damage_notify_event_t *>(event)->damage == damage) {
                    painted = true;
                    ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                }
            }
            if (xcb_connection_has_error(m_connection))
                fail("lost the X server");
            if (!exited) {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) {
                    exited = true;
                    close(exitFd);
                    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                        fail(program + " failed");
                    if (!painted)
                        fail(program + " exited without painting a window");
                }
            }
            if (Clock::now() > deadline)
                fail(program + " did not paint and end within 30 s");
            pollfd fds[] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0}, {exitFd, POLLIN, 0}};
            poll(fds, exited ? 1 : 2, 100);
        }
        // Its last reports, the root repainted where the windows were, are told apart by the object's id.
        xcb_damage_destroy(m_connection, damage);
        return ms;
    }

private:
    // Every request so far has been carried out, and every event it caused is on its way.
    void sync() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageNotify = 0;
    std::set<xcb_window_t> m_windows;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        fail("usage: kvarbelo_x11_first_frame ROUNDS PROGRAM...");
    const int rounds = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);

    Watcher watcher;
    std::vector<double> ms(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < programs.size(); ++i) {
            const size_t which = (round + i) % programs.size();
            ms[which] = watcher.run(programs[which]);
        }
        for (size_t i = 0; i < programs.size(); ++i)
            std::printf(i ? " %.3f" : "%.3f", ms[i]);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
