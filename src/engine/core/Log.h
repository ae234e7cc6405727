#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace fennick::inline engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

/// The process's log. It goes to standard error and to every `LogTap`; any thread may write.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Logs the exception being handled; call it from a `catch`. `where` says whose code threw.
    static void CurrentException(std::string_view where = {});

    static void Write(LogLevel level, std::string message);

    /// Entries below this level stay off standard error; every `LogTap` still hears them. Info by default.
    static void SetConsoleLevel(LogLevel level);
};

/// Hears every log entry for as long as it lives, on the thread that wrote it.
class LogTap {
public:
    explicit LogTap(std::function<void(const LogEntry&)> listener);
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

private:
    friend class Log;

    std::function<void(const LogEntry&)> _listener;
};

} // namespace fennick::inline engine
