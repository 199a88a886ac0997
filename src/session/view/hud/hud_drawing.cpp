/*
 * Gathers the session's records into plain view structs and hands them to the drawing functions,
 * one frame at a time. The helpers above DrawHudUnderToolHints each build one view from
 * HudSources, leaving defaults where a world, a registry or a table is null. Order carries data:
 * the minimap's return value places the status column, whose bottom is stored in the HUD record
 * and then read by the guide panel. Notices are drawn first and aged afterwards, and the ageing
 * runs even while a panel covers the screen. The level banner and the messages are a second entry
 * point of their own.
 */
#include "session/view/hud/hud_drawing.h"

#include <cmath>
#include <cstdio>

#include "content/item_registry.h"
#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "net/lan_session.h"
#include "render/ui_batch.h"
#include "rules/race_traits.h"
#include "rules/xp_rules.h"
#include "saves/key_bindings.h"
#include "scene/sky_events.h"
#include "scene/weather_state.h"
#include "session/view/drawing/debug_overlay.h"
#include "session/view/hud/hud_pieces.h"
#include "session/view/hud/guide_goals.h"
#include "session/view/hud/hud_seams.h"
#include "session/state/hud/hud_state.h"
#include "session/view/hud/hud_status.h"
#include "session/view/hud/hud_vitals.h"
#include "session/view/hud/info_items.h"
#include "session/view/hud/minimap.h"
#include "session/play/colossal/structure_status.h"
#include "session/play/inventory/item_queries.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/ambient/session_ambient.h"
#include "session/state/app_context.h"
#include "session/state/farming/session_farming.h"
#include "session/state/input/hand_state.h"
#include "session/state/loop/frame_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/session_panels.h"
#include "session/state/upkeep/upkeep_state.h"
#include "session/state/use/session_use.h"
#include "world/danger_bands.h"
#include "world/world.h"

namespace {

constexpr std::uint32_t kDaysPerSeason = 7;  // the weather's calendar

// Language number 1 counts as English here. The flag picks W instead of O on the minimap's compass
// and travels with the info readings.
bool English() { return GetLanguage() == 1; }

// Gives null while no models are there. Readers must cope with that: the pick-up list then draws a
// coloured square in place of the icon.
const ItemIconTable* Icons(const HudSources& sources)
{
    return sources.app.models != nullptr ? &sources.app.models->itemIcons : nullptr;
}

// The look holds pointers into the session's records and the rarity rules in force, so it is built
// anew for each view and should not be kept beyond the frame.
ItemSlotLook SlotLookOf(const HudSources& sources)
{
    ItemSlotLook look;
    look.items = sources.items;
    look.rarity = &RarityRulesInForce(sources.rules, sources.items);
    look.icons = Icons(sources);
    look.clockSeconds = static_cast<float>(sources.timing.realTime);
    return look;
}

Vector3 PlayerPosition(const HudSources& sources) { return sources.player.playerBody.position; }

// Night is 20:00 up to, but not including, 6:00, so 5.9 and 20.0 are night and 6.0 is day. The
// zone's danger level and the sky event box both use this split, which keeps them in step.
bool IsNight(float hour) { return hour < 6.0f || hour >= 20.0f; }

// Needs the item registry and does nothing without it. Without a world the probe keeps its default
// surface height and sky light, and the scan still runs.
void ScanSessionInfoItems(const HudSources& sources)
{
    if (sources.items == nullptr)
        return;
    AltitudeProbe probe;
    const Vector3 position = PlayerPosition(sources);
    // The 0.1 lift keeps a body resting a hair under a block boundary on the upper block: at y =
    // 63.95 the sum is 64.05 and the result 64, where a plain floor would give 63.
    probe.y = static_cast<std::int32_t>(std::floor(position.y + 0.1f));
    if (const World* world = sources.world.world.get()) {
        // The floor matters for negative coordinates: x = -0.5 lies in column -1, but a bare cast
        // would cut it to column 0.
        probe.surfaceY = world->GetSurfaceY(static_cast<std::int32_t>(std::floor(position.x)),
                                            static_cast<std::int32_t>(std::floor(position.z)));
        // The light is read 1.6 above the body's position, not at the position itself.
        probe.skyLight = world->SkyLightAt({position.x, position.y + 1.6f, position.z});
    }
    // Any structure text counts as being in a dungeon. The status column asks the same function,
    // so its structure box and this flag agree.
    probe.inDungeon = !StructureStatusText(sources.world.world.get(), sources.world.dungeons, position).empty();
    ScanInfoItems(sources.hud, sources.character.hero.inventory, *sources.items,
                  static_cast<float>(sources.timing.frameDt), probe);
}

// Fills the view even when parts are missing: without a world the danger level stays at its
// default, and without experience rules the danger colour does.
StatusColumnView StatusColumnOf(const HudSources& sources)
{
    StatusColumnView view;
    view.networkText = sources.lan.StatusText();
    view.networked = sources.lan.Role() != LanRole::kNone;
    const float hour = sources.world.clock.Hour();
    if (const World* world = sources.world.world.get())
        view.dangerLevel = world->ZoneLevelAtPosition(PlayerPosition(sources), IsNight(hour));
    // Must follow the level above, because the colour comes from the difference between that level
    // and the hero's.
    if (sources.app.xpRules != nullptr)
        view.dangerColour = DangerColour(view.dangerLevel, sources.character.hero.level, *sources.app.xpRules,
                                         static_cast<float>(sources.timing.realTime));
    view.hasSeason = true;
    const std::uint32_t day = sources.world.clock.Day();
    // Seasons last seven days and the mask wraps them after four. Day 30 gives 30 / 7 = 4, and 4 &
    // 3 = 0, the first season again; the day within it is 30 % 7 = 2, which the column shows as
    // day 3.
    view.season = static_cast<std::uint8_t>((day / kDaysPerSeason) & 3u);
    view.dayIndex = day % kDaysPerSeason;
    view.cold = sources.world.sky.hazards.cold;
    view.sandstorm = sources.world.sky.hazards.sandstorm;
    const SkyEvents& sky = sources.world.sky.events;
    view.crimsonMoon = sky.crimsonMoon != 0;
    view.structureText = StructureStatusText(sources.world.world.get(), sources.world.dungeons, PlayerPosition(sources));
    view.foodSeconds = sources.farming.foodEffectSeconds;
    // If the food's definition is not found the name stays empty, and the column writes its
    // general word for food beside the time left.
    if (sources.items != nullptr) {
        if (const game::ItemDefinition* food = sources.items->Get(sources.farming.foodEffectItem))
            view.foodName = food->name;
    }
    view.skyEvent = SkyEventBox(IsNight(hour), sky);
    return view;
}

// The hero's race when the race table names it; the neutral fallback gets no notice.
const game::RaceTraits* KnownRace(const HudSources& sources)
{
    if (sources.app.races == nullptr)
        return nullptr;
    for (const game::RaceTraits& race : sources.app.races->races) {
        if (race.id == sources.character.hero.race)
            return &race;
    }
    return nullptr;
}

// Builds the three texts on every call, whether or not their notices are showing;
// DrawChangeNotices picks by timer. Inserted names are translated on their own first, then the
// finished line, because the drawing side has translation switched off. snprintf cuts a line at
// 255 bytes, so a long name shortens the text instead of overrunning the buffer.
ChangeNoticeView ChangeNoticesOf(const HudSources& sources)
{
    ChangeNoticeView view;
    char text[256];
    if (const World* world = sources.world.world.get()) {
        std::snprintf(text, sizeof(text), "Distancia: %d chunks (%.0f bloques)   [%s/%s] cambiar",
                      world->GetViewRadius(), static_cast<double>(world->GetViewDistance()),
                      BoundKeyName(sources.settings, "view_farther").c_str(),
                      BoundKeyName(sources.settings, "view_nearer").c_str());
        view.viewText = TranslateString(text);
    }
    std::snprintf(text, sizeof(text), "Clima: %s   [%s] cambiar",
                  TranslateString(GetWeatherModeName(sources.world.sky.weather.mode)).c_str(),
                  BoundKeyName(sources.settings, "weather").c_str());
    view.weatherText = TranslateString(text);
    // With no known race the text stays empty, which is what keeps the race notice from being
    // drawn.
    if (const game::RaceTraits* race = KnownRace(sources)) {
        std::snprintf(text, sizeof(text), "Raza: %s   [%s] cambiar", TranslateString(race->name).c_str(),
                      BoundKeyName(sources.settings, "change_race").c_str());
        view.raceText = TranslateString(text);
        // The order must match the names in RaceModifierLine, which pairs the two by index.
        const float factors[5] = {race->health, race->damage, race->armor, race->regen, race->speed};
        std::vector<std::string> traits;
        // A trait counts when its value is anything but exactly 0. Only its name is passed on, not
        // its strength.
        for (std::uint8_t slot = 0; slot < game::kRaceTraitCount; ++slot) {
            if (race->traits[slot] != 0.0f)
                traits.emplace_back(game::TraitDisplayName(slot));
        }
        view.raceModifiers = RaceModifierLine(factors, traits);
    }
    return view;
}

// The challenge's own flag or the travel map in hand shows it, but a Dark Velk world
// shows it only while the travel map is held.
bool MinimapShown(const HudSources& sources)
{
    const game::ItemDefinition* held = sources.heldItem;
    // This test comes first so that it can refuse even a challenge row that turns the minimap on.
    // The held item may be null, hence the check before its id is read below.
    if (!MinimapAllowed(sources.rules.challenge, held)) return false;
    return sources.rules.challenge.activeRow.minimap || (held != nullptr && held->id == kTravelMapItem);
}

InfoReadings InfoReadingsOf(const HudSources& sources)
{
    InfoReadings readings;
    readings.position = PlayerPosition(sources);
    readings.hourOfDay = sources.world.clock.Hour();
    readings.walkedMetres = static_cast<float>(sources.player.step.footfalls.walkedMetres);
    readings.forward = CameraForward(sources.player.camera);
    readings.english = English();
    if (const World* world = sources.world.world.get()) {
        const Vector3 start = world->GetSpawnPoint();
        // The distance is taken on the ground plane, so climbing or digging changes neither it nor
        // the danger band: 300 along x and 400 along z make 500 at every height.
        const float dx = readings.position.x - start.x;
        const float dz = readings.position.z - start.z;
        readings.startDistance = std::sqrt(dx * dx + dz * dz);
        // Bands are looked up by kilometres, so the blocks are converted first. Where no band
        // matches, the name keeps its default.
        if (const DangerBand* band = DangerBandAtKm(world->DangerBands(), readings.startDistance / kBlocksPerKm))
            readings.distanceBand = band->name;
    }
    return readings;
}

// Copies the figures but points at the hotbar stacks and the held stack, so the view is good only
// while the inventory stays as it is. DrawHudUnderToolHints builds it right in the drawing call.
HudVitalsView VitalsOf(const HudSources& sources, const HudScreen& screen)
{
    HudVitalsView view;
    view.screenWidth = screen.width;
    view.screenHeight = screen.height;
    view.slotLook = SlotLookOf(sources);
    const game::Inventory& inventory = sources.character.hero.inventory;
    // The hotbar is the first kHotbarSlots slots of the inventory, not a store of its own.
    for (std::size_t i = 0; i < kHotbarSlots; ++i)
        view.hotbar[i] = &inventory.slots[i];
    view.selectedSlot = inventory.selectedSlot;
    const game::CombatStats& combat = sources.player.playerCombat;
    view.health = combat.health;
    view.maxHealth = combat.maxHealth;
    view.status.damageOverTimeSeconds = combat.dotSeconds;
    view.status.damageOverTimeKind = static_cast<std::uint8_t>(combat.dotKind);
    view.status.poisonSeconds = combat.cloudSeconds;
    view.status.stunSeconds = combat.stunTimer;
    view.status.slowSeconds = combat.chillTimer;
    const game::Vitals& energy = sources.player.step.stamina;
    view.mana = energy.mana;
    view.maxMana = energy.manaMax;
    view.stamina = energy.stamina;
    view.maxStamina = energy.staminaMax;
    view.exhausted = energy.exhausted;
    const BreathState& breath = sources.player.step.breath;
    view.air = breath.air;
    view.maxAir = breath.maxAir;
    view.submerged = breath.headUnderwater;
    view.dead = sources.player.playerDead;
    view.level = sources.character.hero.level;
    view.experience = sources.character.hero.xp;
    // Without experience rules there is no next level to compute, and 0 is passed instead.
    view.experienceToNext =
        sources.app.xpRules != nullptr ? game::XpToNextLevel(view.level, *sources.app.xpRules) : 0;
    view.title = sources.character.hero.title;
    view.heldItem = sources.heldItem;
    view.heldStack = &sources.heldStack;
    view.realTime = sources.timing.realTime;
    return view;
}

// Spanish problem lines stay as written: they name files and values.
void DrawProblems(const HudSources& sources, UiBatch& batch, const HudScreen& screen)
{
    const std::vector<std::string>& problems = sources.rules.problems;
    if (problems.empty())
        return;
    const std::string foldKey = BoundKeyName(sources.settings, "fold_errors");
    DrawProblemsBox(batch, screen.width, BuildProblemsBox(problems, sources.hud.problemsFolded, foldKey));
}

}  // namespace

// Three conditions decide what shows. A covering panel hides everything drawn here, the open
// inventory hides the pick-ups, the guide and the hotbar block, and the pause menu hides the info
// panel and the hotbar block. The item scan and the ageing of notices lie outside all of them.
void DrawHudUnderToolHints(const HudSources& sources)
{
    UiBatch* batch = &sources.batch;
    const HudScreen& screen = sources.screen;
    // Comes before any drawing, so that the info panel below reads this frame's scan from the HUD
    // record.
    ScanSessionInfoItems(sources);
    const bool covered = sources.coveredByPanel;
    const bool inventoryOpen = sources.use.panels.inventoryOpen;
    const float frameSeconds = static_cast<float>(sources.timing.frameDt);

    if (!covered) {
        // The minimap frame takes its contents as a callback with an untyped owner, and this
        // lambda casts the owner back. The type here must therefore stay the one whose address is
        // passed below. The owner is a local, which is enough because the frame calls back before
        // it returns.
        const auto contents = [](const void* owner, UiBatch& into, float x, float y, float size) {
            DrawMinimapContents(*static_cast<const MinimapSources*>(owner), into, x, y, size);
        };
        const MinimapSources minimap{sources.player, sources.world, sources.use, sources.lan};
        // The result is 180 with the minimap and 0 without it, so the status column moves up into
        // the free corner.
        const float top = DrawMinimapFrame(*batch, screen.width, MinimapShown(sources), English(),
                                           BoundKeyName(sources.settings, "map"), contents, &minimap);
        // Must run before the guide panel, which starts below this value. While a panel covers the
        // HUD the last value stays.
        sources.hud.statusColumnBottom = DrawStatusColumn(*batch, screen.width, top, StatusColumnOf(sources));
        DrawChangeNotices(*batch, screen.width, screen.height, sources.hud, ChangeNoticesOf(sources));
        DrawProblems(sources, *batch, screen);
        // The open inventory covers the left of the screen and shows what came in itself.
        if (!inventoryOpen) {
            PickupLook look{sources.items, &RarityRulesInForce(sources.rules, sources.items), Icons(sources)};
            DrawPickupList(*batch, screen.height, sources.hud.pickupNotices, look);
            DrawGuidePanel(*batch, screen.width, sources.hud, GuideGoals(sources.character, sources.rules, sources.settings));
        }
    }
    // Ageing after the drawing shows each timer at its current value before this frame's time
    // comes off. Being outside the covered test, it lets notices run out behind an open panel
    // instead of waiting for it to close.
    AgePickupList(sources.hud.pickupNotices, frameSeconds);
    AgeHudNotices(sources.hud, frameSeconds);

    // The open inventory does not hide the info panel, but death does. The hotbar block below is
    // the other way round: it goes with the inventory and stays on death, with the dead flag in
    // its view.
    if (!covered && !sources.panels.pauseMenuOpen && !sources.player.playerDead) {
        DrawInfoPanel(*batch, sources.hud, InfoReadingsOf(sources), Icons(sources),
                      InfoPanelTopOf(sources.settings, sources.upkeep, sources.ambient, sources.world, batch));
    }
    // A panel over the whole screen (map, codex, skills, forge) and the pause menu have
    // their own bottom lines.
    if (!inventoryOpen && !covered && !sources.panels.pauseMenuOpen) {
        DrawHotbarAndVitals(*batch, VitalsOf(sources, screen), sources.hud, frameSeconds);
        const MiningHitState& mining = sources.hand.mining;
        DrawCrosshairAndBreaking(*batch, screen.width, screen.height, static_cast<std::uint32_t>(mining.hits),
                                 static_cast<std::uint32_t>(mining.hitsNeeded));
    }
}

// The order of calls is the layering, with the messages drawn last. The banner must also precede
// them because its result tells the message layout whether a banner is showing. It takes this
// frame's time off the banner's timer too, so a second call in one frame would shorten the banner.
void DrawLevelBannerAndMessages(UiBatch& batch, const HudScreen& screen, const GlyphAtlas* atlas, SessionHud& hud,
                                std::int32_t level, double frameSeconds, HudMessageList& messages,
                                const SurfacePanelSources& surface)
{
    DrawSessionSurfacePanels(batch, screen.width, screen.height, surface);
    HudMessageLayout layout;
    layout.screenWidth = screen.width;
    layout.screenHeight = screen.height;
    layout.levelBannerShowing =
        DrawLevelUpBanner(batch, atlas, hud, level, screen.width, screen.height, static_cast<float>(frameSeconds));
    DrawHudMessages(messages, layout, batch);
}
