/*
 * Holds the fixed table of emotes and derives from it the shorter list that players can choose
 * from. The first call to DanceList filters the table by the offered ids and keeps the result for
 * the rest of the run. FindDance and EmoteFinished both work on that list, so the numbers they
 * return or take are positions in it, not rows of the full table.
 */
#include "models/pose/emote_table.h"

#include <array>
#include <cstring>

#include "models/pose/emote_routines.h"

namespace {

using K = EmoteKind;

// The order matters: adding, removing or moving an offered row shifts the emote number of the
// offered rows after it, and those numbers are what sender and receiver exchange. Each gesture's
// length also has to agree with the envelope in its routine.
constexpr std::array<EmoteDefinition, kEmoteTableRows> kEmoteTable{{
    {"fiesta", "Fiesta de bloques", "Block Party", 120, K::kDance, 24, EmoteFiesta},
    {"robot", "El robot oxidado", "Rusty Robot", 120, K::kDance, 8, EmoteRobot},
    {"manos", "Manos en orden", "Hands in Order", 103, K::kDance, 16, EmoteManos},
    {"lunar", "Paseo lunar", "Lunar Glide", 100, K::kDance, 8, EmoteLunar},
    {"gallina", "La gallina loca", "Crazy Chicken", 120, K::kDance, 8, EmoteGallina},
    {"disco", "Noche de disco", "Disco Night", 116, K::kDance, 16, EmoteDisco},
    {"pumpum", "Pasito pum pum", "Boom Boom Step", 120, K::kDance, 4, EmotePumpum},
    {"cangrejo", "El cangrejo", "Crab Shuffle", 120, K::kDance, 8, EmoteCangrejo},
    {"dab", "Dab velk", "Velk Dab", 120, K::kDance, 4, EmoteDab},
    {"metal", "Cabeza de metal", "Metal Head", 140, K::kDance, 16, EmoteMetal},
    {"conga", "La conga", "Conga Line", 120, K::kDance, 8, EmoteConga},
    {"limpia", "El limpiaparabrisas", "Windshield Wiper", 120, K::kDance, 2, EmoteLimpia},
    {"vals", "Vals en solitario", "Lonely Waltz", 90, K::kDance, 12, EmoteVals},
    {"cosaco", "Patada cosaca", "Cossack Kick", 130, K::kDance, 4, EmoteCosaco},
    {"galope", "Al galope", "Giddy Up", 130, K::kDance, 16, EmoteGalope},
    {"ola", "La ola", "The Wave", 110, K::kDance, 4, EmoteOla},
    {"palmas", "Palmas arriba", "Hands Up Clap", 120, K::kDance, 4, EmotePalmas},
    {"espantapajaros", "El espantapájaros", "Scarecrow", 100, K::kDance, 4, EmoteEspantapajaros},
    {"sacacorchos", "El sacacorchos", "Corkscrew", 120, K::kDance, 16, EmoteSacacorchos},
    {"estrella", "Saltos de estrella", "Star Jumps", 120, K::kDance, 2, EmoteEstrella},
    {"marioneta", "La marioneta", "Puppet Strings", 100, K::kDance, 10, EmoteMarioneta},
    {"zapateado", "Zapateado", "Boot Stomp", 120, K::kDance, 8, EmoteZapateado},
    {"saludo", "Saludar", "Wave Hello", 120, K::kGesture, 4, EmoteSaludo},
    {"reverencia", "Reverencia", "Bow", 120, K::kGesture, 6, EmoteReverencia},
    {"aplaudir", "Aplaudir", "Applaud", 120, K::kGesture, 6, EmoteAplaudir},
    {"carcajada", "Carcajada", "Belly Laugh", 120, K::kGesture, 6, EmoteCarcajada},
    {"encoger", "Ni idea", "Shrug", 120, K::kGesture, 4, EmoteEncoger},
    {"sentarse", "Sentarse", "Sit Down", 120, K::kHeldPose, 3, EmoteSentarse},
    {"senalar", "¡Mira allá!", "Look There!", 120, K::kGesture, 5, EmoteSenalar},
    {"muerto", "Hacerse el muerto", "Play Dead", 120, K::kHeldPose, 2, EmoteMuerto},
    {"pensar", "Mmm…", "Hmm…", 120, K::kGesture, 8, EmotePensar},
    {"victoria", "¡Victoria!", "Victory!", 120, K::kGesture, 6, EmoteVictoria},
    {"facepalm", "¡Ay, no!", "Facepalm", 120, K::kGesture, 6, EmoteFacepalm},
    {"militar", "Saludo militar", "Salute", 120, K::kGesture, 5, EmoteMilitar},
    {"beso", "Beso volado", "Blow a Kiss", 120, K::kGesture, 5, EmoteBeso},
    {"flex", "¡Mírame!", "Flex", 120, K::kGesture, 6, EmoteFlex},
    {"ven", "Ven aquí", "Come Here", 120, K::kGesture, 5, EmoteVen},
    {"nono", "¡Ni hablar!", "No Way", 120, K::kGesture, 4, EmoteNono},
}};

// The rows offered to players; the list keeps the table's order, not this one.
constexpr std::array<const char*, 20> kOfferedIds{
    "fiesta", "robot",  "gallina", "pumpum",    "cangrejo",  "dab",      "conga",
    "palmas", "espantapajaros",    "estrella",  "zapateado", "saludo",   "reverencia",
    "aplaudir", "carcajada",       "encoger",   "senalar",   "victoria", "sentarse",
    "muerto",
};

// Sized for the whole table, so the filter can't run past the end however many ids are offered.
// Rows from count on keep their defaults, with a null pose, and must not be used.
struct BuiltDanceList {
    std::array<EmoteDefinition, kEmoteTableRows> rows{};
    std::size_t count = 0;
};

BuiltDanceList BuildDanceList()
{
    BuiltDanceList list;
    for (const EmoteDefinition& row : kEmoteTable) {
        for (const char* id : kOfferedIds) {
            // Compares the text, as two equal literals need not share an address. An offered id
            // with no row in the table is simply passed over.
            if (std::strcmp(row.id, id) == 0) {
                list.rows[list.count++] = row;
                // Stops at the first match, so an id listed twice still adds its row once.
                break;
            }
        }
    }
    return list;
}

}  // namespace

// Positions here are not emote numbers: "gallina" is row 4 of the table but number 2 in the dance
// list.
const EmoteDefinition* EmoteTable(std::size_t& count)
{
    count = kEmoteTable.size();
    return kEmoteTable.data();
}

const EmoteDefinition* DanceList(std::size_t& count)
{
    // Built once, safely from any thread, and read-only afterwards.
    static const BuiltDanceList list = BuildDanceList();
    // The pointer returned below stays valid until the program ends, because the list is static
    // and const.
    count = list.count;
    return list.rows.data();
}

// Looks among the offered rows only. "pumpum" gives 3, after fiesta, robot and gallina, while
// "disco" is in the table yet gives -1.
std::int32_t FindDance(std::string_view id)
{
    std::size_t count = 0;
    const EmoteDefinition* rows = DanceList(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (id == rows[i].id)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

bool EmoteFinished(std::int32_t emote, float seconds)
{
    std::size_t count = 0;
    const EmoteDefinition* rows = DanceList(count);
    // The sign is tested first; cast to size_t, a negative number would turn into a huge one.
    if (emote < 0 || static_cast<std::size_t>(emote) >= count)
        return false;
    const EmoteDefinition& row = rows[emote];
    // "saludo" has 4 beats at 120 BPM: 1.9 s makes 3.8 beats and is still playing, 2 s makes 4 and
    // has finished.
    return row.kind == EmoteKind::kGesture && seconds * row.tempoBpm / 60.0f >= row.lengthBeats;
}
