// The cheat commands' work once the dispatch let them run: summoning, rarity, fire,
// giving, healing, flying, the hour, the weather and creative mode (RunCheatCommand of
// command_rooms.h), and the routines they share with the keys and the pause menu.
#pragma once

#include "session/state/commands/chat_command.h"

struct PhysicsBody;
struct WorldClock;

// A flying body lands; any other stops where it is and flies.
void ToggleFlying(PhysicsBody& body);
// Whole days in an hour of 24 or more go to the day count; the hour is kept within [0, 24).
void SetTimeOfDay(WorldClock& clock, float hour);

// The cheats of the world around the player: /spawn, /fuego, /hora and /clima.
void RunSpawnCommand(ChatCommandContext& context, const CommandRun& run);
void RunFireCommand(ChatCommandContext& context, const CommandRun& run);
void RunTimeCommand(ChatCommandContext& context, const CommandRun& run);
void RunWeatherCommand(ChatCommandContext& context, const CommandRun& run);
// The cheats of the player: /rareza, /dar, /curar, /volar and /creativo.
void RunRarityCommand(ChatCommandContext& context, const CommandRun& run);
void RunGiveCommand(ChatCommandContext& context, const CommandRun& run);
void RunHealCommand(ChatCommandContext& context, const CommandRun& run);
void RunFlyCommand(ChatCommandContext& context, const CommandRun& run);
void RunCreativeCommand(ChatCommandContext& context, const CommandRun& run);
