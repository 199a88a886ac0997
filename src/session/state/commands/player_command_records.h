#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
namespace creatures {
struct Pet;
}
namespace platform {
struct AppWindow;
}
class IRenderDevice;
struct AppContext;
struct HudMessageList;
struct SessionCharacter;
struct SessionFarming;
struct SessionInventory;
struct SessionPanelKeys;
struct SessionPlayer;
struct SessionProgression;
struct SessionRuleState;
struct SessionUse;
namespace game {
struct ItemRegistry;
}
struct World;
struct WorldClock;

// What a teleport moves and ends: the player (body, camera, dead flag), the seat or bed it
// rests on, the pet it rides, the world it lands in, the loading wait that streams the
// columns there, and the window whose held keys are forgotten.
struct Teleporter {
    SessionPlayer& player;
    SessionUse& use;
    creatures::Pet& pet;
    World* world = nullptr;  // none before the world is open: nothing moves
    // Streams the columns round a point behind the loading screen; the frame sets it.
    std::function<void(const Vector3& centre)> waitForColumns;
    platform::AppWindow* window = nullptr;
    audio::SoundRequests* sounds = nullptr;  // a ride ended by the move; none: silent
};

// What /evo reads and changes: the character's progression as the evolution steps take
// it, and the ceremony a step starts.
struct EvolutionCommandRecords {
    const AppContext& app;
    game::ItemRegistry* items = nullptr;
    std::unique_ptr<IRenderDevice>* device = nullptr;
    SessionCharacter& character;
    SessionProgression& progression;
    SessionPlayer& player;
    const SessionRuleState& rules;
    const SessionFarming& farming;
    SessionInventory& inventory;
    HudMessageList& messages;
    SessionPanelKeys& keys;
};

// What the teleport, position, save, operator, block and report commands touch besides
// the network, the world record and the ranking.
struct PlayerCommandRecords {
    Teleporter teleporter;
    const WorldClock& clock;
    std::vector<std::string>& blocked;  // the character's blocked names
    std::string worldFolder;            // reportes.txt goes here; empty when nothing is saved
    std::string reportsFolder;          // the log's folder; empty when the log is not open
    bool savesWorld = false;            // this instance writes the world's files
    // Saves the session with the reason and waits for its files to reach the disk: the
    // failure line ("No se pudo guardar: ..."), or empty when it held. The frame sets it.
    std::function<std::string(std::string_view reason)> saveSession;
    // The character /evo works on; none where no hero plays (the dedicated server's records).
    std::optional<EvolutionCommandRecords> evolution;
};
