/*
 * Holds the four rows in one function-local static array, so every caller reads and changes the
 * same labels, kinds and current values.
 */
#include "host/front_end_rows.h"

namespace orvo {

std::array<FrontEndRow, kFrontEndRowCount>& FrontEndRows()
{
    static std::array<FrontEndRow, kFrontEndRowCount> rows = {{
        {"Enable Plugin", FrontEndRowKind::TwoValues, 1},
        {"Freecam Mode", FrontEndRowKind::ThreeValues, 0},
        {"Save Settings", FrontEndRowKind::Action, 0},
        {"Restore Factory Settings", FrontEndRowKind::Action, 0},
    }};
    return rows;
}

}  // namespace orvo
