// Input: what peers sent about their players, as a run of records. Each record is a kind byte
// (bit 0: appearance, type 41, else pet state, type 42; bit 1: the message is cut one byte
// short), a slot byte, then the message's bytes; then the slots' player-list entries (race,
// held item, emote and flags) are taken from what follows. The readers must drop what is
// malformed, and drawing the slots for a few frames from what they kept must never crash;
// every kept title ends within its field and the worn gear stays within its caps.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "models/character_fixtures.h"
#include "models/draw/character_drawing.h"
#include "models/draw/remote_slots.h"

namespace {

constexpr std::size_t kMaxTitleBytes = kAppearanceMessageBytes - 1 - appearance_bytes::kTitle;
constexpr std::uint8_t kMaxWornLevel = 20;
constexpr std::uint8_t kMaxWornRarity = 5;
constexpr float kFrameSeconds = 1.0f / 30.0f;

// Takes up to `count` bytes from the front of the input.
std::span<const std::uint8_t> Take(std::span<const std::uint8_t>& input, std::size_t count)
{
    const std::span<const std::uint8_t> taken = input.first(std::min(count, input.size()));
    input = input.subspan(taken.size());
    return taken;
}

// The rig's models are meshed once: that costs far more than an input's messages. Each input
// starts from the slots as the game leaves them when their players go, and from no draws.
character_test::Rig& RigWithEmptySlots()
{
    static character_test::Rig rig;
    for (std::uint32_t slot = 0; slot < game::kRemoteSlotCount; ++slot)
        ClearRemoteCharacter(rig.assets, slot);
    rig.device.draws.clear();
    return rig;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    character_test::Rig& rig = RigWithEmptySlots();
    std::span<const std::uint8_t> input(data, size);
    std::array<RemotePlayerState, game::kRemoteSlotCount> players{};
    for (int record = 0; record < 8 && input.size() >= 2; ++record) {
        const std::uint8_t kind = Take(input, 1)[0];
        const std::uint32_t slot = Take(input, 1)[0];
        const bool appearance = (kind & 1u) != 0;
        const std::size_t full = appearance ? kAppearanceMessageBytes : kPetStateMessageBytes;
        const std::span<const std::uint8_t> message = Take(input, (kind & 2u) != 0 ? full - 1 : full);
        const bool kept = appearance ? SetRemoteAppearance(rig.assets, slot, message, rig.items)
                                     : SetRemotePetState(rig.assets, slot, message);
        if (kept != (slot < game::kRemoteSlotCount && message.size() == full))
            std::abort();
        if (slot < game::kRemoteSlotCount)
            players[slot] = character_test::Player({static_cast<float>(slot % 8) * 2.0f, 70.0f, 0.0f});
    }
    for (RemotePlayerState& player : players) {
        if (player.active == 0 || input.size() < 6)
            continue;
        const std::span<const std::uint8_t> entry = Take(input, 6);
        player.race = MessageU16(entry, 0);
        player.heldItem = MessageU16(entry, 2);
        player.emote = entry[4];
        player.flags = entry[5];
    }

    for (int frame = 0; frame < 3; ++frame) {
        for (RemotePlayerState& player : players)
            player.emoteSequence = static_cast<std::uint8_t>(player.emoteSequence + (frame == 1 ? 1 : 0));
        DrawCharacters(rig.assets, &rig.device, players, nullptr, rig.items, kFrameSeconds);
        rig.device.draws.clear();
    }

    for (std::uint32_t slot = 0; slot < game::kRemoteSlotCount; ++slot) {
        if (RemoteTitle(rig.assets, slot).size() > kMaxTitleBytes)
            std::abort();
        const GearAppearance& gear = rig.assets.characters.remoteGear[slot];
        if (gear.topLevel > kMaxWornLevel || gear.topRarity > kMaxWornRarity || gear.heldRarity > kMaxWornRarity)
            std::abort();
    }
    std::vector<TitleTag> tags;
    CollectTitleTags(rig.assets, "", tags);
    return 0;
}
