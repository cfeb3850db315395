// The engine's information, warning and error logs: to stderr, to a log file in the
// data folder, and to a capture that tests read line by line.
#pragma once

#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Logger {
public:
    Logger();
    ~Logger();

    void write(LogLevel level, std::string_view text);

    void setEchoToStderr(bool on) { echo_ = on; }
    // Writes every line from now on (and the lines logged so far) to `path`. With
    // `keepPrevious`, a file already there is first renamed to `path` + ".1" (over an
    // older one), so that the log of a session that crashed survives the restart.
    bool openFile(const std::string& path, bool keepPrevious = false);
    void closeFile();

    // Captured lines since the last clear.
    std::vector<LogLine> captured() const;
    bool contains(std::string_view text, LogLevel level) const;
    bool contains(std::string_view text) const;
    size_t count(std::string_view text) const;
    void clearCapture();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
};

// The logger of the current engine (or a process fallback before any engine exists).
Logger& currentLogger();

void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);

// The message of a caught failure ("unknown failure" when it carries none).
std::string failureText(std::exception_ptr error);
