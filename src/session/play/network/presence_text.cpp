/*
 * Builds the activity from the facts alone, without keeping state. Names are translated first and
 * then inserted into translated sentences, so word order can differ by language.
 */
#include "session/play/network/presence_text.h"

#include <string>

#include "core/translation.h"
#include "net/lan_session.h"
#include "rules/race_traits.h"

namespace {

constexpr std::string_view kSmallImagePrefix = "race_";

std::string ModeText(const PresenceFacts& facts)
{
    if (facts.networkRole == LanRole::kNone)
        return TranslateString("Solo");
    // The local player is added to the others: two remote players read as 3.
    const std::string players = std::to_string(facts.remotePlayers + 1);
    return TranslateKeyed("En LAN ({0} jugadores)", {players});
}

}  // namespace

PresenceActivity BuildPresenceText(const PresenceFacts& facts)
{
    PresenceActivity activity;
    if (!facts.biomeName.empty()) {
        const std::string biome = TranslateString(facts.biomeName);
        activity.details = TranslateKeyed("Explorando: {0}", {biome});
    } else {
        activity.details = TranslateString("Explorando el mundo");
    }
    // Without a race the name is empty and the state line starts directly with its first
    // separator.
    const std::string raceName = facts.race != nullptr ? TranslateString(facts.race->name) : std::string();
    const std::string level = std::to_string(facts.level);
    const std::string mode = ModeText(facts);
    activity.state = TranslateKeyed("{0} · Nivel {1} · {2}", {raceName, level, mode});
    // An empty id is tested too, so the bare prefix is never sent as an image name.
    if (facts.race != nullptr && !facts.race->id.empty())
        activity.smallImage = std::string(kSmallImagePrefix) + facts.race->id;
    activity.smallText = raceName;
    activity.start = facts.startSeconds;
    return activity;
}
