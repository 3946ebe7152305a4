#pragma once
// The plug-in's log: one file per run, "HH:mm:ss " before every line, callable from any thread.
#include <cstdint>

namespace orvo {

inline constexpr uint32_t kLogLineLimit = 65535;
inline constexpr int kLogMessageCapacity = 4096;  // 4095 characters and the terminator

// What became of the previous run's log when this run's log was opened.
enum class PreviousLog {
    None,     // there was none (a first run), or it was not asked for
    Kept,     // moved to the given place, over an older one
    NotKept,  // it could not be moved, so this run's log replaces it
};

// Truncates the file at path; when it cannot be created, logging stays off for the run. Given
// keepPreviousAs, a log already at path is first moved there: a player who restarts the game
// after a problem can still send the log of the run that went wrong.
PreviousLog OpenLog(const char* path, const char* keepPreviousAs = nullptr);
void CloseLog();
[[nodiscard]] bool LogIsOpen();
[[nodiscard]] uint32_t LogLineCount();

void LogWrite(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace orvo
