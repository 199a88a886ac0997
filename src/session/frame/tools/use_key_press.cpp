/*
 * Resolves one press of the use key into a single action on the world, the pet or the hero.
 * RunUsePress tries the uses in turn and stops at the first that applies. Lever and bucket code
 * sees the world only through the callbacks of ToolWorldOf and writes its outcome into a ToolUse,
 * which FinishToolUse then turns into messages, sounds, goals and animation. The whistle and food
 * have their own paths and return before that step.
 */
#include "session/frame/tools/use_key_press.h"

#include "audio/audio_engine.h"
#include "content/item_definition.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "net/lan_session.h"
#include "session/play/darkvelk/darkvelk_moves.h"
#include "session/frame/game_session.h"
#include "session/play/tools/session_sounds.h"
#include "session/state/gameplay/vehicles/rail_track.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/input/held_item.h"
#include "session/play/loot/item_hand_over.h"
#include "session/play/pet/pet_character.h"
#include "session/play/pet/pet_keys.h"
#include "session/play/progression/session_goals.h"
#include "session/play/tools/camera_block_pick.h"
#include "session/play/tools/lever_and_bucket.h"
#include "session/play/tools/session_eating.h"
#include "session/frame/step/room_worlds.h"
#include "world/body_movement.h"
#include "world/placed_furniture.h"
#include "world/simulation_cells.h"
#include "world/world.h"

namespace {

// An empty hand (null) matches no id, so callers need no null check of their own.
bool HeldIs(const game::ItemDefinition* held, const char* id) { return held != nullptr && held->id == id; }

// The callbacks hold the world and the session by reference and act at the moment they are called.
// The result is meant for the current press and must not outlive the session or its world, which
// has to exist here.
ToolWorld ToolWorldOf(GameSession& session)
{
    World& world = *session.world.world;
    ToolWorld tools;
    tools.block = [&world](std::int32_t x, std::int32_t y, std::int32_t z) { return world.GetBlock(x, y, z); };
    tools.setBlock = [&world](std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) {
        world.SetBlock(x, y, z, id, BlockEditCause::kHand);
    };
    tools.isRailJunction = [&world](std::int32_t x, std::int32_t y, std::int32_t z) {
        return RailShapeAt(world, x, y, z).kind == kRailJunction;
    };
    // A cell counts as flowing as soon as the level table has an entry for it, whatever level is
    // stored there.
    tools.isFlowingWater = [&session](std::int32_t x, std::int32_t y, std::int32_t z) {
        return session.world.water.levels.count(MakeCellKey(x, y, z)) != 0;
    };
    tools.holdsPiece = [&world](std::int32_t x, std::int32_t y, std::int32_t z) {
        return FindPieceAt(world.marks.pieceStore, x, y, z) != nullptr;
    };
    // Takes from the slot selected at the time of the call, and passes on whether the inventory
    // could supply the one item.
    tools.takeOneFromHand = [&session]() { return session.character.hero.inventory.TakeFromSelectedSlot(1); };
    tools.give = [&session](const char* id) {
        if (session.items != nullptr) GiveItemOrDrop(HandOverOf(session), session.items->FindByName(id), 1);
    };
    tools.mirrorsHost = session.world.creatureWorld != nullptr && session.world.creatureWorld->joinedClient != 0;
    // Both bucket items are looked up by name beforehand, so the tool code can tell whether the
    // item it would hand back exists in this registry.
    tools.bucketKnown = session.items != nullptr && session.items->FindByName("bucket") != game::kNoItem;
    tools.waterBucketKnown = session.items != nullptr && session.items->FindByName("water_bucket") != game::kNoItem;
    return tools;
}

// Applies the effects a tool left in `use`, each behind its own test, so one tool may set a sound
// and another only a message. A negative swingKind means no bucket animation.
void FinishToolUse(GameSession& session, const ToolUse& use)
{
    PushHudMessageIfAny(session.panels.hudMessages, use.message);
    if (!use.log.empty()) LogPrintf("%s", use.log.c_str());
    if (use.sound)
        audio::GetAudioEngine().PlayAt(use.soundId, use.soundAt, use.volume, use.pitch, 1.5f, 48.0f, Vector3{});
    if (use.bucketSound) PlayBucketSound(&session.upkeep.sounds, use.bucketCell.x, use.bucketCell.y, use.bucketCell.z);
    if (use.placedWater) CountSessionGoal(session.character, "place", "water");
    // Filling (kind 1) or pouring (kind 0) plays the character's bucket action.
    if (use.swingKind >= 0 && session.app.models != nullptr) StartBucketAction(*session.app.models, use.swingKind == 1);
}

}  // namespace

void RunUsePress(GameSession& session)
{
    // The flask comes before the aim is even worked out, so a drink wins over a lever in view.
    if (UseDrinksHeldFlask(session.rules.challenge.challenge, session.character.hero.inventory, session.items)) return;
    const game::ItemDefinition* held = HeldItem(session);
    const Vector3 eye = EyePosition(session.player.playerBody);
    ToolWorld tools = ToolWorldOf(session);
    ToolUse use;
    // The lever is tried whatever the hand holds: a player with a full bucket who uses a lever
    // pulls it and pours nothing.
    if (UseRailLever(PickBlockFromCamera(session.player, *session.world.world, true), eye, tools, use)) {
        FinishToolUse(session, use);
        return;
    }
    if (HeldIs(held, "bucket")) {
        // Filling searches along the view ray from the eye, while pouring below starts from the
        // block already picked by the camera.
        FillBucket(eye, CameraForward(session.player.camera), tools, use);
    } else if (HeldIs(held, "water_bucket")) {
        PourBucket(PickBlockFromCamera(session.player, *session.world.world, false), eye, tools, use);
    } else if (HeldIs(held, "pet_whistle")) {
        // The whistle reports through its own result type, so its message, log and sound are
        // handled here and not by FinishToolUse.
        const PetKeyResult whistle = UsePetWhistle(session.pet);
        PushHudMessageIfAny(session.panels.hudMessages, whistle.message);
        if (!whistle.log.empty()) LogPrintf("%s", whistle.log.c_str());
        if (whistle.whistleSound) audio::GetAudioEngine().Play(audio::kSoundPetWhistle, whistle.whistleVolume, 1.0f);
        // Comes after the whistle so that the hero's record receives the pet as the whistle left
        // it.
        KeepPetInCharacter(session.pet, session.character.hero);
        return;
    } else if (held != nullptr && held->isFood && session.pet.tameCandidate < 0) {
        // With a tame candidate drawn near, the food in the hand is for feeding it.
        EatFoodInHand(session.tools, session.farming, ProgressionOf(session), *held);
        return;
    }
    // Also reached when nothing in the hand matched, or when food is kept back for a tame
    // candidate. A fresh ToolUse must therefore mean no effect at all.
    FinishToolUse(session, use);
}
