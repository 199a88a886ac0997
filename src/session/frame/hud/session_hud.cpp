#include "session/frame/hud/session_hud.h"

#include <cmath>
#include <cstdio>

#include "content/item_registry.h"
#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "net/lan_session.h"
#include "platform/app_window.h"
#include "render/ui_batch.h"
#include "rules/race_traits.h"
#include "rules/xp_rules.h"
#include "saves/key_bindings.h"
#include "scene/sky_events.h"
#include "scene/weather_state.h"
#include "session/frame/drawing/debug_overlay.h"
#include "session/frame/game_session.h"
#include "session/view/hud/hud_pieces.h"
#include "session/frame/hud/hud_seams.h"
#include "session/state/hud/hud_state.h"
#include "session/view/hud/hud_status.h"
#include "session/view/hud/hud_vitals.h"
#include "session/view/hud/info_items.h"
#include "session/frame/hud/minimap.h"
#include "session/frame/input/held_item.h"
#include "session/frame/panels/naming_entry.h"
#include "session/state/rules/session_rule_state.h"
#include "session/frame/tools/tools_frame.h"
#include "world/danger_bands.h"
#include "world/world.h"

namespace {

constexpr std::uint32_t kDaysPerSeason = 7;  // the weather's calendar

struct Screen {
    float width = 0.0f;
    float height = 0.0f;
};

Screen ScreenOf(const GameSession& session)
{
    const float scale = platform::UiScaleOf(*session.window);
    return {static_cast<float>(session.window->Width()) / scale, static_cast<float>(session.window->Height()) / scale};
}

bool English() { return GetLanguage() == 1; }

// The world map, the codex, the skill tree or the forge covers the HUD.
bool FullScreenPanelOpen(const GameSession& session)
{
    const SessionPanelKeys& keys = session.panelKeys;
    return keys.worldMapOpen || keys.codexOpen || keys.skillTreeOpen || session.forge.forgeOpen;
}

const ItemIconTable* Icons(const GameSession& session)
{
    return session.app.models != nullptr ? &session.app.models->itemIcons : nullptr;
}

ItemSlotLook SlotLookOf(const GameSession& session)
{
    ItemSlotLook look;
    look.items = session.items;
    look.rarity = &RarityRulesInForce(session.rules, session.items);
    look.icons = Icons(session);
    look.clockSeconds = static_cast<float>(session.timing.realTime);
    return look;
}

Vector3 PlayerPosition(const GameSession& session) { return session.player.playerBody.position; }

bool IsNight(float hour) { return hour < 6.0f || hour >= 20.0f; }

void ScanSessionInfoItems(GameSession& session)
{
    if (session.items == nullptr)
        return;
    AltitudeProbe probe;
    const Vector3 position = PlayerPosition(session);
    probe.y = static_cast<std::int32_t>(std::floor(position.y + 0.1f));
    if (const World* world = session.world.world.get()) {
        probe.surfaceY = world->GetSurfaceY(static_cast<std::int32_t>(std::floor(position.x)),
                                            static_cast<std::int32_t>(std::floor(position.z)));
        probe.skyLight = world->SkyLightAt({position.x, position.y + 1.6f, position.z});
    }
    probe.inDungeon = !StructureStatusText(session).empty();
    ScanInfoItems(session.hud, session.character.hero.inventory, *session.items,
                  static_cast<float>(session.timing.frameDt), probe);
}

StatusColumnView StatusColumnOf(const GameSession& session)
{
    StatusColumnView view;
    view.networkText = session.lanSession.StatusText();
    view.networked = session.lanSession.Role() != kLanRoleNone;
    const float hour = session.world.clock.Hour();
    if (const World* world = session.world.world.get())
        view.dangerLevel = world->ZoneLevelAtPosition(PlayerPosition(session), IsNight(hour));
    if (session.app.xpRules != nullptr)
        view.dangerColour = DangerColour(view.dangerLevel, session.character.hero.level, *session.app.xpRules,
                                         static_cast<float>(session.timing.realTime));
    view.hasSeason = true;
    const std::uint32_t day = session.world.clock.Day();
    view.season = static_cast<std::uint8_t>((day / kDaysPerSeason) & 3u);
    view.dayIndex = day % kDaysPerSeason;
    view.cold = PlayerIsCold(session);
    view.sandstorm = InSandstorm(session);
    const SkyEvents& sky = session.world.sky.events;
    view.crimsonMoon = sky.crimsonMoon != 0;
    view.structureText = StructureStatusText(session);
    view.foodSeconds = session.farming.foodEffectSeconds;
    if (session.items != nullptr) {
        if (const game::ItemDefinition* food = session.items->Get(session.farming.foodEffectItem))
            view.foodName = food->name;
    }
    view.skyEvent = SkyEventBox(IsNight(hour), sky.dayEvent, sky.nightEvent, sky.clearSky, sky.eclipse, sky.motes);
    return view;
}

// The hero's race when the race table names it; the neutral fallback gets no notice.
const game::RaceTraits* KnownRace(const GameSession& session)
{
    if (session.app.races == nullptr)
        return nullptr;
    for (const game::RaceTraits& race : session.app.races->races) {
        if (race.id == session.character.hero.race)
            return &race;
    }
    return nullptr;
}

ChangeNoticeView ChangeNoticesOf(const GameSession& session)
{
    ChangeNoticeView view;
    char text[256];
    if (const World* world = session.world.world.get()) {
        std::snprintf(text, sizeof(text), "Distancia: %d chunks (%.0f bloques)   [%s/%s] cambiar",
                      world->GetViewRadius(), static_cast<double>(world->GetViewDistance()),
                      BoundKeyName(session.settings, "view_farther").c_str(),
                      BoundKeyName(session.settings, "view_nearer").c_str());
        view.viewText = TranslateString(text);
    }
    std::snprintf(text, sizeof(text), "Clima: %s   [%s] cambiar",
                  std::string(GetWeatherModeName(WeatherMode::kAutomatic)).c_str(),
                  BoundKeyName(session.settings, "weather").c_str());
    view.weatherText = TranslateString(text);  // no weather runs in the session yet
    if (const game::RaceTraits* race = KnownRace(session)) {
        std::snprintf(text, sizeof(text), "Raza: %s   [%s] cambiar", TranslateString(race->name).c_str(),
                      BoundKeyName(session.settings, "change_race").c_str());
        view.raceText = TranslateString(text);
        const float factors[5] = {race->health, race->damage, race->armor, race->regen, race->speed};
        std::vector<std::string> traits;
        for (std::uint8_t slot = 0; slot < game::kRaceTraitCount; ++slot) {
            if (race->traits[slot] != 0.0f)
                traits.emplace_back(game::TraitDisplayName(slot));
        }
        view.raceModifiers = RaceModifierLine(factors, traits);
    }
    return view;
}

bool MinimapShown(const GameSession& session)
{
    const game::ItemDefinition* held = HeldItem(session);
    return session.rules.challenge.activeRow.minimap || (held != nullptr && held->id == "dv_map");
}

InfoReadings InfoReadingsOf(const GameSession& session)
{
    InfoReadings readings;
    readings.position = PlayerPosition(session);
    readings.hourOfDay = session.world.clock.Hour();
    readings.walkedMetres = static_cast<float>(session.player.step.footfalls.walkedMetres);
    readings.forward = CameraForward(session.player.camera);
    readings.english = English();
    if (const World* world = session.world.world.get()) {
        const Vector3 start = world->GetSpawnPoint();
        const float dx = readings.position.x - start.x;
        const float dz = readings.position.z - start.z;
        readings.startDistance = std::sqrt(dx * dx + dz * dz);
        if (const DangerBand* band = DangerBandAtKm(world->DangerBands(), readings.startDistance / kBlocksPerKm))
            readings.distanceBand = band->name;
    }
    return readings;
}

HudVitalsView VitalsOf(const GameSession& session, const Screen& screen)
{
    HudVitalsView view;
    view.screenWidth = screen.width;
    view.screenHeight = screen.height;
    view.slotLook = SlotLookOf(session);
    const game::Inventory& inventory = session.character.hero.inventory;
    for (std::size_t i = 0; i < kHotbarSlots; ++i)
        view.hotbar[i] = &inventory.slots[i];
    view.selectedSlot = inventory.selectedSlot;
    const game::CombatStats& combat = session.player.playerCombat;
    view.health = combat.health;
    view.maxHealth = combat.maxHealth;
    view.status.damageOverTimeSeconds = combat.dotSeconds;
    view.status.damageOverTimeKind = static_cast<std::uint8_t>(combat.dotKind);
    view.status.poisonSeconds = combat.cloudSeconds;
    view.status.stunSeconds = combat.stunTimer;
    view.status.slowSeconds = combat.chillTimer;
    const game::Vitals& energy = session.player.step.stamina;
    view.mana = energy.mana;
    view.maxMana = energy.manaMax;
    view.stamina = energy.stamina;
    view.maxStamina = energy.staminaMax;
    view.exhausted = energy.exhausted;
    const BreathState& breath = session.player.step.breath;
    view.air = breath.air;
    view.maxAir = breath.maxAir;
    view.submerged = breath.headUnderwater;
    view.dead = session.player.playerDead;
    view.level = session.character.hero.level;
    view.experience = session.character.hero.xp;
    view.experienceToNext =
        session.app.xpRules != nullptr ? game::XpToNextLevel(view.level, *session.app.xpRules) : 0;
    view.title = session.character.hero.title;
    view.heldItem = HeldItem(session);
    view.heldStack = &SelectedStack(session);
    view.realTime = session.timing.realTime;
    return view;
}

// Spanish problem lines stay as written: they name files and values.
void DrawProblems(GameSession& session, UiBatch& batch, const Screen& screen)
{
    const std::vector<std::string>& problems = session.rules.problems;
    if (problems.empty())
        return;
    const std::string foldKey = BoundKeyName(session.settings, "fold_errors");
    DrawProblemsBox(batch, screen.width, BuildProblemsBox(problems, session.hud.problemsFolded, foldKey));
}

}  // namespace

void DrawSessionHud(GameSession& session)
{
    UiBatch* batch = session.app.uiBatch;
    if (batch == nullptr || session.window == nullptr)
        return;
    ScanSessionInfoItems(session);
    const Screen screen = ScreenOf(session);
    const bool covered = FullScreenPanelOpen(session);
    const bool inventoryOpen = session.use.panels.inventoryOpen;
    const float frameSeconds = static_cast<float>(session.timing.frameDt);

    if (!covered) {
        const auto contents = [](const void* owner, UiBatch& into, float x, float y, float size) {
            DrawMinimapContents(*static_cast<const GameSession*>(owner), into, x, y, size);
        };
        const float top = DrawMinimapFrame(*batch, screen.width, MinimapShown(session), English(),
                                           BoundKeyName(session.settings, "map"), contents, &session);
        session.hud.statusColumnBottom = DrawStatusColumn(*batch, screen.width, top, StatusColumnOf(session));
        DrawChangeNotices(*batch, screen.width, screen.height, session.hud, ChangeNoticesOf(session));
        DrawProblems(session, *batch, screen);
        PickupLook look{session.items, &RarityRulesInForce(session.rules, session.items), Icons(session)};
        DrawPickupList(*batch, screen.height, session.hud.pickupNotices, look);
        if (!inventoryOpen)
            DrawGuidePanel(*batch, screen.width, session.hud, GuideGoals(session));
    }
    AgePickupList(session.hud.pickupNotices, frameSeconds);
    AgeHudNotices(session.hud, frameSeconds);

    if (!covered && !session.panels.pauseMenuOpen && !session.player.playerDead) {
        DrawInfoPanel(*batch, session.hud, InfoReadingsOf(session), Icons(session), InfoPanelTopOf(session));
    }
    if (!inventoryOpen) {
        DrawHotbarAndVitals(*batch, VitalsOf(session, screen), session.hud, frameSeconds);
        const MiningHitState& mining = session.hand.mining;
        DrawCrosshairAndBreaking(*batch, screen.width, screen.height, static_cast<std::uint32_t>(mining.hits),
                                 static_cast<std::uint32_t>(mining.hitsNeeded));
        DrawToolHints(ToolHintsViewOf(session), *batch, screen.width, screen.height);
    }
    // The capture notice is drawn with the end-of-frame screens.
    DrawBottomRightNotices(*batch, screen.width, screen.height, std::string(), 0.0f, session.panels.statusText,
                           session.panels.statusTimer);
    DrawSessionNaming(session, *batch, screen.width, screen.height);
}

void DrawHudBannerAndMessages(GameSession& session)
{
    UiBatch* batch = session.app.uiBatch;
    if (batch == nullptr || session.window == nullptr)
        return;
    DrawSessionSurfacePanels(session);
    const Screen screen = ScreenOf(session);
    HudMessageLayout layout;
    layout.screenWidth = screen.width;
    layout.screenHeight = screen.height;
    layout.levelBannerShowing = DrawLevelUpBanner(*batch, session.app.atlas, session.hud, session.character.hero.level,
                                                  screen.width, screen.height,
                                                  static_cast<float>(session.timing.frameDt));
    DrawHudMessages(session.panels.hudMessages, layout, *batch);
}
