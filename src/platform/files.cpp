// Portable file-system layer on std::filesystem; both builds use it.
#include "platform/files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace orvo::platform {
namespace fs = std::filesystem;

bool PathExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::exists(fs::path(path), ec);
}

bool CreateFolderTree(const std::string& path)
{
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(fs::path(path), ec);
    return fs::is_directory(fs::path(path), ec);
}

bool CreateOneFolder(const std::string& path)
{
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directory(fs::path(path), ec);
    return fs::is_directory(fs::path(path), ec);
}

bool CopyFileOver(const std::string& from, const std::string& to, std::string& error)
{
    // By hand: std::filesystem::copy_file cannot tell files apart on Windows (no inode numbers)
    // and quietly skips overwriting.
    std::string content;
    if (!ReadWholeFile(from, content, size_t(1) << 30)) {
        error = "cannot read " + from;
        return false;
    }
    if (ReplaceFileContent(to, content)) return true;
    error = "cannot write " + to;
    return false;
}

bool RemoveFile(const std::string& path, std::string& error)
{
    std::error_code ec;
    const bool removed = fs::remove(fs::path(path), ec);
    if (ec) error = ec.message();
    else if (!removed) error = "no such file";
    return removed && !ec;
}

bool MoveFileOver(const std::string& from, const std::string& to)
{
    std::error_code ec;
    fs::rename(fs::path(from), fs::path(to), ec);
    return !ec;
}

bool ReplaceFileContent(const std::string& path, std::string_view content)
{
    const std::string temporary = path + ".new";
    std::error_code ec;
    if (!WriteNewFile(temporary, content)) {
        fs::remove(fs::path(temporary), ec);
        return false;
    }
    fs::rename(fs::path(temporary), fs::path(path), ec);
    if (ec) {
        fs::remove(fs::path(temporary), ec);
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& out, size_t maxBytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    out.clear();
    char buffer[16384];
    size_t n = 0;
    bool ok = true;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (out.size() + n > maxBytes) { ok = false; break; }
        out.append(buffer, n);
    }
    if (std::ferror(file)) ok = false;
    std::fclose(file);
    return ok;
}

}  // namespace orvo::platform
