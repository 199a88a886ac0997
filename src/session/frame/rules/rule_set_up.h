#pragma once

// The session's rule phases as RunGame's set-up calls them, each in its place: the
// character's session state after the character load, the world's rules after placement,
// the rule files with the item book, and the restored progress before the frame loop.

struct GameSession;

void RunCharacterStatePhase(GameSession& session);
void RunWorldRulesPhase(GameSession& session);
// The rule files in order, the saved world records they decide on, the codex, then the
// item book from the model assets' species.
void RunRuleFilesPhase(GameSession& session);
void RunRestoredProgressPhase(GameSession& session);
