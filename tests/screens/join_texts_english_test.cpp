// The texts the join screen and the server browser show, built from pieces: each has English
// in the game's own language files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "net/server_browser.h"
#include "screens/join_rows.h"
#include "screens/join_screen.h"
#include "support/english_expectation.h"

namespace {

using JoinTextsInEnglish = testing_support::ShippedEnglishTest;

TEST_F(JoinTextsInEnglish, RowsStatusHintsAndFailures)
{
    data::ModsPrint local;
    DiscoveredServer host;
    host.playerCount = 1;
    host.playerLimit = 8;
    // The three parts share no bit, so the OR equals their sum: 0x80 + 2 + 16 = 0x92.
    host.worldOptions = 0x80 | 2 | (1 << 4);
    std::vector<std::string> texts;
    // Builds the row once with the assets fingerprint at 0 and once at 1, and keeps text and
    // description of both, so wording that depends on it is checked either way.
    for (const bool otherModels : {false, true}) {
        host.assetsFingerprint = otherModels ? 1 : 0;
        const MenuEntry row = screens::ServerRowEntry(host, local);
        texts.push_back(row.text);
        texts.push_back(row.description);
    }
    // The value stays in host after this line, so the first server list below is filled with it
    // too.
    host.contentFingerprint = 9;
    texts.push_back(screens::ServerRowEntry(host, local).description);

    screens::JoinScreenState state = screens::BeginJoinScreen(false);
    texts.push_back(screens::JoinStatusLine(state, local));
    state.listening = true;
    // The four times fall in four different half seconds, 0 to 3, so a line that changes while
    // listening is sampled at several moments.
    for (const float seconds : {0.0f, 0.6f, 1.1f, 1.6f}) {
        state.runningSeconds = seconds;
        texts.push_back(screens::JoinStatusLine(state, local));
    }
    state.servers = {host};
    texts.push_back(screens::JoinStatusLine(state, local));
    // The list has to be filled again after this reset, because the earlier assignment took host
    // as it was then.
    host.contentFingerprint = 0;
    state.servers = {host};
    texts.push_back(screens::JoinStatusLine(state, local));

    ServerBrowser browser;
    texts.push_back(screens::JoinHintLine(state, browser));
    state.lookup.pending = "casa.lan";
    texts.push_back(screens::JoinHintLine(state, browser));
    // The pending name from above stays set, so each error is described while a lookup is still
    // pending.
    for (const char* error : {"la red no está lista", "puerto no válido", "escribe una IP"}) {
        state.lookup.error = error;
        texts.push_back(screens::JoinHintLine(state, browser));
    }
    std::string error;
    PeerAddress target;
    // An empty address is looked up only for the message left in error; the result is not used.
    LookUpServerAddress("", target, error);
    texts.push_back("IP: " + error);

    PeerAddress lan;
    const std::uint8_t lanBytes[4] = {192, 168, 1, 2};
    std::memcpy(&lan.address, lanBytes, 4);
    PeerAddress far = lan;
    far.address = 0x08080808u;
    // This value outlives a single call, so it is emptied before the plain failures and again
    // after the loop; a leftover mismatch could change the texts.
    LastVersionMismatch() = {};
    texts.push_back(DescribeJoinFailure(lan, "casa.lan", false));
    texts.push_back(DescribeJoinFailure(lan, "casa.lan", true));
    texts.push_back(DescribeJoinFailure(far, "8.8.8.8", false));
    for (const std::uint16_t protocol : {26, 28}) {
        LastVersionMismatch() = {lan, protocol};
        texts.push_back(DescribeJoinFailure(lan, "casa.lan", false));
    }
    LastVersionMismatch() = {};
    // Written out by hand, as are the fixed texts below, so new wording on the screen must be
    // repeated here.
    texts.push_back("no se encuentra «casa.lan»: prueba con la IP en números (la que te dé el dueño del servidor) o "
                    "cambia el DNS de tu conexión (1.1.1.1 u 8.8.8.8)");
    for (const char* fixed : {"Unirse a partida", "IP del servidor (Enter para buscarlo)", "192.168.1.20 o ip:puerto",
                              "Contraseña (si el servidor la pide)", "sin contraseña", "Volver"})
        texts.push_back(fixed);
    for (const std::string& text : texts) ExpectEnglish(text);
}

}  // namespace
