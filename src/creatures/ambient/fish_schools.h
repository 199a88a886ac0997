// Scenery fish that swim in schools in open water around the local player: no entity id, no
// damage, never saved or sent. One record per session, advanced every fixed step and drawn
// instanced every frame. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "models/prop_models.h"
#include "render/render_device.h"

struct World;

namespace creatures {

struct FishSchool {
    std::uint8_t kind = 0;  // 0..3, the mesh
    float homeX = 0.0f, homeY = 0.0f, homeZ = 0.0f;
    float velX = 0.0f, velY = 0.0f, velZ = 0.0f;  // steering velocity, 1.8 blocks/s horizontally
    float centreX = 0.0f, centreY = 0.0f, centreZ = 0.0f;
    float wanderTimer = 0.0f;
    float fleeTimer = 0.0f;
    float leashRadius = 11.0f;
    std::uint32_t firstFish = 0;
    std::uint32_t fishCount = 0;
};

struct SchoolFish {
    float posX = 0.0f, posY = 0.0f, posZ = 0.0f;
    float velX = 0.0f, velY = 0.0f, velZ = 0.0f;
    float fleeX = 0.0f, fleeY = 0.0f, fleeZ = 0.0f;
    float yaw = 0.0f;
    float pitch = 0.0f;  // negative while rising
    float phase = 0.0f;
    float effort = 1.0f;  // 1 at rest, 2.6 while fleeing: the tail's beat
    float scale = 0.068f;
    float speed = 1.7f;
};

// The draws of the schools: a 15-bit linear congruential generator of their own, so the
// fish never share a process-wide generator with anything else.
struct FishRandom {
    std::uint32_t state = 1;
    int Next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
    float Unit() { return static_cast<float>(Next()) / 32767.0f; }
};

struct FishSchools {
    FishMeshes meshes;
    std::vector<FishSchool> schools;  // spawn order
    std::vector<SchoolFish> fish;     // each school owns one contiguous run
    std::array<std::vector<SwarmInstance>, kFishKindCount> instanceLists;
    float respawnTimer = 0.0f;
    bool farLife = false;
    FishRandom random;
};

void CreateFishMeshes(FishSchools& fish, IRenderDevice* device);
void ReleaseFishMeshes(FishSchools& fish, IRenderDevice* device);

// One fixed step: the respawn pass every 1.5 s, then the schools and their fish.
void UpdateFishSchools(FishSchools& fish, float dt, const World& world, const Vector3& player, bool playerSwimming);
void SpawnFishSchools(FishSchools& fish, const World& world, const Vector3& player);
void CullFishSchools(FishSchools& fish, const Vector3& player);

// Fills the per-kind lists with the fish within 48 blocks of the camera and draws them.
void CollectFishInstances(FishSchools& fish, IRenderDevice* device, const Vector3& camera);

}  // namespace creatures
