#pragma once

#include <string_view>

#include "core/json_writer.h"

// Member shortcuts of the save writers that the JSON writer lacks: a key alone
// (a container or a number follows) and a text of any bytes, NUL included.

inline void WriteMemberKey(data::JsonTextWriter& writer, std::string_view key)
{
    data::WriteJsonSeparator(writer);
    data::WriteJsonQuoted(writer, key);
    writer.output += ": ";
    writer.afterKey = true;
}

inline void WriteMemberText(data::JsonTextWriter& writer, std::string_view key, std::string_view text)
{
    WriteMemberKey(writer, key);
    data::WriteJsonSeparator(writer);  // only takes the writer past the key
    data::WriteJsonQuoted(writer, text);
}
