/*
 * Checks file reading, existence tests, listings, path handling and text conversion, mostly
 * against real temporary folders, and then repeats reads and listings through a redirected view.
 * Several tests fill the output with "stale" before a call, to show that a failed read clears it
 * instead of leaving old data. The loading hook and the redirected view belong to the thread that
 * set them, so a second thread is started to show that it is not affected. The fixtures need a
 * file system that tells upper from lower case.
 */
#include "core/file_read.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "core/data_redirection.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return MakeByteVector(text.data(), text.data() + text.size());
}

// The names (after the folder) of a listing, in order.
std::vector<std::string> Names(const std::vector<std::string>& paths, const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string& path : paths) {
        EXPECT_EQ(path.rfind(folder + "/", 0), 0u) << path;
        // Skips the folder and its slash: with folder "/t/x", the path "/t/x/a.json" becomes
        // "a.json".
        names.push_back(path.substr(folder.size() + 1));
    }
    return names;
}

TEST(ReadFile, CapIsInclusiveAndOneByteMoreFails)
{
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.File("ten.bin"), "0123456789"));
    struct Case {
        std::uint64_t cap;
        bool read;
    };
    // The file has 10 bytes: a cap of 10 reads it, while 9 fails and returns nothing, not the
    // first 9 bytes. Zero is a real limit, not a sign for "no limit". The largest 64-bit value
    // must work too, although adding one to it would wrap to 0.
    for (const Case& c : {Case {10, true}, Case {9, false}, Case {0, false}, Case {~0ull, true}}) {
        std::string text = "stale";
        EXPECT_EQ(ReadTextFile(temp.File("ten.bin"), text, c.cap), c.read) << c.cap;
        EXPECT_EQ(text, c.read ? "0123456789" : "") << c.cap;
        std::vector<std::uint8_t> bytes = Bytes("stale");
        EXPECT_EQ(ReadBinaryFile(temp.File("ten.bin"), bytes, c.cap), c.read) << c.cap;
        EXPECT_EQ(bytes, c.read ? Bytes("0123456789") : std::vector<std::uint8_t> {}) << c.cap;
    }
}

TEST(ReadFile, EmptyFileReadsAndMissingOrFolderFails)
{
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.File("empty.json"), ""));
    // The folder is named like a data file, so its name alone cannot tell the reader to refuse it.
    std::filesystem::create_directory(temp.Path() / "folder.json");
    std::string text = "stale";
    // An empty file and a failed read both leave an empty text; only the return value tells them
    // apart.
    EXPECT_TRUE(ReadTextFile(temp.File("empty.json"), text, kJsonFileCapBytes));
    EXPECT_EQ(text, "");
    for (const char* name : {"missing.json", "folder.json"}) {
        text = "stale";
        EXPECT_FALSE(ReadTextFile(temp.File(name), text, kJsonFileCapBytes)) << name;
        EXPECT_EQ(text, "") << name;
        std::vector<std::uint8_t> bytes = Bytes("stale");
        EXPECT_FALSE(ReadBinaryFile(temp.File(name), bytes, kJsonFileCapBytes)) << name;
        EXPECT_TRUE(bytes.empty()) << name;
    }
}

TEST(ReadFile, BytesComeBackAsTheyAre)
{
    TempFolder temp;
    // The explicit length keeps the final zero byte, where a plain C string would end. The byte
    // order mark and the CRLF line ends must come back untouched as well.
    const std::string raw("\xEF\xBB\xBF{\r\n\"a\": 1\r\n}\0z", 16);
    ASSERT_TRUE(WriteBytes(temp.File("raw.txt"), raw));
    std::string text;
    ASSERT_TRUE(ReadTextFile(temp.File("raw.txt"), text, kJsonFileCapBytes));
    EXPECT_EQ(text, raw);
}

TEST(ReadFile, CaseInsensitiveMatchOnlyWhenTheExactNameIsMissing)
{
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.File("Items.JSON"), "windows"));
    ASSERT_TRUE(WriteBytes(temp.File("both.json"), "exact"));
    // Two names that differ only in case live side by side, so each read below must pick its exact
    // spelling and not the first match that ignores case.
    ASSERT_TRUE(WriteBytes(temp.File("Both.json"), "other"));
    std::string text;
    EXPECT_TRUE(ReadTextFile(temp.File("items.json"), text, kJsonFileCapBytes));
    EXPECT_EQ(text, "windows");
    EXPECT_TRUE(FileExists(temp.File("ITEMS.json")));
    EXPECT_TRUE(ReadTextFile(temp.File("both.json"), text, kJsonFileCapBytes));
    EXPECT_EQ(text, "exact");
    EXPECT_TRUE(ReadTextFile(temp.File("Both.json"), text, kJsonFileCapBytes));
    EXPECT_EQ(text, "other");
    EXPECT_FALSE(FileExists(temp.File("items.jsonx")));
}

TEST(ReadFile, EveryTextReadCountsAPulseAndTheHookRunsOnlyOnItsThread)
{
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.File("a.json"), "{}"));
    int calls = 0;
    SetLoadingProgressHook([](void* context) { ++*static_cast<int*>(context); }, &calls);

    // The counter runs on for the whole process, so only the difference is checked.
    const std::uint64_t before = GetFileReadPulses();
    std::string text;
    ReadTextFile(temp.File("a.json"), text, kJsonFileCapBytes);
    // A read that fails still counts a pulse and calls the hook.
    ReadTextFile(temp.File("missing.json"), text, kJsonFileCapBytes);
    std::thread worker([&] { ReadTextFile(temp.File("a.json"), text, kJsonFileCapBytes); });
    worker.join();
    std::vector<std::uint8_t> bytes;
    ReadBinaryFile(temp.File("a.json"), bytes, kJsonFileCapBytes);
    CountLoadingPulse();

    // The hook holds the address of the local "calls", so it has to be removed before this
    // function returns.
    SetLoadingProgressHook(nullptr, nullptr);
    ReadTextFile(temp.File("a.json"), text, kJsonFileCapBytes);

    // Three text reads and one model pulse while hooked, one text read after; binary reads do not count.
    EXPECT_EQ(GetFileReadPulses() - before, 5u);
    // The worker's read counted but never called the hook.
    EXPECT_EQ(calls, 3);
}

TEST(Existence, FilesAndFolders)
{
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.File("file"), "x"));
    std::filesystem::create_directory(temp.Path() / "folder");
    struct Case {
        const char* name;
        bool file;
        bool folder;
    };
    for (const Case& c : {Case {"file", true, false}, Case {"folder", false, true}, Case {"missing", false, false}}) {
        EXPECT_EQ(FileExists(temp.File(c.name)), c.file) << c.name;
        EXPECT_EQ(FolderExists(temp.File(c.name)), c.folder) << c.name;
    }
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FolderExists(""));
}

TEST(CreateFolders, CreatesMissingLevelsAndRefusesWhatCannotBeAFolder)
{
    TempFolder temp;
    const std::string deep = temp.File("a/b/c");
    EXPECT_TRUE(CreateFolders(deep));
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    ASSERT_TRUE(WriteBytes(temp.File("a/b/c/keep"), "x"));
    // Creating a folder that already exists succeeds and keeps what is in it.
    EXPECT_TRUE(CreateFolders(deep));
    EXPECT_TRUE(std::filesystem::exists(temp.File("a/b/c/keep")));

    ASSERT_TRUE(WriteBytes(temp.File("plain"), "x"));
    EXPECT_FALSE(CreateFolders(temp.File("plain")));
    // A regular file in the middle of the path blocks it just as one at the end does.
    EXPECT_FALSE(CreateFolders(temp.File("plain/under")));
    EXPECT_FALSE(CreateFolders(""));
}

TEST(ListFiles, PatternIgnoresCaseAndOrderIsByUtf16CodeUnits)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    for (const char* name : {"a.json", "B.json", "c.txt", "D.JSON"})
        ASSERT_TRUE(WriteBytes(temp.File(name), "x"));
    std::filesystem::create_directory(temp.Path() / "sub.json");

    // Matching ignores case but sorting does not: "B" (0x42) and "D" (0x44) come before "a"
    // (0x61). The folder sub.json fits the pattern and is still left out.
    EXPECT_EQ(Names(ListFiles(folder, "*.json"), folder), (std::vector<std::string> {"B.json", "D.JSON", "a.json"}));
    EXPECT_EQ(Names(ListFiles(folder, "*"), folder),
              (std::vector<std::string> {"B.json", "D.JSON", "a.json", "c.txt"}));
    EXPECT_EQ(Names(ListFiles(folder, "?.TXT"), folder), (std::vector<std::string> {"c.txt"}));
    EXPECT_TRUE(ListFiles(folder, "*.zip").empty());
    EXPECT_TRUE(ListFiles(temp.File("missing"), "*").empty());
}

TEST(ListFolders, MixedCaseAndNonAsciiNamesSortByUtf16)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    // U+00E9, U+FF21 and U+1F600: UTF-8 byte order would put U+FF21 before U+1F600,
    // UTF-16 puts the surrogate pair (D83D) first.
    const std::string eAcute = "\xC3\xA9";
    const std::string fullwidthA = "\xEF\xBC\xA1";
    const std::string grinning = "\xF0\x9F\x98\x80";
    for (const std::string& name : {std::string("b"), std::string("B"), eAcute, fullwidthA, grinning,
                                    std::string(".hidden")})
        std::filesystem::create_directory(temp.Path() / name);
    ASSERT_TRUE(WriteBytes(temp.File("file"), "x"));

    // The first code units are 002E, 0042, 0062, 00E9, D83D and FF21, which gives this order. The
    // plain file is left out, while the name starting with a dot is listed.
    EXPECT_EQ(Names(ListFolders(folder), folder),
              (std::vector<std::string> {".hidden", "B", "b", eAcute, grinning, fullwidthA}));
}

TEST(Wildcard, Matches)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // "r.bin" fails because the pattern needs two dots and the name has one. "*" also matches
    // nothing at all, hence the empty name. "?" takes one character and not one byte: the accented
    // letter is two bytes in UTF-8.
    const Case cases[] = {
        {"r.0.-1.bin", "r.*.bin", true}, {"r.bin", "r.*.bin", false}, {"x.JSON", "*.json", true},
        {"x.json.bak", "*.json", false}, {"", "*", true},             {"ab", "a?", true},
        {"a\xC3\xA9", "a?", true},       {"abc", "a?", false},        {"aXbXc", "a*b*c", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(DataFolder, BesideTheProgramThenInItsParent)
{
    TempFolder temp;
    const std::string root = temp.Path().string();
    std::filesystem::create_directories(temp.Path() / "game/bin");
    // No file is ever created at this path; the search works from the name alone.
    const std::string program = root + "/game/bin/VelkOrvane";

    EXPECT_EQ(FindDataFolderForProgram(program), "");
    std::filesystem::create_directory(temp.Path() / "game/mods");
    EXPECT_EQ(FindDataFolderForProgram(program), root + "/game/mods");
    // The parent's folder is still there, so this shows that the one beside the program wins.
    std::filesystem::create_directory(temp.Path() / "game/bin/mods");
    EXPECT_EQ(FindDataFolderForProgram(program), root + "/game/bin/mods");
    EXPECT_EQ(FindDataFolderForProgram(""), "");
}

TEST(DataFolder, GameFolderIsTheParentOrTheProgramsFolder)
{
    EXPECT_EQ(GetGameFolder("/games/velk/mods"), "/games/velk");
    // On Linux this link names the running executable, so the expected folder is right wherever
    // the tests were built.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(GetGameFolder(""), program.parent_path().string());
}

TEST(Utf, ConversionsReplaceInvalidSequences)
{
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The literal is split after \xB1 because a hex escape takes every hex digit that follows, and
    // the "a" of "ana" would be read as part of it.
    const Case valid[] = {
        {"", u""},
        {"Ma\xC3\xB1" "ana", u"Ma\u00F1ana"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
    };
    for (const Case& c : valid) {
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    }

    const std::string replacement = "\xEF\xBF\xBD";
    // A high surrogate alone, a low one alone and a high one before an ordinary letter each give
    // one replacement, and the letter is kept.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), replacement);
    EXPECT_EQ(Utf16ToUtf8(std::u16string {char16_t(0xDC00), u'a'}), replacement + "a");
    EXPECT_EQ(Utf16ToUtf8(std::u16string {char16_t(0xD83D), u'a'}), replacement + "a");

    // A sequence that starts well but is cut short gives one replacement for the whole piece, so
    // E2 82 gives one. Bytes that can never form a valid sequence give one each: C0 AF gives two,
    // ED A0 80 three and F4 90 80 80 four.
    const Case invalid[] = {
        {"\x80", u"\uFFFD"},                            // lone continuation byte
        {"\xE2\x82" "A", u"\uFFFDA"},                   // cut short, then resumes
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                  // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},        // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"a\xFF" "b", u"a\uFFFDb"},
    };
    for (const Case& c : invalid)
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
}

TEST(Paths, JoinAndParent)
{
    // Backslashes come out as slashes, a slash already at the end is not doubled, and an empty
    // first part adds no leading slash, which would make the path absolute.
    EXPECT_EQ(JoinPath("mods", "lang\\en\\ui.json"), "mods/lang/en/ui.json");
    EXPECT_EQ(JoinPath("mods/", "items.json"), "mods/items.json");
    EXPECT_EQ(JoinPath("", "items.json"), "items.json");
    EXPECT_EQ(ParentPath("mods/items/a.json"), "mods/items");
    EXPECT_EQ(ParentPath("mods\\items"), "mods");
    EXPECT_EQ(ParentPath("a.json"), "");
}

TEST(Paths, SafeRelativeNames)
{
    struct Case {
        std::string name;
        bool safe;
    };
    // Refused are empty names, a leading separator, a drive colon, empty parts and parts that are
    // exactly "." or "..", with either kind of slash. "..hidden" passes because only a whole part
    // counts. The last name is built with its length, so that the zero byte stays inside; a C
    // function would read it as "..".
    const Case cases[] = {
        {"items.json", true},      {"models/orc.vox", true},  {"lang\\en\\ui.json", true},
        {"..hidden", true},        {"", false},               {"/etc/passwd", false},
        {"\\windows", false},      {"C:\\x", false},          {"c:x", false},
        {"..", false},             {"a/../b", false},         {"a\\..\\b", false},
        {"./a", false},            {"a//b", false},           {"a/", false},
        {std::string("..\0x", 4), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSafeRelativeName(c.name), c.safe) << c.name;
}

// A pack view over one data folder: hides one file, maps another to a pack copy, and adds a
// file and a folder that exist only in the pack.
void BuildPackView(const std::string& pack)
{
    // Names are relative to the folder given to RedirectScope, so that scope must be open on this
    // thread before these calls.
    mods::HideFile("hidden.json");
    mods::RedirectFile("mapped.json", pack + "/mapped.json");
    // The test never writes this pack file, yet the listing must show it: listings follow the
    // view's entries.
    mods::RedirectFile("added.json", pack + "/added.json");
    mods::RedirectFile("virtual/inside.json", pack + "/inside.json");
}

TEST(Redirection, ReadsExistenceAndListingsConsultTheThreadsView)
{
    TempFolder temp;
    const std::string data = temp.File("mods");
    const std::string pack = temp.File("pack");
    ASSERT_TRUE(WriteBytes(data + "/hidden.json", "real hidden"));
    ASSERT_TRUE(WriteBytes(data + "/mapped.json", "real"));
    ASSERT_TRUE(WriteBytes(pack + "/mapped.json", "from pack"));
    ASSERT_TRUE(WriteBytes(data + "/plain.json", "plain"));
    std::filesystem::create_directory(data + "/items");

    mods::RedirectScope view(data);
    BuildPackView(pack);

    std::string text;
    EXPECT_FALSE(ReadTextFile(data + "/hidden.json", text, kJsonFileCapBytes));
    EXPECT_FALSE(FileExists(data + "/hidden.json"));
    EXPECT_TRUE(ReadTextFile(data + "/mapped.json", text, kJsonFileCapBytes));
    EXPECT_EQ(text, "from pack");
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(ReadBinaryFile(data + "/mapped.json", bytes, kJsonFileCapBytes));
    EXPECT_EQ(bytes, Bytes("from pack"));
    EXPECT_TRUE(ReadTextFile(data + "/plain.json", text, kJsonFileCapBytes));

    EXPECT_TRUE(FolderExists(data + "/virtual"));
    // The folder exists only because a file is mapped below it. The call succeeds without making
    // anything on disk.
    EXPECT_TRUE(CreateFolders(data + "/virtual"));
    EXPECT_FALSE(std::filesystem::exists(data + "/virtual"));
    EXPECT_EQ(Names(ListFiles(data, "*.json"), data),
              (std::vector<std::string> {"added.json", "mapped.json", "plain.json"}));
    EXPECT_TRUE(Names(ListFiles(data, "*.txt"), data).empty());
    EXPECT_EQ(Names(ListFolders(data), data), (std::vector<std::string> {"items", "virtual"}));

    // Another thread has no redirection and sees the real files.
    std::thread other([&] {
        std::string real;
        EXPECT_TRUE(ReadTextFile(data + "/hidden.json", real, kJsonFileCapBytes));
        EXPECT_EQ(real, "real hidden");
        EXPECT_TRUE(ReadTextFile(data + "/mapped.json", real, kJsonFileCapBytes));
        EXPECT_EQ(real, "real");
        EXPECT_FALSE(FolderExists(data + "/virtual"));
        // Only "items" is real. The view is still open on the main thread while this runs.
        EXPECT_EQ(ListFolders(data).size(), 1u);
    });
    other.join();
}

TEST(Redirection, DataFolderMayExistOnlyInTheRedirectedView)
{
    TempFolder temp;
    std::filesystem::create_directory(temp.Path() / "bin");
    const std::string program = temp.File("bin/VelkOrvane");
    EXPECT_EQ(FindDataFolderForProgram(program), "");

    mods::RedirectScope view(temp.File("bin/mods"));
    // Neither bin/mods nor the pack file is on disk; this one mapped name is enough for the search
    // to find the folder.
    mods::RedirectFile("items/sword.json", temp.File("pack/sword.json"));
    EXPECT_EQ(FindDataFolderForProgram(program), temp.File("bin/mods"));
}

}  // namespace
