/*
 * Runs conversations with guide villagers and healers from the aim to the closing line.
 * TalkToVillagers first keeps or ends the open conversation, then handles the held look and the
 * probe, and last looks for a new villager under the crosshair. The shared state is session.guide:
 * a non-zero windowNpc means that a conversation still has to be finished, even if its panel is
 * already closed. Read topics are copied into the panel's opening and written back to the
 * character at the end, so each conversation must pass through FinishConversation.
 */
#include "session/frame/use/guide_talk.h"

#include <cmath>
#include <cstdlib>

#include "core/log.h"
#include "core/translation.h"
#include "creatures/world/creature_world.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "render/menu_input.h"
#include "render/ui_batch.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/frame/input/play_input.h"
#include "session/frame/step/room_worlds.h"
#include "session/frame/use/teleport_player.h"
#include "session/play/input/action_queries.h"
#include "session/play/progression/evolution_steps.h"
#include "session/play/use/village_wells.h"
#include "session/view/panels/dialogue_panel.h"
#include "session/view/progression/healer_panel.h"
#include "world/body_movement.h"

namespace {

using screens::GuideBookSlot;

constexpr float kSeedPerSecond = 997.0f;
constexpr float kProbeReach = 64.0f;
constexpr float kProbeRigReach = 160.0f;
constexpr std::int32_t kProbeWellRadius = 1500;
constexpr double kProbeRigSearchSeconds = 20.0;
constexpr std::uint32_t kProbeRigSearches = 6;
constexpr double kProbeLookSeconds = 6.0;
// FinishConversation tells these reasons apart by address and not by text, so callers must pass
// these constants themselves.
constexpr const char* kReasonFar = "te alejas";
constexpr const char* kReasonHurt = "te pegan";
constexpr const char* kReasonGoodbye = "adiós";

struct TradeGuideVerb {
    GuideBookSlot slot;
    const char* verb;
};
// TradeGuideOf searches in this order and takes the first match; a new trade needs a row here with
// its slot and its verb.
constexpr TradeGuideVerb kTradeGuides[] = {
    {screens::kInnkeeperBook, "hablar con el tabernero"},
    {screens::kStablemasterBook, "hablar con el caballerizo"},
};

bool EndsWith(std::string_view text, std::string_view ending)
{
    // An empty ending matches nothing, so a book without a speaker ending cannot claim every
    // species.
    return !ending.empty() && text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

const screens::GuideBook& BookOf(const GameSession& session, std::uint8_t slot)
{
    // The slot is used as an index without a check, so it must be one of the book constants.
    return session.rules.guideBooks[slot];
}

bool MainBookHasTopics(const GameSession& session)
{
    // Without topics in the main book the probe and all new talks are off, those with trade guides
    // and healers included.
    return !BookOf(session, screens::kMainGuideBook).topics.empty();
}

Vector3 Feet(const GameSession& session) { return session.player.playerBody.position; }

// The centre of a living creature and its distance to the player's feet.
bool CreatureCentre(const GameSession& session, std::int32_t id, Vector3& centre)
{
    // False covers a missing creature world, a negative id and a creature that is gone, which
    // callers treat alike.
    return session.world.creatureWorld != nullptr && id >= 0 && session.world.creatureWorld->GetEntityCentre(id, centre);
}

const game::CreatureSpecies* SpeciesOfId(const GameSession& session, std::int32_t id)
{
    // Needs an open creature world; TalkToVillagers checks for one before any path leads here.
    const creatures::CreatureWorld& creatures = *session.world.creatureWorld;
    const creatures::Creature* creature = creatures.FindCreatureById(id);
    return creature != nullptr ? creatures.SpeciesOf(*creature) : nullptr;
}

std::uint32_t TalkSeed(const GameSession& session)
{
    // At 2.5 s the seed is 2492. Going through 64 bits lets a large product wrap into 32 bits,
    // where a direct conversion from floating point would be undefined.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(session.timing.realTime * kSeedPerSecond));
}

bool AnyTopicRead(const screens::GuideBook& book, const std::vector<std::string>& read)
{
    // One topic of this book is enough. The list of read topics is shared by all books, so topics
    // of other books are passed over.
    for (const screens::GuideTopic& topic : book.topics)
        if (std::find(read.begin(), read.end(), topic.id) != read.end()) return true;
    return false;
}

void OpenMainGuide(GameSession& session, std::int32_t npc)
{
    SessionGuide& guide = session.guide;
    Character& hero = session.character.hero;
    // The greeting flag is read here and set below, so the first meeting is greeted as such and
    // later ones are not.
    screens::OpenDialogue(guide.panel, BookOf(session, screens::kMainGuideBook), hero.guideRead, !hero.guideGreeted,
                          TalkSeed(session));
    hero.guideGreeted = true;
    guide.windowNpc = npc;
    guide.windowBook = screens::kMainGuideBook;
    LogPrintf("VelkLord: abre su ventana (%zu temas leídos)", hero.guideRead.size());
}

void OpenTradeGuide(GameSession& session, std::int32_t npc, GuideBookSlot slot, const std::string& speciesId)
{
    SessionGuide& guide = session.guide;
    const screens::GuideBook& book = BookOf(session, slot);
    const std::vector<std::string>& read = session.character.hero.guideRead;
    // Trade guides have no greeting flag of their own: until a topic of their book has been read,
    // each opening counts as a first meeting.
    screens::OpenDialogue(guide.panel, book, read, !AnyTopicRead(book, read), TalkSeed(session));
    guide.windowNpc = npc;
    guide.windowBook = slot;
    LogPrintf("Guía de oficio (%s): abre su ventana", speciesId.c_str());
}

// The book of a trade guide whose species name ends with its speaker's ending and which
// has something to say.
const TradeGuideVerb* TradeGuideOf(const GameSession& session, const std::string& speciesId)
{
    for (const TradeGuideVerb& trade : kTradeGuides) {
        // Both conditions are needed: a matching species whose book is empty is not offered as a
        // guide.
        if (EndsWith(speciesId, screens::GuideBookSpeakerEnding(trade.slot)) && !BookOf(session, trade.slot).topics.empty())
            return &trade;
    }
    return nullptr;
}

screens::DialogueInput ReadDialogueInput(GameSession& session)
{
    screens::DialogueInput input;
    platform::AppWindow* window = session.window;
    // Without a window the input stays empty and the panel still advances with time.
    if (window == nullptr) return input;
    const MenuInput menu = ReadMenuInput(*window, false);
    SessionGuide& guide = session.guide;
    input.mouseX = menu.mouseX;
    input.mouseY = menu.mouseY;
    // Compared with the position of the last read, so a resting mouse can be told from one in use;
    // the stored position must be updated after this line.
    input.mouseMoved = menu.mouseX != guide.lastMouseX || menu.mouseY != guide.lastMouseY;
    guide.lastMouseX = menu.mouseX;
    guide.lastMouseY = menu.mouseY;
    input.click = menu.click;
    input.up = menu.up;
    input.down = menu.down;
    // Read into a local before the expression below, because a short-circuit after confirm would
    // skip the call.
    const bool useKey = ActionPressed(session.settings, *window, "place_block");
    input.next = menu.confirm || menu.right || useKey;
    // Both keys are taken before they are combined, so that pressing the two together leaves
    // neither press waiting for another screen.
    const bool letterBack = window->TakeKeyPress('Q');
    const bool backspace = window->TakeKeyPress(platform::kVkBackspace);
    input.back = menu.left || letterBack || backspace;
    input.topics = window->TakeKeyPress('T');
    input.goodbye = menu.back;
    input.focusNext = menu.tab;
    // Each digit pressed is consumed and the highest wins: 2 and 5 in the same frame select 5.
    for (std::int32_t digit = 1; digit <= 9; ++digit)
        if (window->TakeKeyPress(static_cast<std::uint8_t>('0' + digit))) input.digit = digit;
    return input;
}

// The conversation ends: the read topics go back to the character, the parting line to the HUD.
void FinishConversation(GameSession& session, const char* reason, float distance)
{
    SessionGuide& guide = session.guide;
    Character& hero = session.character.hero;
    // The panel holds the list as it grew during the talk. It replaces the character's list, and
    // without this line the newly read topics would be lost.
    hero.guideRead = guide.panel.readTopics;
    const std::string speaker = guide.panel.book != nullptr ? guide.panel.book->name : std::string("VelkLord");
    // Walking away ends the talk without a line; being hurt gives a warning, and any other ending
    // gives the panel's farewell, if it has one.
    if (reason != kReasonFar) {
        const std::string line = reason == kReasonHurt ? TranslateString("¡Cuidado!") : guide.panel.farewell;
        if (!line.empty()) PushHudMessage(session.panels.hudMessages, speaker + ": " + line);
    }
    LogPrintf("VelkLord: se cierra su ventana (%s; %zu temas leídos; a %.1f m)", reason, hero.guideRead.size(),
              static_cast<double>(distance));
    guide.panel.open = false;
    // Clearing the creature last marks the conversation as finished and lets a new one begin.
    guide.windowNpc = 0;
}

void KeepConversation(GameSession& session)
{
    SessionGuide& guide = session.guide;
    if (guide.windowNpc == 0) return;
    Vector3 centre;
    const bool exists = CreatureCentre(session, guide.windowNpc, centre);
    // A creature that has vanished counts as far away, and its distance is logged as 0.
    const float distance = exists ? (centre - Feet(session)).Length() : 0.0f;
    const bool far = !exists || distance > kTalkLeaveBlocks;
    const bool hurt = session.player.playerDead || session.player.playerCombat.sinceHit < kTalkHurtSeconds;
    // The panel takes input only while the talk can go on, so leaving or being hurt does not
    // consume key presses here.
    if (guide.panel.open && !far && !hurt) {
        screens::UpdateDialoguePanel(guide.panel, ReadDialogueInput(session), static_cast<float>(session.timing.frameDt));
    }
    // Tested again because the update above may have closed the panel, as may
    // CloseGuideConversation between frames.
    if (guide.panel.open && !far && !hurt) {
        session.world.creatureWorld->TurnCreatureTowards(guide.windowNpc, Feet(session));
        return;
    }
    // Distance outranks harm, and harm outranks a goodbye, when several hold in the same frame.
    FinishConversation(session, far ? kReasonFar : hurt ? kReasonHurt : kReasonGoodbye, distance);
}

void FaceCamera(GameSession& session, const Vector3& target)
{
    Camera& camera = session.player.camera;
    const Vector3 eye = EyePosition(session.player.playerBody);
    const Vector3 to = target - eye;
    // Yaw is measured from +z towards +x, so a target straight along +x gives a quarter turn.
    // Pitch is positive downwards: one block ahead and one below gives 45 degrees.
    camera.yaw = std::atan2(to.x, to.z);
    camera.pitch = std::atan2(-to.y, std::sqrt(to.x * to.x + to.z * to.z));
}

void KeepLookingAtGuide(GameSession& session)
{
    SessionGuide& guide = session.guide;
    Vector3 centre;
    // The held look ends when its time is up or the creature is gone; clearing the id makes later
    // frames leave at the first test.
    if (guide.lookAtNpc == 0 || session.timing.realTime >= guide.lookUntil ||
        !CreatureCentre(session, guide.lookAtNpc, centre)) {
        guide.lookAtNpc = 0;
        return;
    }
    session.world.creatureWorld->TurnCreatureTowards(guide.lookAtNpc, Feet(session));
    FaceCamera(session, centre);
    // The view is forced back to first person in each frame of the hold, so the camera stays at
    // the eyes while it faces the creature.
    session.view.thirdPerson = false;
    session.view.cameraDistance = 0.0f;
}

bool OpenCell(const World& world, float x, float y, float z)
{
    const auto cx = static_cast<std::int32_t>(std::floor(x));
    const auto cy = static_cast<std::int32_t>(std::floor(y));
    const auto cz = static_cast<std::int32_t>(std::floor(z));
    // Two cells are tested, one above the other, to make room for a standing body.
    return !IsSolidForBodies(world, cx, cy, cz) && !IsSolidForBodies(world, cx, cy + 1, cz);
}

// Beside the creature's feet: the first side two blocks off with room for the player.
Vector3 SpotBeside(const World& world, const Vector3& feet)
{
    constexpr float kOffsets[4][2] = {{2.0f, 0.0f}, {-2.0f, 0.0f}, {0.0f, 2.0f}, {0.0f, -2.0f}};
    for (const auto& offset : kOffsets) {
        // Testing 0.1 above the feet keeps a height just under a whole number out of the ground:
        // 63.95 is tested in cell 64, not 63.
        if (OpenCell(world, feet.x + offset[0], feet.y + 0.1f, feet.z + offset[1]))
            return {feet.x + offset[0], feet.y + 0.05f, feet.z + offset[1]};
    }
    // With all four sides blocked the first side is used anyway, so the result is not guaranteed
    // to be free.
    return {feet.x + 2.0f, feet.y, feet.z};
}

bool ProbeMatches(const SessionGuide& guide, const game::CreatureSpecies& species)
{
    // With no rig named, the main guides match; otherwise the name may be a whole species id or
    // just its ending.
    if (guide.probeRig.empty()) return species.npcGuide;
    return species.id == guide.probeRig || EndsWith(species.id, guide.probeRig);
}

bool ProbeNearbyCreature(GameSession& session)
{
    SessionGuide& guide = session.guide;
    creatures::CreatureWorld& creatures = *session.world.creatureWorld;
    std::vector<std::int32_t> ids;
    // A named rig is searched for within 160 blocks, a main guide within 64.
    creatures.CollectEntitiesInRadius(Feet(session), guide.probeRig.empty() ? kProbeReach : kProbeRigReach, ids);
    for (const std::int32_t id : ids) {
        const game::CreatureSpecies* species = id >= 0 ? SpeciesOfId(session, id) : nullptr;
        Vector3 centre;
        if (species == nullptr || !ProbeMatches(guide, *species) || !CreatureCentre(session, id, centre)) continue;
        // The centre lies half the species' height above the feet: centre 65 and height 2 put the
        // feet at 64.
        const Vector3 feet{centre.x, centre.y - species->height * 0.5f, centre.z};
        const Vector3 spot = SpotBeside(*session.world.world, feet);
        // The player is moved before the camera turns, because the facing is worked out from the
        // eyes at the new spot.
        TeleportPlayer(session, spot, false);
        FaceCamera(session, centre);
        // The value is not empty here, as RunGuideProbe checks. A leading 'e' holds the look for
        // six seconds instead of opening a window.
        if (guide.probeValue[0] == 'e') {
            guide.lookAtNpc = id;
            guide.lookUntil = session.timing.realTime + kProbeLookSeconds;
        } else if (const TradeGuideVerb* trade = TradeGuideOf(session, species->id); trade != nullptr && !species->npcGuide) {
            OpenTradeGuide(session, id, trade->slot, species->id);
        } else {
            OpenMainGuide(session, id);
        }
        LogPrintf("SONDA rana: %s en %.0f, %.0f, %.0f", species->id.c_str(), static_cast<double>(spot.x),
                  static_cast<double>(spot.y), static_cast<double>(spot.z));
        // One success ends the probe for good, whichever of the three branches ran.
        guide.probeFired = true;
        return true;
    }
    return false;
}

void ProbeTravelToWell(GameSession& session)
{
    SessionGuide& guide = session.guide;
    const std::uint32_t searches = guide.probeRig.empty() ? 1 : kProbeRigSearches;
    // A main guide gets one search, a named rig up to six, at least 20 seconds apart.
    if (guide.probeSearches >= searches || session.timing.realTime < guide.probeNextSearch) return;
    // Counted before the result is known, so a search that finds no well uses up a try.
    ++guide.probeSearches;
    guide.probeNextSearch = session.timing.realTime + kProbeRigSearchSeconds;
    const std::optional<VillageWell> well =
        FindNearestVillageWell(*session.world.world, Feet(session), kProbeWellRadius, guide.probeWells);
    if (!well) {
        LogPrintf("SONDA rana: no hay pozo de aldea a %d bloques", kProbeWellRadius);
        return;
    }
    // Remembered and passed to the next search, together with the player's new position.
    guide.probeWells.push_back(well->key);
    const Vector3 spot = BesideWell(*well);
    TeleportPlayer(session, spot, true);
    LogPrintf("SONDA rana: viaja al pozo de aldea en %d, %d", static_cast<int>(std::floor(spot.x)),
              static_cast<int>(std::floor(spot.z)));
}

void RunGuideProbe(GameSession& session)
{
    SessionGuide& guide = session.guide;
    // The variables are read on the first call and kept in the session's guide state, with an
    // unset one stored as empty text.
    if (!guide.probeRead) {
        guide.probeRead = true;
        const char* value = std::getenv("VELK_SONDA_RANA");
        const char* rig = std::getenv("VELK_SONDA_RANA_RIG");
        guide.probeValue = value != nullptr ? value : "";
        guide.probeRig = rig != nullptr ? rig : "";
    }
    if (guide.probeValue.empty() || guide.probeFired || guide.windowNpc != 0 || !MainBookHasTopics(session) ||
        session.player.playerDead)
        return;
    // Travel is the fallback when no match is near. After it, later frames look around the well
    // until a creature matches.
    if (!ProbeNearbyCreature(session)) ProbeTravelToWell(session);
}

// The villager under the crosshair within reach, and what talking to it does. One behind
// the piece the use key would use is not the one aimed at.
bool LookAndTalk(GameSession& session, bool pressOpen, float usableAlong)
{
    SessionGuide& guide = session.guide;
    // While windowNpc is set no new talk can start, so a running conversation is not replaced.
    if (!PlayInputActive(session) || session.player.playerDead || guide.windowNpc != 0 || !MainBookHasTopics(session))
        return false;
    const Camera& camera = session.player.camera;
    std::int32_t id = 0;
    float along = 0.0f;
    // Both distances run along the aim: with a usable piece at 2 and a villager at 3, the piece
    // wins.
    if (!session.world.creatureWorld->RayPickEntity(camera.position, CameraForward(camera), kTalkRayBlocks, id, along) ||
        along > usableAlong)
        return false;
    Vector3 centre;
    // The ray starts at the camera, but reach is measured from the player's feet, so a creature
    // the ray finds can still be too far to talk to.
    if (!CreatureCentre(session, id, centre) || (centre - Feet(session)).Length() > kTalkReachBlocks) return false;
    const game::CreatureSpecies* species = SpeciesOfId(session, id);
    if (species == nullptr) return false;
    const bool dialogOpen = session.menus.dialog.open;
    // Tested before the trades, so a main guide whose id also has a trade's ending opens the main
    // book.
    if (species->npcGuide) {
        guide.lookingAtGuide = true;
        session.use.useVerb = "hablar con VelkLord";
        // Looking without pressing still sets the flag and the verb, but reports false because no
        // talk was opened.
        if (!pressOpen) return false;
        OpenMainGuide(session, id);
        return true;
    }
    // Unlike the main guide, trade guides and healers are passed over while a dialog is open.
    if (const TradeGuideVerb* trade = TradeGuideOf(session, species->id); trade != nullptr && !dialogOpen) {
        guide.lookingAtTradeGuide = trade->slot;
        session.use.useVerb = trade->verb;
        if (!pressOpen) return false;
        OpenTradeGuide(session, id, trade->slot, species->id);
        return true;
    }
    if (species->factionRole == game::FactionRole::kVillager && EndsWith(species->id, "_healer") && !dialogOpen) {
        // The healer is offered once the character has taken at least one evolution step; before
        // that the villager is ignored.
        guide.lookingAtHealer = SessionEvolutionStepsTaken(session.app, session.character) > 0;
        if (!guide.lookingAtHealer || !pressOpen) return false;
        if (!OpenHealerDialog(ProgressionOf(session), session.menus.dialog)) return false;
        // The press that opened the dialog is cleared so that it does not also answer it.
        if (session.window != nullptr) session.window->ResetInput();
        return true;
    }
    return false;
}

}  // namespace

bool TalkToVillagers(GameSession& session, bool pressOpen, float usableAlong)
{
    SessionGuide& guide = session.guide;
    // The looking flags describe the current frame, so they are cleared even when there is no
    // world to look at.
    guide.lookingAtGuide = false;
    guide.lookingAtHealer = false;
    guide.lookingAtTradeGuide = 0;
    if (session.world.world == nullptr || session.world.creatureWorld == nullptr) return false;
    // This comes first so that a conversation ending now frees its creature, and another can open
    // in the same frame.
    KeepConversation(session);
    KeepLookingAtGuide(session);
    RunGuideProbe(session);
    return LookAndTalk(session, pressOpen, usableAlong);
}

bool IsConversationOpen(const SessionGuide& guide) { return guide.panel.open; }

bool CloseGuideConversation(SessionGuide& guide)
{
    const bool wasOpen = guide.panel.open;
    // Only the panel is closed. The next TalkToVillagers sees windowNpc still set, saves the read
    // topics and says the farewell.
    guide.panel.open = false;
    return wasOpen;
}

std::string ResolveKeyPlaceholder(const GameSession& session, std::string_view name)
{
    return KeyNameForActionId(session.settings, name);
}

void DrawGuideConversation(GameSession& session)
{
    UiBatch* batch = session.app.uiBatch;
    if (batch == nullptr || session.window == nullptr || !session.guide.panel.open) return;
    const float scale = platform::UiScaleOf(*session.window);
    // The panel is laid out in unscaled units: a window 1920 wide at scale 1.5 gives 1280.
    const float width = static_cast<float>(session.window->width) / scale;
    const float height = static_cast<float>(session.window->height) / scale;
    // The callback turns action names in the text into the player's own key names while drawing,
    // so a changed binding shows at once.
    screens::DrawDialoguePanel(session.guide.panel, *batch, width, height, static_cast<float>(session.timing.realTime),
                               [&session](std::string_view name) { return ResolveKeyPlaceholder(session, name); });
}
