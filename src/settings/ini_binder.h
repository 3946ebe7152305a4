#pragma once
// Binds live settings to keys of an INI document, in one direction at a time: the same walk
// over the rows reads a file into the settings or writes the settings into a document.
#include <cstdint>
#include <string>

#include <SimpleIni.h>

namespace orvo {

enum class SyncDirection { Read, Write };

class IniBinder {
public:
    IniBinder(CSimpleIniA& document, SyncDirection direction);

    void BindSection(const char* name);
    // Read: a value outside 0..upperBound is logged and the current value kept.
    void BindInt(const char* key, int32_t& value, int32_t upperBound);
    // Written "1"/"0"; read as any integer text, non-zero meaning on.
    void BindBool(const char* key, uint8_t& value);
    // Read: a value outside lower..upper (or not a number) is logged and the current value kept.
    void BindFloat(const char* key, float& value, const char* format, float lower, float upper);

private:
    CSimpleIniA& document_;
    std::string section_;
    SyncDirection direction_;
};

}  // namespace orvo
