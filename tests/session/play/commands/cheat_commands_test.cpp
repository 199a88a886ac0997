/*
 * Types chat commands into a solo session and checks both the Spanish reply and the state left
 * behind. CheatRig owns the content tables and the session that points at them; its Run sends a
 * line through the local chat dispatch, while RunEvolution builds the command by hand and calls
 * its handler directly. Ahead of the commands come the number readers and small routines they rest
 * on, tested without a session. Most tables make a new rig for each row, so one command cannot
 * colour the next. The last test checks that the replies have an English text.
 */
#include "session/play/commands/cheat_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "rules/difficulty.h"
#include "rules/race_traits.h"
#include "rules/rarity_rules.h"
#include "session/frame/game_session.h"
#include "session/frame/panels/pause_menu.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/commands/chat_dispatch.h"
#include "session/play/commands/cheat_arguments.h"
#include "session/play/commands/evolution_command.h"
#include "session/state/commands/command_messages.h"
#include "session/view/panels/pause_menu_entries.h"
#include "support/english_expectation.h"
#include "support/lan_loopback.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"
#include "world/fire_simulation.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kFloor = 70;  // stone up to here, air above
constexpr char kTimeUsage[] = "Uso: /hora 0-24, /hora dia o /hora noche";
constexpr char kFireUsage[] = "Uso: /fuego [x y z] o /fuego apagar";

// A solo world with cheats on, a stone floor of 3 × 3 columns, three species (two wolves
// and a fish), the shipped items and a race with two evolution branches.
struct CheatRig {
    game::ItemRegistry items = ShippedItemRegistry();
    game::RarityRules rarity;
    game::RaceTable races;
    ModelAssets models;
    AppContext app;
    GameStart start;
    // Declared last and so destroyed first, while the tables that app points at still exist.
    std::unique_ptr<GameSession> session;

    CheatRig()
    {
        AddSpecies("lobo", "Lobo", game::MovementType::kGround);
        AddSpecies("lobo_gris", "Lobo gris", game::MovementType::kGround);
        AddSpecies("pez_luna", "Pez luna", game::MovementType::kWater);
        // The race, its definition row and its evolution table each go in as the first entry of
        // their list, so index 0 is the human in all three.
        game::RaceTraits human;
        human.id = "human";
        races.races.push_back(human);
        game::CreatureSpecies row;
        row.id = "human";
        models.raceDefinitions.push_back(row);
        models.baseRaceCount = 1;
        game::EvolutionTable table;
        // Two branches in a table with room for three: the third id stays empty, which makes
        // choice 3 one that has to be refused.
        table.branchCount = 2;
        table.branchIds = {"a", "b", ""};
        table.branchNames = {"Alba", "Bruma", ""};
        for (std::size_t slot = 0; slot < game::kEvolutionSlots; ++slot) table.stageNames[slot] = "forma " + std::to_string(slot);
        models.raceEvolutions.push_back(table);

        std::vector<std::string> problems;
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(game::LoadRarityRules((testing_support::SourceFolder() / "mods/equipment/rarity.json").string(),
                                          rarity, problems));
        items.rarity = &rarity;
        app.items = &items;
        app.races = &races;
        app.models = &models;
        // Built after the pointers in app are set, so the session starts with its tables in place.
        session = std::make_unique<GameSession>(app, start);
        GameSession& s = *session;
        s.character.hero.race = "human";
        // One entry for each item of the registry, all set to zone 1.
        s.rules.priceBook.zones.assign(items.Count(), 1);
        s.world.info.cheats = true;
        s.world.world = std::make_unique<World>();
        // Columns −1 to 1 both ways round the origin; a far coordinate such as x 500 falls outside
        // what is loaded.
        for (std::int32_t cx = -1; cx <= 1; ++cx)
            for (std::int32_t cz = -1; cz <= 1; ++cz)
                world_testing::AddColumn(*s.world.world, cx, cz, [](std::int32_t y) {
                    return y <= kFloor ? blocks::kStone : blocks::kAir;
                });
        s.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        // On top of the stone, at y 71. The tilde coordinates and the default place of a fire are
        // counted from here.
        s.player.playerBody.position = {0.5f, kFloor + 1.0f, 0.5f};
    }

    // The defaults go in first, so the three values set after them stand.
    void AddSpecies(const char* id, const char* name, game::MovementType movement)
    {
        game::CreatureSpecies species;
        game::InitCreatureSpecies(species);
        species.id = id;
        species.name = name;
        species.movementType = movement;
        models.creatureDefinitions.push_back(species);
    }

    GameSession& S() { return *session; }

    // Runs the typed line and gives the reply it showed.
    std::string Run(std::string_view line)
    {
        // The size before the call tells a new reply from an old one. A command that shows nothing
        // gives an empty string, and one that shows several lines gives its last.
        const std::size_t before = S().commands.chat.log.size();
        RunLocalChatCommand(CommandsOf(S()), line);
        const std::vector<ChatLogLine>& log = S().commands.chat.log;
        return log.size() > before ? log.back().text : std::string();
    }
    // Every reply the line showed, in order.
    std::vector<std::string> RunEvolution(std::vector<std::string> arguments, std::int32_t sender = 0)
    {
        const std::size_t before = S().commands.chat.log.size();
        const CommandWorld commands = CommandsOf(S());
        ChatCommandContext context = SessionCommandContext(commands);
        context.senderSlot = sender;
        CommandRun run;
        run.room = CommandRoom::kPlayerAndWorld;
        run.group = CommandGroup::kEvolution;
        run.word = "evo";
        run.arguments = std::move(arguments);
        RunEvolutionCommand(context, run);
        std::vector<std::string> replies;
        const std::vector<ChatLogLine>& log = S().commands.chat.log;
        for (std::size_t i = before; i < log.size(); ++i) replies.push_back(log[i].text);
        return replies;
    }

    BlockId BlockAt(std::int32_t x, std::int32_t y, std::int32_t z) { return S().world.world->GetBlock(x, y, z); }
    std::vector<creatures::EntityId> Creatures()
    {
        std::vector<creatures::EntityId> ids;
        // Counts what is within 16 blocks of the player, so a creature summoned farther off would
        // be missing from the result.
        S().world.creatureWorld->CollectEntitiesInRadius(S().player.playerBody.position, 16.0f, ids);
        return ids;
    }
    void Hold(const char* item)
    {
        // A new stack each time, so the rarity and affixes of the item held before do not carry
        // over.
        game::ItemStack stack;
        stack.item = items.FindByName(item);
        stack.count = 1;
        game::Inventory& inventory = S().character.hero.inventory;
        inventory.slots[inventory.selectedSlot] = stack;
    }
    // A reference to the slot itself: a test may write through it, and it follows what the command
    // does to the stack.
    game::ItemStack& Held()
    {
        game::Inventory& inventory = S().character.hero.inventory;
        return inventory.slots[inventory.selectedSlot];
    }
};

TEST(CheatArguments, OnlyFiniteNumbersReadWhole)
{
    struct Case {
        const char* word;
        std::optional<float> value;
    };
    // The whole word has to be a finite decimal number. 1e39 is past the float maximum of about
    // 3.4e38, and strtof by itself would take "nan", "inf", "0x10" and " 4", so those rows guard
    // against leaning on it alone.
    const Case cases[] = {
        {"5", 5.0f},     {"-3.5", -3.5f},          {"+2", 2.0f},        {"1e3", 1000.0f},
        {"nan", {}},     {"NaN", {}},              {"inf", {}},         {"-infinity", {}},
        {"1e39", {}},    {"7x", {}},               {"", {}},            {"0x10", {}},
        {" 4", {}},      {"+-4", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadFiniteNumber(c.word), c.value) << c.word;
}

TEST(CheatArguments, ATildeIsRelativeAndStaysFinite)
{
    // A bare tilde is an offset of nothing, so it gives the base. With a number it adds: 6 + 10 =
    // 16 and 6 − 2.5 = 3.5.
    EXPECT_EQ(ReadCheatCoordinate("~", 6.0f), 6.0f);
    EXPECT_EQ(ReadCheatCoordinate("~10", 6.0f), 16.0f);
    EXPECT_EQ(ReadCheatCoordinate("~-2.5", 6.0f), 3.5f);
    EXPECT_EQ(ReadCheatCoordinate("-7", 6.0f), -7.0f);
    EXPECT_EQ(ReadCheatCoordinate("~nan", 6.0f), std::nullopt);
    EXPECT_EQ(ReadCheatCoordinate("~x", 6.0f), std::nullopt);
    // Both parts are finite and the sum of 6e38 is not, so the check has to be made on the result
    // as well as on the typed number.
    EXPECT_EQ(ReadCheatCoordinate("~3e38", 3.0e38f), std::nullopt) << "the sum overflows a float";
    // Nothing was typed wrong here: a base that is not finite is refused too.
    EXPECT_EQ(ReadCheatCoordinate("~", std::numeric_limits<float>::quiet_NaN()), std::nullopt);
}

TEST(CheatArguments, IntegersWholeAndLeading)
{
    EXPECT_EQ(ReadWholeInteger("600"), 600);
    EXPECT_EQ(ReadWholeInteger("-2"), -2);
    // The two readers part on bad input. The whole one gives no value for trailing letters or a
    // number that does not fit; the leading one reads as far as it can, gives 0 when there are no
    // digits and stops at the int32 limits.
    EXPECT_EQ(ReadWholeInteger("5x"), std::nullopt);
    EXPECT_EQ(ReadWholeInteger("99999999999999999999"), std::nullopt);
    EXPECT_EQ(ReadLeadingInteger("12abc"), 12);
    EXPECT_EQ(ReadLeadingInteger("abc"), 0);
    EXPECT_EQ(ReadLeadingInteger("  -5"), -5);
    EXPECT_EQ(ReadLeadingInteger("99999999999"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ReadLeadingInteger("-99999999999"), std::numeric_limits<std::int32_t>::min());
}

TEST(CheatRoutines, TheHourWrapsIntoDays)
{
    struct Case {
        float hour;
        float hourAfter;
        std::uint32_t dayAfter;
    };
    // 48.5 is two days and half an hour, so day 3 becomes day 5. A negative hour wraps to 23
    // without taking a day away.
    const Case cases[] = {{7.0f, 7.0f, 3}, {25.0f, 1.0f, 4}, {48.5f, 0.5f, 5}, {-1.0f, 23.0f, 3}};
    for (const Case& c : cases) {
        WorldClock clock;
        clock.day = 3;
        SetTimeOfDay(clock, c.hour);
        EXPECT_FLOAT_EQ(clock.hour, c.hourAfter) << c.hour;
        EXPECT_EQ(clock.day, c.dayAfter) << c.hour;
    }
}

TEST(CheatRoutines, FlyingStopsTheBodyAndLandingKeepsItsSpeed)
{
    PhysicsBody body;
    body.velocity = {3.0f, -9.0f, 1.0f};
    ToggleFlying(body);
    EXPECT_EQ(body.flying, 1);
    EXPECT_EQ(body.velocity.y, 0.0f);
    // A new speed given in flight, so the check below shows that landing leaves it alone.
    body.velocity = {2.0f, 0.0f, 0.0f};
    ToggleFlying(body);
    EXPECT_EQ(body.flying, 0);
    EXPECT_EQ(body.velocity.x, 2.0f);
}

TEST(CheatCommands, TheHourTakesWordsAndFiniteNumbersFromZeroToTwentyFour)
{
    struct Case {
        const char* line;
        const char* reply;
        float hour;  // the clock's hour after it; 5 is where it started
    };
    // 24 is accepted and wraps to 0:00. The reply drops the part of an hour, so 13.5 reads 13:00
    // while the clock keeps 13.5. The refused rows must leave the clock at 5.
    const Case cases[] = {
        {"/hora 24", "Son las 0:00", 0.0f},       {"/hora 13.5", "Son las 13:00", 13.5f},
        {"/hora noche", "Son las 21:00", 21.0f},  {"/time Mediodía", "Son las 12:00", 12.0f},
        {"/hora 25", kTimeUsage, 5.0f},           {"/hora 7x", kTimeUsage, 5.0f},
        {"/hora nan", kTimeUsage, 5.0f},          {"/hora inf", kTimeUsage, 5.0f},
        {"/hora -1", kTimeUsage, 5.0f},           {"/hora", kTimeUsage, 5.0f},
    };
    for (const Case& c : cases) {
        CheatRig rig;
        rig.S().world.clock.hour = 5.0f;
        EXPECT_EQ(rig.Run(c.line), c.reply) << c.line;
        EXPECT_FLOAT_EQ(rig.S().world.clock.hour, c.hour) << c.line;
    }
}

TEST(CheatCommands, TheWeatherTakesItsFiveWordsOnly)
{
    // One rig for the whole test on purpose: the storm set by the second command is what the
    // refused word must leave in place.
    CheatRig rig;
    EXPECT_EQ(rig.Run("/clima lluvia"), "El clima cambia");
    EXPECT_EQ(rig.S().world.sky.weather.mode, WeatherMode::kRain);
    EXPECT_FLOAT_EQ(rig.S().hud.weatherNoticeTimer, 2.5f);
    EXPECT_EQ(rig.Run("/tiempo Tormenta"), "El clima cambia");
    EXPECT_EQ(rig.S().world.sky.weather.mode, WeatherMode::kThunderstorm);
    EXPECT_EQ(rig.Run("/clima ventisca"), "Uso: /clima auto, despejado, lluvia, nieve o tormenta")
        << "a blizzard exists but no command sets it";
    EXPECT_EQ(rig.S().world.sky.weather.mode, WeatherMode::kThunderstorm);
}

TEST(CheatCommands, FireNeedsFiniteCoordinatesAndRoom)
{
    struct Case {
        const char* line;
        const char* reply;
        bool lit;  // the cell (3, 71, 0) burns afterwards
    };
    // A typed height of 7 is y 71 in the world, the first air over the stone, so 6 is already
    // inside it. With tildes the player's 0.5 gives 0.5 + 2.5 = 3 and 0.5 − 0.5 = 0, the same
    // cell. 1e30 reads as a finite number but fits no block coordinate, so it gets the reply about
    // room and not the usage.
    const Case cases[] = {
        {"/fuego 3 7 0", "Fuego en (3, 7, 0)", true},
        {"/fuego ~2.5 ~ ~-0.5", "Fuego en (3, 7, 0)", true},
        {"/fuego", "Fuego en (3, 7, 0)", true},  // three to +x, on the floor
        {"/fuego 1 nan 1", kFireUsage, false},
        {"/fuego inf 7 0", kFireUsage, false},
        {"/fuego 3 7", kFireUsage, false},
        {"/fuego 3 6 0", "Ahí no cabe el fuego: hace falta aire o una planta", false},  // inside the stone
        {"/fuego 3 900 0", "Ahí no cabe el fuego: hace falta aire o una planta", false},
        {"/fuego 1e30 7 0", "Ahí no cabe el fuego: hace falta aire o una planta", false},
        {"/fuego 500 7 0", "Ahí no cabe el fuego: hace falta aire o una planta", false},  // not loaded
    };
    for (const Case& c : cases) {
        // A new world for each row; a fire left by an earlier one would satisfy the check on the
        // block.
        CheatRig rig;
        EXPECT_EQ(rig.Run(c.line), c.reply) << c.line;
        EXPECT_EQ(rig.BlockAt(3, kFloor + 1, 0) == blocks::kFire, c.lit) << c.line;
    }
}

TEST(CheatCommands, PuttingOutFireClearsWhatTheFireKnows)
{
    CheatRig rig;
    ASSERT_EQ(rig.Run("/fuego 3 7 0"), "Fuego en (3, 7, 0)");
    // The frame hands the fire the block edits of the frame.
    const Vector3i cell{3, kFloor + 1, 0};
    // No frame runs in this test, so the edit is handed over by hand. Putting out works from the
    // cells the fire has been told of, and the second command finds none left.
    NotifyChanges(rig.S().upkeep.fire, std::span<const Vector3i>(&cell, 1), *rig.S().world.world);
    EXPECT_EQ(rig.Run("/fuego apagar"), "Apagados 1 fuegos");
    EXPECT_EQ(rig.BlockAt(3, kFloor + 1, 0), blocks::kAir);
    EXPECT_EQ(rig.Run("/fire OFF"), "Apagados 0 fuegos");
}

TEST(CheatCommands, SpawnReadsLevelAndCountFromTheEnd)
{
    struct Case {
        const char* line;
        const char* reply;
        std::size_t creatures;
        std::int32_t level;  // of every creature summoned
    };
    // The level is held to 1 to 500 and the count to 1 to 20, so "600 50" gives 20 creatures of
    // level 500 and "0 0" gives one of level 1. At most two numbers are taken from the end: in
    // "lobo 1 2 3" the name is "lobo 1". An exact id wins over a longer one that starts alike,
    // while "lo" fits two species and is answered with the list.
    const Case cases[] = {
        {"/spawn lobo 600 50", "Sale 20 × Lobo (lobo, nivel 500); no reaparece y se va si te alejas", 20, 500},
        {"/invocar LOBO GRIS 7", "Sale Lobo gris (lobo_gris, nivel 7); no reaparece y se va si te alejas", 1, 7},
        {"/spawn lobo 0 0", "Sale Lobo (lobo, nivel 1); no reaparece y se va si te alejas", 1, 1},
        {"/spawn 5", "Uso: /spawn bicho [nivel] [cantidad]", 0, 0},
        {"/spawn lo", "Hay varios (2): lobo, lobo_gris", 0, 0},
        {"/spawn lobo 1 2 3", "No hay ningún bicho que se llame «lobo 1»", 0, 0},
        {"/spawn pez", "No hay sitio para «Pez luna» aquí (necesita agua cerca)", 0, 0},
    };
    for (const Case& c : cases) {
        CheatRig rig;
        EXPECT_EQ(rig.Run(c.line), c.reply) << c.line;
        const std::vector<creatures::EntityId> ids = rig.Creatures();
        // Fatal, since the levels below mean nothing for the wrong set of creatures.
        ASSERT_EQ(ids.size(), c.creatures) << c.line;
        for (const creatures::EntityId id : ids)
            EXPECT_EQ(rig.S().world.creatureWorld->GetCombatStats(id)->level, c.level) << c.line;
    }
}

TEST(CheatCommands, GiveTakesACountOfAtLeastOneFromTheLastWord)
{
    struct Case {
        const char* line;
        const char* reply;
        std::uint32_t given;
    };
    // A last word of 0 is no count and stays part of the name, hence the reply about «steel_ingot
    // 0». 2000 is cut to 999, and the reply states the amount given, not the one asked for.
    const Case cases[] = {
        {"/dar steel_ingot 5", "Recibes 5 × Lingote de acero", 5},
        {"/give lingote de ACERO 2000", "Recibes 999 × Lingote de acero", 999},
        {"/dar steel_ingot", "Recibes 1 × Lingote de acero", 1},
        {"/dar steel_ingot 0", "No existe el objeto «steel_ingot 0»", 0},
        {"/dar nada_de_nada 3", "No existe el objeto «nada_de_nada»", 0},
        {"/dar", "Uso: /dar objeto [cantidad] (el id o el nombre: /dar iron_ingot 10)", 0},
    };
    for (const Case& c : cases) {
        CheatRig rig;
        EXPECT_EQ(rig.Run(c.line), c.reply) << c.line;
        std::uint32_t held = rig.S().character.hero.inventory.CountPlain(rig.items.FindByName("steel_ingot"));
        // What lies on the ground counts as well, so an amount split between the inventory and the
        // floor still adds up.
        for (const GroundDrop& drop : rig.S().world.groundObjects.drops.drops) held += drop.count;
        EXPECT_EQ(held, c.given) << c.line;
    }
}

TEST(CheatCommands, RarityAppliesToHeldEquipmentOnly)
{
    CheatRig rig;
    rig.Hold("copper_sword");
    // Copied, because the replies are built from the display name and not from the id.
    const std::string name = rig.items.Get(rig.Held().item)->name;
    EXPECT_EQ(rig.Run("/rareza Épico"), name + " ahora es Épico");
    // Rarities are numbered in the order of the list in the reply below: Común is 0, Épico 3 and
    // Mítico 5.
    EXPECT_EQ(rig.Held().rarity, 3);
    // A planted affix. Común leaves the slot at 0, so a 7 that survived would show that the old
    // affixes were kept.
    rig.Held().affixes[0] = 7;
    EXPECT_EQ(rig.Run("/rareza Común"), name + " ahora es Común");
    EXPECT_EQ(rig.Held().affixes[0], 0) << "the affixes are rolled again for the new rarity";
    EXPECT_EQ(rig.Run("/rarity 5"), name + " ahora es Mítico");
    EXPECT_EQ(rig.Held().rarity, 5);
    // An unknown word lists the names and leaves the item at the 5 it had.
    EXPECT_EQ(rig.Run("/rareza nada"), "Rarezas: Común, Poco común, Raro, Épico, Legendario, Mítico");
    EXPECT_EQ(rig.Held().rarity, 5);
    // An ingot takes no rarity, so the command is refused for what is in the hand, before the word
    // can matter.
    rig.Hold("steel_ingot");
    EXPECT_EQ(rig.Run("/rareza rare"), "Coge en la mano un arma, una armadura, una joya o un escudo");
    EXPECT_EQ(rig.Held().rarity, 0);
}

TEST(CheatCommands, HealFillsHealthManaAndStamina)
{
    CheatRig rig;
    GameSession& s = rig.S();
    // A maximum set by the test, so filling up to some fixed number would not pass.
    s.player.playerCombat.maxHealth = 80.0f;
    s.player.playerCombat.health = 3.0f;
    s.player.step.stamina.stamina = 1.0f;
    s.player.step.stamina.mana = 0.0f;
    EXPECT_EQ(rig.Run("/curar"), "Vida, maná y estamina al máximo");
    EXPECT_EQ(s.player.playerCombat.health, 80.0f);
    EXPECT_EQ(s.player.step.stamina.stamina, s.player.step.stamina.staminaMax);
    EXPECT_EQ(s.player.step.stamina.mana, s.player.step.stamina.manaMax);
}

TEST(CheatCommands, FlyFollowsItsWordOrSwitches)
{
    struct Case {
        bool before;
        const char* line;
        bool after;
        const char* reply;
    };
    // Without a word the state flips; with one it is set whatever it was, so "sí" on a flying
    // player leaves him flying. An unknown word changes nothing and shows the usage.
    const Case cases[] = {
        {false, "/volar", true, "Vuelas (/volar otra vez para bajar)"},
        {true, "/volar", false, "Ya no vuelas"},
        {true, "/volar sí", true, "Vuelas (/volar otra vez para bajar)"},
        {false, "/fly true", true, "Vuelas (/volar otra vez para bajar)"},
        {false, "/volar no", false, "Ya no vuelas"},
        {true, "/volar quizá", true, "Uso: /volar, /volar si o /volar no"},
    };
    for (const Case& c : cases) {
        CheatRig rig;
        // The body keeps flying as a number, so it is set and compared as 0 or not 0.
        rig.S().player.playerBody.flying = c.before ? 1 : 0;
        EXPECT_EQ(rig.Run(c.line), c.reply) << c.line;
        EXPECT_EQ(rig.S().player.playerBody.flying != 0, c.after) << c.line;
    }
}

TEST(CheatCommands, CreativeInOnesOwnWorldReadsItsWord)
{
    struct Case {
        bool before;
        const char* line;
        bool after;
        const char* reply;
    };
    const char* on = "Modo creativo: sí (fabricas sin materiales y rompes de un golpe)";
    // The words are not those of /volar: "true" is refused here though /fly takes it, and "0"
    // means no. The refused row keeps the mode it had.
    const Case cases[] = {
        {false, "/creativo no", false, "Modo creativo: no"},  // it used to switch whatever the word
        {false, "/creativo", true, on},
        {true, "/creativo", false, "Modo creativo: no"},
        {true, "/creative on", true, on},
        {true, "/creativo 0", false, "Modo creativo: no"},
        {false, "/creativo true", false, "Uso: /creativo, /creativo si o /creativo no"},
    };
    for (const Case& c : cases) {
        CheatRig rig;
        rig.S().world.info.creative = c.before;
        EXPECT_EQ(rig.Run(c.line), c.reply) << c.line;
        EXPECT_EQ(rig.S().world.info.creative, c.after) << c.line;
        // In one's own world the mode belongs to the world; the personal flag is for a joined
        // operator and stays off.
        EXPECT_FALSE(rig.S().commands.personalCreative) << c.line;
    }
}

TEST(CheatCommands, ThePauseMenuOpensWithTheModeTheCommandSet)
{
    CheatRig rig;
    // Built before the command, so the entry holds the old mode. The text checked below is right
    // only if opening the menu reads the mode again.
    BuildPauseMenu(rig.S());
    ASSERT_EQ(rig.Run("/creativo si"), "Modo creativo: sí (fabricas sin materiales y rompes de un golpe)");
    OpenPauseMenu(rig.S());
    EXPECT_EQ(rig.S().menus.pauseMenu.entries[kPauseCreative].text, "Modo creativo: sí");
}

TEST(CheatCommands, DarkVelkRefusesCreativeWithoutTheTestSwitch)
{
    CheatRig rig;
    // Cheats are on in the rig, so the refusal comes from the challenge alone.
    rig.S().rules.challenge.challenge = game::kHardChallenge;
    EXPECT_EQ(rig.Run("/creativo si"), "Dark Velk no permite el modo creativo");
    EXPECT_FALSE(rig.S().world.info.creative);
}

TEST(CheatCommands, AJoinedOperatorsCreativeIsHisOwnUntilTheHostTakesItAway)
{
    CheatRig rig;
    GameSession& s = rig.S();
    // With the world's cheats off, a command can be allowed here only through the operator flag
    // set below.
    s.world.info.cheats = false;
    GiveLanRole(s.lanSession, LanRole::kClient, LanClientState::kConnected);
    s.commands.clientOperator = true;
    EXPECT_EQ(rig.Run("/creativo si"), "Modo creativo para ti: sí (eres operador)");
    EXPECT_TRUE(s.commands.personalCreative);
    EXPECT_FALSE(s.world.info.creative) << "the world is the host's";
    // A word that cannot be read leaves the personal mode on, as the next check shows.
    EXPECT_EQ(rig.Run("/creativo nunca"), "Uso: /creativo, /creativo si o /creativo no");
    EXPECT_TRUE(s.commands.personalCreative);

    // The host's message that ends the operator status, encoded and put in the received queue as
    // if it had come over the network. RunSessionCommands reads the queue, and losing the status
    // has to take the personal mode with it.
    CommandTextMessage notOperator;
    notOperator.kind = CommandTextKind::kOperatorStatus;
    notOperator.flag = 0;
    const auto bytes = EncodeCommandText(notOperator);
    s.commands.received.commandTexts.emplace_back(bytes.begin(), bytes.end());
    RunSessionCommands(CommandsOf(s), 0.0f);
    EXPECT_FALSE(s.commands.clientOperator);
    EXPECT_FALSE(s.commands.personalCreative) << "no operator, no creative";
}

TEST(EvolutionCommand, ShowsTheChosenFormBeforeAndAfterAStep)
{
    CheatRig rig;
    // Past step 100 and short of 200, so one step is open now and the next is known after it is
    // taken.
    rig.S().character.hero.level = 150;
    EXPECT_EQ(rig.RunEvolution({}), (std::vector<std::string>{"Forma: la de tu raza", "  1: Alba", "  2: Bruma",
                                                               "Puedes elegir el escalón 100: /evo <1-3> o en las habilidades"}));
    // The state stores the branch id, "b", while the reply shows its name, Bruma.
    rig.S().character.state.evolutionNames[0] = "b";
    const std::vector<std::string> shown = rig.RunEvolution({});
    ASSERT_EQ(shown.size(), 4u);
    // rfind from position 0 tests the start of the text. The stage name after it is left open, and
    // the next check looks for the step and the branch.
    EXPECT_EQ(shown[0].rfind("Forma: forma ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("  —  100 Bruma"), std::string::npos) << shown[0];
    EXPECT_EQ(shown[3], "Siguiente escalón: nivel 200");
}

TEST(EvolutionCommand, TakesTheStepOfTheBranchNamed)
{
    CheatRig rig;
    GameSession& s = rig.S();
    // Below the first step, so even a valid choice is answered with the level it needs.
    s.character.hero.level = 50;
    EXPECT_EQ(rig.RunEvolution({"1"}), std::vector<std::string>{"El siguiente escalón es al nivel 100"});
    s.character.hero.level = 120;
    // The table has two branches, so 3 is refused although the reply names it. The long negative
    // number is refused in the same way and must not wrap into a valid choice.
    EXPECT_EQ(rig.RunEvolution({"3"}), std::vector<std::string>{"Elige 1, 2 o 3"});
    EXPECT_EQ(rig.RunEvolution({"-99999999999"}), std::vector<std::string>{"Elige 1, 2 o 3"});
    EXPECT_TRUE(s.character.state.evolutionNames[0].empty());
    const std::vector<std::string> taken = rig.RunEvolution({"2"});
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].rfind("¡Evolucionas! Escalón 100: Bruma.", 0), 0u) << taken[0];
    EXPECT_EQ(s.character.state.evolutionNames[0], "b");
    // 0 is the start of the timer's run, so taking the step sets it going.
    EXPECT_EQ(s.panelKeys.evolutionTimer, 0.0f) << "the ceremony starts";
}

TEST(EvolutionCommand, UndoingNeedsCheatsInOnesOwnGame)
{
    CheatRig rig;
    GameSession& s = rig.S();
    s.character.hero.level = 120;
    s.character.state.evolutionNames[0] = "a";
    // Without cheats the reply sends the player to the healer, and the step taken must still be
    // there afterwards.
    s.world.info.cheats = false;
    const std::vector<std::string> refused = rig.RunEvolution({"borrar"});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].rfind("Los escalones los deshace el curandero", 0), 0u);
    EXPECT_EQ(s.character.state.evolutionNames[0], "a");
    s.world.info.cheats = true;
    // "Reset" does the same as "borrar", and its capital letter does not matter.
    EXPECT_EQ(rig.RunEvolution({"Reset"}), std::vector<std::string>{"Escalones borrados: vuelves a la forma de tu raza"});
    EXPECT_TRUE(s.character.state.evolutionNames[0].empty());
    // −1 stands for no step, so the effect of the undone evolution goes as well.
    EXPECT_EQ(s.progression.evolutionEffect.step, -1);
}

TEST(EvolutionCommand, OnlyInOnesOwnGame)
{
    CheatRig rig;
    EXPECT_EQ(rig.RunEvolution({}, 4), std::vector<std::string>{});  // the reply goes to slot 4
    // The session reads the tables through the pointer in app, so emptying the list now is seen by
    // the next command.
    rig.models.raceEvolutions.clear();
    EXPECT_EQ(rig.RunEvolution({}), std::vector<std::string>{"Tu raza no tiene evoluciones (mods/evolutions)"});
}

// An empty class, which gives the inherited English fixture a suite name of its own.
class CheatRepliesInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(CheatRepliesInEnglish, EveryReplyOfTheCheatsAndEvolution)
{
    // The texts are written as they appear on screen, with sample names and numbers filled in, so
    // the check covers replies that carry values as well as fixed ones. A new or reworded reply
    // has to be added here by hand, since nothing ties the list to the commands.
    for (const char* text :
         {"Uso: /spawn bicho [nivel] [cantidad]", "No hay ningún bicho que se llame «lobo 1»",
          "Hay varios (2): lobo, lobo_gris", "No hay sitio para «Lobo» aquí",
          "No hay sitio para «Pez» aquí (necesita agua cerca)",
          "Sale 3 × Lobo (lobo, nivel 7); no reaparece y se va si te alejas",
          "Este juego no tiene rarezas (mods/equipment/rarity.json)", "Rarezas: common, rare", "Espada ahora es Raro",
          "Coge en la mano un arma, una armadura, una joya o un escudo", "Apagados 4 fuegos",
          "Uso: /fuego [x y z] o /fuego apagar", "Fuego en (1, 2, 3)",
          "Fuego en (1, 2, 3): aquí no se extiende (pueblo, ciudad, estructura o mazmorra)",
          "Ahí no cabe el fuego: hace falta aire o una planta",
          "Uso: /dar objeto [cantidad] (el id o el nombre: /dar iron_ingot 10)", "No existe el objeto «x»",
          "Recibes 5 × Lingote", "Vida, maná y estamina al máximo", "Uso: /volar, /volar si o /volar no",
          "Vuelas (/volar otra vez para bajar)", "Ya no vuelas", kTimeUsage, "Son las 7:00",
          "Uso: /clima auto, despejado, lluvia, nieve o tormenta", "El clima cambia",
          "Dark Velk no permite el modo creativo", "Uso: /creativo, /creativo si o /creativo no",
          "Modo creativo para ti: sí (eres operador)", "Modo creativo para ti: no",
          "Modo creativo: sí (fabricas sin materiales y rompes de un golpe)", "Modo creativo: no",
          "/evo se usa en tu propio juego", "Tu raza no tiene evoluciones (mods/evolutions)",
          "Los escalones los deshace el curandero de una aldea (mira a un aldeano y pulsa E), pagando; o /evo "
          "borrar con trucos en tu mundo",
          "Escalones borrados: vuelves a la forma de tu raza", "Forma: la de tu raza", "Forma: Lobo  —  100 Lobo",
          "Puedes elegir el escalón 200: /evo <1-3> o en las habilidades", "Siguiente escalón: nivel 300",
          "Escalones completos", "El siguiente escalón es al nivel 300", "Ya tienes los cinco escalones",
          "Elige 1, 2 o 3"})
        ExpectEnglish(text);
}

}  // namespace
