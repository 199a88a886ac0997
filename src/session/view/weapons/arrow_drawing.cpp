/*
 * Gathers the player's own arrows and the other players' into one list and draws them in a single
 * call, so both look alike. The list lives in SessionWeapons and is rebuilt on each draw from the
 * two projectile lists, which are only read.
 */
#include "session/view/weapons/arrow_drawing.h"

#include "creatures/drawing/projectile_drawing.h"
#include "models/assets/model_assets.h"
#include "session/state/weapons/weapon_state.h"

namespace {

constexpr std::uint8_t kArrowProjectile = 1;

void AddArrows(const game::ProjectileList& arrows, std::uint16_t model,
               std::vector<creatures::CreatureProjectile>& drawn)
{
    for (const game::Projectile& arrow : arrows.projectiles) {
        creatures::CreatureProjectile shown;
        // The velocity goes along because the drawing takes the arrow's direction from it.
        shown.position = arrow.position;
        shown.velocity = arrow.velocity;
        shown.model = model;
        shown.kind = kArrowProjectile;
        drawn.push_back(shown);
    }
}

}  // namespace

void DrawPlayerArrows(SessionWeapons& weapons, const game::ProjectileList& othersArrows, const ModelAssets* models,
                      IRenderDevice& device, const Matrix4& viewProjection)
{
    if (models == nullptr || (weapons.arrows.projectiles.empty() && othersArrows.projectiles.empty())) return;
    // Kept between frames, so drawing allocates nothing once it has grown.
    std::vector<creatures::CreatureProjectile>& drawn = weapons.drawnArrows;
    // Emptied first, or arrows of earlier frames would be drawn again.
    drawn.clear();
    AddArrows(weapons.arrows, models->arrowModel, drawn);
    AddArrows(othersArrows, models->arrowModel, drawn);
    float planes[4][4];
    // The planes come from this frame's view and must be filled before the draw call takes them.
    creatures::ViewPlanesOf(viewProjection, planes);
    creatures::DrawCreatureProjectiles(drawn, device, models->library, planes);
}
