/*
 * Turns a step left or right on an options row into a new settings value, saves it and puts the
 * outcome on the panel's status line. ChangeOptionValue tries the on/off graphics flags first,
 * then the table of plain toggles, then the stepped options and last the volumes. Small helpers
 * work out the next value and tell whether it differs, so a step against the end of a range
 * neither writes nor saves. The record is changed before SaveOptions runs, so after a failed save
 * the new value still holds in memory.
 */
#include "screens/options/options_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/translation.h"
#include "net/discord_presence.h"
#include "render/frame_rate_limit.h"
#include "render/graphics_presets.h"
#include "render/render_device.h"
#include "saves/settings.h"
#include "saves/settings_file.h"

namespace screens {

namespace {

constexpr char kNoSaveNote[] = " (sólo esta sesión: --no-save)";
constexpr char kOnlyOpenGlHere[] = "Aquí sólo hay OpenGL 3.3: DirectX 11 no existe en este sistema";
// The last step, 0, means no limit: a step right from 144 removes the limit, and OptionValueText
// shows it as "Sin límite".
constexpr std::array<std::int32_t, 6> kFpsSteps = {30, 60, 90, 120, 144, 0};
constexpr std::array<std::uint8_t, 4> kMsaaSteps = {0, 2, 4, 8};
// How far a stored interface scale may lie from a ladder entry and still count as it. Entries are
// at least 0.25 apart, so no more than one can match.
constexpr float kLadderTolerance = 0.01f;

// Formats a change message. The messages themselves fit any line; only a text from outside
// (the save error) is cut to the status buffer, on a whole UTF-8 character.
std::string Message(const char* format, auto... values)
{
    char text[512];
    const int written = std::snprintf(text, sizeof(text), format, values...);
    if (written <= 0)
        return std::string();
    // snprintf returns the length the whole text would need, not what it wrote, so the length is
    // capped at the 511 bytes that fit beside the terminator.
    return std::string(text, std::min<std::size_t>(static_cast<std::size_t>(written), sizeof(text) - 1));
}

std::string CutToStatusBuffer(std::string text)
{
    if (text.size() <= kOptionMessageMaxBytes)
        return text;
    std::size_t length = kOptionMessageMaxBytes;
    // text[length] is the first byte dropped. While it is a UTF-8 continuation byte the cut would
    // split a character, so it moves back to the lead byte: with a two-byte "ó" at 94 and 95, the
    // text ends at 94 bytes and loses the whole letter.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    text.resize(length);
    return text;
}

// A stepped number on its grid: the step added, rounded to 1/grid, kept in range.
float SteppedValue(float stored, float step, float grid, float low, float high)
{
    // Rounding at each step keeps float error from piling up and brings an off-grid value back:
    // 0.97 plus 0.1 on grid 10 gives 10.7, rounded to 11, so 1.1, which the clamp turns into 1.0.
    const float rounded = std::round((stored + step) * grid) / grid;
    return std::clamp(rounded, low, high);
}

// The index after a step along a list that stops at both ends; `current` is the stored
// value's position.
template <typename T, std::size_t N>
std::size_t StepAlong(const std::array<T, N>& /*steps*/, std::size_t current, int step)
{
    // Signed, so that a step left from 0 reaches -1 and is clamped to 0; an unsigned index would
    // wrap to a huge number.
    const std::ptrdiff_t next = static_cast<std::ptrdiff_t>(current) + step;
    return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(next, 0, static_cast<std::ptrdiff_t>(N) - 1));
}

// Looks for an exact match; `otherwise` is the position assumed for a stored value that the list
// lacks.
template <typename T, std::size_t N>
std::size_t PositionOf(const std::array<T, N>& steps, T value, std::size_t otherwise)
{
    const auto found = std::find(steps.begin(), steps.end(), value);
    return found == steps.end() ? otherwise : static_cast<std::size_t>(found - steps.begin());
}

std::vector<float> GuiScaleLadder(float largest)
{
    // Entry 0 is the automatic scale. The margin in the loop keeps a top step that a slightly low
    // `largest` would lose: 1.9999 still admits 2.0, and 1.5 gives 0, 1, 1.25 and 1.5.
    std::vector<float> ladder = {0.0f};
    for (float scale = 1.0f; scale <= largest + 0.001f; scale += 0.25f)
        ladder.push_back(scale);
    return ladder;
}

// The pointer leads into the record itself, so StepFloat writes straight to the setting. Any id
// outside 11 to 14 yields the environment volume, so the caller checks the range first.
float* VolumeField(Settings& s, OptionId id)
{
    switch (id) {
    case 11: return &s.master;
    case 12: return &s.music;
    case 13: return &s.creatures;
    case 14: return &s.sfx;
    default: return &s.environment;
    }
}

const char* VolumeMessage(OptionId id)
{
    static constexpr const char* kMessages[] = {"Volumen general: %s", "Música: %s", "Criaturas y monstruos: %s",
                                                "Efectos y combate: %s", "Entorno y bloques: %s"};
    // There is no range check: the id must be 11 to 15, and the messages must stay in id order.
    return kMessages[id - kOptionMasterVolume];
}

// A setting held as a plain bool, reached through a pointer to member so that one code path can
// flip them all.
struct ToggleEntry {
    OptionId id;
    bool Settings::*field;
    const char* onMessage;
    const char* offMessage;
};

// Entries are found by id, so their order is free. IsToggleOption lists the same ids and has to
// change along with this table.
constexpr ToggleEntry kToggles[] = {
    {5, &Settings::captureMouse, "La cámara sigue al ratón en la partida", "La cámara gira con el clic derecho arrastrado"},
    {6, &Settings::wheelHotbar, "La rueda cambia de ranura; con Ctrl acerca la cámara", "La rueda acerca y aleja la cámara"},
    {9, &Settings::devMode, "Modo desarrollador: telemetría y atajos de prueba", "Modo normal: sólo lo del jugador"},
    {10, &Settings::discordPresence, "Tu perfil de Discord enseña que juegas a Velk Orvane", "Discord ya no enseña tu partida"},
    {18, &Settings::meshAO, "Sombras en las esquinas: al volver a entrar en un mundo",
     "Sin sombras en las esquinas (menos triángulos): al volver a entrar en un mundo"},
    {19, &Settings::minimalShading, "Sombreado mínimo: luz plana y niebla", "Sombreado normal"},
    {22, &Settings::critters, "Bichitos y cardúmenes: sí", "Sin bichitos ni cardúmenes (menos trabajo)"},
    {24, &Settings::clouds, "Nubes: sí", "Sin nubes"},
    {39, &Settings::blockNames, "Bajo la mira sale el nombre de lo que miras", "Sin el nombre bajo la mira"},
};

const ToggleEntry* FindToggle(OptionId id)
{
    for (const ToggleEntry& toggle : kToggles)
        if (toggle.id == id)
            return &toggle;
    return nullptr;
}

// A stepped whole number; false, with the field untouched, when it would not change.
bool StepInt(std::int32_t& field, int step, std::int32_t low, std::int32_t high)
{
    // A stored value outside the limits counts as a change: 40 with limits 2 and 16 becomes 16
    // whichever way the step goes.
    const std::int32_t next = std::clamp(field + step, low, high);
    if (next == field)
        return false;
    field = next;
    return true;
}

// Same contract as StepInt. The exact comparison holds at the ends because the clamp returns the
// very limit that was stored on arrival.
bool StepFloat(float& field, float step, float grid, float low, float high)
{
    const float next = SteppedValue(field, step, grid, low, high);
    if (next == field)
        return false;
    field = next;
    return true;
}

// The choice runs auto, es, en and back to auto; any other stored text also becomes auto.
void ChangeLanguage(OptionsPanel& panel, int /*step*/)
{
    Settings& s = *panel.settings;
    // Both directions go the same way round.
    s.language = s.language == "auto" ? "es" : s.language == "es" ? "en" : "auto";
    LanguageTable& table = GetLanguageTable();
    const std::uint8_t chosen = ParseLanguageChoice(s.language) ? 1 : 0;
    // "auto" and an explicit choice can resolve to the same language; the tables then stay as they
    // are and only the setting is saved.
    if (chosen != table.language) {
        table.language = chosen;
        if (table.dataFolder.empty() && !panel.effects.dataFolder.empty())
            table.dataFolder = panel.effects.dataFolder;
        std::vector<std::string> dropped;
        LoadLanguageFiles(table, dropped);
    }
    SaveOptions(panel, table.language == table.dataFileLanguage
                           ? "Idioma cambiado"
                           : "Idioma cambiado: los nombres de objetos, criaturas y lugares cambian al reiniciar el juego");
}

void ChangeQuality(OptionsPanel& panel, int step)
{
    Settings& s = *panel.settings;
    const std::uint8_t matching = FindMatchingGraphicsPreset(s.graphics, s.viewDistance);
    // Settings that match no preset are stepped as if they were at kHighGraphicsPreset.
    const int current = matching >= kGraphicsPresetCount ? kHighGraphicsPreset : matching;
    const int target = std::clamp(current + step, 0, kGraphicsPresetCount - 1);
    // Compared with `matching`, not `current`: a step past either end stops here, while settings
    // that match no preset go on and get one applied.
    if (target == matching)
        return;
    // Kept from before the preset overwrites them, because a change in either one adds the note
    // about entering the world again.
    const bool meshAO = s.meshAO;
    const std::int32_t lodFrom = s.lodFrom;
    ApplyGraphicsPreset(s, static_cast<std::uint8_t>(target));
    const char* name = GraphicsPresetName(static_cast<unsigned>(target));
    if (target >= 5 && panel.effects.integratedGpu) {
        SaveOptions(panel, Message("Calidad %s: tu gráfica es integrada, puede ir lento y gastar mucha RAM", name));
        // Must follow SaveOptions, which sets the colour green on success. The preset is applied
        // and saved in spite of the warning.
        panel.statusColor = kOptionsRed;
        return;
    }
    if (s.meshAO != meshAO || s.lodFrom != lodFrom)
        SaveOptions(panel, Message("Calidad %s: distancia de visión %d chunks (el detalle lejano y las sombras de las "
                                   "esquinas, al volver a entrar)",
                                   name, s.viewDistance));
    else
        SaveOptions(panel, Message("Calidad %s: distancia de visión %d chunks", name, s.viewDistance));
}

// A change whose message carries the new value as the row shows it.
void SaveWithValue(OptionsPanel& panel, const OptionRow& row, const char* format)
{
    // The value text is read from the settings, so the field must already hold its new value.
    SaveOptions(panel, Message(format, OptionValueText(panel, row).c_str()));
}

}  // namespace

// The message is copied into the status text, so callers may pass a temporary. On failure the
// error takes its place and the changed settings are not rolled back.
void SaveOptions(OptionsPanel& panel, std::string_view message)
{
    std::string error;
    if (!SaveSettings(*panel.settings, error)) {
        panel.statusText = CutToStatusBuffer("No se pudo guardar: " + error);
        panel.statusColor = kOptionsRed;
        return;
    }
    panel.statusText = std::string(message);
    // An empty path marks a session that keeps its settings only in memory, so the note tells the
    // player the change will not last.
    if (panel.settings->path.empty())
        panel.statusText += kNoSaveNote;
    panel.statusColor = kOptionsGreen;
}

// Rows without a steppable value, the headers and the key bindings, are turned away at the start,
// as is a panel not yet bound to settings.
void ChangeOptionValue(OptionsPanel& panel, const OptionRow& row, int step)
{
    if (panel.settings == nullptr || row.kind == kOptionHeader || row.kind >= kOptionKeyBinding)
        return;
    Settings& s = *panel.settings;
    // Reduced to one position per call; 0 counts as a step right.
    step = step < 0 ? -1 : 1;

    const int toggle = GraphicsToggleIndex(row.kind);
    if (toggle >= 0) {
        // A reference into the graphics block, so the flip changes the record. Toggles ignore the
        // direction of the step.
        std::uint8_t& flag = GraphicsOptionBytes(s.graphics)[toggle];
        flag = flag != 0 ? 0 : 1;
        SaveOptions(panel, Message("%s: %s", row.label, flag != 0 ? "sí" : "no"));
        return;
    }
    if (const ToggleEntry* entry = FindToggle(row.kind)) {
        bool& field = s.*(entry->field);
        field = !field;
        if (row.kind == kOptionPresence)
            SetPresenceEnabled(field);
        SaveOptions(panel, field ? entry->onMessage : entry->offMessage);
        return;
    }

    switch (row.kind) {
    case kOptionViewDistance:
        if (StepInt(s.viewDistance, step, 2, 16))
            SaveOptions(panel, Message("Distancia de visión: %d chunks", s.viewDistance));
        return;
    case kOptionSensitivity:
        if (StepFloat(s.mouseSensitivity, 0.05f * step, 100.0f, 0.2f, 3.0f))
            SaveWithValue(panel, row, "Sensibilidad del ratón: %s");
        return;
    case kOptionFov:
        if (StepInt(s.fov, 5 * step, 50, 110))
            SaveOptions(panel, Message("Campo de visión: %d°", s.fov));
        return;
    case kOptionGuiScale: {
        // With less than scale 1 available, automatic is the only entry, and any step leads to it.
        const std::vector<float> ladder =
            panel.largestScale < 1.0f ? std::vector<float>{0.0f} : GuiScaleLadder(panel.largestScale);
        // The last entry near the stored scale, or the top of the ladder when none is.
        std::size_t current = ladder.size() - 1;
        for (std::size_t i = 0; i < ladder.size(); ++i)
            if (std::fabs(ladder[i] - s.guiScale) <= kLadderTolerance)
                current = i;
        // With a stored 3.0 and a ladder that ends at 2.0, a step right stores 2.0 and a step left
        // stores 1.75.
        const std::size_t next = static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(current) + step, 0,
                                       static_cast<std::ptrdiff_t>(ladder.size()) - 1));
        if (ladder[next] == s.guiScale)
            return;
        s.guiScale = ladder[next];
        SaveWithValue(panel, row, "Tamaño de la interfaz: %s");
        return;
    }
    case kOptionLanguage:
        ChangeLanguage(panel, step);
        return;
    case kOptionBackend:
        // Only OpenGL 3.3 exists here: a stored DirectX value becomes OpenGL, OpenGL stays.
        if (s.backend != kBackendOpenGL) {
            s.backend = kBackendOpenGL;
            SaveWithValue(panel, row, "Se arrancará con %s");
        } else {
            panel.statusText = kOnlyOpenGlHere;
            panel.statusColor = kOptionsGrey;
        }
        return;
    case kOptionQuality:
        ChangeQuality(panel, step);
        return;
    case kOptionMaxFps: {
        // A limit that is not on the list is stepped as if it were 60: from 75, right gives 90 and
        // left gives 30.
        const std::size_t current = PositionOf(kFpsSteps, s.maxFps, 1);
        const std::int32_t next = kFpsSteps[StepAlong(kFpsSteps, current, step)];
        if (next == s.maxFps)
            return;
        s.maxFps = next;
        // The limit takes effect at once, before the save and whatever its outcome.
        SetFrameRateLimit(next);
        SaveWithValue(panel, row, "Límite de FPS: %s");
        return;
    }
    case 20: {
        // The built-in level counts as "all", and any step from it is stored.
        const std::int32_t current = s.plantLevel < 0 || s.plantLevel > 3 ? 3 : s.plantLevel;
        // From a stored -1, a step right stores 3 and a step left stores 2.
        const std::int32_t next = std::clamp(current + step, 0, 3);
        if (next == s.plantLevel)
            return;
        s.plantLevel = next;
        SaveWithValue(panel, row, "Plantas y hierba: %s");
        return;
    }
    case 21:
        // -1 is the automatic setting here and for the terrain load below, so it is the lowest
        // step.
        if (StepInt(s.creatureRange, step, -1, 2))
            SaveWithValue(panel, row, "Distancia de los bichos: %s");
        return;
    case 23:
        if (StepInt(s.particles, step, 0, 1))
            SaveWithValue(panel, row, "Partículas: %s");
        return;
    case 25:
        if (StepInt(s.terrainLoad, step, -1, 1))
            SaveWithValue(panel, row, "Carga del terreno: %s");
        return;
    case 26:
        if (StepFloat(s.renderScale, 0.05f * step, 20.0f, 0.5f, 1.0f))
            SaveWithValue(panel, row, "Mundo 3D al %s de la pantalla");
        return;
    case 35: {
        // Worked out as int, because 0 minus 1 would wrap in the one-byte field instead of
        // clamping to 0.
        const int next = std::clamp(static_cast<int>(s.graphics.horizonKm) + step, 0, 4);
        if (next == s.graphics.horizonKm)
            return;
        s.graphics.horizonKm = static_cast<std::uint8_t>(next);
        SaveWithValue(panel, row, "Horizonte lejano: %s");
        return;
    }
    case 36: {
        const std::size_t current = PositionOf(kMsaaSteps, s.graphics.msaa, 0);
        const std::uint8_t next = kMsaaSteps[StepAlong(kMsaaSteps, current, step)];
        if (next == s.graphics.msaa)
            return;
        s.graphics.msaa = next;
        SaveWithValue(panel, row, "Antialiasing: %s");
        return;
    }
    case kOptionColorFilter:
        // This one wraps round instead of stopping. Adding 4 keeps the remainder from going
        // negative: 0 stepped left is 3 % 4 = 3, and 3 stepped right is 8 % 4 = 0.
        s.colorFilter = static_cast<std::uint8_t>(((s.colorFilter < 4 ? s.colorFilter : 0) + 4 + step) % 4);
        SaveWithValue(panel, row, "Modo para daltónicos: %s");
        return;
    case kOptionColorStrength:
        if (StepFloat(s.colorFilterStrength, 0.1f * step, 10.0f, 0.1f, 1.0f))
            SaveWithValue(panel, row, "Intensidad del modo para daltónicos: %s");
        return;
    default:
        break;
    }
    if (row.kind >= kOptionMasterVolume && row.kind <= kOptionEnvironmentVolume) {
        if (StepFloat(*VolumeField(s, row.kind), 0.1f * step, 10.0f, 0.0f, 1.0f)) {
            // Calling an empty std::function throws, so it is tested first. The new volume is
            // heard before the save is tried.
            if (panel.effects.applyVolumes)
                panel.effects.applyVolumes(s);
            SaveWithValue(panel, row, VolumeMessage(row.kind));
        }
    }
}

}  // namespace screens
