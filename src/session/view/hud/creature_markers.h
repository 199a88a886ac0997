// What the HUD attaches to creatures and players besides the damage numbers and the titles:
// the lock-on marker, the name tags over the players, the pet panel beside the hotbar, the
// taming heart over the creature being fed, the boss bar across the top and the health bar
// over the last creature hit. Each takes the few values it shows, already gathered by the
// frame; world points are projected with the frame's camera and a point behind it draws
// nothing. Sizes in UI units.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/vector_math.h"
#include "models/definitions/boss_section.h"
#include "session/view/hud/hud_pieces.h"

struct UiBatch;

// A 22 x 22 outline and a 4 x 4 dot on the locked creature's centre.
void DrawLockOnMarker(UiBatch& batch, const NameLabelView& view, const Vector3& centre);

// A player's name over his head; `raised` lifts it one line over his title.
struct NameTag {
    Vector3 position;  // where his model stands (his feet)
    std::string name;
    bool raised = false;
};
void DrawNameTags(UiBatch& batch, const NameLabelView& view, std::span<const NameTag> tags);

struct PetPanelView {
    bool active = false;
    bool knockedOut = false;
    bool mounted = false;
    std::string name;
    std::int32_t level = 1;
    float health = 0.0f;
    float maxHealth = 0.0f;
    bool stored = false;  // a pet waits in the whistle (shown only when none is out)
    std::string storedName;
};
// The pet's name, level and state over its health bar, left of the hotbar; or the stored
// pet's line when none is out.
void DrawPetPanel(UiBatch& batch, float hotbarLeft, float hotbarTop, const PetPanelView& pet);

// The pulsing heart over the creature the player feeds, with the bites given and needed.
struct TamingView {
    Vector3 anchor;  // the creature's centre lifted by 0.6 x its size + 0.6
    std::uint32_t bites = 0;
    std::uint32_t needed = 1;
    float playSeconds = 0.0f;
};
void DrawTamingProgress(UiBatch& batch, const NameLabelView& view, const TamingView& taming);

struct BossBarView {
    std::string name;
    std::string epithet;  // empty: the name alone
    std::int32_t level = 1;
    std::uint32_t phase = 0;  // phases entered so far
    std::span<const game::BossPhase> phases;  // each opens below its share of the health
    float health = 0.0f;
    float maxHealth = 0.0f;
};
// The title, the bar coloured by phase with a mark where each phase opens, and the line
// "Nv n  ·  Fase p de q  ·  h / m" under it, centred on a screen `screenWidth` wide.
void DrawBossBar(UiBatch& batch, float screenWidth, const BossBarView& boss);

struct TargetBarView {
    Vector3 anchor;  // the creature's centre lifted by 1.3
    std::string name;
    bool passive = false;  // a passive creature shows its name alone, in white
    std::int32_t level = 1;
    std::uint32_t levelColour = 0;
    float health = 0.0f;
    float maxHealth = 0.0f;
};
void DrawTargetBar(UiBatch& batch, const NameLabelView& view, const TargetBarView& target);
