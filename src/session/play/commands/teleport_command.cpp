/*
 * Works out what the words of /tp mean by trying readings in a fixed order: one player, two
 * players, a keyword, then three coordinates. The first reading that fits wins, so a word that
 * names a player beats the same word as a keyword. Moves of the local player end in Moved, which
 * calls TeleportPlayer and answers when nothing moved. Another player's body is not touched here:
 * he is sent a message with the point, and a joined client passes its typed line on instead.
 */
#include "session/play/commands/teleport_command.h"

#include <optional>

#include "session/play/commands/chat_dispatch.h"
#include "session/play/commands/command_players.h"
#include "session/play/commands/command_rooms.h"
#include "session/play/commands/reply_texts.h"
#include "session/play/commands/teleporting.h"
#include "session/state/commands/command_words.h"
#include "session/state/opening/session_character.h"
#include "session/state/use/session_use.h"
#include "world/world.h"

namespace {

// The spawn search starts round this column.
constexpr std::int32_t kSpawnSearchColumn = 16;

// Player slots. Slot 0 is the host, a real player, so the defaults do not mean "nobody"; a missing
// pair is an empty optional.
struct PlayerPair {
    std::int32_t moved = 0;
    std::int32_t target = 0;
};

// The first split of the words into a player to move and a player to move to.
std::optional<PlayerPair> TwoPlayersNamedBy(const ChatCommandContext& context, const std::vector<std::string>& words)
{
    // Names may hold spaces, so each boundary is tried from the left: "ana maria luis" is read as
    // "ana" and "maria luis", then as "ana maria" and "luis". Both halves keep at least one word,
    // and fewer than two words give no pair.
    for (std::size_t split = 1; split < words.size(); ++split) {
        const std::optional<std::int32_t> moved = PlayerNamedBy(context, words, 0, split);
        const std::optional<std::int32_t> target = moved ? PlayerNamedBy(context, words, split, words.size()) : std::nullopt;
        if (moved && target)
            return PlayerPair{*moved, *target};
    }
    return std::nullopt;
}

Vector3 BodyPosition(const ChatCommandContext& context)
{
    return context.player.teleporter.player.playerBody.position;
}

// The move, or the reason it did not happen: the dead stay where they fell, and a target
// that is no place is a mistyped command.
bool Moved(ChatCommandContext& context, const Vector3& target, bool toSurface)
{
    if (TeleportPlayer(context.player.teleporter, target, toSurface)) return true;
    // TeleportPlayer gives the same false for a dead player, a closed world and a target that is
    // not finite, so the dead flag is read again to choose the text.
    ReplyToCommand(context, context.player.teleporter.player.playerDead ? kDeadTeleportReply : kTeleportUsage);
    return false;
}

void TeleportToPlayer(ChatCommandContext& context, std::int32_t slot)
{
    const std::string name = MatchedPlayerName(context, slot);
    if (slot == OwnSlot(context)) {
        ReplyToCommand(context, "Ya estás ahí");
        return;
    }
    Vector3 position;
    if (!PlayerPositionBySlot(context, slot, position)) {
        ReplyToCommand(context, "No sé dónde está");
        return;
    }
    if (Moved(context, position, false)) ReplyToCommand(context, FillReply("Vas junto a {0}", {name}));
}

void MovePlayerToPlayer(ChatCommandContext& context, const PlayerPair& pair, std::string_view line)
{
    // A joined client returns from here in both cases, so the names it matched decide nothing
    // beyond sending the line.
    if (context.network.role == LanRole::kClient) {
        if (context.network.clientState == LanClientState::kConnected)
            ForwardCommandLine(context.network, line);
        else
            ReplyToCommand(context, kNoHostReply);
        return;
    }
    if (pair.moved == pair.target) {
        ReplyToCommand(context, "Es el mismo jugador");
        return;
    }
    // Slot 0 is the host: a command that came from another player may not move him, while his own
    // may.
    if (context.senderSlot != 0 && pair.moved == 0) {
        ReplyToCommand(context, "No puedes mover al anfitrión");
        return;
    }
    Vector3 position;
    if (!PlayerPositionBySlot(context, pair.target, position)) {
        ReplyToCommand(context, "No sé dónde está");
        return;
    }
    const std::string movedName = MatchedPlayerName(context, pair.moved);
    const std::string targetName = MatchedPlayerName(context, pair.target);
    // The local body moves at once and its result is known, so the success text depends on Moved.
    // Other slots go on to the message below.
    if (pair.moved == OwnSlot(context)) {
        if (Moved(context, position, false)) ReplyToCommand(context, FillReply("{0} va junto a {1}", {movedName, targetName}));
        return;
    }
    CommandTextMessage message;
    message.kind = CommandTextKind::kTeleport;
    // The point is the target player's position when the command runs; it does not follow him
    // afterwards.
    message.target = position;
    message.text = FillReply("{0} te lleva junto a {1}", {SenderName(context), targetName});
    SendCommandText(context.network, pair.moved, message);
    // Only the other player's game knows whether it could move him (the dead stay where they
    // fell): the reply tells of the order, not of a move.
    ReplyToCommand(context, FillReply(kRemoteTeleportReply, {movedName, targetName}));
}

void TeleportToBed(ChatCommandContext& context)
{
    const SessionUse& use = context.player.teleporter.use;
    if (!use.hasRespawnPoint) {
        ReplyToCommand(context, kNoBedReply);
        return;
    }
    // Half a block centres the body on the bed's cell and one block up puts it on top: a respawn
    // point of (10, 70, -3) gives (10.5, 71, -2.5).
    const Vector3 bed{static_cast<float>(use.respawnPoint.x) + 0.5f, static_cast<float>(use.respawnPoint.y) + 1.0f,
                      static_cast<float>(use.respawnPoint.z) + 0.5f};
    if (Moved(context, bed, false)) ReplyToCommand(context, "Vuelves a tu cama");
}

void TeleportToSpawn(ChatCommandContext& context)
{
    const World* world = context.player.teleporter.world;
    if (world == nullptr)
        return;
    // Only x and z of the spawn point count, because the surface search replaces the height.
    if (Moved(context, world->FindSpawnPoint(kSpawnSearchColumn, kSpawnSearchColumn), true))
        ReplyToCommand(context, "Vuelves al punto de aparición");
}

// x, y and z as typed, "~" standing for where the player is; the height typed as shown.
// False only for words that are no coordinates.
bool TeleportToCoordinates(ChatCommandContext& context, const std::vector<std::string>& words)
{
    const Vector3 body = BodyPosition(context);
    Vector3 target;
    // The height is parsed on the shown scale and moved back afterwards: at world height 80 the
    // base is 16, "~10" gives 26, and the target becomes 90.
    if (!ParseRelativeCoordinate(words[0], body.x, target.x) ||
        !ParseRelativeCoordinate(words[1], body.y - kShownHeightOffset, target.y) ||
        !ParseRelativeCoordinate(words[2], body.z, target.z))
        return false;
    target.y += kShownHeightOffset;
    // True although nobody moved: Moved has already replied, and false would make the caller add
    // the usage line.
    if (!Moved(context, target, false)) return true;
    // Read again after the move, since clamping, centring and the climb to a free cell can land
    // the body away from the typed point.
    const Vector3 landed = BodyPosition(context);
    ReplyToCommand(context, FillReply("Teletransporte a {0}, {1}, {2}",
                                      {ShownCoordinate(landed.x), ShownCoordinate(landed.y - kShownHeightOffset),
                                       ShownCoordinate(landed.z)}));
    return true;
}

}  // namespace

void RunTeleportCommand(ChatCommandContext& context, const CommandRun& run)
{
    const std::vector<std::string>& words = run.arguments;
    if (context.senderSlot == 0 && !words.empty()) {
        if (const std::optional<std::int32_t> slot = PlayerNamedBy(context, words, 0, words.size())) {
            TeleportToPlayer(context, *slot);
            return;
        }
    }
    if (const std::optional<PlayerPair> pair = TwoPlayersNamedBy(context, words)) {
        MovePlayerToPlayer(context, *pair, run.line);
        return;
    }
    // What follows moves the local player's own body, so a command from another player stops here.
    if (context.senderSlot != 0) {
        ReplyToCommand(context, kTeleportTwoPlayersUsage);
        return;
    }
    const std::string keyword = words.size() == 1 ? ToLowerAscii(words[0]) : std::string();
    if (keyword == "cama" || keyword == "bed") {
        TeleportToBed(context);
    } else if (keyword == "inicio" || keyword == "spawn") {
        TeleportToSpawn(context);
    } else if (words.size() != 3 || !TeleportToCoordinates(context, words)) {
        // Reached by a wrong number of words, tested first because TeleportToCoordinates reads
        // words[0] to words[2], or by three words that are no coordinates.
        ReplyToCommand(context, kTeleportUsage);
    }
}

bool TeleportLocalPlayer(ChatCommandContext& context, const Vector3& target)
{
    return TeleportPlayer(context.player.teleporter, target, false);
}
