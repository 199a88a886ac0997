// What entering a dungeon room hands over: the dungeon runtime fills it, the horde system puts
// the room's occupants in from it, and the session runs the room's fight with it.
#pragma once

#include <cstdint>
#include <string>

struct EncounterStart {
    std::uint8_t isBoss = 0;  // the room is the boss room
    std::uint64_t siteKey = 0;
    std::uint16_t room = 0;
    std::int32_t zoneLevel = 1;  // level of the fight
    std::string faction;         // the dungeon's faction: the room's horde
    std::string boss;            // the boss species for the boss room, empty otherwise
    std::string name;            // the dungeon's name
    float centreX = 0.0f;
    float floorY = 0.0f;
    float centreZ = 0.0f;
    float radius = 0.0f;  // half the room's smaller horizontal side, minus 1
    std::uint8_t isKeyRoom = 0;
    std::int32_t minX = 0;  // the room's interior box, max exclusive
    std::int32_t minY = 0;
    std::int32_t minZ = 0;
    std::int32_t maxX = 0;
    std::int32_t maxY = 0;
    std::int32_t maxZ = 0;
};
