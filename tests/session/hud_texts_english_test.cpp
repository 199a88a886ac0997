// Every text the HUD draws, in English.
#include <gtest/gtest.h>

#include <string>

#include "content/item_registry.h"
#include "core/text_patterns.h"
#include "core/translation.h"
#include "panels_fixture.h"
#include "render/ui_batch.h"
#include "rules/xp_rules.h"
#include "session/view/hud/hud_status.h"
#include "session/view/hud/info_items.h"
#include "session/frame/hud/session_hud.h"
#include "support/english_expectation.h"
#include "support/recorded_ui.h"

namespace {

// The class adds nothing to its base. It gives both tests the base fixture's setup under a suite
// name of their own.
class HudTextsInEnglish : public testing_support::ShippedEnglishTest {};

// Fills one session with as many HUD conditions as it can at once, draws it into a recording batch
// and then scans each recorded text for Spanish.
TEST_F(HudTextsInEnglish, EveryTextOfAFullHud)
{
    testing_support::PanelsRig rig;
    rig.window.width = 1280;
    rig.window.height = 720;
    rig.window.uiScale = 1.0f;
    UiBatch batch;
    batch.atlasReady = true;
    game::ItemRegistry items;
    game::XpRules xp;
    // The app and the session take plain pointers to these locals, so the batch, the rules and the
    // item registry must outlive both draw calls.
    rig.app.uiBatch = &batch;
    rig.app.xpRules = &xp;
    GameSession& session = *rig.session;
    session.items = &items;
    std::string message;
    for (const auto kind : {game::InfoKind::kAltitude, game::InfoKind::kTime, game::InfoKind::kDistance,
                            game::InfoKind::kPosition}) {
        game::ItemDefinition definition;
        // The id ends in the enum's number, so the four definitions get different ids: a kind with
        // value 1 is registered as "lectura1".
        definition.id = "lectura" + std::to_string(static_cast<int>(kind));
        definition.infoKind = kind;
        const std::uint16_t id = items.Register(definition, message);
        // Each kind gets its own slot, counted from 9, so that no reading item overwrites another.
        session.character.hero.inventory.slots[9 + static_cast<int>(kind)].item = id;
        session.character.hero.inventory.slots[9 + static_cast<int>(kind)].count = 1;
    }
    session.player.playerBody.position = {10, -150, 10};
    session.player.playerCombat.dotSeconds = 3;
    session.player.playerCombat.dotKind = game::DamageKind::kFire;
    session.player.playerCombat.cloudSeconds = 2;
    session.player.playerCombat.stunTimer = 1;
    session.player.playerCombat.chillTimer = 1;
    // No air left out of 30, so breath is at its lowest while the fire, cloud, stun and chill
    // effects above are still running.
    session.player.step.breath.air = 0;
    session.player.step.breath.maxAir = 30;
    session.timing.realTime = 0.1;
    session.rules.problems = {"mods/items/x.json: 7"};
    session.hud.levelUpTimer = 2;
    session.farming.foodEffectSeconds = 30;
    session.world.sky.events.crimsonMoon = 1;
    // Both draw calls below record into this one frame, so the scan covers the HUD and its banners
    // together.
    batch.BeginFrame();
    DrawSessionHud(session);
    DrawHudBannerAndMessages(session);
    const auto texts = testing_support::RecordedTexts(batch);
    // The loop below would pass on an empty list, so this stops the test unless more than 20 texts
    // were recorded.
    ASSERT_GT(texts.size(), 20u);
    for (const auto& text : texts)
        EXPECT_FALSE(LooksSpanish(text.text)) << "«" << text.text << "»";
}

TEST_F(HudTextsInEnglish, TheTextsAsTheyAreBuilt)
{
    // Finished sample texts with the numbers already filled in, including forms the full HUD above
    // may not show. The distance appears with a decimal comma and with a decimal point, as 1,5 km
    // and 1.5 km, because both must translate.
    for (const char* text :
         {"Altura +12 m", "Altura -214 m", "Hora 07:30", "Caminado 999 m", "Caminado 1,5 km", "Caminado 1.5 km",
          "Inicio a 40 m", "Inicio a 40 m · Llanuras", "Peligro Nv 3", "NIVEL 12", "Nv 4", "Tu cama", "Jugador 3",
          "Distancia: 8 chunks (240 bloques)   [Re Pág/Av Pág] cambiar", "Clima: tormenta   [F7] cambiar",
          "Raza: Orco   [F8] cambiar", "Sin modificadores", "Primeros pasos (2 de 9)  [G] ocultar", "Brasas Carmesí",
          "Halo Solar (22°)", "El Gran Cometa", "Polvo Dorado Solar", "Lluvia de Estrellas", "Aurora Boreal",
          "Eclipse Solar Total", "Verano", "Otoño", "Invierno", "Madrugada", "Mañana", "Tarde", "Noche",
          "Superficie", "Bajo tierra", "Las alturas", "Cumbres", "Cavernas húmedas", "Geodas de cristal",
          "Ríos de magma", "El abismo", "Mazmorra", "Mirando al noroeste", "Mirando al sur", "Comida"}) {
        ExpectEnglish(text);
    }
    const float factors[5] = {1.2f, 0.8f, 1.1f, 1.5f, 0.9f};
    // Unlike the samples above, this line is checked just as RaceModifierLine returns it, with
    // factors on both sides of 1 and two trait names.
    const std::string line = RaceModifierLine(factors, {"Anfibio", "Vigor Nocturno"});
    EXPECT_FALSE(LooksSpanish(line)) << line;
}

}  // namespace
