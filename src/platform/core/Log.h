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
    // Appends every line to this file from now on; false when it cannot be opened.
    bool openFile(const std::string& path);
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
