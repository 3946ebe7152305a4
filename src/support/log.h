#pragma once
// The plug-in's log: one file per run, "HH:mm:ss " before every line, callable from any thread.
#include <cstdint>

namespace orvo {

inline constexpr uint32_t kLogLineLimit = 65535;
inline constexpr int kLogMessageCapacity = 4096;  // 4095 characters and the terminator

// Truncates the file at path; when it cannot be created, logging stays off for the run.
void OpenLog(const char* path);
void CloseLog();
[[nodiscard]] bool LogIsOpen();
[[nodiscard]] uint32_t LogLineCount();

void LogWrite(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace orvo
