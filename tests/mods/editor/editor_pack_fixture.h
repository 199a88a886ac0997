#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/json_document.h"
#include "core/translation.h"
#include "mods/mod_info.h"
#include "support/english_interface.h"
#include "support/temp_folder.h"

namespace testing_support {

// A document a test wrote.
inline data::JsonNode Json(const std::string& text)
{
    data::JsonNode node;
    data::JsonError error;
    EXPECT_TRUE(data::ParseJsonNode(text, node, error)) << text;
    return node;
}

// A pack of the player's in a folder of its own, made from relative paths and their bytes.
class EditorPackTest : public ::testing::Test {
protected:
    mods::ModInfo Pack(const std::map<std::string, std::string>& files) const
    {
        std::filesystem::create_directories(PackFolder() / "mods");
        WriteBytes(PackFolder() / "mod.json", "{\"nombre\": \"Mi Mod\"}");
        for (const auto& [relative, bytes] : files)
            WriteBytes(PackFolder() / "mods" / relative, bytes);
        mods::ModInfo mod;
        EXPECT_TRUE(mods::ReadModInfo(PackFolder().string(), mod));
        return mod;
    }

    std::filesystem::path PackFolder() const { return temp.Path() / "mis_mods" / "mi_mod"; }
    std::filesystem::path PackFile(const std::string& relative) const { return PackFolder() / "mods" / relative; }

    // The file's JSON with the layout's blanks and line ends taken out (strings keep theirs);
    // "missing" when there is no such file.
    std::string PackJson(const std::string& relative) const
    {
        if (!std::filesystem::exists(PackFile(relative)))
            return "missing";
        std::string compact;
        bool inString = false;
        bool escaped = false;
        for (char c : ReadBytes(PackFile(relative))) {
            if (inString) {
                escaped = !escaped && c == '\\';
                inString = escaped || c != '"';
            } else if (c == '"') {
                inString = true;
            } else if (c == ' ' || c == '\r' || c == '\n') {
                continue;
            }
            compact += c;
        }
        return compact;
    }

    TempFolder temp;
};

}  // namespace testing_support
