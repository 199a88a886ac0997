#include <array>
#include <string_view>

#include "models/prop_models.h"
#include "world/block_ids.h"

// The critter and fish shapes as layers of the build grid. Each shape has one text per layer
// y = 0 to 7; a layer's rows are z = 0, 1, ... separated by '/', and a row's characters are
// x = 0, 1, ...; '.' (or a row cut short) is an empty cell, every other character names the
// block of the legend below.

namespace {

struct LegendEntry {
    char symbol;
    std::string_view block;
};

constexpr std::array<LegendEntry, 43> kLegend{{
    {'A', "adobe"},
    {'B', "basalt_heart"},
    {'C', "campfire"},
    {'D', "dark_stone"},
    {'E', "cobblestone"},
    {'F', "fire_ruby"},
    {'G', "glass"},
    {'H', "red_clay"},
    {'I', "eternal_ice"},
    {'J', "jade"},
    {'K', "sporite"},
    {'L', "bush_leaves"},
    {'M', "milky_quartz"},
    {'N', "obsidian"},
    {'O', "cloth_cream"},
    {'P', "coral_purple"},
    {'Q', "terracotta_orange"},
    {'R', "coral_cyan"},
    {'S', "crystal"},
    {'T', "sandstone"},
    {'U', "terracotta_red"},
    {'V', "leaves"},
    {'W', "snow"},
    {'Y', "coral_yellow"},
    {'a', "amber"},
    {'b', "terracotta_brown"},
    {'c', "cloth_blue"},
    {'d', "dirt"},
    {'e', "emerald"},
    {'f', "flint"},
    {'g', "gold_ore"},
    {'i', "fossil_ice"},
    {'l', "lapis"},
    {'m', "mirage_crystal"},
    {'n', "sand"},
    {'o', "coal_ore"},
    {'p', "pebbles"},
    {'r', "flower_red"},
    {'s', "mossy_stone"},
    {'t', "sea_lantern"},
    {'u', "turquoise"},
    {'w', "wood"},
    {'y', "flower_yellow"},
}};

struct GridShape {
    std::array<std::string_view, 8> layers;
};

constexpr std::array<GridShape, 48> kCritterShapes{{
    // 0: bird with spread wings
    {{"",
      "",
      "////...y.y",
      "///....O/...wOw/....Q/....Q",
      "/....f/...fff/.fffwfff/.fffwfff/.fWwwwWf/...DwD/....y",
      "////....w/....w/....w",
      "",
      ""}},
    // 1: bird, wings nine wide, white body, yellow beak two long
    {{"",
      "",
      "",
      "//....W/....W/...WWW/....W",
      "/...EEE/..EEWEE/EEEEWEEEE/EEEEWEEEE/..EEWEE/...DWD/....y/....y",
      "///....W/....W//....r",
      "",
      ""}},
    // 2: all-dark bird with dark eyes
    {{"",
      "",
      "",
      "///....D/...DDD/...DDD/....D",
      "/....D/...DDD/.DDDDDDD/.DDDDDDD/..DDDDD/...oDo/....D/....o",
      "////....D/....D",
      "",
      ""}},
    // 3: bird, wings nine wide, gold eyes, cream belly, a yellow cell on top of the head
    {{"",
      "",
      "",
      "///....O/...OOO/....O/....O",
      "/...fff/..fffff/DfffffffD/DDfffffDD/..DfffD/...gfg/....D",
      "////....f/....f/....y",
      "",
      ""}},
    // 4: bird with a red crest two cells high, yellow feet
    {{"",
      "",
      "////...y.y",
      "///....O/...OOO/....O/....O",
      "/....f/...fff/.DfffffD/.DfffffD/..DfffD/..WDfDW/....D",
      "///....f/....f/....f/....r",
      "//////....r",
      ""}},
    // 5: dark-winged bird with a yellow body and an orange beak
    {{"",
      "",
      "////...D.D",
      "///....y/...yyy/....y/....y",
      "/....D/...DDD/.DDDyDDD/.DDDyDDD/.DWyyyWD/...DyD/....C",
      "////....y/....y/....y",
      "",
      ""}},
    // 6: crystal bird with a glowing spine
    {{"",
      "",
      "",
      "",
      "....S/....S/..SSSSS/SSSSSSSSS/SSSSSSSSS/.RSSSSSR/...RSR/....m",
      "/....t/....t/....t/....t/....t",
      "",
      ""}},
    // 7: blue bird with an orange breast
    {{"",
      "",
      "",
      "///....O/...OOO/....Q/....Q",
      "/....l/...lll/.DlllllD/.DlllllD/..lllll/...DlD/....D",
      "////....l/....l/....l",
      "",
      ""}},
    // 8: brown bird, wings nine wide, white head, gold eyes
    {{"",
      "",
      "",
      "//....f/....f/...fff/....f",
      "/...www/..wwwww/wwwwwwwww/wwwwwwwww/..wwwww/...gWg/....y/....y",
      "///....w/....w//....W",
      "",
      ""}},
    // 9: white bird with gold eyes and dark wing tips
    {{"",
      "",
      "",
      "///....W/...WWW/....W/....W",
      "//..DWWWD/.DWWWWWD/.DWWWWWD/..DWWWD/...gWg/....f",
      "///....W/....W/....W/....W",
      "",
      ""}},
    // 10: pale bird with a cyan back, yellow feet
    {{"",
      "",
      "////...y.y",
      "///....M/...MMM/....M/....W",
      "/....M/...MMM/.MMMRMMM/.MMMRMMM/.MWRRRWM/...DRD/....D",
      "////....R/....R/....R",
      "",
      ""}},
    // 11: small bird with a long dark bill, green wings, red throat
    {{"",
      "",
      "",
      "///....O/....O/....O/....r/....r",
      "//....u/.LLLuLLL/..LLuLL/...LuL/...DuD/....D/....D",
      "///....u/....u",
      "",
      ""}},
    // 12: the same shape in red and amber
    {{"",
      "",
      "",
      "///....y/....y/....y/....g/....g",
      "//....U/.aaaUaaa/..aaUaa/...aUa/...DUD/....D/....D",
      "///....U/....U",
      "",
      ""}},
    // 13: the same shape in purple and crystal
    {{"",
      "",
      "",
      "///....O/....O/....O/....u/....u",
      "//....P/.SSSPSSS/..SSPSS/...SPS/...DPD/....D/....D",
      "///....P/....P",
      "",
      ""}},
    // 14: butterfly: flat wings, dark body and outline, antennae
    {{"",
      "",
      "",
      "",
      "//.DD.D.DD/.DQQDQQD/.DQWDWQD/..DQDQD/.DQQDQQD/.DD.D.DD",
      "///////...D.D",
      "",
      ""}},
    // 15: butterfly, blue
    {{"",
      "",
      "",
      "",
      "//.DD.D.DD/.DRRDRRD/.DlWDWlD/..DlDlD/.DRRDRRD/.DD.D.DD",
      "///////...D.D",
      "",
      ""}},
    // 16: butterfly, yellow with two tail cells
    {{"",
      "",
      "",
      "",
      "/...D.D/.DD.D.DD/.DyyDyyD/.DyRDRyD/..DyDyD/.DyyDyyD/.DD.D.DD",
      "///////...D.D",
      "",
      ""}},
    // 17: butterfly, yellow and green
    {{"",
      "",
      "",
      "",
      "//.DD.D.DD/.DyyDyyD/.DVaDaVD/..DVDVD/.DyyDyyD/.DD.D.DD",
      "///////...D.D",
      "",
      ""}},
    // 18: butterfly, purple with glowing edges
    {{"",
      "",
      "",
      "",
      "//.DD.D.DD/.tPPDPPt/.DPSDSPD/..DPDPD/.tPPDPPt/.DD.D.DD",
      "///////...D.D",
      "",
      ""}},
    // 19: dragonfly: body six long, two wing pairs, eyes at the front
    {{"",
      "",
      "",
      "",
      "....J/....J/....J/....J/....J/....J/...e.e",
      "//.SSS.SSS//.SSS.SSS",
      "",
      ""}},
    // 20: dragonfly, red
    {{"",
      "",
      "",
      "",
      "....r/....r/....r/....r/....r/....r/...F.F",
      "//.SSS.SSS//.SSS.SSS",
      "",
      ""}},
    // 21: dragonfly, ice
    {{"",
      "",
      "",
      "",
      "....I/....I/....I/....I/....I/....I/...i.i",
      "//.GGG.GGG//.GGG.GGG",
      "",
      ""}},
    // 22: ant: three body parts, three leg pairs, antennae
    {{"",
      "",
      "///...D.D/...D.D/...D.D",
      "/...fff/...fff/...fff/....f/....f/....f",
      "/....f/...fff/....f//....f/....f/...D.D",
      "",
      "",
      ""}},
    // 23: red ant carrying a green leaf above its head
    {{"",
      "",
      "///...U.U/...U.U/...U.U",
      "/...fff/...fff/...fff/....f/....U/....U",
      "/....f/...fff/....f//....U/....U/...D.D",
      "/////....L",
      "///....V/....V/...VLV/....L",
      ""}},
    // 24: sand-coloured ant
    {{"",
      "",
      "///...T.T/...T.T/...T.T",
      "/...AAA/...AAA/...AAA/....n/....n/....n",
      "/....A/...AAA/....A//....n/....n/...D.D",
      "",
      "",
      ""}},
    // 25: dark ant with orange legs
    {{"",
      "",
      "///...C.C/...C.C/...C.C",
      "/...CCC/...CCC/...CCC/....B/....B/....B",
      "/....B/...BBB/....B//....B/....B/...D.D",
      "",
      "",
      ""}},
    // 26: horned dark beetle, three leg pairs
    {{"",
      "",
      "///..f...f/..f...f/..f...f",
      "//....D/..fDDDf/..fDDDf/..fDDDf/...DDD/...DDD",
      "///...DDD/...DDD/...DDD/...DDD/...DoD",
      "///////....o",
      "",
      ""}},
    // 27: dark beetle with an earth-coloured snout
    {{"",
      "",
      "////..D...D/..D...D/..D...D",
      "///...DDD/..DDDDD/..DDDDD/...DDD/...ddd/....d",
      "////...DDD/...DDD/...DDD/...pdp",
      "",
      "",
      ""}},
    // 28: green and gold striped beetle
    {{"",
      "",
      "//....D/..P...P/..P...P/..P...P",
      "//...ggg/..PeeeP/...ggg/..PeeeP/...ggg",
      "//...ggg/...eee/...ggg/...eee/...DgD",
      "",
      "",
      ""}},
    // 29: beetle with a brown underside and grey jaws
    {{"",
      "",
      "///..fwwwf/..owwwo/..fwwwf/...www",
      "//...DDD/...DDD/...DDD/...DDD/...DDD/...DDD/...f.f",
      "///....D/...DDD/...DDD/...D.D",
      "",
      "",
      ""}},
    // 30: blue beetle rimmed in orange
    {{"",
      "",
      "///...D.D//...D.D",
      "//..QQQQQ/..QDDDQ/..QDDDQ/..QDDDQ/..QQQQQ",
      "///...lll/...lyl/...lll",
      "",
      "",
      ""}},
    // 31: black beetle with red eyes
    {{"",
      "",
      "////..N...N",
      "//..NNNNN/..NNNNN/..NNNNN/..NNNNN/..NNNNN",
      "//...NNN/...NNN/...NNN/...NNN/...F.F",
      "",
      "",
      ""}},
    // 32: small red and black chequered beetle with white eye cells
    {{"",
      "",
      "///...D.D/....D/...D.D",
      "///...DrD/...rDr/...DrD/...rDr",
      "///...rDr/...DrD/...rDr/...WrW",
      "",
      "",
      ""}},
    // 33: crab: wide body, legs, raised eyes and claws
    {{"",
      "",
      "//...T.T/..T...T/..T...T",
      "///..QQQQQ/..QQQQQ/..C...C/..C...C",
      "///...QQQ/....A/...A.A",
      "/////...D.D",
      "",
      ""}},
    // 34: frog: wide body, legs spread at the sides, eyes on top
    {{"",
      "",
      "///.O.W.W.O/...WWW/.O.WWW.O",
      "///..OOOOO/..OOOOO/..OOOOO",
      "/////...W.W",
      "/////...D.D",
      "",
      ""}},
    // 35: green lizard with two leg pairs and a tail
    {{"",
      "",
      "//..L...L///..L...L",
      "....s/....s/..L.s.L/...sss/...sss/..LsssL/....s/....s",
      "///....s/....s//...D.D",
      "",
      "",
      ""}},
    // 36: mantis: thin green body raised at the front
    {{"",
      "",
      "//...V.V/...V.V",
      "/....V/...VVV/...VVV/....V",
      "////....V/...VVV/...V.V",
      "/////....u/...uuu",
      "",
      ""}},
    // 37: sand lizard
    {{"",
      "",
      "//..n...n///..n...n",
      "....A/....T/..n.T.n/...TTT/...TTT/..nTTTn/....T/....T",
      "///....T///...D.D",
      "",
      "",
      ""}},
    // 38: snail: pale foot, brown shell, eye stalks
    {{"",
      "",
      "//....O/...OOO/...OOO/...OOO/....O",
      "///...bbb/...bbb//...O.O",
      "///....b/....b//...D.D",
      "///....T",
      "",
      ""}},
    // 39: centipede: banded body with a leg pair on each segment
    {{"",
      "",
      "/...Q.Q/...H.H/...Q.Q/...H.H/...Q.Q/...H.H/...Q.Q/...HfH",
      "/....f/....f/....f/....f/....f/....f/....f/...HfH",
      "/....f/....Q/....f/....Q/....f/....Q/....f/...fQf",
      "",
      "",
      ""}},
    // 40: firefly with a glowing abdomen
    {{"",
      "",
      "",
      "///....t/....t/....f/....D",
      "///....t/...f.f/..ffoff/....D",
      "",
      "",
      ""}},
    // 41: the same with a yellow abdomen
    {{"",
      "",
      "",
      "///....y/....y/....f/....D",
      "///....y/...f.f/..ffoff/....D",
      "",
      "",
      ""}},
    // 42: the same with a red abdomen
    {{"",
      "",
      "",
      "///....r/....r/....f/....D",
      "///....r/...f.f/..ffoff/....D",
      "",
      "",
      ""}},
    // 43: moth with long tails, gold antennae
    {{"",
      "",
      "",
      "",
      "...P.P/...P.P/.uuuOuuu/.uPuOuPu/.uPuOuPu/.uuuOuuu/....O/....D",
      "///////...g.g",
      "",
      ""}},
    // 44: white moth
    {{"",
      "",
      "",
      "",
      "//..WWOWW/.WWWOWWW/.WWWOWWW/.WWWOWWW/....O/....D",
      "///////...g.g",
      "",
      ""}},
    // 45: purple moth
    {{"",
      "",
      "",
      "",
      "//..PPOPP/.PPPOPPP/.PKPOPKP/.PPPOPPP/....O/....D",
      "///////...g.g",
      "",
      ""}},
    // 46: bat: dark body with ears, grey wings seven wide, white fang
    {{"",
      "",
      "",
      "///...D.D",
      "///....D/..oDDDo/..oDDDo/....W",
      "///....D/.fffDfff/.fffDfff/....D",
      "/////....D/...D.D",
      ""}},
    // 47: bat with wings nine wide
    {{"",
      "",
      "",
      "///...D.D",
      "///....D/f.oDDDo.f/..oDDDo/....W",
      "///....D/ffffDffff/ffffDffff/....D",
      "/////....D/...D.D",
      ""}},
}};
constexpr std::array<GridShape, 4> kFishShapes{{
    // 0: orange with white bands, dark fins and eyes
    {{"",
      "",
      "////....D",
      "....C///....W/....C/....C/....C",
      "....C/....C/....C/...WWW/..DCCCD/...DCD/....C",
      "....C///....W/....C/....C/....C",
      "///....D/....D",
      ""}},
    // 1: blue with a yellow tail and fins, dark marks, white eyes
    {{"",
      "",
      "....Y////....Y/....Y",
      "....Y///....c/....D/....c/....c",
      "....Y/....Y/....Y/...ccc/..YcccY/...WcW/....c",
      "....Y///....c/....D/....c/....c",
      "///....Y/....Y/....Y",
      ""}},
    // 2: tall yellow body, dark eyes, white cheeks
    {{"",
      "",
      "////....Y",
      "....Y///....Y/....Y/....Y/...WYW",
      "....Y/....Y/....Y/...YYY/..YYYYY/...DYD/....Y/....Y",
      "....Y///....Y/....Y/....Y/....Y",
      "////....Y",
      ""}},
    // 3: purple and cyan bands, glowing fin tips
    {{"",
      "////....t",
      "////....R/....P",
      "....P///....P/....R/....P/....R",
      "....P/....P/....P/...PPP/..tRRRt/...tPt/....R",
      "....P///....P/....R/....P/....R",
      "////....R/....P",
      "////....t"}},
}};

BlockId LegendBlock(char symbol)
{
    for (const LegendEntry& entry : kLegend) {
        if (entry.symbol == symbol)
            return LookupBlockName(entry.block).value_or(blocks::kAir);
    }
    return blocks::kAir;
}

void FillShape(const GridShape& shape, ChunkSection& grid)
{
    for (int y = 0; y < static_cast<int>(shape.layers.size()); ++y) {
        int z = 0;
        int x = 0;
        for (char c : shape.layers[static_cast<std::size_t>(y)]) {
            if (c == '/') {
                ++z;
                x = 0;
                continue;
            }
            if (c != '.')
                grid.Set(x, y, z, LegendBlock(c));
            ++x;
        }
    }
}

}  // namespace

void FillCritterGrid(int kind, ChunkSection& grid)
{
    if (kind >= 0 && kind < kCritterKindCount)
        FillShape(kCritterShapes[static_cast<std::size_t>(kind)], grid);
}

void FillFishGrid(int kind, ChunkSection& grid)
{
    if (kind >= 0 && kind < kFishKindCount)
        FillShape(kFishShapes[static_cast<std::size_t>(kind)], grid);
}
