// The texts of the heroes screen, its creation form and the race texts, plain and built
// from pieces and names: each has English in the game's own language files.
#include <gtest/gtest.h>

#include <string>

#include "hero_fixture.h"
#include "rules/difficulty.h"
#include "rules/race_traits.h"
#include "screens/heroes_screen.h"
#include "screens/race_texts.h"
#include "support/english_expectation.h"

namespace {

using HeroesTextsInEnglish = testing_support::ShippedEnglishTest;

// Reads the menu entries just as BeginHeroesScreen leaves them, before any frame. The temporary
// folder is empty, so no hero takes part.
TEST_F(HeroesTextsInEnglish, MenusAndBuiltInRaceTexts)
{
    ModelAssets races;
    hero_fixture::FillRaces(races);
    testing_support::TempFolder folder;
    screens::HeroesScreenArgs args;
    args.appearance = &races;
    args.items = &ShippedItemRegistry();
    args.charactersFolder = folder.Path().string();
    screens::HeroesScreenState state;
    ASSERT_TRUE(screens::BeginHeroesScreen(state, args));
    for (const MenuList* list : {&state.buttons, &state.deleteMenu, &state.form.menu}) {
        for (const MenuEntry& entry : list->entries) {
            ExpectEnglish(entry.text);
            ExpectEnglish(entry.description);
        }
    }
    // The ids are listed by hand, so a new built-in race is checked only once its id is added
    // here. A missing row stops the test with the id in the message, before the pointer is used.
    for (const char* id : {"human", "elf", "dwarf", "orc", "undead", "frogman", "avian", "sylva", "goblin", "golem"}) {
        const screens::BuiltinRaceText* row = screens::FindBuiltinRaceText(id);
        ASSERT_NE(row, nullptr) << id;
        ExpectEnglish(std::string(row->name));
        ExpectEnglish(std::string(row->description));
        ExpectEnglish(std::string(row->bonus));
    }
    // Runs up to the table's count, so a new difficulty is covered without a change here.
    for (std::uint8_t difficulty = 0; difficulty < game::kDifficultyCount; ++difficulty) {
        ExpectEnglish(std::string(game::DifficultyDisplayName(difficulty)));
        ExpectEnglish(std::string(game::DifficultyDescription(difficulty)));
    }
}

TEST_F(HeroesTextsInEnglish, LinesBuiltFromNamesAndNumbers)
{
    // Each of the five factors differs from 1, three above it (health, armor, regen) and two below
    // (damage, speed), so the line has both gains and losses to put into words. The traits stay at
    // the neutral 1.
    game::RaceTraits race;
    race.id = "orc";
    race.health = 1.2f;
    race.damage = 0.9f;
    race.armor = 1.1f;
    race.regen = 1.3f;
    race.speed = 0.8f;
    race.traits.fill(1.0f);
    game::RaceTable rules;
    rules.races.push_back(race);
    ExpectEnglish(screens::RaceBonusText(&rules, "orc"));

    // The fixture gives the elf a female row, "Elfa", and a fallen hardcore hero adds the last
    // piece, so this row has more parts to translate than an ordinary one.
    CharacterSummary hero;
    hero.name = "Ana";
    hero.race = "elf";
    hero.female = true;
    hero.difficulty = "hardcore";
    hero.fallen = true;
    ModelAssets races;
    hero_fixture::FillRaces(races);
    ExpectEnglish(screens::HeroRowDetails(hero, races));

    // Finished lines with sample names and numbers already in place, since the lookup has to
    // recognise the text around them. They are copies of the wording: when a text changes on the
    // screen, change it here too. The error prefixes keep their final space, which is part of the
    // text being looked up.
    for (const char* text :
         {"Equilibrado: sin modificadores", "3 objetos en mochila · 2 biomas pisados", "Nivel 4 · 120 / 300 XP",
          "Nivel 500 (Máximo alcanzado)", "Raza: Humano · aspecto original", "Mochila: 7 objetos guardados",
          "Mochila: 7 objetos guardados (En mano: Wooden pickaxe)", "Biomas pisados: 3 diferentes",
          "¿Seguro que deseas eliminar a «Ana»?", "«Ana» cayó en hardcore: ya no se puede jugar",
          "Personaje «Ana» eliminado", "Error al borrar: ", "Ya hay un personaje que se llama «Ana»",
          "Error al guardar personaje: ", "¡Héroe «Ana_Luz» creado y guardado con éxito!", "HÉROES Y PERSONAJES",
          "Selecciona tu héroe activo o crea uno nuevo para explorar", "CREAR PERSONAJE",
          "Personaliza tu nuevo héroe para la aventura",
          "Tab: cambiar sección · Flechas: navegar opciones · Intro: guardar · Esc: cancelar",
          "Flechas: elegir héroe · Intro / Doble clic: jugar · Esc: volver al menú", "[ACTIVO]",
          "Más personajes arriba", "Más personajes abajo", "DATOS DEL HÉROE",
          "Viaja con sus objetos y su nivel a cualquier mundo", "VISTA PREVIA 3D",
          "Arrastra con el ratón para rotar el personaje", "ADVERTENCIA: ELIMINACIÓN PERMANENTE",
          "Se borrarán de forma irreversible:", "· Todo el nivel y la experiencia acumulada",
          "· Todos los objetos guardados en su mochila", "· El registro de biomas descubiertos por este héroe",
          "Nombre del Héroe", "Escribe tu nombre...", "Raza", "Aspecto", "Dificultad",
          "Esta raza aún no tiene opciones de aspecto", "Cuerpo", "Femenino", "Masculino"})
        ExpectEnglish(text);
}

}  // namespace
