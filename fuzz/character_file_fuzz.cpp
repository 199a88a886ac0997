// Input: the raw bytes of a character file. The reader must never crash, and a
// hero it reads must write back into a file that reads again as a hero.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "rules/rarity_rules.h"
#include "saves/character_files.h"

namespace {

game::ItemDefinition MakeItem(const char* id, game::ItemCategory category, std::uint16_t maxStack,
                              game::EquipSlot slot)
{
    game::ItemDefinition item;
    item.id = id;
    item.name = id;
    item.category = category;
    item.maxStack = maxStack;
    item.slot = slot;
    if (slot != game::EquipSlot::kNone)
        item.equipStats[game::StatId::kArmor] = 2.0f;
    return item;
}

// A stackable block, two armour pieces and a ring, with three rarities and two affixes.
struct SmallContent {
    game::RarityRules rules;
    game::ItemRegistry registry;

    SmallContent()
    {
        for (const char* id : {"common", "rare", "epic"}) {
            game::Rarity rarity;
            rarity.id = id;
            rules.rarities.push_back(rarity);
        }
        for (const char* id : {"armor", "health"}) {
            game::AffixProperty affix;
            affix.id = id;
            rules.affixes.push_back(affix);
        }
        std::string message;
        registry.Register(MakeItem("stone", game::ItemCategory::kBlock, 99, game::EquipSlot::kNone), message);
        registry.Register(MakeItem("helmet", game::ItemCategory::kEquipment, 1, game::EquipSlot::kHelmet), message);
        registry.Register(MakeItem("boots", game::ItemCategory::kEquipment, 1, game::EquipSlot::kBoots), message);
        registry.Register(MakeItem("ring", game::ItemCategory::kEquipment, 1, game::EquipSlot::kRing), message);
        registry.rarity = &rules;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const SmallContent content;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Character hero;
    std::vector<std::string> problems;
    std::string error;
    if (ReadCharacterText(text, "fuzz.json", "Fuzz", content.registry, hero, problems, error) != 1)
        return 0;
    const std::string written = CharacterFileText(hero, content.registry, "2024-01-01 00:00");
    Character again;
    if (ReadCharacterText(written, "fuzz.json", "Fuzz", content.registry, again, problems, error) != 1)
        std::abort();
    return 0;
}
