/*
 * Header-only helpers for tests: TempFolder gives each fixture its own folder that deletes itself
 * afterwards. ReadText, ReadLines and WriteText move whole files in binary mode.
 */
#pragma once
// Small fixtures shared by the unit tests.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orvo::test {

// A fresh folder under the system's temporary folder, removed again afterwards.
class TempFolder {
public:
    TempFolder()
    {
        static int counter = 0;
        // Clock ticks plus a per-process counter keep two folders made in the same tick apart.
        const auto stamp = std::to_string(std::filesystem::file_time_type::clock::now().time_since_epoch().count());
        path_ = std::filesystem::temp_directory_path() / ("orvo-test-" + stamp + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ec;
        // Owner rights are added back first so that files a test made read-only do not block
        // removal; errors go into ec so the destructor never throws.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] std::string Path() const { return path_.string(); }
    [[nodiscard]] std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    // A file that cannot be opened gives an empty string.
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps a trailing carriage return on lines of files that use CRLF line endings.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace orvo::test
