/*
 * Builds the rows of the options list and supplies the text each one shows: label, help line and
 * current value. BuildOptionsRows lays out the option sections and then the key bindings by group;
 * after that, the other functions work from a row's id. OptionValueText reads the settings record
 * on every call, so a row shows a change as soon as the record holds it. The on/off graphics
 * effects share one index from GraphicsToggleIndex, which the code that changes options uses too.
 * An id has to mean the same setting in the entry table, the value text and the change code.
 */
#include "screens/options/options_panel.h"

#include <cmath>
#include <cstdio>

#include "core/translation.h"
#include "render/graphics_presets.h"
#include "render/render_device.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"

namespace screens {

namespace {

constexpr char kGenericHelp[] = "Flechas izquierda y derecha, o clic en < >";

// Both texts are pointers to string literals, so rows can keep the label without copying it.
struct OptionEntry {
    OptionId id;
    const char* label;
    const char* help;
};

// Every option row's label and help line, by id.
constexpr OptionEntry kOptionEntrys[] = {
    {0, "", ""},
    {1, "Distancia de visión", kGenericHelp},
    {2, "Sensibilidad del ratón", kGenericHelp},
    {3, "Campo de visión", kGenericHelp},
    {4, "Tamaño de la interfaz", "Menús, inventario y barra de abajo más grandes; Automático según tu pantalla"},
    {5, "Mirar con el ratón", "Sí: el juego se queda el ratón en la partida; Esc o Tab lo sueltan"},
    {6, "Rueda del ratón", "La rueda pasa de una ranura a otra de la barra; con Ctrl, acerca la cámara"},
    {7, "Idioma", "Automático: el del sistema. English / Español"},
    {8, "Gráficos al arrancar", "Se aplica al arrancar el juego; F11 lo cambia en la partida sin guardarlo"},
    {9, "Modo desarrollador", "Telemetría arriba y atajos de prueba (raza, fauna, clima, hora, volar)"},
    {10, "Mostrar actividad en Discord", "Con Discord abierto, tus amigos ven que juegas, dónde y con qué raza"},
    {11, "Volumen general", kGenericHelp},
    {12, "Música", kGenericHelp},
    {13, "Criaturas y monstruos", kGenericHelp},
    {14, "Efectos y combate (SFX)", kGenericHelp},
    {15, "Entorno y bloques", kGenericHelp},
    {16, "Calidad gráfica", "Mínima y Baja para equipos modestos; Titán y Dioses para PCs potentes. Fija también la distancia"},
    {17, "Límite de FPS", "Menos FPS, menos calor y ruido en portátiles; sin el foco, el juego baja solo a 15"},
    {18, "Sombras en las esquinas", "Oscurece los rincones; sin ellas el terreno lleva menos triángulos (equipos flojos)"},
    {19, "Sombreado mínimo", "Luz plana y niebla, sin vetas ni brillos: para gráficas muy flojas"},
    {20, "Plantas y hierba", "Hierba y flores: lo que más pesa en una gráfica integrada"},
    {21, "Distancia de los bichos", "Hasta dónde se ven y se mueven las criaturas; Automática, según la calidad"},
    {22, "Bichitos y cardúmenes", "Mariposas, insectos y bancos de peces; apagados ni se mueven ni se dibujan"},
    {23, "Partículas", "Chispas, polvo y astillas al picar y pelear; Pocas, un tercio"},
    {24, "Nubes", "Las nubes del cielo; sin ellas, un poco menos para la gráfica"},
    {25, "Carga del terreno", "Suave: sin tirones al viajar, el terreno aparece algo después; Rápida: carga antes"},
    {26, "Resolución del mundo 3D", "Dibuja el mundo con menos píxeles y lo agranda; la interfaz sigue nítida (DirectX)"},
    {27, "Luz del cielo y del suelo", "Las caras de arriba toman el color del cielo y las de abajo, el del suelo"},
    {28, "Color y tono", "Colores más ricos y sin blancos quemados"},
    {29, "Luz de hogueras y farolillos", "Hogueras, farolillos y cristal iluminan su alrededor"},
    {30, "Viento en hojas y plantas", "Apagado ahorra un poco en bosques densos"},
    {31, "Agua detallada", "Oleaje, reflejo y espuma; apagado, agua lisa"},
    {32, "Reflejos del sol", kGenericHelp},
    {33, "Luz solar en hojas (translúcida)", kGenericHelp},
    {34, "Rayos y destello solar", kGenericHelp},
    {35, "Horizonte lejano", "Montañas y costas a lo lejos, más allá de lo cargado"},
    {36, "Antialiasing (bordes suaves)", "Bordes suaves en vez de dientes de sierra; x8 es lo que más pide"},
    {37, "Sombras del sol", "Árboles, montañas y personajes hacen sombra con el sol y la luna"},
    {38, "Vida a lo lejos", "Hierba, flores, fauna y partículas más lejos y más densas"},
    {39, "Nombre de lo que miras", "El bloque o el mueble que tienes delante, escrito bajo la mira"},
    {40, "Modo para daltónicos", "Separa los colores que se confunden: verde-rojo (deuteranopia, protanopia) o azul-amarillo"},
    {41, "Intensidad del modo para daltónicos", "Cuánto corrige el modo para daltónicos"},
};
// Checks the count only. The table is indexed directly by id, so each entry must also sit at the
// position of its own id; entry 0 fills the place of the header kind.
static_assert(sizeof(kOptionEntrys) / sizeof(kOptionEntrys[0]) == 42, "one entry per option id");

constexpr char kKeyRowHelp[] = "Intro o clic: cambiar la tecla. Supr: dejarla sin tecla";

// The sections of option rows, in list order.
struct OptionSection {
    const char* name;
    std::vector<OptionId> ids;
};

// The order here is the order on screen and need not follow the ids, as with 10 before 9. An
// option left out of these lists gets no row.
std::vector<OptionSection> OptionSections()
{
    std::vector<OptionId> graphics;
    // Ids 16 to 38 form one unbroken block, which gives the graphics section its 23 rows.
    for (OptionId id = 16; id <= 38; ++id)
        graphics.push_back(id);
    return {
        {"General", {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}},
        {"Accesibilidad", {39, 40, 41}},
        {"Sonido", {11, 12, 13, 14, 15}},
        {"Gráficos", graphics},
    };
}

// Text beyond 127 bytes is cut by snprintf, so this is meant for short value texts.
std::string Printf(const char* format, auto... values)
{
    char text[128];
    std::snprintf(text, sizeof(text), format, values...);
    return text;
}

// Rounds to the nearest whole number, since a plain cast would show a float just under a step as
// one percent less.
int Percent(float value) { return static_cast<int>(std::lround(value * 100.0f)); }

std::string YesNo(bool on) { return on ? "Sí" : "No"; }

const char* PlantName(std::int32_t level)
{
    static constexpr const char* kNames[] = {"Ninguna", "Pocas", "La mitad", "Todas"};
    // Anything outside 0 to 2 reads as "Todas", in line with ChangeOptionValue, which steps an
    // out-of-range level as 3.
    return level >= 0 && level <= 2 ? kNames[level] : kNames[3];
}

std::string VolumeText(float value, OptionId id)
{
    const int percent = Percent(value);
    // The test is on the rounded percentage, so 0.004 also reads as silence. Only the general
    // volume and the music carry a note at zero.
    if (percent == 0 && id == kOptionMasterVolume)
        return "0% (Silencio)";
    if (percent == 0 && id == 12)
        return "0% (Desactivada)";
    return Printf("%d%%", percent);
}

std::string GuiScaleText(const OptionsPanel& panel, float scale)
{
    if (scale <= 0.0f)
        return Printf("Automático (%d %%)", Percent(panel.automaticScale));
    // The stored scale can be more than the window allows; the row then shows both, as in "300 %
    // (cabe 200 %)" for 3.0 with a largest of 2.0. The margin is the one GuiScaleLadder uses.
    if (scale > panel.largestScale + 0.001f)
        return Printf("%d %% (cabe %d %%)", Percent(scale), Percent(panel.largestScale));
    return Printf("%d %%", Percent(scale));
}

std::string LanguageText(const std::string& language)
{
    if (language == "auto")
        return std::string("Automático: ") + (UserInterfaceLanguageIsSpanish() ? "Español" : "English");
    // Any stored text other than "auto" and "en" is shown as Spanish.
    return language == "en" ? "English" : "Español";
}

const char* ColorFilterName(std::uint8_t mode)
{
    static constexpr const char* kNames[] = {"No", "Deuteranopia (verde)", "Protanopia (rojo)", "Tritanopia (azul)"};
    // An unknown mode reads as "No", just as a step treats it as mode 0.
    return mode < 4 ? kNames[mode] : kNames[0];
}

}  // namespace

// Ids 27 to 34 give 0 to 7, then 37 gives 8 and 38 gives 9; 35 and 36 between them hold stepped
// values, not flags. The result indexes GraphicsOptionBytes, so callers must rule out -1 first.
int GraphicsToggleIndex(OptionId kind)
{
    if (kind >= 27 && kind <= 34)
        return kind - 27;
    if (kind == 37)
        return 8;
    if (kind == 38)
        return 9;
    return -1;
}

bool IsToggleOption(OptionId kind)
{
    switch (kind) {
    // 7 and 8 are not bools, but they need no direction: the language goes round the same way for
    // either step, and the backend ends up as OpenGL.
    case 5: case 6: case 7: case 8: case 9: case 10: case 18: case 19: case 22: case 24: case 39:
        return true;
    default:
        return GraphicsToggleIndex(kind) >= 0;
    }
}

bool IsIntegratedCard(bool found, std::uint64_t dedicatedMb, std::uint32_t vendorId)
{
    constexpr std::uint32_t kIntelVendor = 0x8086;
    // Under 1024 MB of dedicated memory counts as integrated for any vendor, and under 2048 for
    // the vendor id above: 1536 MB is integrated with that id and not with another. A card that
    // was not found does not count.
    return found && (dedicatedMb < 1024 || (vendorId == kIntelVendor && dedicatedMb < 2048));
}

void BuildOptionsRows(OptionsPanel& panel, Settings& settings)
{
    // The effects are set aside because the reset below would clear them. All else returns to its
    // defaults, the two scales included, so callers set those after this call.
    OptionsEffects effects = std::move(panel.effects);
    panel = OptionsPanel();
    panel.effects = std::move(effects);
    // Only the address is kept, so the settings must outlive the panel.
    panel.settings = &settings;
    // The sections take 45 rows, 4 headers and 41 options; the rest is for the key rows and their
    // group headers.
    panel.rows.reserve(kOptionRowCount);
    for (const OptionSection& section : OptionSections()) {
        // The sections are temporary, but the name points to a string literal and stays valid in
        // the row.
        panel.rows.push_back({kOptionHeader, kNoKeyAction, section.name});
        for (OptionId id : section.ids)
            panel.rows.push_back({id, kNoKeyAction, kOptionEntrys[id].label});
    }
    const char* previousGroup = nullptr;
    for (std::uint8_t action = 0; action < kKeyActionCount; ++action) {
        const KeyAction& entry = KeyActionAt(action);
        // Groups are compared by their text, not by pointer. A header is added when the group
        // differs from the previous action's, so actions of one group must be adjacent or their
        // header would repeat.
        if (previousGroup == nullptr || std::string_view(previousGroup) != entry.group)
            panel.rows.push_back({kOptionHeader, kNoKeyAction, entry.group});
        panel.rows.push_back({kOptionKeyBinding, action, entry.shownName});
        previousGroup = entry.group;
    }
}

const char* OptionHelpLine(const OptionRow& row)
{
    if (row.kind == kOptionKeyBinding)
        return kKeyRowHelp;
    // Key rows have been answered above, so this keeps headers blank and any larger kind from
    // reading past the table.
    if (row.kind == kOptionHeader || row.kind >= kOptionKeyBinding)
        return "";
    return kOptionEntrys[row.kind].help;
}

// Needs panel.settings to be set, as it is read without a check. Headers and unknown kinds give an
// empty text.
std::string OptionValueText(const OptionsPanel& panel, const OptionRow& row)
{
    const Settings& s = *panel.settings;
    // The action is checked before it indexes the key list; kNoKeyAction is the default for rows
    // that are not key bindings.
    if (row.kind == kOptionKeyBinding)
        return row.action < kKeyActionCount ? KeyDisplayName(s.keys[row.action]) : std::string();
    // Answers ids 27 to 34, 37 and 38, which is why the switch has no cases for them.
    const int toggle = GraphicsToggleIndex(row.kind);
    if (toggle >= 0)
        return YesNo(GraphicsOptionBytes(s.graphics)[toggle] != 0);
    switch (row.kind) {
    case 1: return Printf("%d chunks", s.viewDistance);
    case 2: {
        // Spanish writes a decimal comma, English a decimal point.
        std::string text = Printf("%.2f", static_cast<double>(s.mouseSensitivity));
        for (char& c : text)
            if (c == '.' && GetLanguage() != 1)
                c = ',';
        return text;
    }
    case 3: return Printf("%d°", s.fov);
    case 4: return GuiScaleText(panel, s.guiScale);
    case 5: return s.captureMouse ? "Sí" : "No: clic derecho";
    case 6: return s.wheelHotbar ? "Ranuras (Ctrl: zoom)" : "Zoom de la cámara";
    case 7: return LanguageText(s.language);
    case 8: return s.backend == kBackendOpenGL ? "OpenGL 3.3" : "DirectX 11";
    case 9: return YesNo(s.devMode);
    case 10: return YesNo(s.discordPresence);
    case 11: return VolumeText(s.master, row.kind);
    case 12: return VolumeText(s.music, row.kind);
    case 13: return VolumeText(s.creatures, row.kind);
    case 14: return VolumeText(s.sfx, row.kind);
    case 15: return VolumeText(s.environment, row.kind);
    // The level is not read from a field but found by comparing the effects and view distance with
    // the presets, so changing one of those can change this text too.
    case 16: return GraphicsPresetName(FindMatchingGraphicsPreset(s.graphics, s.viewDistance));
    // Steps store 0 for no limit, and a negative value reads the same.
    case 17: return s.maxFps <= 0 ? std::string("Sin límite") : Printf("%d", s.maxFps);
    case 18: return YesNo(s.meshAO);
    case 19: return YesNo(s.minimalShading);
    case 20: return PlantName(s.plantLevel);
    case 21: {
        static constexpr const char* kNames[] = {"Automática", "Cerca", "Normal", "Lejos"};
        // The names are shifted by one so that -1, automatic, lands on index 0: a stored 1 reads
        // kNames[2], "Normal". Values out of range read as automatic.
        return s.creatureRange >= 0 && s.creatureRange <= 2 ? kNames[s.creatureRange + 1] : kNames[0];
    }
    case 22: return YesNo(s.critters);
    case 23: return s.particles == 0 ? "Pocas" : "Normales";
    case 24: return YesNo(s.clouds);
    case 25: {
        static constexpr const char* kNames[] = {"Automática", "Suave", "Rápida"};
        return s.terrainLoad >= 0 && s.terrainLoad <= 1 ? kNames[s.terrainLoad + 1] : kNames[0];
    }
    case 26: return Printf("%d %%", Percent(s.renderScale));
    // The fields are single bytes that would be passed as int, so the cast makes the argument
    // match %u.
    case 35: return s.graphics.horizonKm == 0 ? std::string("No") : Printf("%u km", unsigned(s.graphics.horizonKm));
    case 36: return s.graphics.msaa == 0 ? std::string("No") : Printf("x%u", unsigned(s.graphics.msaa));
    case 39: return YesNo(s.blockNames);
    case 40: return ColorFilterName(s.colorFilter);
    case 41: return Printf("%d%%", Percent(s.colorFilterStrength));
    default: return std::string();
    }
}

}  // namespace screens
