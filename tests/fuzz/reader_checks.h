#pragma once
// What each file reader must do with any bytes at all: not crash, and leave values that the
// matching writer writes and the reader reads back unchanged. Shared by the fuzz targets and
// by the unit test that replays every stored input.
#include <string>
#include <string_view>

namespace orvo::fuzz {

// Once per process: the command list the hotkey and text readers use holds the real commands.
void PrepareReaders();

// Each returns the empty text when the reader behaved, otherwise what went wrong.
[[nodiscard]] std::string CheckSettingsReader(std::string_view bytes);
[[nodiscard]] std::string CheckHotkeyReader(std::string_view bytes);
[[nodiscard]] std::string CheckTextCatalogueReader(std::string_view bytes);
[[nodiscard]] std::string CheckPresetReader(std::string_view bytes);

// The check of a reader by its folder name under tests/fuzz/corpus and tests/fuzz/regressions.
using ReaderCheck = std::string (*)(std::string_view);
[[nodiscard]] ReaderCheck CheckOf(std::string_view reader);

}  // namespace orvo::fuzz
