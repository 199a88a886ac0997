/*
 * Builds a small combat world that tests can run session code against: one stone column, a player
 * and two hostile species. The CombatSession constructor fills the species, links the shared
 * tables into the app and session, and then lays the world and places the player. Tests add
 * creatures with SpawnAt and items with AddItem, and call DrainEdits when block changes should go
 * out.
 */
#pragma once

#include <memory>
#include <string>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "rules/combat_rules.h"
#include "rules/equipment_stats.h"
#include "session/frame/game_session.h"
#include "session/play/upkeep/block_edit_drain.h"
#include "world/world_fixture.h"

namespace combat_testing {

inline game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

// The height of the topmost stone block; feet rest one above it, at 71.
inline constexpr std::int32_t kFloor = 70;

// The values index creatureDefinitions, and kSpeciesCount sizes that table, so a new species goes
// before it.
enum SpeciesSlot : std::uint32_t { kWolf, kSpider, kSpeciesCount };

// A session standing on a stone floor with the real creature world and two hostile
// species (a wolf, and a spider whose bite pierces armour); the player looks along +z.
struct CombatSession {
    // The session is constructed from app and start, so both must be declared ahead of it. The app
    // and session later receive pointers to the members below, which ties them to this object's
    // place in memory.
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;
    game::CombatRules rules;
    game::ItemRegistry items;

    CombatSession()
    {
        models.creatureDefinitions.resize(kSpeciesCount);
        for (game::CreatureSpecies& species : models.creatureDefinitions) game::InitCreatureSpecies(species);
        models.creatureDefinitions[kWolf].id = "wolf";
        models.creatureDefinitions[kWolf].temper = game::Temper::kHostile;
        models.creatureDefinitions[kSpider].id = "cave_spider";
        models.creatureDefinitions[kSpider].temper = game::Temper::kHostile;
        // The hit table is filled from the definitions, so ids and tempers must be set before this
        // call.
        game::FillHitSpeciesTable(models.creatureDefinitions, models.creatureHits);
        app.models = &models;
        app.combatRules = &rules;
        app.items = &items;
        session.items = &items;

        session.world.world = std::make_unique<World>();
        world_testing::AddColumn(*session.world.world, 0, 0, [](std::int32_t y) {
            return y <= kFloor ? blocks::kStone : blocks::kAir;
        });
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        session.player.playerBody.position = Feet();
        // The eye is worked out from the body, so the body has to be placed first.
        session.player.camera.position = EyePosition(session.player.playerBody);
        session.player.playerCombat.health = 30.0f;
        session.player.playerCombat.maxHealth = 30.0f;
        session.timing.stepLength = 1.0 / 60.0;
        // A fixed seed makes the session's random draws repeat from run to run.
        session.farming.sessionRandom = 0x1234567u;
    }

    // The middle of a block, standing on the floor.
    static Vector3 Feet() { return {10.5f, kFloor + 1.0f, 10.5f}; }

    creatures::CreatureWorld& Creatures() { return *session.world.creatureWorld; }

    // The frame's drain of the world's edits: the block events the peers hear leave here.
    void DrainEdits()
    {
        DrainBlockEdits(*session.world.world, session.world.drawing, nullptr, session.lanSession, session.upkeep.drainedEdits);
    }

    // Spawned, then stood exactly at the point.
    std::int32_t SpawnAt(std::uint32_t species, const Vector3& at)
    {
        const std::int32_t id = Creatures().SpawnCreature(models.creatureDefinitions, *session.world.world, species,
                                                          at, 0.0f, 1, 1.0f, false);
        if (creatures::Creature* creature = Creatures().FindCreatureById(id)) {
            // All three positions are set together, so neither movement nor the blend from the
            // previous position starts from the place the spawn chose.
            creature->position = at;
            creature->prevPosition = at;
            creature->body.position = at;
        }
        return id;
    }

    // An id that is already registered returns its existing number, and the definition passed in
    // is then ignored. For a new item the id and name in the definition are overwritten with the
    // given id.
    std::uint16_t AddItem(const std::string& id, game::ItemDefinition definition = {})
    {
        const std::uint16_t known = items.FindByName(id);
        if (known != game::kNoItem)
            return known;
        definition.id = id;
        definition.name = id;
        std::string message;
        return items.Register(std::move(definition), message);
    }

    float Health() const { return session.player.playerCombat.health; }
};

}  // namespace combat_testing
