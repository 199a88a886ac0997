// What a save reads of the session, and how the frame hands it over: the save's context
// and saving's view of the session's records.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "saves/boats_file.h"

namespace game {
struct CropBook;
struct FurnitureCatalog;
struct ItemRegistry;
struct ItemStack;
struct SkillTree;
}  // namespace game
namespace platform {
struct AppWindow;
}  // namespace platform
class LanSession;
struct AppContext;
struct OtherPlayersState;
struct SessionRuleState;
struct Settings;
struct SessionCharacter;
struct SessionFlow;
struct SessionInventory;
struct SessionPanels;
struct SessionPlayer;
struct SessionSaving;
struct SessionUpkeep;
struct SessionUse;
struct SessionWorld;

// Saving's view of the session: the records a save reads and writes, the save key's
// window and settings, and the save timers. The frame builds it (SavingOf); it holds
// references only, so the shutdown save may keep a copy for the session's life.
struct SavingWorld {
    const AppContext& app;  // the crop book
    const game::ItemRegistry* items = nullptr;
    platform::AppWindow* window = nullptr;             // the save key and the shutdown save; may be null
    Settings* settings = nullptr;                      // the save key's binding; may be null
    SessionWorld& world;
    SessionPanels& panels;
    SessionPlayer& player;
    SessionCharacter& character;
    const SessionFlow& flow;
    SessionInventory& inventory;  // the cursor's stack
    SessionUpkeep& upkeep;        // the falling columns
    LanSession& lan;
    SessionSaving& saving;
    SessionRuleState& rules;        // the vehicles standing and the saved ones kept aside
    const OtherPlayersState& shared;  // the vehicles' network ids: where their loads are
    const SessionUse& use;            // the bed or menhir the hero comes back to
};

// Writes the world's travel menhirs to `path`; false with the reason in `error`.
using MenhirsWriter = std::function<bool(const std::string& path, std::string& error)>;

// What a save reads of the running session: references into its state, never copies.
// The save changes nothing through it but the world record, the chest list and the
// status notice.
struct SaveContext {
    SaveContext(SessionWorld& sessionWorld, SessionPanels& sessionPanels, const SessionPlayer& localPlayer)
        : world(sessionWorld), panels(sessionPanels), player(localPlayer)
    {
    }

    SessionWorld& world;
    SessionPanels& panels;
    const SessionPlayer& player;
    // The hero to write; null when the session may not write it (--no-save, the
    // dedicated server, an unreadable file or an unknown race).
    const SessionCharacter* hero = nullptr;
    std::string_view heroName;  // names the hero's players.json entry; empty: no entry
    const game::ItemRegistry* items = nullptr;
    // The skill trees the hero's ranks are named by; null for none loaded.
    const std::vector<game::SkillTree>* skillTrees = nullptr;
    // The stack on the inventory's cursor: saved in the hero's slots, so a save while the
    // panel is open keeps it. Null or empty for none.
    const game::ItemStack* carried = nullptr;
    const game::CropBook* farming = nullptr;
    bool joinedClient = false;  // the world is the host's: only the hero is written
    // The bed (or travel menhir) the hero last rested at: players.json keeps it, and a dead
    // hero is stored standing beside it. None when the hero has no bed.
    std::optional<Vector3i> bed;
    const game::FurnitureCatalog* furniture = nullptr;  // tells whether the bed still stands
    // boats.json: every vehicle the world keeps, with its load.
    std::vector<BoatRecord> boats;
    // menhirs.bin; while empty the file is left as it is.
    MenhirsWriter writeMenhirs;
};

// The session's context: the hero only while its file may be written, the world's
// menhirs through SaveSessionMenhirs.
SaveContext MakeSaveContext(const SavingWorld& saving);

// The session's menhir list into menhirs.bin. True with nothing written until the
// menhir list joins the session.
bool SaveSessionMenhirs(const SessionWorld& world, const std::string& path, std::string& error);
