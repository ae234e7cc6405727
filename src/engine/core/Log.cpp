/*
 * Sends each entry to standard error and to the registered taps, on the thread that wrote it. One
 * lock covers printing, the calls to listeners and the list of taps, so a tap's destructor waits
 * while another thread is still calling it.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace fennick::inline engine {
namespace {

// Recursive, so that a listener can log in its turn without deadlocking its own thread.
std::recursive_mutex logLock;
std::vector<LogTap*> taps;
std::atomic<LogLevel> consoleLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    case LogLevel::Exception:
        return "exception: ";
    }
    return "";
}

// Rethrows the exception in flight to learn its type. With none being handled, the bare throw ends
// the process.
std::string CurrentMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

void Log::CurrentException(std::string_view where) {
    Write(LogLevel::Exception, where.empty() ? CurrentMessage() : fmt::format("{} (in {})", CurrentMessage(), where));
}

void Log::Write(LogLevel level, std::string message) {
    const LogEntry entry{level, std::move(message)};
    const std::scoped_lock lock(logLock);
    if (level >= consoleLevel) {
        std::fprintf(stderr, "%s%s\n", Prefix(level), entry.message.c_str());
    }
    for (const LogTap* tap : taps) {
        tap->_listener(entry);
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    consoleLevel = level;
}

LogTap::LogTap(std::function<void(const LogEntry&)> listener) : _listener(std::move(listener)) {
    const std::scoped_lock lock(logLock);
    taps.push_back(this);
}

LogTap::~LogTap() {
    const std::scoped_lock lock(logLock);
    std::erase(taps, this);
}

} // namespace fennick::inline engine
