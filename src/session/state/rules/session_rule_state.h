#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "content/loot_tables.h"
#include "models/definitions/pet_rules.h"
#include "rules/bounty_rules.h"
#include "rules/price_book.h"
#include "rules/guide_book.h"
#include "rules/rarity_rules.h"
#include "session/state/gameplay/events/incursion_rules.h"
#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "session/state/gameplay/vehicles/balloon_state.h"
#include "session/state/gameplay/vehicles/rail_carts_state.h"
#include "session/state/gameplay/vehicles/carriage_state.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/model_lookup.h"
#include "session/state/rules/codex_catalogue.h"
#include "session/state/rules/rule_records.h"
#include "session/state/rules/saved_vehicles.h"
#include "session/state/rules/world_rules.h"

// The rules of one session: the rule records read at set-up and the load problems.
// The day length goes into the world's clock (SessionWorld::clock).

struct SessionRuleState {
    game::SessionRules files;  // vitals, stall, the challenge table and the other loaded rules
    game::SessionTuning tuning;
    game::PetRules pets;
    game::PouchItemSet pouchItems;  // the items that go to the pouch first
    VehicleSystem vehicles;         // the vehicle definitions, then the vehicles standing again
    BalloonState balloon;           // the goblin balloon between two stations near the player
    RailCartsState rails;           // the kobold convoy and the drill's message cool-down
    CarriageState carriage;         // the road carriage, placed again by its timetable each session
    // The travel menhir's models: active, crystal and ring (kNoModel when missing).
    std::array<std::uint16_t, 3> menhirModels{kNoModel, kNoModel, kNoModel};
    SavedVehicleLists savedVehicles;  // the saved vehicles the world save writes back as they were
    std::uint8_t sessionNumber = 0;   // 1 to 255, for the session's shared callbacks
    game::TravelRules travel;
    game::SleepRules sleep;
    game::SessionChallenge challenge;
    std::string challengeSource;             // where the challenge came from, for the difficulty line
    game::DeathDifficultyChoice death;       // the death difficulty in force and the character's own
    game::LootTables loot;                   // the dungeon tiers and the chest tables
    game::UniqueRules uniqueRules;
    game::IncursionRules incursions;         // read again each time a world opens
    game::BountyRules bounties;              // the hunting boards' offers and payments
    game::UniqueTable uniques;               // the triggers of this content and the world's defeats
    std::uint8_t announcement = 0;           // the byte the network session announces
    bool fallen = false;                     // the character died at hardcore difficulty
    game::RarityRules defaultRarityRules;    // in force when the item registry brings none
    game::PriceBook priceBook;               // built once at set-up, read-only afterwards
    std::vector<std::uint16_t> staffLevels;  // by item id, for the drawing of held staffs
    game::CodexCatalogue codex;              // the six codex categories of this session's content
    screens::GuideBooks guideBooks;          // what the guide, the innkeeper and the stable master say
    std::vector<std::string> problems;       // the load problem lines
};

// The rarity rules in force: the item registry's own when it has them, else the defaults.
inline const game::RarityRules& RarityRulesInForce(const SessionRuleState& rules, const game::ItemRegistry* items)
{
    return items != nullptr && items->rarity != nullptr ? *items->rarity : rules.defaultRarityRules;
}
