// A session standing in a small crypt the dungeon runtime follows: a stone floor under 3 x 3
// columns, the plan "Cripta olvidada" with an entrance, an arena, a crypt with chests and a
// jailer room, its horde "goblins" of three grunts, a flying boss, and the skull key item.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "creatures/hordes/horde_definitions.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "models/assets/model_assets.h"
#include "rules/combat_rules.h"
#include "rules/xp_rules.h"
#include "session/frame/dungeons/dungeon_frame.h"
#include "session/frame/game_session.h"
#include "session/play/dungeons/dungeon_play.h"
#include "session/play/dungeons/encounter_follow.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/structure_definitions.h"

namespace dungeon_testing {

inline constexpr std::int32_t kFloor = 70;  // the top stone row; rooms open from 71
inline constexpr std::uint64_t kCryptKey = 0xC0FFEEull;
// The values are positions in plan->rooms, in the order the constructor lists the boxes, so
// kJailer is 3 and kHall is 4. Tests also pass them as step numbers to MarkStructureStepDone, so a
// room inserted in the middle must be inserted here too.
enum Room : std::uint16_t { kEntrance, kArena, kCrypt, kJailer, kHall };
// The hall's one door, in its wall of constant x.
inline constexpr Vector3i kHallDoor{29, kFloor + 1, 6};

inline game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

// Members are wired to each other by plain address: app points at the models, rules and items, and
// the plan points at definition. A copied rig would still point into the one it came from, so each
// test builds its own and uses it in place. app and start come before session because session is
// constructed from them.
struct DungeonSession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;
    game::CombatRules combatRules;
    game::XpRules xpRules;
    game::ItemRegistry items;
    DungeonDefinition definition;
    std::shared_ptr<DungeonPlan> plan = std::make_shared<DungeonPlan>();

    DungeonSession()
    {
        AddSpecies("grunt", game::MovementType::kGround);
        AddSpecies("boss_bat", game::MovementType::kAir);
        // Both species must be in the list by now, because the hit table is filled from it in this
        // one call.
        game::FillHitSpeciesTable(models.creatureDefinitions, models.creatureHits);
        app.models = &models;
        app.combatRules = &combatRules;
        app.xpRules = &xpRules;
        app.items = &items;
        session.items = &items;
        AddItem("dungeon_key");

        session.world.world = std::make_unique<World>();
        // With columns 32 blocks wide, cx and cz from -1 to 1 cover -32 to 63 on both axes, which
        // holds the whole 0 to 40 span of the plan with ground to spare around it.
        for (std::int32_t cx = -1; cx <= 1; ++cx)
            for (std::int32_t cz = -1; cz <= 1; ++cz)
                world_testing::AddColumn(*session.world.world, cx, cz, [](std::int32_t y) {
                    return y <= kFloor ? blocks::kStone : blocks::kAir;
                });
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        creatures::HordeSystem& hordes = session.world.creatureWorld->hordes;
        // Both level entries hold the same 3, so the zone level a test gives StartOf is not meant
        // to change how many grunts come.
        hordes.rules.countByLevel = {{1, 3.0f}, {500, 3.0f}};
        // The names must agree across the fixture: "goblins" is the faction that StartOf hands to
        // the encounter, and "grunt" is the id of the species added above.
        hordes.definitions.push_back({"goblins", "goblins", 1.0f, {{"grunt", 0, 1.0f, 1}}});

        definition.id = "cripta_olvidada";
        definition.name = "Cripta olvidada";
        definition.faction = "goblins";
        definition.boss = "boss_bat";
        plan->definition = &definition;
        plan->siteKey = kCryptKey;
        plan->minX = 0, plan->minY = kFloor - 2, plan->minZ = 0;
        plan->maxX = 40, plan->maxY = kFloor + 8, plan->minZ = 0, plan->maxZ = 40;
        // The order must follow enum Room. Box takes x0, z0, x1, z1, so the arena runs from x 14
        // to 28 and from z 2 to 14.
        plan->rooms = {Box(kRoomEntrance, 2, 2, 8, 8), Box(kRoomBoss, 14, 2, 28, 14), Box(kRoomTreasure, 2, 20, 10, 28),
                       Box(kRoomOrdinary, 20, 20, 32, 32), Box(kRoomOrdinary, 30, 2, 38, 10)};
        // The hall starts at x 30, so the door at x 29 stands in the wall just outside its box.
        plan->doors.push_back({kHallDoor.x, kHallDoor.y, kHallDoor.z, kDoorInXWall, kHall});
        plan->keyRoom = kJailer;
        // The tracked entry gets one zeroed number per room, so the rooms have to be filled in
        // before this line. The tracked entry and nearbyPlans share the same plan object, and a
        // later change through plan is seen by both.
        session.world.dungeons.tracked[kCryptKey] = {plan, std::vector<std::uint16_t>(plan->rooms.size(), 0)};
        session.world.dungeons.nearbyPlans = {plan};
        // This spot lies inside the jailer's room, which covers 20 to 32 on x and z.
        StandAt({25.5f, kFloor + 1.0f, 25.5f});
        session.timing.frameDt = 1.0 / 60.0;
    }

    static DungeonRoom Box(std::uint8_t kind, std::int32_t x0, std::int32_t z0, std::int32_t x1, std::int32_t z1)
    {
        DungeonRoom room;
        room.kind = kind;
        room.minX = x0, room.minY = kFloor + 1, room.minZ = z0;
        room.maxX = x1, room.maxY = kFloor + 5, room.maxZ = z1;
        return room;
    }

    void AddSpecies(const std::string& id, game::MovementType movement)
    {
        game::CreatureSpecies& kind = models.creatureDefinitions.emplace_back();
        // The defaults go in first, so that the fields assigned below are the ones that remain.
        game::InitCreatureSpecies(kind);
        kind.id = id;
        kind.name = id;
        kind.temper = game::Temper::kHostile;
        kind.movementType = movement;
        kind.stats = {40.0f, 0.0f, 6.0f, 0.0f, 1};
    }

    // Returns the index the registry gives the item, which is what stacks and drops store. The
    // registry's message is dropped, so a refused item would show only through that index.
    std::uint16_t AddItem(const std::string& id)
    {
        game::ItemDefinition definitionOfItem;
        definitionOfItem.id = id;
        definitionOfItem.name = id;
        std::string message;
        return items.Register(std::move(definitionOfItem), message);
    }

    // Moves body and eye together, the eye 1.6 above the feet: feet at y 71 put the camera at
    // 72.6. Yaw and pitch stay as they were.
    void StandAt(const Vector3& feet)
    {
        session.player.playerBody.position = feet;
        session.player.camera.position = {feet.x, feet.y + 1.6f, feet.z};
    }

    // What entering the room hands over, as the runtime makes it.
    EncounterStart StartOf(std::uint16_t index, std::int32_t level = 4) const
    {
        const DungeonRoom& room = plan->rooms[index];
        EncounterStart start;
        start.isBoss = room.kind == kRoomBoss ? 1 : 0;
        start.siteKey = kCryptKey;
        start.room = index;
        start.zoneLevel = level;
        start.faction = definition.faction;
        // Only the boss room names a boss; elsewhere the string is empty, while the faction is
        // filled in for every room.
        start.boss = start.isBoss != 0 ? definition.boss : std::string();
        start.name = definition.name;
        start.centreX = (room.minX + room.maxX) * 0.5f;
        start.floorY = static_cast<float>(room.minY);
        start.centreZ = (room.minZ + room.maxZ) * 0.5f;
        // Half the shorter side, less one block to stay off the walls. The jailer's room is 12 by
        // 12, giving 6 - 1 = 5; the arena is 14 by 12 and also gives 5.
        start.radius = std::min(room.maxZ - room.minZ, room.maxX - room.minX) * 0.5f - 1.0f;
        start.isKeyRoom = index == plan->keyRoom ? 1 : 0;
        start.minX = room.minX, start.minY = room.minY, start.minZ = room.minZ;
        start.maxX = room.maxX, start.maxY = room.maxY, start.maxZ = room.maxZ;
        return start;
    }

    creatures::CreatureWorld& Creatures() { return *session.world.creatureWorld; }
    DungeonPlay Play() { return DungeonPlayOf(session); }
    SessionDungeons& Dungeons() { return session.dungeons; }

    // Every unit of the group goes down.
    void KillGroup(std::int32_t group)
    {
        for (const creatures::HordeGroupMember& member : Creatures().hordes.ListGroupUnits(group))
            Creatures().hordes.UnitStats(member.id)->health = 0.0f;
        Creatures().hordes.MarkGroupGone(group);
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const HudMessage& message : session.panels.hudMessages.entries) texts.push_back(message.text);
        return texts;
    }
    // Compares whole texts, accents and punctuation included, and does not tell one showing from
    // several.
    bool Told(const std::string& text) const
    {
        for (const std::string& shown : Messages())
            if (shown == text) return true;
        return false;
    }

    // Frames of the fights' follow-up, each of the frame's length.
    void Follow(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // The play view is built anew from the session for each frame.
            DungeonPlay play = Play();
            FollowDungeonEncounters(play);
        }
    }
};

}  // namespace dungeon_testing
