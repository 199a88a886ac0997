#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The slash commands' alias groups in the order they are tried, with who may run each and
// which room holds its work, and the two word sets that decide rights.

enum class CommandGroup : std::uint8_t {
    kHelp,
    kWhere,
    kEvolution,
    kSeed,
    kCheats,
    kTeleport,
    kSpawn,
    kRarity,
    kFire,
    kGive,
    kHeal,
    kFly,
    kTime,
    kWeather,
    kCreative,
    kKick,
    kSave,
    kOperator,
    kBlock,
    kUnblock,
    kReport,
};

enum class CommandRights : std::uint8_t {
    kEveryone,
    kOwnGameOnly,  // the local player, not the dedicated server
    kHostOrSolo,
    kCheat,        // passes CheatsAllowed before it runs
    kHost,
    kLocalOnly,    // a remote sender's command is ignored
};

// Which room does the command's work: teleporting, the player, world and moderation
// commands, or the other cheat commands.
enum class CommandRoom : std::uint8_t { kTeleport, kPlayerAndWorld, kCheat };

struct CommandAliases {
    CommandGroup group;
    std::array<std::string_view, 3> words;  // canonical first; unused entries empty
    CommandRights rights;
    CommandRoom room;
};

inline constexpr std::array<CommandAliases, 21> kCommandTable{{
    {CommandGroup::kHelp, {"ayuda", "help", "?"}, CommandRights::kEveryone, CommandRoom::kPlayerAndWorld},
    {CommandGroup::kWhere, {"donde", "where", "pos"}, CommandRights::kEveryone, CommandRoom::kPlayerAndWorld},
    {CommandGroup::kEvolution, {"evo", "evolucion", "evolve"}, CommandRights::kOwnGameOnly,
     CommandRoom::kPlayerAndWorld},
    {CommandGroup::kSeed, {"semilla", "seed"}, CommandRights::kEveryone, CommandRoom::kPlayerAndWorld},
    {CommandGroup::kCheats, {"trucos", "cheats"}, CommandRights::kHostOrSolo, CommandRoom::kPlayerAndWorld},
    {CommandGroup::kTeleport, {"tp", "teletransporte", "teleport"}, CommandRights::kCheat, CommandRoom::kTeleport},
    {CommandGroup::kSpawn, {"spawn", "invocar", "summon"}, CommandRights::kCheat, CommandRoom::kCheat},
    {CommandGroup::kRarity, {"rareza", "rarity"}, CommandRights::kCheat, CommandRoom::kCheat},
    {CommandGroup::kFire, {"fuego", "fire"}, CommandRights::kCheat, CommandRoom::kCheat},
    {CommandGroup::kGive, {"dar", "give"}, CommandRights::kCheat, CommandRoom::kCheat},
    {CommandGroup::kHeal, {"curar", "heal"}, CommandRights::kCheat, CommandRoom::kCheat},
    {CommandGroup::kFly, {"volar", "fly"}, CommandRights::kCheat, CommandRoom::kCheat},
    {CommandGroup::kTime, {"hora", "time"}, CommandRights::kCheat, CommandRoom::kCheat},
    {CommandGroup::kWeather, {"clima", "weather", "tiempo"}, CommandRights::kCheat, CommandRoom::kCheat},
    {CommandGroup::kCreative, {"creativo", "creative"}, CommandRights::kCheat, CommandRoom::kCheat},
    {CommandGroup::kKick, {"echar", "kick"}, CommandRights::kHost, CommandRoom::kPlayerAndWorld},
    {CommandGroup::kSave, {"guardar", "save"}, CommandRights::kEveryone, CommandRoom::kPlayerAndWorld},
    {CommandGroup::kOperator, {"op", "operador", "operator"}, CommandRights::kHost, CommandRoom::kPlayerAndWorld},
    {CommandGroup::kBlock, {"bloquear", "block", "ignore"}, CommandRights::kLocalOnly, CommandRoom::kPlayerAndWorld},
    {CommandGroup::kUnblock, {"desbloquear", "unblock", "unignore"}, CommandRights::kLocalOnly,
     CommandRoom::kPlayerAndWorld},
    {CommandGroup::kReport, {"reportar", "report"}, CommandRights::kEveryone, CommandRoom::kPlayerAndWorld},
}};

// Set O: the cheats an operator on a joined client may use for himself.
inline constexpr std::array<std::string_view, 9> kOperatorCheatWords{
    "tp", "teletransporte", "teleport", "volar", "fly", "dar", "give", "creativo", "creative"};
// Set W: the world commands that run on the host.
inline constexpr std::array<std::string_view, 10> kHostWorldWords{
    "hora", "time", "clima", "weather", "tiempo", "echar", "kick", "op", "operador", "operator"};
// Besides set W, what a remote operator may ask of the host.
inline constexpr std::array<std::string_view, 5> kRemoteOperatorWords{"guardar", "save", "tp", "teletransporte",
                                                                       "teleport"};

// The first group that holds the folded word; none for an unknown word.
const CommandAliases* FindCommandGroup(std::string_view word);
bool InOperatorCheatSet(std::string_view word);
bool InHostWorldSet(std::string_view word);
bool RemoteOperatorMayRun(std::string_view word);
