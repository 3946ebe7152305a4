#pragma once
// The car's data record from the host's own car files: the car list "Cars\Cars.ini" names, per
// car, the car file that holds the camera anchor, the camera target and two fields of view.
// The reader is split so that each text can be checked on its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "camera/car_record.h"

namespace orvo {

// The section of the car list for a car: "Car0" and the decimal index (3 gives "Car03").
[[nodiscard]] std::string CarListSection(int32_t carIndex);
// The car file that the car list names for the car, as written there; empty when none.
[[nodiscard]] std::string CarFileInList(std::string_view carListText, int32_t carIndex);
// The car file's path: the car list's entry is relative to the host folder unless absolute.
// Nothing when the entry leads outside the host folder, or names a folder (the host folder
// itself, a trailing separator): the car list is not the plug-in's to trust with the disk.
[[nodiscard]] std::optional<std::string> CarFilePath(const std::string& hostFolder, std::string_view entry);
// The record from a car file's text: the defaults, then each entry found. A missing or unusable
// entry keeps its default and logs a line. The record is complete once the text was read.
[[nodiscard]] CarRecord CarRecordFromText(std::string_view carFileText);
// Reads the host's car list under hostFolder and the car file it names for carIndex; a missing
// list, section, entry or file leaves the defaults. Only regular files inside hostFolder are
// read, and never by waiting on them: a pipe, device, folder or network path is refused (logged).
[[nodiscard]] CarRecord FetchCarRecord(const std::string& hostFolder, int32_t carIndex);

}  // namespace orvo
