/*
 * Picks the one line of the death screen from the loss level: the levels with wording of their own
 * are tested first, and the rest share the text about what fell.
 */
#include "session/play/death/death_texts.h"

#include <cstdio>

#include "rules/difficulty.h"
#include "session/play/death/death_drops.h"

namespace {

std::string Place(const Vector3i& grave)
{
    // Two 32-bit numbers of up to 11 characters, the punctuation and the terminator come to 27
    // bytes, so 48 cannot cut the text.
    char text[48];
    std::snprintf(text, sizeof text, "(%d, %d)", grave.x, grave.z);
    return text;
}

}  // namespace

std::string DeathScreenText(std::uint8_t level, const std::string& losses, const Vector3i* grave)
{
    if (level == kDeathKeepsAll) return "Pacífico: no pierdes nada";
    if (level == kDeathLeavesGrave) {
        return grave != nullptr ? "Tus cosas quedan en una tumba en " + Place(*grave) + ": vuelve a por ellas (E)"
                                : "Tus cosas quedan donde caíste";
    }
    if (level >= kDeathLostForGood) {
        return grave != nullptr
                   ? "Tu personaje ha caído para siempre. Sus cosas quedan en una tumba en " + Place(*grave)
                   : "Tu personaje ha caído para siempre";
    }
    // Levels 1 and 2 get here.
    if (!losses.empty()) return "Has perdido " + losses + ": quedan donde caíste un rato";
    return std::string(game::DifficultyDisplayName(level)) + ": no llevabas nada que perder";
}
