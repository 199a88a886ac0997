/*
 * Builds a small session for tests about kills: stone ground, five species, item and rule tables,
 * and a hero whose race and skills both raise experience. The constructor fills the tables and
 * hangs them on the app and the session by pointer, then makes the world and the creature world. A
 * test then spawns creatures at chosen points and acts on the session. The tables live in the same
 * struct as the session that uses them, so the struct must stay in place while in use.
 */
#pragma once

#include <memory>
#include <string>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "rules/combat_rules.h"
#include "rules/race_traits.h"
#include "rules/skill_trees.h"
#include "rules/xp_rules.h"
#include "session/frame/game_session.h"
#include "world/world_fixture.h"

namespace kill_testing {

// The highest stone block. Feet on the ground are at kFloor + 1, where the player is placed.
constexpr std::int32_t kFloor = 70;

// The values index creatureDefinitions and the last one gives its size, so new species go before
// kSpeciesCount.
enum SpeciesSlot : std::uint32_t { kBandit, kDeer, kVillager, kGuard, kWraith, kSpeciesCount };

// A session on a stone floor with the real creature world: a hostile bandit that always
// drops a bone, a passive deer, a villager, a town guard and a unique wraith; a race with
// an experience bonus of 0.5 and a skill tree whose two spent points give 0.2 more.
struct CombatSession {
    AppContext app;
    GameStart start;
    // Built from app and start, so it must stay declared after them: members are initialised in
    // order of declaration.
    GameSession session{app, start};
    ModelAssets models;
    game::ItemRegistry items;
    game::CombatRules combatRules;
    game::XpRules xpRules;
    game::RaceTable races;
    std::vector<game::SkillTree> skillTrees;
    std::uint16_t bone = game::kNoItem;

    CombatSession()
    {
        game::ItemDefinition definition;
        definition.id = "bone";
        definition.name = "Hueso";
        std::string message;
        // Registered before the species are set up, because the bandit's loot needs the id.
        bone = items.Register(definition, message);
        game::ItemDefinition sword;
        sword.id = "iron_sword";
        sword.name = "Espada de hierro";
        items.Register(sword, message);
        session.items = &items;
        app.items = &items;

        models.creatureDefinitions.resize(kSpeciesCount);
        // Defaults go in first, so that the fields set below are not overwritten.
        for (game::CreatureSpecies& species : models.creatureDefinitions) game::InitCreatureSpecies(species);
        game::CreatureSpecies& bandit = models.creatureDefinitions[kBandit];
        bandit.id = "bandido";
        bandit.name = "Bandido";
        bandit.temper = game::Temper::kHostile;
        // The amount runs from 1 to 1 and the chance is 1, so tests of the drop do not depend on
        // luck.
        bandit.loot.push_back({bone, 1, 1, 1.0f});
        game::CreatureSpecies& deer = models.creatureDefinitions[kDeer];
        deer.id = "deer";
        game::CreatureSpecies& villager = models.creatureDefinitions[kVillager];
        villager.id = "villager";
        villager.factionRole = game::FactionRole::kVillager;
        game::CreatureSpecies& guard = models.creatureDefinitions[kGuard];
        guard.id = "guardia";
        guard.temper = game::Temper::kDefensive;
        guard.tags = {"city_guards"};
        game::CreatureSpecies& wraith = models.creatureDefinitions[kWraith];
        wraith.id = "espectro";
        wraith.name = "Espectro";
        wraith.temper = game::Temper::kHostile;
        wraith.unique.valid = true;
        // Runs once all five species are filled in, because it reads them to build creatureHits.
        game::FillHitSpeciesTable(models.creatureDefinitions, models.creatureHits);
        app.models = &models;
        app.combatRules = &combatRules;
        app.xpRules = &xpRules;

        game::RaceTraits race;
        race.id = "humano";
        race.traits[game::kTraitXpBonus] = 0.5f;
        races.races.push_back(race);
        app.races = &races;
        // The same text must stand in the race's id, the tree's race and the key of the spent
        // points, or the bonuses are not found.
        session.character.hero.race = "humano";
        game::SkillTree tree;
        tree.race = "humano";
        game::SkillNode node;
        node.id = "sabio";
        node.maxRank = 5;
        // Each rank gives 0.1, so the two ranks set below give 0.2, well under the limit of five
        // ranks.
        node.effects[game::kSkillXp] = 0.1f;
        tree.nodes.push_back(node);
        skillTrees.push_back(tree);
        app.skillTrees = &skillTrees;
        session.character.skills.byTree["humano"] = {2};

        session.world.world = std::make_unique<World>();
        // Just the column at 0, 0 is added, and height alone decides the block: stone up to and
        // including y 70, air from 71.
        world_testing::AddColumn(*session.world.world, 0, 0, [](std::int32_t y) {
            return y <= kFloor ? blocks::kStone : blocks::kAir;
        });
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        session.player.playerBody.position = {10.5f, kFloor + 1.0f, 10.5f};
        session.timing.stepLength = 1.0 / 60.0;
        session.timing.frameDt = 1.0 / 60.0;
        session.rules.challenge.activeRow.xp = 1.0f;
    }

    // Dereferences the pointer made in the constructor, so it must not be called after a test has
    // released the creature world.
    creatures::CreatureWorld& Creatures() { return *session.world.creatureWorld; }

    // Spawned, then stood exactly at the point.
    std::int32_t SpawnAt(std::uint32_t species, const Vector3& at)
    {
        const std::int32_t id =
            Creatures().SpawnCreature(models.creatureDefinitions, *session.world.world, species, at, 0.0f, 1, 1.0f,
                                      false);
        // If the spawn gave no creature, the lookup returns null and the id is still handed back
        // for the caller to judge.
        if (creatures::Creature* creature = Creatures().FindCreatureById(id); creature != nullptr) {
            creature->position = at;
            // The previous position moves too, so the creature does not seem to have travelled
            // here since the last step. The body is set as well, to keep it in the same place.
            creature->prevPosition = at;
            creature->body.position = at;
        }
        return id;
    }
};

}  // namespace kill_testing
