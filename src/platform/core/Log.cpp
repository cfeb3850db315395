/*
 * Stores each written line in memory and copies it to stderr and to a log file when these are on.
 * One mutex guards the lines and the file, so several threads may write at once. The free
 * functions write to the current engine's logger, or to a fallback shared by the process while
 * there is none.
 */
#include "platform/core/Log.h"

#include "platform/core/Engine.h"

#include <algorithm>

Logger::Logger() = default;
Logger::~Logger() { closeFile(); }

static const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

void Logger::write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
    if (echo_) {
        // The precision is needed because a string_view may lack a terminating zero.
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (file_) {
        std::fprintf(file_, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
        // Flushed line by line, so that a crash of the program loses none already written.
        std::fflush(file_);
    }
}

bool Logger::openFile(const std::string& path, bool keepPrevious) {
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    // Must come before fopen, whose "w" mode empties the file.
    if (keepPrevious) std::rename(path.c_str(), (path + ".1").c_str());  // no file there: nothing to keep
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    // Replayed under the same lock, so no line from another thread is lost or doubled in between.
    for (const LogLine& line : lines_) std::fprintf(file_, "%s%s\n", prefix(line.level), line.text.c_str());
    std::fflush(file_);
    return true;
}

void Logger::closeFile() {
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

std::vector<LogLine> Logger::captured() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Logger::contains(std::string_view text, LogLevel level) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

bool Logger::contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

// Counts lines equal to `text`, while contains() looks within a line: "failed" does not count
// "load failed".
size_t Logger::count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

void Logger::clearCapture() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

Logger& currentLogger() {
    if (Engine* e = Engine::tryCurrent()) return e->log();
    static Logger fallback;
    return fallback;
}

void logInfo(std::string_view text) { currentLogger().write(LogLevel::Info, text); }
void logWarning(std::string_view text) { currentLogger().write(LogLevel::Warning, text); }
void logError(std::string_view text) { currentLogger().write(LogLevel::Error, text); }

std::string failureText(std::exception_ptr error) {
    try {
        // An exception_ptr can only be read by rethrowing it. A null one, or one not derived from
        // std::exception, falls through to the last line.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown failure";
}
