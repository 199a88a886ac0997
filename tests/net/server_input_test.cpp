#include "net/server_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

std::vector<std::string> Drain(ServerInputQueue& queue)
{
    std::vector<std::string> lines;
    for (std::string line; TakeServerInputLine(queue, line);)
        lines.push_back(line);
    return lines;
}

TEST(ServerInput, TrimmingDropsBlanksAtBothEndsAndLineBreaksAtTheEnd)
{
    EXPECT_EQ(TrimInputLine(" \t save \r\n"), "save");
    EXPECT_EQ(TrimInputLine("say  hola  "), "say  hola");
    EXPECT_EQ(TrimInputLine(" \t \t"), "");
    EXPECT_EQ(OrdersDoneName("/datos/servidor_ordenes.txt"), "/datos/servidor_ordenes_hechas.txt");
    EXPECT_EQ(OrdersDoneName("a.b"), "_hechas.txt");
}

TEST(ServerInput, TheOrdersFileIsRenamedThenItsLinesQueuedInOrder)
{
    TempFolder root;
    const std::string orders = root.File("servidor_ordenes.txt");
    ASSERT_TRUE(testing_support::WriteBytes(orders, "save\r\n\r\nlist\r\nstop"));
    ServerInputQueue queue;
    EXPECT_TRUE(TakeOrdersFile(orders, queue));
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"save", "list", "stop"}));
    EXPECT_FALSE(fs::exists(orders));
    EXPECT_EQ(testing_support::ReadBytes(root.Path() / "servidor_ordenes_hechas.txt"), "save\r\n\r\nlist\r\nstop");

    // A second file replaces the old done file; an empty one is moved and queues nothing.
    ASSERT_TRUE(testing_support::WriteBytes(orders, "say hola\n"));
    EXPECT_TRUE(TakeOrdersFile(orders, queue));
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"say hola"}));
    EXPECT_EQ(testing_support::ReadBytes(root.Path() / "servidor_ordenes_hechas.txt"), "say hola\n");
    ASSERT_TRUE(testing_support::WriteBytes(orders, ""));
    EXPECT_TRUE(TakeOrdersFile(orders, queue));
    EXPECT_TRUE(Drain(queue).empty());
    EXPECT_FALSE(fs::exists(orders));
    EXPECT_FALSE(TakeOrdersFile(orders, queue));  // no file: nothing to take
}

TEST(ServerInput, AFileThatCannotBeRenamedQueuesNothingSoNoOrderRunsTwice)
{
    TempFolder root;
    const std::string orders = root.File("servidor_ordenes.txt");
    ASSERT_TRUE(testing_support::WriteBytes(orders, "save\nstop\n"));
    // A folder in the done file's place makes the rename fail.
    fs::create_directories(root.Path() / "servidor_ordenes_hechas.txt" / "dentro");
    ServerInputQueue queue;
    EXPECT_FALSE(TakeOrdersFile(orders, queue));
    EXPECT_FALSE(TakeOrdersFile(orders, queue));
    EXPECT_TRUE(Drain(queue).empty());
    EXPECT_TRUE(fs::exists(orders));
}

TEST(ServerInput, AFileOverTheCapStaysInPlace)
{
    TempFolder root;
    const std::string orders = root.File("servidor_ordenes.txt");
    ASSERT_TRUE(testing_support::WriteBytes(orders, std::string(kOrdersFileCapBytes + 1, 'a')));
    ServerInputQueue queue;
    EXPECT_FALSE(TakeOrdersFile(orders, queue));
    EXPECT_TRUE(fs::exists(orders));
    EXPECT_TRUE(Drain(queue).empty());
}

TEST(ServerInput, TheConsoleReaderCountsEveryLineButQueuesOnlyTheNonBlankOnes)
{
    ServerInputQueue queue;
    EXPECT_TRUE(NoteConsoleRead(queue, std::string(" list \r")));
    EXPECT_FALSE(NoteConsoleRead(queue, std::string(" \t ")));  // a blank line is not an order
    EXPECT_FALSE(NoteConsoleRead(queue, std::string()));         // Enter alone
    EXPECT_EQ(queue.consoleLinesRead, 3u);
    EXPECT_FALSE(queue.consoleEnded);
    EXPECT_FALSE(NoteConsoleRead(queue, std::nullopt));  // the input ended
    EXPECT_TRUE(queue.consoleEnded);
    EXPECT_EQ(queue.consoleLinesRead, 3u);
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"list"}));
}

TEST(ServerInput, WaitingForEnterEndsOnALineTheReaderReadsOnTheEndOfInputOrOnClose)
{
    {
        // Enter alone, read by the reader thread while the main thread waits. The reader
        // starts only once the wait has taken its starting count (the first poll runs under
        // the queue's lock), so the line always comes after it, however the threads run.
        ServerInputQueue queue;
        std::optional<std::thread> reader;
        WaitForConsoleLine(queue, [&queue, &reader] {
            if (!reader)
                reader.emplace([&queue] { NoteConsoleRead(queue, std::string()); });
            return false;
        });
        reader->join();
        EXPECT_EQ(queue.consoleLinesRead, 1u);
        EXPECT_TRUE(Drain(queue).empty());
    }
    {
        // Input at its end: nothing more can come, so the wait does not hang.
        ServerInputQueue queue;
        NoteConsoleRead(queue, std::nullopt);
        WaitForConsoleLine(queue, [] { return false; });
    }
    {
        // Lines read before the wait do not count as its Enter; the close ends it.
        ServerInputQueue queue;
        NoteConsoleRead(queue, std::string("save"));
        int polls = 0;
        WaitForConsoleLine(queue, [&polls] { return ++polls > 1; });
        EXPECT_EQ(polls, 2);
    }
}

}  // namespace
