#include "screens/heroes_screen.h"

namespace screens {

HeroesResult RunHeroesScreen(const ScreenKit&, ModelAssets&, const game::ItemRegistry&, const game::XpRules&,
                             const std::string&, const std::string&, const std::string&, const game::RaceTable&,
                             const std::string&)
{
    return HeroesResult{};
}

}  // namespace screens
