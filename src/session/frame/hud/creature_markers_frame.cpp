/*
 * Turns session state into the small view records that the marker drawing takes, and skips a
 * marker when a record it needs is absent. The two public functions run at different points of the
 * HUD frame, because the lock-on marker goes before the damage numbers and titles and the rest
 * goes after them. Both fetch the creature world themselves and test it for null, so the private
 * draw functions take it by reference. Creature markers read position and combat stats from that
 * world by entity id, and names and limits from the species table.
 */
#include "session/frame/hud/creature_markers_frame.h"

#include <vector>

#include "bosses/encounters/boss_encounters.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "models/draw/remote_slots.h"
#include "net/lan_session.h"
#include "render/ui_batch.h"
#include "session/frame/game_session.h"
#include "session/view/hud/creature_markers.h"
#include "session/view/hud/hud_pieces.h"
#include "session/view/hud/hud_vitals.h"

namespace {

constexpr float kTameLiftPerSize = 0.6f;
constexpr float kTameLift = 0.6f;
constexpr float kTargetLift = 1.3f;

// Gives null for missing models, a negative index or one past the end, so callers test one
// pointer. The sign is tested before the cast, which would turn -1 into a huge unsigned value.
const game::CreatureSpecies* SpeciesAt(const GameSession& session, std::int32_t index)
{
    if (session.app.models == nullptr || index < 0) return nullptr;
    const std::vector<game::CreatureSpecies>& species = Species(*session.app.models);
    return static_cast<std::size_t>(index) < species.size() ? &species[static_cast<std::size_t>(index)] : nullptr;
}

// Any panel but the chat input hides the name tags.
bool PanelHidesNameTags(const GameSession& session)
{
    const SessionPanelKeys& keys = session.panelKeys;
    return session.use.panels.inventoryOpen || keys.skillTreeOpen || session.menus.naming.open ||
           session.menhirs.menu.open || keys.worldMapOpen || keys.codexOpen || session.forge.forgeOpen ||
           session.guide.windowNpc != 0;
}

// Adds the local player first, then the others of the LAN session; the last field of a tag says
// whether that player has a title.
void CollectNameTags(const GameSession& session, std::vector<NameTag>& tags)
{
    if (session.app.models == nullptr) return;
    const CharacterDrawState& drawn = session.app.models->characters;
    const Character& hero = session.character.hero;
    if (drawn.localBodyVisible != 0 && drawn.localDrawn.drawn != 0 && !hero.name.empty())
        tags.push_back({drawn.localDrawn.position, hero.name, !hero.title.empty()});
    const LanSession& lan = session.lanSession;
    if (lan.Role() == LanRole::kNone) return;
    for (const LanPlayerListEntry& entry : lan.PlayerList()) {
        // The slot bound protects the index into remoteDrawn below; the player's own entry is
        // skipped because his tag is already handled above.
        if (!entry.used || entry.slot == lan.MySlot() || entry.slot >= game::kRemoteSlotCount) continue;
        std::string name = LanPlayerName(lan, entry.slot);
        if (name.empty()) continue;
        const DrawnCharacter& remote = drawn.remoteDrawn[entry.slot];
        // A player who was not drawn still gets a tag, at the position the player list holds.
        const Vector3 at = remote.drawn != 0 ? remote.position : entry.position;
        tags.push_back({at, std::move(name), !RemoteTitle(*session.app.models, entry.slot).empty()});
    }
}

PetPanelView PetPanelOf(const SessionPet& session)
{
    const creatures::Pet& pet = session.pet;
    PetPanelView view;
    view.active = pet.active;
    view.knockedOut = pet.knockedOut;
    view.mounted = pet.riding;
    view.name = pet.name;
    view.level = pet.level;
    view.health = pet.stats.health;
    view.maxHealth = pet.stats.maxHealth;
    view.stored = session.storedPresent;
    view.storedName = session.stored.name;
    return view;
}

void DrawTaming(GameSession& session, UiBatch& batch, const NameLabelView& view, creatures::CreatureWorld& world)
{
    const SessionPet& pet = session.pet;
    Vector3 centre;
    // A negative candidate means there is no creature to show, and one whose centre the world
    // cannot give ends the drawing here.
    if (pet.tameCandidate < 0 || !world.GetEntityCentre(pet.tameCandidate, centre)) return;
    const game::CreatureSpecies* species = SpeciesAt(session, world.GetSpeciesIndex(pet.tameCandidate));
    if (species == nullptr) return;
    TamingView taming;
    taming.anchor = centre + Vector3{0.0f, kTameLiftPerSize * species->height + kTameLift, 0.0f};
    taming.bites = pet.tameBites;
    taming.needed = species->tame.bites;
    taming.playSeconds = static_cast<float>(session.world.worldPlaySeconds);
    DrawTamingProgress(batch, view, taming);
}

void DrawBoss(GameSession& session, UiBatch& batch, float width, creatures::CreatureWorld& world)
{
    // The pause menu's title takes the top of the screen while the fight waits.
    if (session.panels.pauseMenuOpen) return;
    const creatures::BossEncounter* boss = creatures::NearestEngagedBoss(session.creatures.encounters);
    if (boss == nullptr) return;
    const game::CombatStats* stats = world.GetCombatStats(boss->entityId);
    const game::CreatureSpecies* species = SpeciesAt(session, static_cast<std::int32_t>(boss->speciesIndex));
    // The encounter record alone is not enough: without stats, or at zero health, no bar is drawn.
    if (stats == nullptr || species == nullptr || stats->health <= 0.0f) return;
    BossBarView view;
    view.name = species->name;
    view.epithet = species->boss.title;
    view.level = stats->level;
    view.phase = boss->phase;
    view.phases = species->boss.phases;
    view.health = stats->health;
    view.maxHealth = stats->maxHealth;
    DrawBossBar(batch, width, view);
}

void DrawTarget(GameSession& session, UiBatch& batch, const NameLabelView& view, creatures::CreatureWorld& world)
{
    const SessionCombat& combat = session.combat;
    Vector3 centre;
    // The bar's time is tested first, so an old shownTarget is not looked up once it has run out.
    if (combat.targetBarSeconds <= 0.0f || !world.GetEntityCentre(combat.shownTarget, centre)) return;
    const game::CombatStats* stats = world.GetCombatStats(combat.shownTarget);
    const game::CreatureSpecies* species = SpeciesAt(session, world.GetSpeciesIndex(combat.shownTarget));
    if (stats == nullptr || species == nullptr || stats->health <= 0.0f) return;
    TargetBarView target;
    target.anchor = centre + Vector3{0.0f, kTargetLift, 0.0f};
    target.name = species->name;
    target.passive = species->temper == game::Temper::kPassive;
    target.level = stats->level;
    target.levelColour = PackRgba(255, 255, 255, 255);  // without the level rules, plain white
    if (session.app.xpRules != nullptr)
        target.levelColour = DangerColour(stats->level, session.character.hero.level, *session.app.xpRules,
                                          static_cast<float>(session.timing.realTime));
    target.health = stats->health;
    target.maxHealth = stats->maxHealth;
    DrawTargetBar(batch, view, target);
}

}  // namespace

void DrawLockOnFrame(GameSession& session, UiBatch& batch, const NameLabelView& view)
{
    creatures::CreatureWorld* world = session.world.creatureWorld.get();
    Vector3 centre;
    // Target 0 stands for no lock, and centre is read only after GetEntityCentre has returned
    // true.
    if (world != nullptr && session.darkVelk.lockTarget != 0 && world->GetEntityCentre(session.darkVelk.lockTarget, centre))
        DrawLockOnMarker(batch, view, centre);
}

void DrawMarkersAfterTitles(GameSession& session, UiBatch& batch, const NameLabelView& view)
{
    if (!PanelHidesNameTags(session)) {
        std::vector<NameTag> tags;  // a few players at most
        CollectNameTags(session, tags);
        DrawNameTags(batch, view, tags);
    }
    // The pet panel stands before the world test because it needs only the session's pet record,
    // so it is drawn even with no creature world.
    if (!session.use.panels.inventoryOpen) {
        const HotbarOrigin hotbar = HotbarOriginFor(view.screenWidth, view.screenHeight);
        DrawPetPanel(batch, hotbar.left, hotbar.top, PetPanelOf(session.pet));
    }
    creatures::CreatureWorld* world = session.world.creatureWorld.get();
    if (world == nullptr) return;
    DrawTaming(session, batch, view, *world);
    DrawBoss(session, batch, view.screenWidth, *world);
    DrawTarget(session, batch, view, *world);
}
