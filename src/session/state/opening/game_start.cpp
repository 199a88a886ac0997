/*
 * Fills the identity a session shows on the LAN from its start record and, once, from the
 * content-pack fingerprint.
 */
#include "session/state/opening/game_start.h"

#include <algorithm>
#include <string_view>

namespace {

// Copies at most size - 1 bytes and zero-fills the rest, so the field always ends in 0.
template <std::size_t Size>
void CopyPadded(std::string_view text, std::array<char, Size>& field)
{
    // Clearing the whole field first leaves no tail of a longer text from an earlier call.
    field.fill('\0');
    const std::size_t length = std::min(text.size(), Size - 1);
    std::copy_n(text.data(), length, field.begin());
}

}  // namespace

void PrepareLanIdentity(const GameStart& start, const data::ModsPrint* modsPrint, bool& packsTaken,
                        LanIdentity& identity)
{
    CopyPadded(start.playerName, identity.name);
    CopyPadded(start.password, identity.password);
    // A null fingerprint leaves `packsTaken` clear, so a later call that has one still stores the
    // summary.
    if (packsTaken || modsPrint == nullptr)
        return;
    packsTaken = true;
    const data::ModsPrint& print = *modsPrint;
    identity.contentHash = print.contentHash;
    identity.mediaHash = print.mediaHash;
    const std::vector<data::ModsSummaryRow> rows = data::BuildModsSummary(print);
    // Bounds the loop below to the fixed array; the two hashes do not depend on this cut.
    identity.packCount = static_cast<std::uint32_t>(std::min(rows.size(), kLanMaxPacks));
    identity.packs = {};
    for (std::size_t i = 0; i < identity.packCount; ++i) {
        CopyPadded(rows[i].label, identity.packs[i].label);
        identity.packs[i].hash = rows[i].hash;
    }
}
