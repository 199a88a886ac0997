#pragma once

#include <cstdlib>

// Tests that open real windows run only where a display exists (the test
// command starts Xvfb); elsewhere they are skipped.
#define VELK_REQUIRE_DISPLAY()                                   \
    do {                                                         \
        const char* display = std::getenv("DISPLAY");            \
        if (display == nullptr || display[0] == '\0') {          \
            GTEST_SKIP() << "no DISPLAY";                        \
        }                                                        \
    } while (false)
