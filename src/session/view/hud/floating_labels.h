// What the HUD floats over things in the world: the damage numbers of the local player's
// hits (on creatures, and on players as their reports come back) and the worn titles over
// the players drawn this frame. Each is projected with the frame's camera; a point behind it
// draws nothing. Sizes in UI units.
#pragma once

#include <span>

#include "models/draw/title_tag.h"
#include "rules/hit_resolution.h"
#include "session/view/hud/hud_pieces.h"

struct UiBatch;

// Each number at its point + 0.7 up: "%.0f" (1 for less than 1), with "!" for a kill or an
// emphasised hit; coloured by its damage kind, gold for a kill and orange for an emphasised
// hit (which wins), and larger for both; fading out over its last 0.4 s.
void DrawDamageNumbers(UiBatch& batch, const NameLabelView& view, std::span<const game::HitEvent> numbers);

// Each title within 40 blocks of the camera as "«title»" in gold, its bottom edge at the
// tag's point, smaller from 8 blocks on and fading out towards 40.
void DrawTitleTags(UiBatch& batch, const NameLabelView& view, std::span<const TitleTag> tags);
