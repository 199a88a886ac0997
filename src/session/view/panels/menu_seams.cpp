#include "session/view/panels/menu_seams.h"

bool CloseGuideConversation(GameSession& /*session*/) { return false; }

bool CloseMenhirList(GameSession& /*session*/) { return false; }
void NameMenhir(GameSession& /*session*/, const std::string& /*name*/) {}

bool OperatorCreativeGranted(const GameSession& /*session*/) { return false; }
