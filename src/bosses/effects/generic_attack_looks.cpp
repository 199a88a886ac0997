// The switch over the generic boss attacks, ids 7 to 43: each family of moves shows its own.
#include "bosses/effects/generic_attack_looks.h"

#include "creatures/world/creature_record.h"

namespace game {

namespace {

constexpr std::uint8_t kFirstBeastAttack = 7;    // pounce
constexpr std::uint8_t kFirstWingedAttack = 13;  // soar
constexpr std::uint8_t kFirstCrawlerAttack = 20; // crawl
constexpr std::uint8_t kFirstGiantAttack = 28;   // awaken
constexpr std::uint8_t kFirstDragonAttack = 36;  // fire_breath
constexpr std::uint8_t kLastDragonAttack = 43;   // cauldron

}  // namespace

void PresentGenericAttack(const CreatureEffects& effects)
{
    const std::uint8_t attack = effects.creature.attackId;
    if (attack < kFirstBeastAttack || attack > kLastDragonAttack) return;
    const AttackLookFrame look = MeasureAttackLook(effects);
    if (attack < kFirstWingedAttack) {
        PresentBeastAttack(look);
    } else if (attack < kFirstCrawlerAttack) {
        PresentWingedAttack(look);
    } else if (attack < kFirstGiantAttack) {
        PresentCrawlerAttack(look);
        PresentBurrowAttack(look);
    } else if (attack < kFirstDragonAttack) {
        PresentGiantAttack(look);
        PresentGiantIceAttack(look);
    } else {
        PresentDragonAttack(look);
    }
}

}  // namespace game
