// Portable file-system layer on std::filesystem; both builds use it.
#include "platform/files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace orvo::platform {
namespace fs = std::filesystem;

namespace {

// 64 KiB: the buffer CopyFileOver reads into, and so the most of a copied file held in memory at
// once.
constexpr size_t kCopyPieceBytes = 64u << 10;

// The whole content as one piece, then the end.
ChunkSource OnePiece(std::string_view content)
{
    // Gives the content on the first call and an empty piece, the end marker, on every later one.
    // It never abandons, and it keeps only a view, so the content must outlive the source.
    return [content, given = false](std::string_view& chunk) mutable {
        chunk = given ? std::string_view() : content;
        given = true;
        return true;
    };
}

}  // namespace

bool PathExists(const std::string& path)
{
    std::error_code ec;
    // The error_code overload makes a path that cannot be examined count as absent instead of
    // throwing.
    return !path.empty() && fs::exists(fs::path(path), ec);
}

bool CreateFolderTree(const std::string& path)
{
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(fs::path(path), ec);
    // Success is judged by the result, not by ec, so an existing folder counts as created, and a
    // file of that name fails.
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
    std::FILE* file = std::fopen(from.c_str(), "rb");
    if (!file) {
        error = "cannot read " + from;
        return false;
    }
    std::vector<char> buffer(kCopyPieceBytes);
    bool readFailed = false;
    // Each call reads up to one piece. At end of file fread gives 0 bytes, and the empty piece
    // ends the write; 0 bytes with ferror set abandons it.
    const bool copied = ReplaceFileContentFrom(to, [&](std::string_view& chunk) {
        const size_t n = std::fread(buffer.data(), 1, buffer.size(), file);
        readFailed = n == 0 && std::ferror(file);
        chunk = std::string_view(buffer.data(), n);
        return !readFailed;
    });
    std::fclose(file);
    if (copied) return true;
    // A read failure names the source; anything else (a failed write or rename) names the target.
    error = (readFailed ? "cannot read " : "cannot write ") + (readFailed ? from : to);
    return false;
}

bool RemoveFile(const std::string& path, std::string& error)
{
    std::error_code ec;
    // fs::remove returns false without an error code when nothing is there, which is reported as
    // "no such file".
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

bool ReplaceFileContentFrom(const std::string& path, const ChunkSource& source)
{
    // The temporary sits beside the target, so the rename below stays on one volume; a leftover
    // file of that name is written over.
    const std::string temporary = path + ".new";
    std::error_code ec;
    if (!WriteNewFileFrom(temporary, source)) {
        fs::remove(fs::path(temporary), ec);
        return false;
    }
    // On a failed rename the temporary is deleted and the target keeps its previous content.
    fs::rename(fs::path(temporary), fs::path(path), ec);
    if (ec) {
        fs::remove(fs::path(temporary), ec);
        return false;
    }
    return true;
}

bool ReplaceFileContent(const std::string& path, std::string_view content)
{
    return ReplaceFileContentFrom(path, OnePiece(content));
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
        // The check comes before appending, so a file of exactly maxBytes is read; one byte more
        // fails with the part read so far left in out.
        if (out.size() + n > maxBytes) { ok = false; break; }
        out.append(buffer, n);
    }
    // fread returns 0 both at end of file and on error, so ferror tells the two apart.
    if (std::ferror(file)) ok = false;
    std::fclose(file);
    return ok;
}

}  // namespace orvo::platform
