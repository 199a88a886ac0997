/*
 * Turns discovered hosts into menu rows and decides which can be chosen. ServerRowEntry relies on
 * ModsDifferenceText: any difference in content disables the row and replaces its details with the
 * reason. ServerListsDiffer tells the caller when the rows need rebuilding.
 */
#include "screens/join_rows.h"

#include <algorithm>
#include <cstring>

#include "rules/difficulty.h"

namespace screens {
namespace {

constexpr std::uint8_t kDifficultyBits = 7;
constexpr std::uint8_t kServerDifficultyBit = 0x80;
constexpr std::uint8_t kDifficultyLimit = 5;

std::vector<data::ModsSummaryRow> HostPacks(const DiscoveredServer& host)
{
    std::vector<data::ModsSummaryRow> rows;
    // The announced count is capped, so the loop never reads beyond kLanMaxPacks entries.
    const std::size_t count = std::min<std::size_t>(host.modCount, kLanMaxPacks);
    for (std::size_t i = 0; i < count; ++i) {
        const LanPackEntry& pack = host.modList[i];
        // The length search stops one byte before the field's end, so a label without a terminator
        // still gives a bounded string.
        rows.push_back({std::string(pack.label.data(), strnlen(pack.label.data(), kLanPackLabelBytes - 1)), pack.hash});
    }
    return rows;
}

std::string RulesText(std::uint8_t options)
{
    std::string text;
    const std::uint8_t difficulty = options & kDifficultyBits;
    const bool serverDifficulty = (options & kServerDifficultyBit) != 0;
    // The low three bits hold the difficulty and the top bit says it is the server's. 0x82 shows
    // server difficulty 2, 0x02 shows minimum difficulty 2, 0x00 shows none, and values 5 to 7 are
    // left out.
    if (difficulty < kDifficultyLimit && (serverDifficulty || difficulty != 0)) {
        text += serverDifficulty ? " · dificultad del servidor " : " · dificultad mínima ";
        text += game::DifficultyDisplayName(difficulty);
    }
    text += " · ";
    text += game::ChallengeDisplayName(game::ChallengeFromFlags(options));
    return text;
}

}  // namespace

std::string ModsDifferenceText(const DiscoveredServer& host, const data::ModsPrint& local)
{
    if (host.contentFingerprint == local.contentHash) return {};
    const std::vector<std::string> named = data::DiffModsSummary(local, HostPacks(host));
    // The fingerprints differ but the pack lists name no culprit, so the text stays general.
    if (named.empty()) return "Otros mods";
    return "Otros mods en " + data::JoinNames(named);
}

MenuEntry ServerRowEntry(const DiscoveredServer& host, const data::ModsPrint& local)
{
    MenuEntry entry;
    const std::size_t nameLength = strnlen(host.gameName.data(), host.gameName.size());
    entry.text = nameLength == 0 ? std::string("Partida sin nombre") : std::string(host.gameName.data(), nameLength);
    const std::string difference = ModsDifferenceText(host, local);
    if (!difference.empty()) {
        entry.description = difference + " · necesitas su misma versión del juego";
        entry.enabled = false;
        return entry;
    }
    entry.description = std::to_string(host.playerCount) + "/" + std::to_string(host.playerLimit) +
                        " jugadores · " + FormatServerAddress(host);
    // Differing models are only mentioned; unlike differing content, they don't disable the row.
    if (host.assetsFingerprint != local.mediaHash) entry.description += " · otros modelos";
    entry.description += RulesText(host.worldOptions);
    entry.enabled = host.playerCount < host.playerLimit;
    return entry;
}

// Compares position by position, so the same hosts in another order count as a change.
bool ServerListsDiffer(const std::vector<DiscoveredServer>& a, const std::vector<DiscoveredServer>& b)
{
    if (a.size() != b.size()) return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].address != b[i].address || a[i].port != b[i].port || a[i].playerCount != b[i].playerCount ||
            a[i].contentFingerprint != b[i].contentFingerprint || a[i].assetsFingerprint != b[i].assetsFingerprint ||
            a[i].worldOptions != b[i].worldOptions)
            return true;
    }
    return false;
}

}  // namespace screens
