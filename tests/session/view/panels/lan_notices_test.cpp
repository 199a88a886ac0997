/*
 * Checks the question a host or guest gets on leaving a LAN game, read from the dialog's own
 * fields, and the notice for opening one, read from the message list and the shared log.
 */
#include "session/view/panels/lan_notices.h"

#include <gtest/gtest.h>

#include "core/log.h"

namespace {

TEST(LanLeaveDialog, OpensOnKeepPlayingForHostAndGuest)
{
    struct Case {
        bool host;
        const char* title;
        const char* first;
        const char* subtitle;
    };
    // Only the title and the first row depend on the role; the row that keeps playing is the same
    // for both.
    const Case cases[] = {
        {true, "¿Cerrar la partida en LAN?", "Sí, cerrar la LAN", "Los demás saldrán de tu partida"},
        {false, "¿Salir de la partida del anfitrión?", "Sí, salir al menú", "Tu personaje se guarda"},
    };
    for (const Case& c : cases) {
        SessionDialog dialog;
        OpenLanLeaveDialog(dialog, c.host, 0.0f, 0.0f);
        EXPECT_TRUE(dialog.open);
        EXPECT_EQ(dialog.purpose, DialogPurpose::kLanConfirm);
        EXPECT_EQ(dialog.title, c.title);
        // Stops here if a row is missing, because the checks below index both.
        ASSERT_EQ(dialog.menu.entries.size(), 2u);
        EXPECT_EQ(dialog.menu.entries[0].text, c.first);
        EXPECT_EQ(dialog.menu.entries[0].description, c.subtitle);
        EXPECT_EQ(dialog.menu.entries[1].text, "No, seguir jugando");
        EXPECT_EQ(dialog.menu.entries[1].description, "");
        EXPECT_TRUE(dialog.menu.entries[0].enabled && dialog.menu.entries[1].enabled);
        EXPECT_EQ(dialog.menu.selection, 1) << "a confirm pressed at once keeps playing";
    }
}

TEST(AnnounceLanOpen, ShowsTheAddressWhenKnown)
{
    HudMessageList messages;
    // The log is shared by the whole process and may already hold lines, so its size is compared
    // with this mark.
    const std::size_t mark = GetRecentLogLines().size();
    AnnounceLanOpen(messages, "");
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].text, "Partida abierta en tu red local");
    EXPECT_EQ(GetRecentLogLines().size(), mark) << "no log line without an address";

    AnnounceLanOpen(messages, "10.0.0.7");
    ASSERT_EQ(messages.entries.size(), 2u);
    EXPECT_EQ(messages.entries[1].text, "Partida abierta en tu red · tu IP: 10.0.0.7 (quien se una puede escribirla en «Unirse»)");
    const std::vector<std::string> lines = GetRecentLogLines();
    ASSERT_FALSE(lines.empty());
    // Searches within the line, so anything the log puts around the message does not matter.
    EXPECT_NE(lines.back().find("LAN: abierta; la IP de este equipo es 10.0.0.7"), std::string::npos);
}

}  // namespace
