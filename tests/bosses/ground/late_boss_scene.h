// One late walking boss with a single attack entry in the boss test world, standing at
// (0.5, 64, 0.5) on the ground facing +z, the hits it queued by effect kind, and the probe
// lines of one boss (each case names its own, as the log keeps only its recent lines).
#pragma once

#include <cstdint>
#include <string>

#include "bosses/boss_fixture.h"
#include "core/log.h"

namespace bosses_testing {

inline const Vector3 kLateBossFeet{0.5f, 64.0f, 0.5f};

struct LateBoss {
    BossScene scene;
    game::CreatureSpecies* species = nullptr;
    game::BossAttack* entry = nullptr;

    LateBoss(const std::string& id, std::uint8_t move)
    {
        species = &scene.NewBossSpecies(id);
        entry = &BossScene::AddAttack(*species, move);
        entry->damage = 1.0f;
        entry->recover = 0.3f;
    }
    creatures::Creature& Spawn()
    {
        creatures::Creature& boss = scene.AddBoss(0, kLateBossFeet);
        boss.body.onGround = 1;
        return boss;
    }
    std::size_t HitsOfKind(std::uint8_t kind) const
    {
        std::size_t n = 0;
        for (const creatures::PlayerHitEvent& hit : scene.creatures.playerHits) n += hit.sideEffect == kind;
        return n;
    }
};

// The lines of the boss that hold the text.
inline std::size_t LateBossLines(const std::string& boss, const std::string& text)
{
    std::size_t n = 0;
    for (const std::string& line : GetRecentLogLines()) {
        const bool ofBoss = line.find("SONDA jefe: " + boss + " ") != std::string::npos ||
                            line.find("SONDA jefe: " + boss + ":") != std::string::npos;
        n += ofBoss && line.find(text) != std::string::npos;
    }
    return n;
}

}  // namespace bosses_testing
