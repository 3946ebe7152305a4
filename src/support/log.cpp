/*
 * Writes time-stamped lines to one process-wide log file, guarded by a lock that is created when
 * the log opens and released when it closes. LogWrite writes nothing until OpenLog has succeeded.
 * Each line is then formatted into the shared buffer under the lock, prefixed with the time,
 * written and flushed.
 */
#include "support/log.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/lock.h"

namespace orvo {
namespace {

struct PluginLog {
    std::string path;
    std::unique_ptr<std::ofstream> stream;
    std::unique_ptr<platform::Lock> lock;
    uint32_t lineCount = 0;
    char formatBuffer[kLogMessageCapacity];
};

PluginLog& Log()
{
    // Never destroyed: the window procedure may still log while the library unloads.
    static PluginLog* log = new PluginLog;
    return *log;
}

}  // namespace

void OpenLog(const char* path)
{
    PluginLog& log = Log();
    // A log that is already open is kept; a second OpenLog does nothing until CloseLog has run.
    if (log.stream || !path) return;
    try {
        auto stream = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
        // A failed open is turned into an exception so that it takes the same catch path as any
        // other failure and leaves the log closed.
        if (!stream->is_open()) throw std::ios_base::failure("open");
        log.lock = std::make_unique<platform::Lock>();
        log.stream = std::move(stream);
        log.path = path;
        log.lineCount = 0;
    } catch (...) {
        log.path.clear();
        log.stream.reset();
    }
}

void CloseLog()
{
    PluginLog& log = Log();
    if (!log.stream) return;
    // The lock is moved out while its own guard holds it. It is destroyed at the end of the
    // function, after the guard has released it.
    std::unique_ptr<platform::Lock> lock;
    {
        platform::LockGuard guard(*log.lock);
        log.stream->close();
        log.stream.reset();
        log.path.clear();
        lock = std::move(log.lock);
    }
}

bool LogIsOpen() { return static_cast<bool>(Log().stream); }
uint32_t LogLineCount() { return Log().lineCount; }

void LogWrite(const char* format, ...)
{
    PluginLog& log = Log();
    // The lock exists only while the log is open; the counter is only touched under it.
    if (log.path.empty() || !log.stream) return;
    platform::LockGuard guard(*log.lock);
    // The stream is checked again under the lock. Once 65535 lines have been written, every
    // further line is dropped without notice.
    if (!log.stream || log.lineCount >= kLogLineLimit) return;
    ++log.lineCount;

    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(log.formatBuffer, sizeof log.formatBuffer, format, args);
    va_end(args);
    // A failed or too-long message is written as empty rather than cut short; a 5000-character
    // result gives a length of 5000, which is at least 4096.
    if (length < 0 || length >= kLogMessageCapacity) log.formatBuffer[0] = '\0';

    char prefix[15];
    // If the time cannot be formatted, the line is written without the prefix.
    if (!platform::FormatLocalTime(prefix, sizeof prefix)) prefix[0] = '\0';
    *log.stream << prefix << log.formatBuffer << '\n';
    log.stream->flush();
}

}  // namespace orvo
