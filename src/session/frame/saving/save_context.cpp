/*
 * Gathers what a save needs, largely as references and pointers into the live session, so the
 * context must not outlive it.
 */
#include "session/frame/saving/save_context.h"

#include "session/frame/game_session.h"

SaveContext MakeSaveContext(GameSession& session)
{
    SaveContext context(session.world, session.panels, session.player);
    // All three conditions must hold, or hero stays null and the save skips the character file and
    // the upload to the host.
    const bool heroWritable = session.character.load.saveCharacterAtExit && !session.flow.noSave &&
                              !session.character.load.characterFolder.empty();
    context.hero = heroWritable ? &session.character : nullptr;
    context.heroName = session.character.playerName;
    context.items = session.items;
    context.carried = &session.inventory.cursorStack;
    context.farming = session.app.farming;
    context.joinedClient = session.flow.joinedAsClient;
    const SessionWorld& world = session.world;
    context.writeMenhirs = [&world](const std::string& path, std::string& error) {
        return SaveSessionMenhirs(world, path, error);
    };
    return context;
}
