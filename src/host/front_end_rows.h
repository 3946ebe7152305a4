#pragma once
// The four rows of the plug-in's page in the host menu, built when the library loads.
#include <array>
#include <cstdint>

namespace orvo {

enum class FrontEndRowKind : int32_t { Action = 0, TwoValues = 1, ThreeValues = 2 };

struct FrontEndRow {
    const char* label;
    FrontEndRowKind kind;
    int32_t value;
};

inline constexpr int kFrontEndRowCount = 4;
inline constexpr int kRowEnablePlugin = 0;
inline constexpr int kRowFreeCameraScheme = 1;
inline constexpr int kRowSaveSettings = 2;
inline constexpr int kRowFactoryRestore = 3;

std::array<FrontEndRow, kFrontEndRowCount>& FrontEndRows();

}  // namespace orvo
