/*
 * Lets hit code run against creatures that a test sets up by hand, through the game::HitTargets
 * interface. The test fills the map with Add and chooses the boss's answers; the code under test
 * finds targets by radius or ray, works on their stats through a pointer, and leaves its
 * knockbacks and kill flags in the logs. Both searches pass over entities without health, while
 * lookups by id still find them.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "core/vector_math.h"
#include "rules/hit_targets.h"

namespace rules_testing {

// A creature world scripted by the test: entities with stats, a species index,
// a centre and a body radius, and a log of what the hit code asked it to do.
class ScriptedCreatureWorld : public game::HitTargets {
public:
    struct Entity {
        game::CombatStats stats;
        // -1 stands for no species, and GetSpeciesIndex gives the same answer for an unknown id.
        std::int32_t species = -1;
        Vector3 centre;
        float bodyRadius = 0.5f;
        bool oneOff = false;
        bool noReward = false;
    };
    struct Knock {
        std::int32_t id;
        float strength;
    };

    // An ordered map, so searches visit ids in ascending order, and pointers to stats stay valid
    // when more entities are added.
    std::map<std::int32_t, Entity> entities;
    std::vector<Knock> knocks;
    // The boss's say: whether it dodges, what it multiplies by, and the killed flag of each reaction.
    bool dodge = false;
    float multiplier = 1.0f;
    std::vector<bool> reactions;

    bool BossDodgeFrontalHit(std::int32_t, const Vector3&) override { return dodge; }
    float BossHitMultiplier(std::int32_t, const Vector3&) override { return multiplier; }
    void ReactToHit(std::int32_t, const Vector3&, float, bool killed, bool) override { reactions.push_back(killed); }

    // Returns the stored entity so that the test can go on to set its radius or flags. Adding an
    // id again replaces stats, centre and species but keeps bodyRadius, oneOff and noReward.
    Entity& Add(std::int32_t id, const game::CombatStats& stats, const Vector3& centre, std::int32_t species = -1)
    {
        Entity& entity = entities[id];
        entity.stats = stats;
        entity.centre = centre;
        entity.species = species;
        return entity;
    }

    // Points into the map, so changes made by the hit code are visible to the test; null for an
    // unknown id.
    game::CombatStats* GetCombatStats(std::int32_t id) override
    {
        const auto found = entities.find(id);
        return found != entities.end() ? &found->second.stats : nullptr;
    }
    std::int32_t GetSpeciesIndex(std::int32_t id) const override
    {
        const auto found = entities.find(id);
        return found != entities.end() ? found->second.species : -1;
    }
    bool GetEntityCentre(std::int32_t id, Vector3& centre) const override
    {
        const auto found = entities.find(id);
        if (found == entities.end()) {
            return false;
        }
        centre = found->second.centre;
        return true;
    }
    // Measures to the body's surface: radius 2 with a body of 0.5 reaches a centre 2.5 away, the
    // limit included. Ids are appended, and whatever the list held stays.
    void CollectEntitiesInRadius(const Vector3& centre, float radius, std::vector<std::int32_t>& ids) const override
    {
        for (const auto& [id, entity] : entities) {
            if (entity.stats.health > 0.0f && (entity.centre - centre).Length() <= radius + entity.bodyRadius) {
                ids.push_back(id);
            }
        }
    }
    // Bodies are spheres; the nearest one the segment enters.
    bool RayPickEntity(const Vector3& origin, const Vector3& direction, float length, std::int32_t& id,
                       float& distance) const override
    {
        bool hit = false;
        for (const auto& [entityId, entity] : entities) {
            if (entity.stats.health <= 0.0f) {
                continue;
            }
            const Vector3 offset = entity.centre - origin;
            // The direction must have length 1 for this to be a distance. From the origin along +x
            // to a centre at x = 5 with radius 0.5, along is 5, missSquared is 0 and enter is 4.5.
            const float along = offset.x * direction.x + offset.y * direction.y + offset.z * direction.z;
            const float missSquared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z - along * along;
            const float radiusSquared = entity.bodyRadius * entity.bodyRadius;
            if (missSquared > radiusSquared) {
                continue;
            }
            const float enter = along - std::sqrt(std::max(0.0f, radiusSquared - missSquared));
            // A negative entry means that the origin is inside the body or past its entry point.
            // Distance is compared only after a first hit has set it, and on a tie the lower id
            // stays.
            if (enter < 0.0f || enter > length || (hit && enter >= distance)) {
                continue;
            }
            hit = true;
            id = entityId;
            distance = enter;
        }
        return hit;
    }
    void KnockBack(std::int32_t id, const Vector3&, float strength) override { knocks.push_back({id, strength}); }
    bool IsOneOff(std::int32_t id) const override
    {
        const auto found = entities.find(id);
        return found != entities.end() && found->second.oneOff;
    }
    bool GivesNoReward(std::int32_t id) const override
    {
        const auto found = entities.find(id);
        return found != entities.end() && found->second.noReward;
    }
};

}  // namespace rules_testing
