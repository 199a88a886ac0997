/*
 * Times the CPU work of filling a UiBatch with the chat log and with stickers over players' heads.
 * Both benchmarks build their input once, outside the loop, and then repeat only the start of a
 * batch frame and one drawing call, so text building and sticker setup are not in the time. The
 * same batch serves all iterations of a benchmark. No atlas is loaded here, so atlasReady is set
 * by hand.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "render/ui_batch.h"
#include "session/view/chat/chat_log_drawing.h"
#include "session/view/chat/sticker_drawing.h"

// The chat over the game, drawn every frame: the open chat with its 14 newest lines of 120
// bytes each (every one wrapped anew), and 32 players' stickers of 96 × 96 popping at once,
// each row of each picture in eight runs of twelve pixels.

namespace {

void BM_DrawChatFourteenLongLines(benchmark::State& state)
{
    std::vector<ChatLogLine> log;
    std::string text;
    // The word with its space is 8 bytes, so fifteen of them make exactly 120; the resize only
    // matters if the word is changed.
    while (text.size() < 120)
        text += "palabra ";
    text.resize(120);
    for (int i = 0; i < 14; ++i)
        log.push_back({"Jugador" + std::to_string(i), text, 0xFF78E6FFu, 1.0f});
    UiBatch batch;
    batch.atlasReady = true;
    ChatDrawPlace place = SessionChatPlace(1920.0f, 1080.0f);
    place.inputOpen = true;
    place.inputText = "escribiendo algo";
    for (auto _ : state) {
        batch.BeginFrame();
        DrawChat(log, batch, place);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
}
BENCHMARK(BM_DrawChatFourteenLongLines);

screens::StickerImage BusySticker()
{
    screens::StickerImage sticker{"lleno", "Un sticker\nmuy lleno", screens::kStickerMaxSide, screens::kStickerMaxSide,
                                  {}};
    // Neighbouring runs differ in colour both along a row and from row to row, so none could be
    // joined with the next. The width must be a multiple of 12, or the last run of a row would
    // reach past the edge.
    for (int y = 0; y < sticker.height; ++y)
        for (int x = 0; x < sticker.width; x += 12)
            sticker.runs.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 12,
                                    (x / 12 + y) % 2 == 0 ? 0xFF2020E0u : 0xFFE0C040u});
    return sticker;
}

void BM_DrawThirtyTwoStickerShows(benchmark::State& state)
{
    const screens::StickerList stickers{BusySticker()};
    std::array<LanPlayerListEntry, kLanPlayerSlots> players{};
    std::vector<StickerShown> shows;
    for (int slot = 0; slot < 32; ++slot) {
        players[static_cast<std::size_t>(slot)].used = true;
        // Four rows of eight in front of a camera at the origin, x from -4 to 3 and y from 0 to 3,
        // all at depth 12.
        players[static_cast<std::size_t>(slot)].position = {static_cast<float>(slot % 8) - 4.0f,
                                                            static_cast<float>(slot / 8), 12.0f};
        // The last value runs from 0.1 to 1.65, so no two shows are at the same moment.
        shows.push_back({slot, 0, 0.1f + 0.05f * static_cast<float>(slot)});
    }
    Camera camera;
    camera.position = {0.0f, 0.0f, 0.0f};
    camera.pitch = 0.0f;
    OverHeadView view;
    view.viewProjection = ComputeCameraViewProjection(camera, 1920.0f / 1080.0f);
    view.width = 1920.0f;
    view.height = 1080.0f;
    view.speakers.ownKey = -1;
    // The view holds a pointer to players, which must outlive it.
    view.speakers.remote = &players;
    UiBatch batch;
    batch.atlasReady = true;
    for (auto _ : state) {
        batch.BeginFrame();
        DrawStickerShows(shows, batch, stickers, view);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
}
BENCHMARK(BM_DrawThirtyTwoStickerShows);

}  // namespace
