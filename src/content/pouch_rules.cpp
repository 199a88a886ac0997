#include "content/pouch_rules.h"

namespace game {

PouchItemSet LoadPouchRules(const std::string&, const ItemRegistry&, const MiningGradeTable*,
                            std::vector<std::string>&)
{
    return {};
}

}  // namespace game
