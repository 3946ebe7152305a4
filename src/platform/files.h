#pragma once
// File-system operations on narrow (system code page) paths.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace orvo::platform {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

[[nodiscard]] bool PathExists(const std::string& path);
// Creates the folder and every missing parent; true when it exists afterwards.
bool CreateFolderTree(const std::string& path);
// Creates one folder level; an existing folder is no error.
bool CreateOneFolder(const std::string& path);
// Copies through ReplaceFileContentFrom a piece at a time, so a file of any size costs no more
// memory than one piece, and a failed copy leaves an older copy at `to` as it was.
bool CopyFileOver(const std::string& from, const std::string& to, std::string& error);
bool RemoveFile(const std::string& path, std::string& error);
// Renames from to to, replacing a file already there; false leaves both as they were.
bool MoveFileOver(const std::string& from, const std::string& to);

// Hands out the next piece of a file being written: true with an empty piece at the end, false
// when the content cannot be had (the write is then abandoned).
using ChunkSource = std::function<bool(std::string_view& chunk)>;

// Writes the whole content beside the target, then renames it over the target, so an
// interrupted write leaves the previous file intact.
bool ReplaceFileContent(const std::string& path, std::string_view content);
bool ReplaceFileContentFrom(const std::string& path, const ChunkSource& source);
// Creates or truncates path and writes every piece the source gives to the storage; false when
// any of it could not be written (part of it may remain). Each backend has its own: the
// system's file calls on Windows, a disk the tests can fill in the fake.
bool WriteNewFileFrom(const std::string& path, const ChunkSource& source);
// Reads a whole file; false when it cannot be opened or is larger than maxBytes.
bool ReadWholeFile(const std::string& path, std::string& out, size_t maxBytes = 64u << 20);

enum class RegularFileRead {
    Read,
    CannotOpen,
    NotARegularFile,  // a folder, pipe, device or network path: refused without waiting on it
    TooLarge,
};

// Reads a whole file named by someone else (the host's car list) without ever waiting on it:
// only a regular file on a local disk is read.
[[nodiscard]] RegularFileRead ReadRegularFile(const std::string& path, std::string& out, size_t maxBytes);
// Each backend's own reader behind ReadRegularFile; out may hold a part when it fails.
RegularFileRead ReadRegularFileWith(const std::string& path, std::string& out, size_t maxBytes);
// The backends' shared verdict on a regular file's size before reading it.
RegularFileRead JudgeRegularFileSize(long long size, size_t maxBytes);

}  // namespace orvo::platform
