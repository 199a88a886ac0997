#include "session/frame/input/panel_keys_seams.h"

#include "scene/weather_state.h"
#include "session/frame/game_session.h"
#include "session/frame/use/guide_talk.h"

bool TravelMenuOpen(const GameSession& /*session*/) { return false; }
bool ConversationOpen(const GameSession& session) { return IsConversationOpen(session.guide); }

void ShowDanceOnPose(GameSession& /*session*/, std::int32_t /*dance*/) {}
void ToggleFlying(GameSession& /*session*/) {}
void PlayCeremonyEffects(GameSession& /*session*/, std::uint8_t /*moment*/, float /*strength*/, float /*progress*/) {}
std::string CodexTitleAt(const GameSession& /*session*/, float /*mouseX*/, float /*mouseY*/) { return {}; }

void StartLanHost(GameSession& /*session*/) {}
void ConfirmLeaveDialog(GameSession& /*session*/) {}

void NextSessionWeatherMode(GameSession& session) { NextWeatherMode(session.world.sky.weather.mode); }
std::int32_t HordeEntryCount(const GameSession& /*session*/) { return 0; }
void ClearHordes(GameSession& /*session*/) {}
std::string SpawnHorde(GameSession& /*session*/, std::int32_t /*turn*/, bool /*levelThreeHundred*/) { return {}; }
std::int32_t BossEntryCount(const GameSession& /*session*/) { return 0; }
std::string SpawnBoss(GameSession& /*session*/, std::int32_t /*turn*/) { return {}; }
