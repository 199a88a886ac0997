/*
 * Turns one hostile blow, given as a kind number and a value, into changes to the local player's
 * combat timers, body velocity, hold state, sight timers and camera. A table with one row per kind
 * says what to do, and ApplyCreatureAttacksToPlayer walks that row in a fixed order through small
 * helpers. Theft leaves early by its own path, and a few kinds need a special step that plain
 * numbers can't hold. The hint and the log line come last, because they depend on whether a grab
 * was refused and on the seconds really applied.
 */
#include "session/play/hits/attack_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "bosses/effects/boss_hold_queries.h"
#include "core/log.h"
#include "core/translation.h"
#include "session/play/combat/body_push.h"
#include "session/play/hits/creature_hits.h"
#include "session/state/forces/force_state.h"
#include "session/state/hits/hit_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/play/hits/thieves.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/step/camera_shake.h"

namespace {

// Bounds put on the blow's value before a row uses it. A value that is not finite becomes 0, even
// positive infinity, so it never turns into the longest effect.
constexpr float kLeastValue = 0.0f;
constexpr float kMostValue = 30.0f;
// Added to the stun's own length: a row stun of 2 s sets stunImmunity to 5.
constexpr float kStunImmunityExtraSeconds = 3.0f;
constexpr float kBurnShare = 0.012f;    // of maximum health per second
constexpr float kPoisonShare = 0.01f;
constexpr float kLeastDamagePerSecond = 1.0f;
constexpr float kLeastLaunchHeight = 1.0f;
// Serves kind 56: a value of 2 gives 3.6 and is raised to 6, 10 gives 18, and the largest value,
// 30, gives 54, still under the cap of 60.
constexpr float kCollapsePullScale = 1.8f;
constexpr float kCollapsePullLeast = 6.0f;
constexpr float kCollapsePullMost = 60.0f;
constexpr std::uint8_t kHintTimesPerRun = 3;
constexpr std::uint8_t kTheftKind = 2;
constexpr std::uint32_t kVariantCount = 4;
constexpr std::size_t kLogBytes = 256;

// How a duration or strength of a row is taken: not at all, as a fixed number, as the
// blow's value, or as the value but at least a number.
enum class From : std::uint8_t { kNone, kFixed, kValue, kValueAtLeast };
// A row entry, read through Has and Of. x is the fixed number or the floor and has no meaning for
// kNone and kValue.
struct Span {
    From from = From::kNone;
    float x = 0.0f;
};
constexpr Span kV{From::kValue, 0.0f};
constexpr Span Fix(float x) { return {From::kFixed, x}; }
constexpr Span AtLeast(float x) { return {From::kValueAtLeast, x}; }

// Tells "no such effect" from "an effect of 0", which look the same in the result of Of. The
// difference counts: a launch of 0 still throws the player up.
bool Has(Span span) { return span.from != From::kNone; }
float Of(Span span, float value)
{
    switch (span.from) {
    case From::kFixed: return span.x;
    case From::kValue: return value;
    // AtLeast(0.5f) gives 0.5 for a value of 0.2 and 2 for a value of 2, so a grab holds for a
    // moment even when its value is 0.
    case From::kValueAtLeast: return std::max(value, span.x);
    case From::kNone: break;
    }
    return 0.0f;
}

// How often a row's hint may show; kThrice is counted separately for each kind.
enum class Hint : std::uint8_t { kNone, kAlways, kThrice };
// Steps that a row's numbers can't express. kTheft replaces the whole walk through the row, while
// those after it change or add one step.
enum class Special : std::uint8_t {
    kNone,
    kTheft,
    kNamedRoar,       // the hint names the attacker
    kSlowOnValue,     // slows only with a value above 0
    kHintWithoutSlow, // the hint only when no slow was running
    kForgetFall,      // the fall so far does not count on landing
    kCollapsePull,    // pulled towards the source by 1.8 x value, 6 to 60
    kVariant58,
    kVariant66,
};
// What the log line's number is.
enum class LogValue : std::uint8_t { kNone, kValue, kGrab, kBurn, kVariant58, kVariant66, kItem };

// One kind of attack effect. Fields run in the order they are applied.
struct AttackRow {
    // Goes to frozenTimer. Kind 21 uses it without disable, and its hint tells the player that
    // hitting still works.
    Span root{};
    // Goes to stunTimer whatever stunImmunity holds, and leaves that immunity as it was.
    Span disable{};
    // Sets both frozenTimer and stunTimer, but only while no immunity is running.
    Span stun{};
    float slowFactor = 0.0f;  // 0: no slow
    Span slowSeconds{};
    Span push{};
    float lift = 0.0f;
    // A height, converted to a speed by Launch; lift above is already a speed.
    Span launch{};
    Span burn{};    // seconds
    Span poison{};  // seconds
    Span grab{};    // seconds
    std::uint8_t grabStyle = 0;  // 0 carried off the ground, 1 held and dragged
    // Strength of the shove a seated player gets in place of the hold. Each row with a grab sets
    // it, together with refusedLog.
    float refusedPush = 0.0f;
    // Multiplies the tuning's shakeHurt: 2 shakes twice as hard as shakeHurt, 0 not at all.
    float shake = 0.0f;
    // Shakes along the vertical; when false, along the line from the source to the player.
    bool shakeUp = false;
    Span blind{};
    Span stone{};
    Special special = Special::kNone;
    Hint hint = Hint::kNone;
    const char* hintText = "";
    // A printf format whose placeholder must fit logValue: %s for kItem and the two variants, a
    // floating-point one for kValue, kGrab and kBurn, none for kNone. A mismatch is undefined
    // behaviour in snprintf.
    const char* log = "";
    LogValue logValue = LogValue::kNone;
    // Logged as it stands, without passing through FormatLog, so it can't carry a placeholder.
    const char* refusedLog = "";
};

constexpr Hint A = Hint::kAlways;
constexpr Hint T = Hint::kThrice;
constexpr LogValue V = LogValue::kValue;

constexpr const char* kClawHint = "¡Te atrapa con las garras! Prepara el planeador o el ala delta";
// Shared by kinds 15, 17 and 23; the grabs of kinds 10, 12 and 25 word their own refusal.
constexpr const char* kHookRefused = "Jefe: no te puede sujetar (montado o sentado)";

// The table of kinds 1..66; row 0 is never read.
constexpr std::array<AttackRow, kLastAttackEffect + 1> kAttackRows = {{
    {},
    {.root = kV, .disable = kV, .hint = A, .hintText = "¡Atrapado en una telaraña!", .log = "Fauna: telaraña %.1f s", .logValue = V},
    {.special = Special::kTheft, .log = "Fauna: te roban %s", .logValue = LogValue::kItem},
    {.blind = kV, .hint = A, .hintText = "¡Tinta en los ojos!", .log = "Fauna: a oscuras %.1f s", .logValue = V},
    {.hint = A, .hintText = "Un grito te aturde", .log = "Fauna: controles al revés %.1f s", .logValue = V},
    {.disable = kV, .push = Fix(14.0f), .lift = 6.0f, .shake = 2.0f, .log = "Jefe: embestida (tumbado %.1f s)", .logValue = V},
    {.push = Fix(8.0f), .lift = 11.0f, .shake = 2.5f, .shakeUp = true, .log = "Jefe: aplastar (por los aires)"},
    {.slowFactor = 0.7f, .slowSeconds = kV, .shake = 3.0f, .special = Special::kNamedRoar, .hint = A, .log = "Jefe: rugido (más lento %.1f s)", .logValue = V},
    {.root = kV, .hint = A, .hintText = "¡El hielo te atrapa los pies!", .log = "Jefe: pies helados %.1f s", .logValue = V},
    {.slowFactor = 0.7f, .slowSeconds = kV, .shake = 3.0f, .special = Special::kSlowOnValue, .log = "Jefe: aullido (más lento %.1f s)", .logValue = V},
    {.grab = AtLeast(0.5f), .grabStyle = 0, .refusedPush = 10.0f, .shake = 2.0f, .shakeUp = true, .hint = A, .hintText = kClawHint, .log = "Jefe: te atrapa (%.1f s)", .logValue = LogValue::kGrab, .refusedLog = "Jefe: no te puede atrapar (montado o sentado)"},
    {.push = Fix(14.0f), .lift = 7.0f, .shake = 2.0f, .log = "Jefe: picado (te lanza)"},
    {.grab = AtLeast(0.5f), .grabStyle = 1, .refusedPush = 10.0f, .shake = 2.0f, .hint = A, .hintText = "¡Se te enrosca y aprieta! Pégale para que te suelte", .log = "Jefe: se te enrosca (%.1f s)", .logValue = LogValue::kGrab, .refusedLog = "Jefe: no se te puede enroscar (montado o sentado)"},
    {.push = Fix(6.0f), .launch = kV, .shake = 2.5f, .shakeUp = true, .log = "Jefe: sale de la arena debajo de ti (%.0f bloques)", .logValue = V},
    {.stun = kV, .push = Fix(5.0f), .shake = 3.0f, .shakeUp = true, .hint = A, .hintText = "¡El mazazo te aturde!", .log = "Jefe: mazazo (aturdido %.1f s)", .logValue = V},
    {.grab = AtLeast(0.3f), .grabStyle = 1, .refusedPush = 8.0f, .shake = 1.5f, .hint = A, .hintText = "¡Te engancha con el garfio y te arrastra!", .log = "Jefe: el garfio te arrastra (%.1f s)", .logValue = LogValue::kGrab, .refusedLog = kHookRefused},
    {.slowFactor = 0.7f, .slowSeconds = kV, .special = Special::kHintWithoutSlow, .hint = A, .hintText = "¡El torbellino te arrastra!", .log = "Jefe: torbellino (más lento %.1f s)", .logValue = V},
    {.grab = AtLeast(0.3f), .grabStyle = 1, .refusedPush = 8.0f, .shake = 1.5f, .hint = A, .hintText = "¡La segunda mandíbula te atrapa! Pégale para que te suelte", .log = "Jefe: la segunda mandíbula te sujeta (%.1f s)", .logValue = LogValue::kGrab, .refusedLog = kHookRefused},
    {.stun = kV, .push = Fix(12.0f), .shake = 2.5f, .hint = A, .hintText = "¡El picazo del Supervisor te aturde!", .log = "Jefe: picazo (aturdido %.1f s)", .logValue = V},
    {.push = Fix(10.0f), .burn = kV, .shake = 1.5f, .hint = A, .hintText = "¡El vapor te quema!", .log = "Jefe: chorro de vapor (quemado %.1f s)", .logValue = V},
    {.root = kV, .disable = kV, .shake = 1.5f, .shakeUp = true, .stone = kV, .hint = A, .hintText = "¡Su mirada te deja de piedra! Dale la espalda cuando le brillen los ojos", .log = "Jefe: de piedra %.1f s (la mirada)", .logValue = V},
    {.root = kV, .hint = A, .hintText = "¡Unas manos de barro te agarran los pies! Puedes pegar, no moverte", .log = "Jefe: manos de barro %.1f s", .logValue = V},
    {.poison = kV, .hint = A, .hintText = "¡Las serpientes te muerden! Veneno", .log = "Jefe: mordisco de serpiente (veneno %.1f s)", .logValue = V},
    {.grab = AtLeast(0.3f), .grabStyle = 1, .refusedPush = 8.0f, .shake = 1.5f, .hint = A, .hintText = "¡Las vendas te enrollan y te arrastran! Pégale para cortarlas", .log = "Jefe: las vendas te arrastran (%.1f s)", .logValue = LogValue::kGrab, .refusedLog = kHookRefused},
    {.slowFactor = 0.6f, .slowSeconds = kV, .shake = 2.5f, .hint = A, .hintText = "«¡INCLÍNATE ANTE EL SOL!»", .log = "Jefe: ¡inclínate! (más lento %.1f s)", .logValue = V},
    {.grab = AtLeast(0.5f), .grabStyle = 0, .refusedPush = 10.0f, .shake = 2.0f, .shakeUp = true, .hint = A, .hintText = "¡Te agarra con la trompa! Te va a lanzar por los aires", .log = "Jefe: la trompa te agarra (%.1f s)", .logValue = LogValue::kGrab, .refusedLog = "Jefe: no te puede agarrar con la trompa (montado o sentado)"},
    {.slowFactor = 0.4f, .slowSeconds = kV, .shake = 1.2f, .hint = A, .hintText = "¡El soplido helado te congela! Vas muy lento", .log = "Jefe: soplido helado (muy lento %.1f s)", .logValue = V},
    {.shake = 1.2f, .hint = A, .hintText = "¡Morrigan te marca con su sangre! Aléjate o pégale para cortar los hilos", .log = "Jefe: marca de sangre (%.1f s)", .logValue = V},
    {.shake = 0.6f, .hint = A, .hintText = "¡El Leviatán te ha oído! Quédate quieto para que te pierda", .log = "Jefe: el Leviatán te ha oído (%.1f s)", .logValue = V},
    {.shake = 0.8f, .hint = T, .hintText = "¡La onda del Carillón! Salta justo cuando te pase por debajo: van al compás de sus campanadas", .log = "Jefe: la onda del Carillón te pilla en el suelo"},
    {.shake = 1.2f, .hint = T, .hintText = "¡Las púas del círculo de sangre! Sal del círculo antes de que Kharra lo cierre", .log = "Jefe: las púas del círculo de sangre de Kharra"},
    {.push = kV, .lift = 5.0f, .shake = 2.5f, .log = "Jefe: la onda del tridente te empuja (%.0f)", .logValue = V},
    {.stun = kV, .push = Fix(20.0f), .shake = 2.5f, .hint = A, .hintText = "¡El taladro del Rey Enano te aturde!", .log = "Jefe: el taladro (aturdido %.1f s)", .logValue = V},
    {.push = Fix(6.0f), .launch = kV, .shake = 2.5f, .shakeUp = true, .hint = A, .hintText = "¡El Rey Enano sale del suelo debajo de ti!", .log = "Jefe: el Rey Enano sale debajo de ti (%.0f bloques)", .logValue = V},
    {.stun = kV, .shake = 2.0f, .shakeUp = true, .hint = T, .hintText = "¡La onda sísmica te aturde! Salta cuando te llegue la línea de rocas", .log = "Jefe: onda sísmica (aturdido %.1f s)", .logValue = V},
    {.slowFactor = 0.5f, .slowSeconds = Fix(3.0f), .push = kV, .shake = 2.0f, .hint = T, .hintText = "¡El arco celeste de Zephyros! Apártate de lado cuando se le junte la luz en la flecha", .log = "Jefe: el arco celeste (empuja %.0f; más lento 3 s)", .logValue = V},
    {.root = Fix(2.0f), .launch = kV, .shake = 1.5f, .shakeUp = true, .special = Special::kForgetFall, .hint = T, .hintText = "¡La gravedad de Zephyros te alza! Sal del círculo violeta cuando le late el monolito del pecho", .log = "Jefe: la gravedad de Zephyros te alza (%.0f bloques)", .logValue = V},
    {.push = Fix(6.0f), .launch = kV, .shake = 2.0f, .shakeUp = true, .hint = A, .hintText = "¡Un tornado te suelta en lo alto! Prepara el planeador o el ala delta", .log = "Jefe: un tornado te lanza (%.0f bloques)", .logValue = V},
    {.push = kV, .lift = 4.0f, .shake = 2.5f, .hint = T, .hintText = "¡El mordisco de Ouroboros! Cuando se alza y abre los dientes, apártate de delante", .log = "Jefe: el mordisco de Ouroboros (empuja %.0f)", .logValue = V},
    {.stun = kV, .push = Fix(8.0f), .shake = 3.0f, .shakeUp = true, .hint = A, .hintText = "¡Ouroboros cae encima de ti! Su sombra larga te avisa: sal de ella de lado", .log = "Jefe: Ouroboros cae de canto (aturdido %.1f s)", .logValue = V},
    {.stun = kV, .push = Fix(30.0f), .shake = 2.5f, .hint = A, .hintText = "¡La cabeza de Karybdis te embiste! Cuando eche atrás el cuello, nada de lado", .log = "Jefe: la embestida de cuello (aturdido %.1f s)", .logValue = V},
    {.push = kV, .lift = 4.0f, .shake = 2.0f, .hint = T, .hintText = "¡El torbellino de Karybdis te lanza! Nada contra la corriente: de lado o hacia fuera", .log = "Jefe: el agua de Karybdis te lanza (%.0f)", .logValue = V},
    {.stun = kV, .shake = 2.0f, .shakeUp = true, .hint = T, .hintText = "¡Un relámpago de su corona! Sal de las marcas de la arena cuando se le encienden las runas", .log = "Jefe: un relámpago de Karybdis (aturdido %.1f s)", .logValue = V},
    {.stun = kV, .push = Fix(15.0f), .shake = 2.5f, .hint = T, .hintText = "¡La descarga de la alabarda de Thor'Kael! Cuando la haga girar sobre la cabeza, sal del aro de chispas", .log = "Jefe: la alabarda de Thor'Kael (aturdido %.1f s)", .logValue = V},
    {.push = kV, .shake = 2.0f, .hint = T, .hintText = "¡El paso de rayo! Cuando veas una chispa detrás de ti, date la vuelta y apártate de ella", .log = "Jefe: el paso de rayo de Thor'Kael (empuja %.0f)", .logValue = V},
    {.push = Fix(6.0f), .shake = 1.5f, .hint = T, .hintText = "¡La valla de rayo! No te quedes entre dos bobinas que ya pisó: no se salta", .log = "Jefe: una valla de rayo de Thor'Kael"},
    {.shake = 2.5f, .shakeUp = true, .hint = T, .hintText = "¡El rayo une las jabalinas! Sal del triángulo antes de que se cierre", .log = "Jefe: el triángulo de jabalinas de Thor'Kael"},
    {.push = kV, .lift = 5.0f, .shake = 2.5f, .hint = T, .hintText = "¡La ola de lava de Ankhor! Cuando alce los brazos, apártate de delante: golpea con su latido", .log = "Jefe: la ola de lava de Ankhor (empuja %.0f)", .logValue = V},
    {.shake = 1.2f, .hint = T, .hintText = "¡La onda del latido! Cuenta sus latidos: al tercero, salta cuando te pase por debajo", .log = "Jefe: la onda del latido de Ankhor te pilla en el suelo"},
    {.push = Fix(14.0f), .lift = 6.0f, .shake = 2.5f, .hint = T, .hintText = "¡El Behemoth te arrolla! Con las grietas naranjas, apártate de su camino y pégale de lado cuando derrape", .log = "Jefe: el Behemoth te arrolla"},
    {.slowFactor = 0.6f, .slowSeconds = kV, .shake = 1.5f, .hint = T, .hintText = "¡El vacío te arrastra a su núcleo! Con las grietas violeta, aléjate de sus tentáculos o córtale uno", .log = "Jefe: el núcleo de abismo del Behemoth (más lento %.1f s)", .logValue = V},
    {.slowFactor = 0.5f, .slowSeconds = kV, .shake = 1.5f, .shakeUp = true, .hint = T, .hintText = "¡Antimateria! Salta a las casillas que ya se abrieron", .log = "Jefe: un agujero de antimateria (más lento %.1f s)", .logValue = V},
    {.push = kV, .lift = 6.0f, .shake = 3.0f, .hint = T, .hintText = "¡Ouroboros rueda por el anillo! Métete en un refugio (los huecos con luz de la pared de dentro) y déjalo pasar", .log = "Jefe: Ouroboros rodando te arrolla (empuja %.0f)", .logValue = V},
    {.push = kV, .shake = 2.0f, .hint = T, .hintText = "¡El aliento de éter de Aethelgard! Cuando junte la luz en la boca, sal de la línea que va a barrer", .log = "Jefe: el aliento de éter de Aethelgard (empuja %.0f)", .logValue = V},
    {.shake = 3.0f, .shakeUp = true, .hint = T, .hintText = "¡Supernova! Ponte a la sombra de uno de sus cristales: detrás de él, mirando desde su pecho", .log = "Jefe: la supernova de Aethelgard"},
    {.push = kV, .lift = 4.0f, .shake = 1.5f, .hint = T, .hintText = "¡Una onda de estrellas! Sáltala cuando te pase por debajo, o métete en el hueco entre dos", .log = "Jefe: una onda de las alas de Aethelgard (empuja %.0f)", .logValue = V},
    {.lift = 10.0f, .shake = 2.5f, .shakeUp = true, .special = Special::kCollapsePull, .hint = T, .hintText = "¡El suelo de fuera se va! En el colapso, pégate a Aethelgard: sólo es seguro su círculo", .log = "Jefe: el colapso de Aethelgard te devuelve hacia él (%.0f bloques)", .logValue = V},
    {.stun = kV, .push = Fix(25.0f), .shake = 2.5f, .hint = T, .hintText = "¡La marca del Kraken! Marca donde vas a estar: cuando la veas, cambia de dirección", .log = "Jefe: la marca del Kraken (aturdido %.1f s)", .logValue = V},
    {.shake = 1.5f, .special = Special::kVariant58, .hint = T, .hintText = "¡Un origen del Kraken! Mira qué punta brilla (magma, hielo, tormenta o vacío) y vete al cuarto de enfrente", .log = "Jefe: un origen del Kraken (%s)", .logValue = LogValue::kVariant58},
    {.push = kV, .shake = 2.0f, .hint = T, .hintText = "¡Los ocho tentáculos barren el fondo! Salta (o nada hacia arriba) cuando pasen", .log = "Jefe: los ocho tentáculos del Kraken (empuja %.0f)", .logValue = V},
    {.burn = AtLeast(1.0f), .shake = 1.5f, .shakeUp = true, .hint = T, .hintText = "¡Agua de plasma! Apártate de las manchas antes de que hiervan", .log = "Jefe: una columna de plasma (quemado %.1f s)", .logValue = LogValue::kBurn},
    {.stun = kV, .push = Fix(25.0f), .shake = 3.0f, .hint = T, .hintText = "¡Los puños del Gólem! Cuando los junte sobre la cabeza, apártate de delante y salta sus ondas", .log = "Jefe: los puños del Gólem del Origen (aturdido %.1f s)", .logValue = V},
    {.push = Fix(8.0f), .shake = 1.5f, .hint = T, .hintText = "¡El anillo dorado de la Piedra Alfa! Sáltalo con cada latido: su corazón está al descubierto", .log = "Jefe: el anillo dorado del Gólem del Origen"},
    {.push = kV, .shake = 2.5f, .hint = T, .hintText = "¡La Espada del Génesis! Sal de la línea dorada antes del tajo", .log = "Jefe: la Espada del Génesis (empuja %.0f)", .logValue = V},
    {.shake = 2.5f, .shakeUp = true, .hint = T, .hintText = "¡Los planos del Demiurgo! Si te dibuja un cuadro dorado alrededor, sal antes de que se alcen los muros", .log = "Jefe: la espada de luz de los planos"},
    {.push = Fix(8.0f), .shake = 1.2f, .hint = T, .hintText = "¡Una sombra del Demiurgo! El de verdad lleva la Piedra Alfa encendida: pégale a él y se deshacen", .log = "Jefe: una sombra del Demiurgo"},
    {.shake = 2.0f, .special = Special::kVariant66, .hint = T, .hintText = "¡Furia divina! Sus cuatro ondas salen en cruz: quédate entre dos", .log = "Jefe: una onda de la furia divina (%s)", .logValue = LogValue::kVariant66},
}};

// Indexed by AttackVariant, so the order must follow the cases of ApplyVariant: 0 burns, 1 roots,
// 2 stuns, 3 pulls.
constexpr std::array<const char*, kVariantCount> kVariantNames58 = {"magma", "hielo", "tormenta", "vacío"};
// The same order, except that slot 3 is a poison for kind 66.
constexpr std::array<const char*, kVariantCount> kVariantNames66 = {"magma", "hielo", "rayo", "ácido"};
constexpr float kVariantBurnSeconds = 4.0f;
constexpr float kVariantStormSeconds = 1.0f;
// The whole immunity, not an extra: this 1 s stun sets stunImmunity to 3, where a 1 s stun from a
// row sets it to 4.
constexpr float kVariantStormImmunitySeconds = 3.0f;
constexpr float kVariantPull = 12.0f;
constexpr float kVariantPoisonSeconds = 5.0f;
constexpr std::array<float, 2> kVariantIceRoot = {2.0f, 1.5f};  // kind 58, kind 66

// The changes one effect makes to the local player.
struct EffectTarget {
    // The four members are references, and combat and body belong to the player inside world, so a
    // target is only good for the call that builds it.
    PlayerHitWorld& world;
    const Vector3& source;
    game::CombatStats& combat;
    PhysicsBody& body;
};

// The longer time wins, so a weak blow can't free the player early: 3 s left and a new root of 1 s
// stays at 3 s. Disable follows the same rule.
void Root(game::CombatStats& combat, float seconds) { combat.frozenTimer = std::max(combat.frozenTimer, seconds); }
void Disable(game::CombatStats& combat, float seconds) { combat.stunTimer = std::max(combat.stunTimer, seconds); }
void Stun(game::CombatStats& combat, float seconds, float immunity)
{
    // Under immunity the stun is dropped whole: neither timer moves and the immunity is not
    // renewed. Only this helper returns, so the blow's push, shake and hint still happen.
    if (combat.stunImmunity > 0.0f)
        return;
    Root(combat, seconds);
    Disable(combat, seconds);
    combat.stunImmunity = immunity;
}

void Slow(game::CombatStats& combat, float factor, float seconds)
{
    // speedFactor counts only while chillTimer runs. Once that is over the old factor is taken as
    // 1, or a past slow of 0.4 would make the next one of 0.7 too strong.
    const float running = combat.chillTimer > 0.0f ? combat.speedFactor : 1.0f;
    combat.speedFactor = std::min(factor, running);
    // Factor and time are kept apart, the stronger of one and the longer of the other: 0.4 with 1
    // s left, hit by 0.7 for 5 s, becomes 0.4 for 5 s.
    combat.chillTimer = std::max(combat.chillTimer, seconds);
}

// A blast knocks the player back like every other blow.
void Push(EffectTarget& target, const Vector3& from, float strength) { PushBodyAway(target.body, from, strength); }

// Towards the source: away from the source's mirror point beyond the player.
void Pull(EffectTarget& target, float strength)
{
    // With the player at x = 3 and the source at x = 10 the mirror point is x = -4, and a push
    // away from it moves the player towards 10. It lies as far from the player as the source does.
    const Vector3 mirror = target.body.position * 2.0f - target.source;
    Push(target, mirror, strength);
}

// A floor, not an addition: a body rising at 8 keeps 8 under a lift of 6, and one falling at 10
// turns to rise at 6.
void Lift(PhysicsBody& body, float speed) { body.velocity.y = std::max(body.velocity.y, speed); }

void Launch(PhysicsBody& body, float height)
{
    // The sign is dropped because the square root below needs a positive number.
    const float gravity = std::fabs(body.gravity);
    // The take-off speed that reaches a height h is sqrt(2gh): gravity 20 and height 10 give 20.
    // Heights under 1 count as 1, so a value of 0 still lifts the player by about a block.
    Lift(body, std::sqrt(2.0f * gravity * std::max(height, kLeastLaunchHeight)));
}

void Burn(game::CombatStats& combat, float seconds)
{
    // The rate grows with maximum health, so a burn stays felt on strong characters: 200 health
    // gives 2.4 per second.
    const float perSecond = std::max(kLeastDamagePerSecond, kBurnShare * combat.maxHealth);
    // The level passed is the struck player's own, since the blow brings no attacker level with
    // it. Poison does the same.
    game::ApplyDamageOverTime(combat, perSecond, seconds, combat.level, game::DamageKind::kFire);
}

void Poison(game::CombatStats& combat, float seconds)
{
    // The floor of 1 takes over below 100 maximum health here, and below about 83 for a burn.
    const float perSecond = std::max(kLeastDamagePerSecond, kPoisonShare * combat.maxHealth);
    game::ApplyDamageOverTime(combat, perSecond, seconds, combat.level, game::DamageKind::kPoison);
}

void Shake(EffectTarget& target, float strength, bool up)
{
    PlayerHitWorld& world = target.world;
    const game::CombatJuice& juice = world.fight.rules.tuning.juice;
    // The sideways direction keeps the length of the distance to the source; it is not normalized
    // here.
    const Vector3 direction = up ? Vector3(0.0f, 1.0f, 0.0f) : target.body.position - target.source;
    StartCameraShake(world.fight.player.shake, juice, juice.shakeHurt * strength, direction);
}

// Expects a variant from AttackVariant, which stays in 0..3. The flag picks kind 58 over kind 66;
// they differ in the root's length and in variant 3.
void ApplyVariant(EffectTarget& target, bool kraken, std::uint32_t variant)
{
    switch (variant) {
    case 0: Burn(target.combat, kVariantBurnSeconds); break;
    case 1: Root(target.combat, kVariantIceRoot[kraken ? 0 : 1]); break;
    case 2: Stun(target.combat, kVariantStormSeconds, kVariantStormImmunitySeconds); break;
    // Variant 3: kind 58 draws the player to the source with strength 12, kind 66 poisons for 5 s.
    default:
        if (kraken)
            Pull(target, kVariantPull);
        else
            Poison(target.combat, kVariantPoisonSeconds);
        break;
    }
}

void ShowHint(PlayerHitWorld& world, std::uint8_t kind, const AttackRow& row, std::string_view name)
{
    if (row.hint == Hint::kNone)
        return;
    if (row.hint == Hint::kThrice) {
        // One counter per kind, so three showings of kind 29 leave those of kind 34 untouched. The
        // index is in range because the caller has already turned away kinds above 66.
        std::uint8_t& shown = world.hints.shown[kind];
        if (shown >= kHintTimesPerRun)
            return;
        ++shown;
    }
    // The text is fetched by kind and not read from row.hintText, because kind 7 builds its
    // sentence around the attacker's name.
    PushHudMessage(world.fight.messages, TranslateString(AttackHintText(kind, name)));
}

std::string FormatLog(const char* format, LogValue what, float number, const char* text)
{
    // snprintf stops at 255 characters and adds the closing null, so a very long item name
    // shortens the line and does not overrun the buffer.
    std::array<char, kLogBytes> line{};
    switch (what) {
    // Returned without formatting, so a percent sign in such a row would appear as written.
    case LogValue::kNone: return format;
    case LogValue::kItem:
    case LogValue::kVariant58:
    case LogValue::kVariant66: std::snprintf(line.data(), line.size(), format, text); break;
    // Serves kValue, kGrab and kBurn alike; the caller has already chosen the number that belongs
    // to the row.
    default: std::snprintf(line.data(), line.size(), format, static_cast<double>(number)); break;
    }
    return line.data();
}

std::string ApplyTheft(PlayerHitWorld& world, const AttackRow& row, std::string_view name, const Vector3& source,
                       std::int32_t attackerId)
{
    std::string itemName;
    // A failed theft gives an empty line, which the caller takes as nothing happened and does not
    // log.
    if (!StealFood(world, name, source, attackerId, itemName))
        return {};
    return FormatLog(row.log, row.logValue, 0.0f, itemName.c_str());
}

}  // namespace

std::uint32_t AttackVariant(float value)
{
    // The clamp comes before the cast because turning a negative float such as -3 into an unsigned
    // integer is undefined.
    const float clamped = std::isfinite(value) ? std::clamp(value, kLeastValue, kMostValue) : kLeastValue;
    // Rounds to the nearest whole number, then wraps at four: 1.4 gives 1, 1.5 gives 2, 5 gives 1
    // and 30 gives 2.
    return static_cast<std::uint32_t>(std::trunc(clamped + 0.5f)) % kVariantCount;
}

std::string AttackHintText(std::uint8_t kind, std::string_view attackerName)
{
    // Keeps the index inside the table, whose last row is 66. The text returned is untranslated;
    // ShowHint translates it.
    if (kind == 0 || kind > kLastAttackEffect)
        return {};
    const AttackRow& row = kAttackRows[kind];
    if (row.special == Special::kNamedRoar) {
        // Without a name the sentence speaks of a roar alone, so it doesn't open with a gap.
        if (attackerName.empty())
            return "¡Un rugido te hiela la sangre!";
        return "¡" + std::string(attackerName) + " ruge! Te hiela la sangre";
    }
    return row.hintText;
}

std::string ApplyCreatureAttacksToPlayer(PlayerHitWorld& world, std::uint8_t kind, float value,
                                         std::string_view attackerName, const Vector3& source,
                                         std::int32_t attackerId)
{
    // A kind from outside is checked before its row is read.
    if (kind == 0 || kind > kLastAttackEffect)
        return {};
    const AttackRow& row = kAttackRows[kind];
    // The steps below work from v and not from the raw value, so no timer, push or height can
    // exceed what 30 yields.
    const float v = std::isfinite(value) ? std::clamp(value, kLeastValue, kMostValue) : kLeastValue;
    // Leaves before the walk: a theft sets no timer or velocity here, uses no hint from the table,
    // and ignores the value.
    if (row.special == Special::kTheft) {
        const std::string line = ApplyTheft(world, row, attackerName, source, attackerId);
        if (!line.empty())
            LogPrintf("%s", line.c_str());
        return line;
    }
    SessionPlayer& player = world.fight.player;
    EffectTarget target{world, source, player.playerCombat, player.playerBody};
    game::CombatStats& combat = player.playerCombat;
    // Must be read before Slow raises chillTimer. Read later, kind 16 would take its own slow for
    // an earlier one and hold back its hint.
    const bool slowRunning = combat.chillTimer > 0.0f;

    if (Has(row.root))
        Root(combat, Of(row.root, v));
    if (Has(row.disable))
        Disable(combat, Of(row.disable, v));
    if (Has(row.stun)) {
        const float seconds = Of(row.stun, v);
        Stun(combat, seconds, seconds + kStunImmunityExtraSeconds);
    }
    // At a value of 0 kind 9 leaves speedFactor alone; the other slowing rows still write it, with
    // a time that adds nothing.
    if (row.slowFactor > 0.0f && (row.special != Special::kSlowOnValue || v > 0.0f))
        Slow(combat, row.slowFactor, Of(row.slowSeconds, v));
    bool refused = false;
    float grabSeconds = 0.0f;
    if (Has(row.grab)) {
        grabSeconds = Of(row.grab, v);
        // A seated player can't be held: the hold state stays as it was and a shove takes its
        // place.
        if (!world.seated) {
            SessionForces& forces = world.forces;
            // Overwrites the time left, where the combat timers keep the longer one: a new grab of
            // 0.5 s replaces a hold with 2 s to go.
            forces.holdTimer = grabSeconds;
            const creatures::CreatureWorld* creatures = world.fight.world.creatureWorld.get();
            // The holder is looked up by the blow's position, not taken from attackerId. Without a
            // creature world the id is 0.
            forces.holderId = creatures != nullptr ? game::NearestGrabbingCreature(*creatures, source) : 0;
            forces.holdOnGround = row.grabStyle == 1;
        } else {
            refused = true;
            // No grab row has a push of its own, so this is the only shove. The flag set above
            // also selects refusedLog, drops the hint and turns the shake sideways.
            Push(target, source, row.refusedPush);
        }
    }
    if (Has(row.push))
        Push(target, source, Of(row.push, v));
    if (row.special == Special::kCollapsePull)
        Pull(target, std::clamp(kCollapsePullScale * v, kCollapsePullLeast, kCollapsePullMost));
    // Runs after the pushes, so the upward speed ends at row.lift or more whatever they left.
    if (row.lift > 0.0f)
        Lift(player.playerBody, row.lift);
    // The fall is held in two fields, so both are cleared before the launch; a speed that is
    // already upward is kept.
    if (row.special == Special::kForgetFall) {
        player.playerBody.velocity.y = std::max(player.playerBody.velocity.y, 0.0f);
        player.playerBody.landingSpeed = 0.0f;
    }
    if (Has(row.launch))
        Launch(player.playerBody, Of(row.launch, v));
    // Worked out ahead of the check because the log line needs it too. It is 0 for rows without a
    // burn.
    const float burnSeconds = Of(row.burn, v);
    if (Has(row.burn))
        Burn(combat, burnSeconds);
    if (Has(row.poison))
        Poison(combat, Of(row.poison, v));
    // The blind and stone timers live in world.hits, apart from the combat timers, but also keep
    // the longer time.
    if (Has(row.blind))
        world.hits.blindTimer = std::max(world.hits.blindTimer, Of(row.blind, v));
    if (Has(row.stone))
        world.hits.stoneTimer = std::max(world.hits.stoneTimer, Of(row.stone, v));

    const char* variantName = "";
    if (row.special == Special::kVariant58 || row.special == Special::kVariant66) {
        const bool kraken = row.special == Special::kVariant58;
        // One number drives both the effect and the name in the log, so the two can't disagree: a
        // value of 6 gives 2, a stun logged as "tormenta" or "rayo".
        const std::uint32_t variant = AttackVariant(v);
        ApplyVariant(target, kraken, variant);
        variantName = kraken ? kVariantNames58[variant] : kVariantNames66[variant];
    }
    // A refused grab shoves the player away from the source, so the shake follows that line even
    // in a row that shakes upwards.
    if (row.shake > 0.0f)
        Shake(target, row.shake, row.shakeUp && !refused);

    std::string line;
    if (refused) {
        line = row.refusedLog;
    } else {
        // While a slow is still running kind 16 stays silent, so a string of its blows doesn't
        // repeat the message.
        if (row.special != Special::kHintWithoutSlow || !slowRunning)
            ShowHint(world, kind, row, attackerName);
        // Logs the seconds really applied after the floor, not the raw value: kind 10 with 0.2
        // logs 0.5, and kind 60 with 0.3 logs 1.0.
        const float number = row.logValue == LogValue::kGrab ? grabSeconds
                             : row.logValue == LogValue::kBurn ? burnSeconds
                                                                : v;
        line = FormatLog(row.log, row.logValue, number, variantName);
    }
    // Passed as an argument to %s so that a percent sign in the finished line isn't read as a
    // format.
    LogPrintf("%s", line.c_str());
    return line;
}
