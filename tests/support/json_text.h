#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/json_value.h"

namespace testing_support {

// Parses a JSON text a test wrote; a text that does not parse fails the test with the
// text and the parser's message, and gives a null value.
inline data::JsonValue ParseJsonText(std::string_view text)
{
    data::JsonValue value;
    data::JsonError error;
    EXPECT_TRUE(data::ParseJson(text, value, error)) << text << ": " << error.message;
    return value;
}

}  // namespace testing_support
