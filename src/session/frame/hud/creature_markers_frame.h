// The frame's hand-off to the HUD's creature and player markers: it gathers, from the session,
// the locked creature, the players' names, the pet, the creature being tamed, the nearest
// engaged boss and the last creature hit, and has each drawn in the HUD batch.
#pragma once

struct GameSession;
struct NameLabelView;
struct UiBatch;

// The lock-on marker, drawn before the damage numbers.
void DrawLockOnFrame(GameSession& session, UiBatch& batch, const NameLabelView& view);
// After the titles: the name tags, the pet panel, the taming heart, the boss bar and the target bar.
void DrawMarkersAfterTitles(GameSession& session, UiBatch& batch, const NameLabelView& view);
