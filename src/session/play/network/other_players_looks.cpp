/*
 * Incoming records are written to the sender's network slot in the model assets, where each whole
 * record replaces what the slot held. Outgoing looks work by comparison: the complete appearance
 * is rebuilt on each call and set against the last one sent, so a change leaves at once and
 * unchanged looks are only repeated on a timer. OtherPlayersState holds the timers and last sent
 * copies for appearance, pet and skin, and LooksRunMemory holds those for the sculpture.
 * ClearLeftPlayers relies on the presence flags stored by its previous call.
 */
#include "session/play/network/other_players_looks.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "content/stack_values.h"
#include "content/inventory.h"
#include "core/log.h"
#include "models/assets/model_assets.h"
#include "models/draw/remote_slots.h"
#include "models/draw/sculpt_cuts.h"
#include "models/races/race_skins.h"
#include "net/lan_bulk.h"
#include "net/lan_session.h"
#include "net/looks_sends.h"
#include "net/messages/lan_routes.h"
#include "net/messages/peer_text.h"
#include "net/wire_bytes.h"

namespace {

namespace at = appearance_bytes;

constexpr float kLooksRepeatSeconds = 3.0f;
constexpr float kSculptureRepeatSeconds = 3.0f;
constexpr float kPetPoseSeconds = 0.1f;
constexpr std::size_t kTitleField = 48;
// One byte less than the field, so the longest title still leaves room for a closing zero.
constexpr std::size_t kTitleTravels = kTitleField - 1;
constexpr std::size_t kArmourPieces = 4;
// Highest value kept from the fourth byte of a received cell; larger ones are lowered to it.
constexpr std::size_t kCellFlagsLimit = 8;
constexpr std::uint16_t kNoPet = 0xFFFF;
// One below the "no pet" mark, so a large species number can never be read as no pet.
constexpr std::uint16_t kLastPetSpecies = 0xFFFE;

// A slot byte can hold up to 255, so it must pass this test before it indexes a per-slot array.
bool IsSlot(std::uint32_t slot) { return slot < kLanPlayerSlots; }

// What the log line about a changed appearance compares: worn pieces, title, pet flags and colours.
bool LooksChanged(const ModelAssets& assets, std::uint32_t slot, std::span<const std::uint8_t> record)
{
    const CharacterDrawState& c = assets.characters;
    // With nothing stored yet there is nothing to compare, so the first record counts as a change.
    if (c.hasRemoteAppearance[slot] == 0) return true;
    const AppearanceMessage& stored = c.remoteAppearance[slot];
    const auto differs = [&](std::size_t from, std::size_t width) {
        return !std::equal(record.begin() + from, record.begin() + from + width, stored.begin() + from);
    };
    // The received colour count is capped before the comparison, so a record announcing too many
    // colours equals a stored count of kMaxColours and is not logged again on every repeat.
    return differs(at::kWorn, game::kEquipmentPositions * at::kStackBytes) || differs(at::kTitle, kTitleField) ||
           record[at::kPetFlags] != stored[at::kPetFlags] ||
           std::min<std::size_t>(record[at::kColourCount], at::kMaxColours) != stored[at::kColourCount] ||
           differs(at::kColours, at::kMaxColours);
}

const char* PetWord(std::uint8_t flags)
{
    // Riding is tested first because a ridden pet carries both bits.
    if ((flags & at::kPetRidden) != 0) return "montada";
    if ((flags & at::kPetOut) != 0) return "suelta";
    return "ninguna";
}

// The highest level and the highest rarity are found separately, so they may belong to different
// pieces.
void LogLooks(std::uint32_t slot, std::span<const std::uint8_t> record)
{
    std::uint32_t pieces = 0;
    std::uint32_t topLevel = 0;
    std::uint32_t topRarity = 0;
    for (std::size_t i = 0; i < game::kEquipmentPositions; ++i) {
        const std::size_t stack = at::kWorn + i * at::kStackBytes;
        if (GetU16(record, stack) == game::kNoItem) continue;
        ++pieces;
        topLevel = std::max<std::uint32_t>(topLevel, record[stack + 2]);
        topRarity = std::max<std::uint32_t>(topRarity, record[stack + 3]);
    }
    std::string colours;
    // The cap keeps a large count byte from reading past the colours field.
    const std::size_t count = std::min<std::size_t>(record[at::kColourCount], at::kMaxColours);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) colours += ", ";
        colours += std::to_string(record[at::kColours + i]);
    }
    // strnlen stops at the field's end, so a title filling all 48 bytes without a zero is still
    // bounded.
    const std::string title(reinterpret_cast<const char*>(record.data() + at::kTitle),
                            strnlen(reinterpret_cast<const char*>(record.data() + at::kTitle), kTitleField));
    LogPrintf("Aspecto del jugador %u: %u piezas, hasta +%u, rareza hasta %u, título «%s», mascota %s, colores [%s]",
              slot + 1, pieces, topLevel, topRarity, title.c_str(), PetWord(record[at::kPetFlags]), colours.c_str());
}

AppearancePet PetFields(const OwnPetLooks& pet)
{
    AppearancePet fields;
    // A pet that is out but has a negative species is also sent as no pet.
    if (!pet.out || pet.species < 0) return {kNoPet, 0, 0, 0.0f, 0.0f};
    fields.species = static_cast<std::uint16_t>(std::min<std::int32_t>(pet.species, kLastPetSpecies));
    // The variant travels in one byte: 300 becomes 255 and -1 becomes 0 instead of wrapping.
    fields.variant = static_cast<std::uint8_t>(std::clamp(pet.variant, 0, 255));
    fields.flags = pet.ridden ? (at::kPetOut | at::kPetRidden) : at::kPetOut;
    fields.scale = pet.scale;
    fields.riderLift = pet.ridden ? pet.riderLift : 0.0f;
    return fields;
}

// The held weapon's sculpture: its cells when the text changed or the repeat is due.
void SendOwnSculpture(LanSession& lan, LooksRunMemory& memory, const game::Inventory& inventory, float frameSeconds)
{
    memory.sculptureTimer -= frameSeconds;
    // The remainder keeps the index inside the hotbar whatever the selected slot says.
    const game::ItemStack& held = inventory.slots[inventory.selectedSlot % game::kHotbarSlots];
    // An empty hand counts as an empty text, so putting a sculpted weapon away is a change and
    // sends an empty cell list.
    const std::string& text = held.IsEmpty() ? std::string() : held.sculpt;
    if (text == memory.sentSculptText && memory.sculptureTimer > 0.0f) return;
    memory.sculptureTimer = kSculptureRepeatSeconds;
    // A plain repeat reuses the cells decoded earlier; the text is decoded again only when it
    // changed or no cells are stored.
    if (text != memory.sentSculptText || memory.sentSculptCells.empty()) {
        std::vector<SculptCut> cuts;
        if (!text.empty()) DecodeSculptCuts(text, cuts);
        memory.sentSculptCells.clear();
        // Signed coordinates travel as raw bytes and the receiver casts them back: -3 goes out as
        // 253 and is read as -3.
        for (const SculptCut& cut : cuts)
            memory.sentSculptCells.push_back({static_cast<std::uint8_t>(cut.x), static_cast<std::uint8_t>(cut.y),
                                              static_cast<std::uint8_t>(cut.z), cut.material});
    }
    LanSendSculpture(lan, memory.sentSculptCells);
    // Stored only now, because the test above still needs the previous text to see the change.
    memory.sentSculptText = text;
}

}  // namespace

void ApplyReceivedSculptures(std::span<const LanBytes<263>> records, ModelAssets& assets, LooksRunMemory& memory)
{
    for (const LanBytes<263>& record : records) {
        // Byte 5 is the slot, byte 6 the cell count, and the cells follow from byte 7, four bytes
        // each. A 263-byte record has room for (263 - 7) / 4 = 64 cells.
        const std::uint32_t slot = record[5];
        if (!IsSlot(slot)) continue;
        const std::uint32_t count = std::min<std::uint32_t>(record[6], kMaxSculptCuts);
        std::vector<SculptCut>& cuts = assets.remoteSculptCuts[slot];
        // The old cuts go even when the count is zero, which is how a sculpture disappears.
        cuts.clear();
        for (std::uint32_t i = 0; i < count; ++i) {
            // Cell 2, for example, starts at 7 + 4 * 2 = 15.
            const std::size_t cell = 7 + 4 * static_cast<std::size_t>(i);
            cuts.push_back({static_cast<std::int8_t>(record[cell]), static_cast<std::int8_t>(record[cell + 1]),
                            static_cast<std::int8_t>(record[cell + 2]),
                            static_cast<std::uint8_t>(std::min<std::size_t>(record[cell + 3], kCellFlagsLimit))});
        }
        if (memory.loggedSculptCuts[slot] != count) {
            memory.loggedSculptCuts[slot] = count;
            LogPrintf("Escultura del jugador %u: %u cubitos", slot, count);
        }
    }
}

void ApplyReceivedSkins(LanSession& lan, ModelAssets& assets, IRenderDevice* device)
{
    std::uint8_t slot = 0;
    std::vector<std::uint8_t> bytes;
    // Runs until the session has no more finished packages, so one call handles all that are
    // waiting.
    while (LanTakeReceivedModelPack(lan, slot, bytes)) {
        game::InstallRemoteSkin(assets, slot, bytes, device);
        // The slot indexes the skins only after the range test; outside the range the log shows
        // zero pieces.
        const std::size_t pieces = IsSlot(slot) ? assets.remoteSkins[slot].parts.size() : 0;
        LogPrintf("Skin del jugador del hueco %u: %u piezas", slot, static_cast<unsigned>(pieces));
    }
}

void ApplyReceivedAppearances(std::span<LanBytes<131>> records, ModelAssets& assets, const game::ItemRegistry& items)
{
    for (LanBytes<131>& record : records) {
        const std::uint32_t slot = record[at::kSlot];
        if (!IsSlot(slot)) continue;
        // The title reaches the log and the screen: it keeps no control bytes.
        CleanPeerTextField(record, at::kTitle, kTitleField);
        // The comparison must come before the store below, or the record would be compared with
        // itself and no change would be logged. It also follows the title's cleaning, so cleaned
        // text is compared with cleaned text.
        if (LooksChanged(assets, slot, record)) LogLooks(slot, record);
        SetRemoteAppearance(assets, slot, record, items);
    }
}

void ApplyReceivedPetPoses(std::span<const LanBytes<21>> records, ModelAssets& assets)
{
    for (const LanBytes<21>& record : records) SetRemotePetState(assets, record[pet_bytes::kSlot], record);
}

void ClearLeftPlayers(const LanSession& lan, ModelAssets& assets, OtherPlayersState& state, IRenderDevice* device)
{
    const auto& players = lan.PlayerList();
    for (std::uint32_t slot = 0; slot < kLanPlayerSlots; ++slot) {
        // The previous presence is read before the next line overwrites it. Appearance and cuts
        // are cleared on every call for an empty slot, but the skin is replaced by an empty
        // package only on the call that first sees the player gone.
        const bool wasPresent = state.present[slot];
        state.present[slot] = players[slot].used;
        if (players[slot].used) continue;
        ClearRemoteCharacter(assets, slot);
        assets.remoteSculptCuts[slot].clear();
        if (wasPresent) game::InstallRemoteSkin(assets, static_cast<std::int32_t>(slot), {}, device);
    }
}

std::string_view TravellingTitle(std::string_view title)
{
    if (title.size() <= kTitleTravels) return title;
    // The title is longer than 47 bytes here, so title[47] exists. If a two-byte character fills
    // bytes 46 and 47, byte 47 is a continuation, the end moves back to 46 and the title travels
    // with 46 bytes.
    std::size_t end = kTitleTravels;
    // A byte 10xxxxxx continues a character: the cut goes back to where that character began.
    while (end > 0 && (static_cast<std::uint8_t>(title[end]) & 0xC0u) == 0x80u) --end;
    return title.substr(0, end);
}

AppearanceMessage BuildOwnAppearance(std::uint8_t slot, const OwnLooks& looks)
{
    AppearanceMessage record =
        WriteAppearanceMessage(slot, looks.colours, looks.inventory, PetFields(looks.pet), TravellingTitle(looks.title));
    // Hidden pieces are overwritten in the finished record, so the inventory itself stays as it
    // is. With hiddenArmour = 5 (binary 0101), worn positions 0 and 2 are sent as empty.
    for (std::size_t i = 0; i < kArmourPieces; ++i)
        if (((looks.hiddenArmour >> i) & 1u) != 0) PutGearKey(record, at::kWorn + i * at::kStackBytes, game::GearKey(game::EmptyItemStack()));
    return record;
}

void SendOwnLooks(LanSession& lan, OtherPlayersState& state, LooksRunMemory& memory, const OwnLooks& looks,
                  float frameSeconds)
{
    if (lan.Role() == LanRole::kNone || lan.dedicated) return;
    AppearanceMessage record = BuildOwnAppearance(LanMySlot(lan), looks);
    // The header is written before the comparison below, so the record and the stored copy are
    // compared in the same form.
    PutLanHeader(record, kAppearanceMessageType);
    SendOwnSculpture(lan, memory, looks.inventory, frameSeconds);
    state.looksSendTimer -= frameSeconds;
    // A change does not wait for the timer, and any send restarts the three seconds.
    if (state.looksSendTimer <= 0.0f || record != state.lastLooksSent) {
        LanSendAppearance(lan, record);
        state.lastLooksSent = record;
        state.looksSendTimer = kLooksRepeatSeconds;
    }
    // The timer also runs down while the pet is away or ridden, so the first pose after such a
    // time does not have to wait.
    state.petSendTimer -= frameSeconds;
    if (looks.pet.out && !looks.pet.ridden && state.petSendTimer <= 0.0f) {
        LanSendPetPose(lan, looks.pet.standsStill, looks.pet.yaw, looks.pet.position);
        state.petSendTimer = kPetPoseSeconds;
    }
}

void ShareOwnSkin(LanSession& lan, OtherPlayersState& state, const ModelAssets& assets, std::int32_t raceRow)
{
    if (lan.Role() == LanRole::kNone || lan.dedicated) return;
    // A cheap test that avoids building the package on each call while race row and skinOnForm
    // stay the same.
    if (state.skinSent && state.skinRow == raceRow && state.skinOnForm == assets.skinOnForm) return;
    // Noted before the packages are compared, so a new row that yields the same package is not
    // rebuilt on the next call.
    state.skinRow = raceRow;
    state.skinOnForm = assets.skinOnForm;
    std::vector<std::uint8_t> package = game::LocalSkinPackage(assets, raceRow);
    // skinSent lets the very first package through even when it is empty and so equals the initial
    // lastSkinSent.
    if (state.skinSent && package == state.lastSkinSent) return;
    // A copy is kept because the package itself is moved into the session below.
    state.lastSkinSent = package;
    state.skinSent = true;
    LanSetOwnModelPack(lan, std::move(package));
}
