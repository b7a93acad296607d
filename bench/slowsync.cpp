// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// A slow disk, for LD_PRELOAD: every fsync() and fdatasync() waits before it syncs, as on an
// SD card, a network home or a disk under a backup. Linux has no such disk to order, so it is
// made here by hand.
//   KVARBELO_SLOW_SYNC_MS   how long each sync waits, in milliseconds (1500 unless set)
// The record's reads (a file named endings.json opened for reading) can be held too, as on a
// disk that spins up or a network home, for a first read that takes its time.
// A test can hold the syncs instead (see the functions below, found with dlsym): while held,
// each one waits until released, a minute at most, and the test counts how many have begun
// and ended, so that it can tell what happened before a sync was over without timing it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>

namespace {

std::mutex gate;
std::condition_variable released;
bool held = false;
bool readsHeld = false;
std::atomic<long> begun{0};
std::atomic<long> ended{0};
std::atomic<long> readsBegun{0};

std::chrono::milliseconds delay()
{
    static const long ms = [] {
        const char *set = std::getenv("KVARBELO_SLOW_SYNC_MS");
        return set && *set ? std::atol(set) : 1500L;
    }();
    return std::chrono::milliseconds(ms);
}

template<typename Sync> int slowly(const char *name, int fd)
{
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
    ++begun;
    std::unique_lock<std::mutex> lock(gate);
    if (held) {
        released.wait_for(lock, std::chrono::minutes(1), [] { return !held; });
        lock.unlock();
    } else {
        lock.unlock();
        std::this_thread::sleep_for(delay());
    }
    const int result = real(fd);
    ++ended;
    return result;
}

bool isTheRecord(const char *path)
{
    const char *name = std::strrchr(path, '/');
    return std::strcmp(name ? name + 1 : path, "endings.json") == 0;
}

template<typename Open> int openSlowly(const char *name, const char *path, int flags, mode_t mode)
{
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
    if ((flags & O_ACCMODE) == O_RDONLY && path && isTheRecord(path)) {
        ++readsBegun;
        std::unique_lock<std::mutex> lock(gate);
        released.wait_for(lock, std::chrono::minutes(1), [] { return !readsHeld; });
    }
    return real(path, flags, mode);
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}
} // namespace

extern "C" {

__attribute__((visibility("default"))) int fsync(int fd)
{
    return slowly<int (*)(int)>("fsync", fd);
}

__attribute__((visibility("default"))) int fdatasync(int fd)
{
    return slowly<int (*)(int)>("fdatasync", fd);
}

__attribute__((visibility("default"))) int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openSlowly<int (*)(const char *, int, ...)>("open", path, flags, mode);
}
__attribute__((visibility("default"))) int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openSlowly<int (*)(const char *, int, ...)>("open64", path, flags, mode);
}
// Holds (1) or releases (0) the record's reads, those already waiting included.
__attribute__((visibility("default"))) void kvarbelo_slow_reads_hold(int hold)
{
    {
        const std::lock_guard<std::mutex> lock(gate);
        readsHeld = hold != 0;
    }
    released.notify_all();
}
__attribute__((visibility("default"))) long kvarbelo_slow_reads_begun()
{
    return readsBegun;
}
// Holds (1) or releases (0) every sync, those already waiting included.
__attribute__((visibility("default"))) void kvarbelo_slow_sync_hold(int hold)
{
    {
        const std::lock_guard<std::mutex> lock(gate);
        held = hold != 0;
    }
    released.notify_all();
}

__attribute__((visibility("default"))) long kvarbelo_slow_syncs_begun()
{
    return begun;
}

__attribute__((visibility("default"))) long kvarbelo_slow_syncs_ended()
{
    return ended;
}
}
