// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// first_frame WIDTHxHEIGHT PROGRAM [ARGS...]
//
// Starts PROGRAM and prints, in milliseconds, the time from just before its
// start to the first frame drawn into its top-level window of the given size,
// as the X server sees it; then ends the program. Every top-level window gets
// a damage monitor as soon as it is created, before it can be mapped, so no
// drawing escapes. Without a window manager (Xvfb) nothing else draws into a
// client's window; with a background of None, mapping one draws nothing.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A window destroyed before we got to it is no error of ours.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

void stop(pid_t child)
{
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char* argv[])
{
    int width = 0;
    int height = 0;
    if (argc < 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* const display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: the X server has no Damage extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("first_frame: exec");
        _exit(127);
    }

    std::set<Window> mapped;
    const int fd = ConnectionNumber(display);
    const double deadline = start + 30'000;
    for (;;) {
        while (!XPending(display)) {
            const double left = deadline - nowMs();
            int status = 0;
            if (left <= 0 || waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "first_frame: no frame in a %dx%d window\n", width, height);
                stop(child);
                return 1;
            }
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            timeval wait{0, 100'000};
            if (select(fd + 1, &readable, nullptr, nullptr, &wait) < 0 && errno != EINTR)
                return 2;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == MapNotify && event.xmap.event == root) {
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            const double at = nowMs();
            XDamageSubtract(display, damage.damage, None, None);
            if (mapped.count(damage.drawable) && damage.geometry.width == width
                && damage.geometry.height == height) {
                std::printf("%.2f\n", at - start);
                std::fflush(stdout);
                stop(child);
                return 0;
            }
        }
    }
}
