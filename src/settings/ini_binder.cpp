#include "settings/ini_binder.h"

#include <cfloat>
#include <cstdio>
#include <cstdlib>

#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {

IniBinder::IniBinder(CSimpleIniA& document, SyncDirection direction)
    : document_(document), section_("General"), direction_(direction)
{
}

void IniBinder::BindSection(const char* name) { section_ = name; }

void IniBinder::BindInt(const char* key, int32_t& value, int32_t upperBound)
{
    if (direction_ == SyncDirection::Write) {
        document_.SetLongValue(section_.c_str(), key, value);
        return;
    }
    const long read = document_.GetLongValue(section_.c_str(), key, value);
    if (read >= 0 && read <= upperBound) {
        value = static_cast<int32_t>(read);
        return;
    }
    LogWrite(ORVO_TEXT("Settings: %s = %ld is outside 0..%d, keeping %d"), key, read, upperBound, value);
}

void IniBinder::BindBool(const char* key, uint8_t& value)
{
    if (direction_ == SyncDirection::Write) {
        document_.SetValue(section_.c_str(), key, value ? "1" : "0");
        return;
    }
    const char* text = document_.GetValue(section_.c_str(), key, value ? "1" : "0");
    value = std::strtol(text, nullptr, 10) != 0 ? 1 : 0;
}

void IniBinder::BindFloat(const char* key, float& value, const char* format, float lower, float upper)
{
    if (direction_ == SyncDirection::Write) {
        char text[64];
        std::snprintf(text, sizeof text, format, static_cast<double>(value));
        document_.SetValue(section_.c_str(), key, text);
        return;
    }
    const double read = document_.GetDoubleValue(section_.c_str(), key, value);
    // Compared as stored, so a bound written with the row's format reads back inside the range.
    // NaN fails the first test.
    const bool fitsFloat = read >= -FLT_MAX && read <= FLT_MAX;
    const float stored = fitsFloat ? static_cast<float>(read) : 0.0f;
    if (fitsFloat && stored >= lower && stored <= upper) {
        value = stored;
        return;
    }
    LogWrite(ORVO_TEXT("Settings: %s = %g is outside %g..%g, keeping %g"), key, read, static_cast<double>(lower),
             static_cast<double>(upper), static_cast<double>(value));
}

}  // namespace orvo
