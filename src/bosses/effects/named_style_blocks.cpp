/*
 * Turns a species' style number into the hazard and presentation functions of that boss style, and
 * runs them for one creature in one pass. The two public functions differ only in which column of
 * the table they choose and in whether the magnet runs as well. Both go through RunInOrder, which
 * looks up the row and settles whether the style's block or the magnet goes first. A species
 * without a named style has no row, but still gets the magnet.
 */
#include "bosses/effects/named_style_blocks.h"

#include <array>

#include "models/definitions/creature_species.h"

namespace game {

namespace {

// Both members have the same signature, so a single pointer to member can select either column.
struct StyleBlocks {
    void (*hazards)(const CreatureEffects&) = nullptr;  // none: the style adds nothing to the world
    void (*present)(const CreatureEffects&) = nullptr;
};

constexpr BossAnimation kFirstNamedStyle = 3;
// The styles from carillon on run their blocks after the magnet's, the earlier ones before.
constexpr BossAnimation kFirstStyleAfterMagnet = 17;

// A row is found by position alone, style minus 3; the trailing numbers are not checked. Inserting
// or moving a row shifts every style after it, and a missing last row would be filled with null
// pointers and silently do nothing.
constexpr std::array<StyleBlocks, 28> kStyleBlocks{{
    {&VanDerMeerHazards, &PresentVanDerMeer},  // 3 van_der_meer
    {nullptr, &PresentEscila},  // 4 escila
    {nullptr, &PresentGolemSupervisor},  // 5 golem_supervisor
    {nullptr, &PresentExcavadora},  // 6 excavadora
    {&GorgonaHazards, &PresentGorgona},  // 7 gorgona
    {&MorkathHazards, &PresentMorkath},  // 8 morkath
    {&AkhenSunHazards, &PresentAkhenSun},  // 9 akhen_sun
    {&ReyTritonHazards, &PresentReyTriton},  // 10 rey_triton
    {&KukulcanHazards, &PresentKukulcan},  // 11 kukulcan
    {&HrimfaxiHazards, &PresentHrimfaxi},  // 12 hrimfaxi
    {&VulcanusHazards, &PresentVulcanus},  // 13 vulcanus
    {&MorriganHazards, &PresentMorrigan},  // 14 morrigan
    {&VorgrathHazards, &PresentVorgrath},  // 15 vorgrath
    {&LeviatanHazards, &PresentLeviatan},  // 16 leviatan
    {&CarillonHazards, &PresentCarillon},  // 17 carillon
    {&KharraHazards, &PresentKharra},  // 18 kharra
    {&PoseidonHazards, &PresentPoseidon},  // 19 poseidon
    {&ReyEnanoHazards, &PresentReyEnano},  // 20 rey_enano
    {&ZephyrosHazards, &PresentZephyros},  // 21 zephyros
    {&OuroborosHazards, &PresentOuroboros},  // 22 ouroboros
    {&KarybdisHazards, &PresentKarybdis},  // 23 karybdis
    {&ThorkaelHazards, &PresentThorkael},  // 24 thorkael
    {&AnkhorHazards, &PresentAnkhor},  // 25 ankhor
    {&BehemothHazards, &PresentBehemoth},  // 26 behemoth
    {&AethelgardHazards, &PresentAethelgard},  // 27 aethelgard
    {&KrakenHazards, &PresentKraken},  // 28 kraken
    {&GolemOrigenHazards, &PresentGolemOrigen},  // 29 golem_origen
    {&DemiurgoHazards, &PresentDemiurgo},  // 30 demiurgo
}};

const StyleBlocks* BlocksOf(const CreatureSpecies& species)
{
    const BossAnimation style = species.dungeon;
    // Style 2 fails the first test; style 31 gives index 28, equal to the size, and fails the
    // second. Null is the normal answer for a species with no named style.
    if (style < kFirstNamedStyle || style - kFirstNamedStyle >= kStyleBlocks.size()) return nullptr;
    return &kStyleBlocks[style - kFirstNamedStyle];
}

using Block = void (*StyleBlocks::*)(const CreatureEffects&);

// Style 7 runs its own block and then the magnet, style 17 the magnet and then its own block. With
// no row, styleFirst is false and only the magnet runs.
void RunInOrder(const CreatureEffects& effects, Block block, void (*magnet)(const CreatureEffects&))
{
    const StyleBlocks* blocks = BlocksOf(effects.species);
    const bool styleFirst = blocks != nullptr && effects.species.dungeon < kFirstStyleAfterMagnet;
    if (styleFirst && blocks->*block != nullptr) (blocks->*block)(effects);
    if (magnet != nullptr) magnet(effects);
    if (!styleFirst && blocks != nullptr && blocks->*block != nullptr) (blocks->*block)(effects);
}

}  // namespace

void LaunchNamedStyleHazards(const CreatureEffects& effects)
{
    RunInOrder(effects, &StyleBlocks::hazards, &MagnetHazards);
}

void PresentNamedStyleAttack(const CreatureEffects& effects)
{
    // With no magnet passed, the order makes no difference here.
    RunInOrder(effects, &StyleBlocks::present, nullptr);
}

}  // namespace game
