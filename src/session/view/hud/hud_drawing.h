// The session's HUD drawn from its records, in the frame's drawing order: the info-item scan,
// the status column, notices, problems, pick-ups and first steps, the info panel, the hotbar
// block and the crosshair; later the level banner and the message list. Writes only the HUD
// record (its scan, notices' ages and the status column's bottom) and the message list.
#pragma once

#include <cstdint>

class LanSession;
struct AppContext;
struct FrameTiming;
struct GlyphAtlas;
struct HudMessageList;
struct SessionAmbient;
struct SessionCharacter;
struct SessionFarming;
struct SessionHand;
struct SessionHud;
struct SessionPanels;
struct SessionPlayer;
struct SessionRuleState;
struct SessionUpkeep;
struct SessionUse;
struct SessionWorld;
struct SurfacePanelSources;
struct Settings;
struct UiBatch;
namespace game {
struct ItemDefinition;
struct ItemRegistry;
struct ItemStack;
}  // namespace game

// The interface's screen in UI units.
struct HudScreen {
    float width = 0.0f;
    float height = 0.0f;
};

// What the HUD reads, gathered by the frame.
struct HudSources {
    UiBatch& batch;
    HudScreen screen;
    SessionHud& hud;
    const AppContext& app;  // icons, experience rules, races
    const game::ItemRegistry* items = nullptr;
    const Settings* settings = nullptr;
    const SessionRuleState& rules;  // rarity, the challenge's minimap, the problems
    const FrameTiming& timing;
    const SessionPlayer& player;
    const SessionWorld& world;
    const SessionCharacter& character;
    const SessionFarming& farming;  // the food in effect
    const LanSession& lan;
    const SessionUse& use;        // the bed, the inventory panel
    const SessionPanels& panels;  // the pause menu
    const SessionHand& hand;      // the mining cracks
    const SessionUpkeep& upkeep;  // the developer overlay's fires
    const SessionAmbient& ambient;
    const game::ItemDefinition* heldItem = nullptr;
    const game::ItemStack& heldStack;
    bool coveredByPanel = false;  // the world map, the codex, the skill tree or the forge is open
};

// Everything the HUD draws before the tool hints: from the info-item scan to the crosshair.
void DrawHudUnderToolHints(const HudSources& sources);

// After every panel: the surface panels, the level banner, then the message list.
void DrawLevelBannerAndMessages(UiBatch& batch, const HudScreen& screen, const GlyphAtlas* atlas, SessionHud& hud,
                                std::int32_t level, double frameSeconds, HudMessageList& messages,
                                const SurfacePanelSources& surface);
