/*
 * Maps an attack id to its Spanish display name by using the id as an index into a constant table.
 * The position of a name is its id, so a name put in or taken out in the middle shifts the names
 * of all later ids; the number beside each entry is only a comment and checks nothing. The
 * declared size of 165 must grow with the table: one name too many does not compile, while one too
 * few compiles and leaves an empty name at the end. BossStepLine in the probes prints what the
 * lookup returns.
 */
#include "bosses/state/boss_attack_names.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace game {

namespace {

// Indexed by attack id; UTF-8, printed as they are.
constexpr std::array<std::string_view, 165> kBossAttackNames = {
    "-",  // 0 no attack
    "zarpazo",  // 1
    "doble zarpazo",  // 2
    "embestida",  // 3
    "aplastar",  // 4
    "rugido",  // 5
    "aturdida",  // 6
    "salto y mordisco",  // 7
    "aliento",  // 8
    "aullido de la manada",  // 9
    "esquiva",  // 10
    "acecho",  // 11
    "aullido de la fase 3",  // 12
    "vuelo en círculos",  // 13
    "picado",  // 14
    "atrapar y soltar",  // 15
    "vendaval",  // 16
    "rayos",  // 17
    "tormenta",  // 18
    "posado",  // 19
    "reptar",  // 20
    "bajo la arena",  // 21
    "mordisco de cobra",  // 22
    "enroscarse",  // 23
    "latigazo",  // 24
    "escupir veneno",  // 25
    "emerger",  // 26
    "reposo",  // 27
    "despertar",  // 28
    "mazazo",  // 29
    "barrido",  // 30
    "pisotón",  // 31
    "lanzar hielo",  // 32
    "agujas de hielo",  // 33
    "agotado",  // 34
    "en tierra",  // 35
    "aliento de fuego",  // 36
    "pasada en llamas",  // 37
    "aterrizar",  // 38
    "despegar",  // 39
    "coletazo",  // 40
    "géiseres",  // 41
    "mordisco",  // 42
    "la caldera",  // 43
    "la guardia",  // 44
    "desarmarse",  // 45
    "embestida con el pico",  // 46
    "derrumbe",  // 47
    "dinamita",  // 48
    "sable",  // 49
    "garfio",  // 50
    "cañones",  // 51
    "torbellinos",  // 52
    "niebla",  // 53
    "desde el agujero",  // 54
    "segunda mandíbula",  // 55
    "arpón",  // 56
    "sale del casco",  // 57
    "latigazo de cola",  // 58
    "picar a ritmo",  // 59
    "vagoneta",  // 60
    "recalentado",  // 61
    "embestida",  // 62
    "chorros de vapor",  // 63
    "descontrol",  // 64
    "garras",  // 65
    "mirada",  // 66
    "serpientes",  // 67
    "canto",  // 68
    "orbes de veneno",  // 69
    "manos de barro",  // 70
    "nube de azufre",  // 71
    "drenar la vida",  // 72
    "khopesh",  // 73
    "rayo de sol",  // 74
    "vendas",  // 75
    "tormenta de arena",  // 76
    "escarabajos",  // 77
    "tres estocadas",  // 78
    "lanzar el tridente",  // 79
    "corriente",  // 80
    "maremoto",  // 81
    "mordisco desde el aire",  // 82
    "latigazo al pasar",  // 83
    "ácido desde lo alto",  // 84
    "espiral y picado",  // 85
    "colmillos",  // 86
    "la trompa",  // 87
    "soplido helado",  // 88
    "sacudirse el hielo",  // 89
    "embestida helada",  // 90
    "martillazo",  // 91
    "el yunque",  // 92
    "vapor de las tuberías",  // 93
    "columnas de basalto",  // 94
    "la sala en lava",  // 95
    "baile de la guadaña",  // 96
    "cuervos",  // 97
    "marca de sangre",  // 98
    "bandada",  // 99
    "mordisco de hueso",  // 100
    "vuelo roto",  // 101
    "muros de hueso",  // 102
    "ceniza cáustica",  // 103
    "sonar",  // 104
    "mordisco desde el abismo",  // 105
    "esquirlas de amatista",  // 106
    "tragar",  // 107
    "campanada",  // 108
    "báculo de amatista",  // 109
    "el compás",  // 110
    "contranota",  // 111
    "orbes de sangre",  // 112
    "círculo de sangre",  // 113
    "sacrificio",  // 114
    "Núcleo Rojo",  // 115
    "tridente solar",  // 116
    "la pose",  // 117
    "rayos dorados",  // 118
    "remolinos aplastantes",  // 119
    "taladro",  // 120
    "excavar",  // 121
    "metralla",  // 122
    "ondas sísmicas",  // 123
    "arco celeste",  // 124
    "gravedad",  // 125
    "tornados gemelos",  // 126
    "lluvia de meteoritos",  // 127
    "mordisco del anillo",  // 128
    "renacer",  // 129
    "trepar por la pared",  // 130
    "lluvia de rocas",  // 131
    "embestida de cuello",  // 132
    "tragar y escupir",  // 133
    "torbellino",  // 134
    "relámpagos de la corona",  // 135
    "alabarda",  // 136
    "paso de rayo",  // 137
    "bobinas",  // 138
    "jabalinas de plasma",  // 139
    "puños de lava",  // 140
    "latido",  // 141
    "columnas bajo tus pies",  // 142
    "fisuras de lava",  // 143
    "carga de magma",  // 144
    "vacío",  // 145
    "antimateria",  // 146
    "desgarrar la arena",  // 147
    "rodar por el anillo",  // 148
    "aliento de éter",  // 149
    "supernova",  // 150
    "seis alas",  // 151
    "colapso dimensional",  // 152
    "la marca",  // 153
    "los cuatro orígenes",  // 154
    "ocho tentáculos",  // 155
    "agua de plasma",  // 156
    "puños del origen",  // 157
    "rehacerse",  // 158
    "cambio de elemento",  // 159
    "Piedra Alfa",  // 160
    "Espada del Génesis",  // 161
    "planos",  // 162
    "teje el vacío",  // 163
    "furia divina",  // 164
};

}  // namespace

// The returned view points at a string literal, so it stays valid for the whole run and the caller
// has nothing to free. Its size counts bytes, not letters: "géiseres" has 8 letters but 9 bytes in
// UTF-8, which matters if names are padded or cut. Names are not unique, as ids 3 and 62 both read
// "embestida", so a name cannot be turned back into an id.
std::string_view BossAttackDisplayName(std::uint8_t id)
{
    // The id can be as high as 255 but the last index is 164, so the index is capped before the
    // read: id 40 gives min(40, 164) = 40, "coletazo", and id 200 gives 164, "furia divina". The
    // cap follows the size of the table, so it needs no change when names are added. The template
    // argument is spelled out because the id and the size have different types and std::min could
    // not deduce one from them.
    return kBossAttackNames[std::min<std::size_t>(id, kBossAttackNames.size() - 1)];
}

}  // namespace game
