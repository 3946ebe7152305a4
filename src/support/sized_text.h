#pragma once
// A scrambled text whose length is part of the file or screen layout it fills: the build stops
// when the wording drifts from that length.
#include "support/scrambled.h"

#define ORVO_SIZED_TEXT(literal, length)                                                   \
    ([]() -> const char* {                                                                 \
        static_assert(sizeof(literal) - 1 == (length), "text length is part of the layout"); \
        return ORVO_TEXT(literal);                                                         \
    }())
