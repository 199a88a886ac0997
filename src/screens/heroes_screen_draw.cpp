/*
 * Draws the heroes screen in two layers, so that a 3D figure can be placed between them:
 * DrawHeroesScreenBack lays down the title, the two panels and the pedestal, and
 * DrawHeroesScreenFront adds the lists, boxes and texts that go on top. The front layer branches
 * on state.mode between the creation form, the delete warning and the hero list with its details
 * box. Both layers take their positions from the same HeroesLayout and the pedestal's height from
 * HeroesPedestalTop. The state is read through const references, so input and selection must be
 * settled before drawing starts.
 */
#include <algorithm>

#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "render/menu_chrome.h"
#include "render/ui_batch.h"
#include "screens/hero_widgets.h"
#include "screens/heroes_screen.h"
#include "screens/race_texts.h"

namespace screens {
namespace {

constexpr float kTitleScale = 3.5f;
// Gap between a panel's edge and the boxes inside it. kTextInset is the gap between a box's edge
// and its text. Widths subtract each of them twice, once per side.
constexpr float kPanelInset = 16.0f;
constexpr float kTextInset = 12.0f;
// The row fills grow more opaque with their importance: 195 for a plain row, 220 under the mouse,
// 235 for the selected one.
constexpr std::uint32_t kSelectedRowFill = PackRgba(32, 54, 42, 235);
constexpr std::uint32_t kHoveredRowFill = PackRgba(28, 34, 46, 220);
constexpr std::uint32_t kRowFill = PackRgba(18, 22, 30, 195);
constexpr std::uint32_t kSavedColor = PackRgba(150, 165, 185, 255);
constexpr std::uint32_t kDetailsColor = PackRgba(190, 205, 220, 255);
constexpr std::uint32_t kCountsColor = PackRgba(120, 220, 150, 255);
constexpr std::uint32_t kMoreColor = PackRgba(140, 160, 180, 255);
constexpr std::uint32_t kDetailsFill = PackRgba(16, 20, 28, 210);
constexpr std::uint32_t kDetailsHeading = PackRgba(180, 205, 235, 255);
constexpr std::uint32_t kBarFill = PackRgba(25, 30, 40, 220);
constexpr std::uint32_t kBarOutline = PackRgba(60, 75, 95, 180);
constexpr std::uint32_t kBonusColor = PackRgba(130, 230, 150, 255);
constexpr std::uint32_t kPackColor = PackRgba(200, 215, 230, 255);
constexpr std::uint32_t kTravelColor = PackRgba(140, 160, 180, 255);
constexpr std::uint32_t kCaptionColor = PackRgba(160, 185, 210, 255);
constexpr std::uint32_t kDragHintList = PackRgba(135, 150, 165, 255);
constexpr std::uint32_t kDragHintCreate = PackRgba(140, 155, 170, 255);
constexpr std::uint32_t kWarningFill = PackRgba(36, 18, 22, 220);
constexpr std::uint32_t kWarningOutline = PackRgba(220, 80, 80, 200);
constexpr std::uint32_t kWarningTitle = PackRgba(240, 200, 40, 255);
constexpr std::uint32_t kWarningText = PackRgba(210, 210, 210, 255);
constexpr std::uint32_t kWarningLoss = PackRgba(230, 130, 130, 255);
constexpr std::uint32_t kNoticeGold = PackRgba(240, 200, 40, 255);

// The title sits at 2.5% of the height but never closer than 14 units to the top: a height of 720
// gives 18, while 400 would give 10 and is raised to 14.
float HeroesTitleTop(float height) { return std::max(0.025f * height, 14.0f); }

// Player names are shown as typed.
void DrawNameText(UiBatch& batch, float x, float y, const std::string& text, std::uint32_t color)
{
    // The scope object has to stay alive through the draw call, so it is a named local and not a
    // temporary.
    const NoTranslationScope asTyped;
    batch.DrawText(x, y, text.c_str(), color, 1.0f);
}

// Shortens the text to maxWidth first and draws the result second. Only the draw is under the
// no-translation scope, because the fitted string is already final and may be a cut piece of the
// original.
void DrawFitted(UiBatch& batch, float x, float y, const std::string& text, float maxWidth, std::uint32_t color)
{
    const std::string fitted = FitTextToWidth(batch, text.c_str(), maxWidth, 1.0f);
    const NoTranslationScope translated;
    batch.DrawText(x, y, fitted.c_str(), color, 1.0f);
}

// Draws one hero as a box with three lines: name and save time, details, and counts. The row must
// be a valid index into state.heroes, as it is not checked here; DrawHeroList stops before the end
// of the list.
void DrawHeroRow(const HeroesScreenState& state, const HeroesScreenArgs& args, UiBatch& batch, std::int32_t row,
                 float x, float y, float width, float mouseX, float mouseY)
{
    const CharacterSummary& hero = state.heroes[static_cast<std::size_t>(row)];
    const bool selected = row == state.selected;
    if (selected) {
        DrawOutlinedBox(batch, x, y, width, kHeroRowHeight, kSelectedRowFill, 2.0f, kHeroAccent);
    } else {
        // The right and bottom edges are excluded, so a mouse exactly at y + kHeroRowHeight is
        // already outside the row. Hover is looked at only for rows that are not selected, since
        // the selected look takes precedence.
        const bool hovered = mouseX >= x && mouseX < x + width && mouseY >= y && mouseY < y + kHeroRowHeight;
        DrawOutlinedBox(batch, x, y, width, kHeroRowHeight, hovered ? kHoveredRowFill : kRowFill, 1.0f,
                        kHeroBoxOutline);
    }
    DrawNameText(batch, x + kTextInset, y + 8.0f, hero.name, selected ? kHeroAccent : kHeroWhite);
    if (hero.name == args.currentName) {
        float nameWidth = 0.0f;
        {
            // The name is measured under the same scope it was drawn in; otherwise the width could
            // belong to a translated text and the tag would not start 4 units after the name.
            const NoTranslationScope asTyped;
            nameWidth = batch.MeasureText(hero.name.c_str(), 1.0f);
        }
        batch.DrawText(x + kTextInset + nameWidth + 4.0f, y + 8.0f, "[ACTIVO]", kHeroAccent, 1.0f);
    }
    if (!hero.lastSaved.empty()) {
        // Right-aligned: the measured width is taken off the inner right edge to find where the
        // text starts. A hero without a save time leaves this corner blank.
        const float savedWidth = batch.MeasureText(hero.lastSaved.c_str(), 1.0f);
        DrawNameText(batch, x + width - kTextInset - savedWidth, y + 8.0f, hero.lastSaved, kSavedColor);
    }
    const float textWidth = width - 2.0f * kTextInset;
    DrawFitted(batch, x + kTextInset, y + 26.0f, HeroRowDetails(hero, *args.appearance), textWidth, kDetailsColor);
    const std::string counts = std::to_string(hero.occupiedSlots) + " objetos en mochila · " +
                               std::to_string(hero.biomesFound) + " biomas pisados";
    DrawFitted(batch, x + kTextInset, y + 44.0f, counts, textWidth, kCountsColor);
}

// Draws the window of rows that starts at state.firstVisible, then the scroll hints and the
// buttons. With 6 heroes, firstVisible 3 and 5 visible rows, it draws rows 3, 4 and 5 and stops at
// 6; the upper hint shows because 3 > 0, the lower one does not because 3 + 5 is not below 6.
void DrawHeroList(const HeroesScreenState& state, const HeroesScreenArgs& args, UiBatch& batch,
                  const HeroesLayout& layout, float mouseX, float mouseY)
{
    const auto count = static_cast<std::int32_t>(state.heroes.size());
    for (std::int32_t k = 0; k < layout.visibleRows; ++k) {
        const std::int32_t row = state.firstVisible + k;
        if (row >= count)
            break;
        DrawHeroRow(state, args, batch, row, layout.listLeft,
                    layout.rowsTop + static_cast<float>(k) * kHeroRowPitch, layout.listWidth, mouseX, mouseY);
    }
    const float centre = layout.listLeft + layout.listWidth * 0.5f;
    if (state.firstVisible > 0)
        DrawCentredText(batch, centre, layout.rowsTop - 14.0f, "Más personajes arriba", kMoreColor, 1.0f);
    if (state.firstVisible + layout.visibleRows < count)
        DrawCentredText(batch, centre, layout.rowsTop + static_cast<float>(layout.visibleRows) * kHeroRowPitch + 2.0f,
                        "Más personajes abajo", kMoreColor, 1.0f);
    DrawMenuList(state.buttons, batch, state.buttonsFocused);
}

// Counts the slots that hold something, not the items in them: a stack of many equal items adds
// one.
std::int32_t CarriedStacks(const Character& hero)
{
    return static_cast<std::int32_t>(std::count_if(hero.inventory.slots.begin(), hero.inventory.slots.end(),
                                                   [](const game::ItemStack& stack) { return !stack.IsEmpty(); }));
}

// Works on a copy, because counting needs the names sorted and the hero is const. std::unique
// drops only neighbouring duplicates, so the sort must come first: {a, b, a} becomes {a, a, b} and
// gives 2.
std::size_t DistinctBiomes(const Character& hero)
{
    std::vector<std::string> biomes = hero.biomes;
    std::sort(biomes.begin(), biomes.end());
    return static_cast<std::size_t>(std::unique(biomes.begin(), biomes.end()) - biomes.begin());
}

std::string PackLine(const Character& hero, const game::ItemRegistry& items)
{
    std::string line = "Mochila: " + std::to_string(CarriedStacks(hero)) + " objetos guardados";
    const std::uint32_t slot = hero.inventory.selectedSlot;
    // The range test comes before Slot(), so an index of 9 or more never reaches it. An empty
    // hand, or an item for which the registry returns null, leaves the line without its "En mano"
    // part.
    if (slot < 9 && !hero.inventory.Slot(slot).IsEmpty()) {
        if (const game::ItemDefinition* item = items.Get(hero.inventory.Slot(slot).item))
            line += " (En mano: " + item->name + ")";
    }
    return line;
}

// Returns a pointer into races.raceDefinitions, valid only while that container stays unchanged,
// or null when the id has no row. The result goes on to AppearanceLabel, which therefore has to be
// given null too.
const game::CreatureSpecies* BaseRaceOf(const ModelAssets& races, const std::string& id)
{
    const std::int32_t row = BaseRaceRow(races, id);
    return row >= 0 ? &races.raceDefinitions[static_cast<std::size_t>(row)] : nullptr;
}

// Fills the box under the pedestal with the data of state.previewHero. Lines are placed at fixed
// offsets from the top, except the backpack and biome lines, which move down with the bonus text,
// and the last line, which is tied to the bottom edge.
void DrawHeroDetails(const HeroesScreenState& state, const HeroesScreenArgs& args, UiBatch& batch,
                     const HeroesLayout& layout, float pedestalTop)
{
    const float x = layout.previewLeft + kPanelInset;
    const float top = pedestalTop + 38.0f;
    const float width = layout.previewWidth - 2.0f * kPanelInset;
    // Makes the box end kPanelInset above the panel's bottom wherever the pedestal is. With
    // panelTop 100, panelHeight 500 and pedestalTop 400, top is 438 and height is 500 - 338 - 16 =
    // 146, so the box ends at 584, 16 short of 600.
    const float height = layout.panelHeight - (top - layout.panelTop) - kPanelInset;
    if (width > 0.0f && height > 0.0f)
        batch.FillRect(x, top, width, height, kDetailsFill);
    batch.DrawRectOutline(x, top, width, height, 1.0f, kHeroBoxOutline);
    const float textX = x + kTextInset;
    const float textWidth = width - 2.0f * kTextInset;
    const Character& hero = state.previewHero;
    DrawFitted(batch, textX, top + 10.0f, "DATOS DEL HÉROE", textWidth, kDetailsHeading);

    // Stays at 1 when there is no experience table, so the bar is then drawn full beside the plain
    // level number.
    float fraction = 1.0f;
    const std::string level = args.experience != nullptr ? HeroLevelLine(hero, *args.experience, fraction)
                                                         : "Nivel " + std::to_string(hero.level);
    batch.DrawText(textX, top + 28.0f, level.c_str(), kHeroAccent, 1.0f);
    const float barTop = top + 46.0f;
    if (textWidth > 0.0f)
        batch.FillRect(textX, barTop, textWidth, 6.0f, kBarFill);
    batch.DrawRectOutline(textX, barTop, textWidth, 6.0f, 1.0f, kBarOutline);
    // The bar is textWidth long, that is width - 24; taking 2 more off leaves a 1 unit border on
    // each side. For a width of 400 the bar is 376 long, and a fraction of 0.5 fills 187.
    const float filled = (width - 26.0f) * fraction;
    if (filled > 0.0f)
        batch.FillRect(textX + 1.0f, barTop + 1.0f, filled, 4.0f, kHeroAccent);

    const game::CreatureSpecies* race = BaseRaceOf(*args.appearance, hero.race);
    std::string raceLine = "Raza: " + RaceListName(hero.race) + (hero.female ? " (mujer)" : "") + " · " +
                           AppearanceLabel(race, hero.appearance);
    DrawFitted(batch, textX, top + 60.0f, raceLine, textWidth, kHeroValueColor);
    const std::string bonus = RaceBonusText(args.raceRules, hero.race);
    const float below = batch.DrawWrappedText(textX, top + 78.0f, textWidth, bonus.c_str(), kBonusColor, 1.0f);
    // The bonus text may wrap, and the lines after it must make room. The layout reserves space
    // down to top + 96: if the wrapped text ends at top + 114, extra is 18 and the backpack line
    // moves from top + 98 to top + 116. A short text gives 0, never a negative shift.
    const float extra = std::max(0.0f, below - (top + 96.0f));
    const std::string pack = FitTextToWidth(batch, PackLine(hero, *args.items).c_str(), textWidth, 1.0f);
    const std::string biomes = FitTextToWidth(
        batch, ("Biomas pisados: " + std::to_string(DistinctBiomes(hero)) + " diferentes").c_str(), textWidth, 1.0f);
    {
        // Both strings were fitted above, outside this scope, and are drawn here exactly as they
        // came out.
        const NoTranslationScope translated;
        batch.DrawTextShadowed(textX, top + 98.0f + extra, pack.c_str(), kPackColor, 1.0f);
        batch.DrawTextShadowed(textX, top + 116.0f + extra, biomes.c_str(), kPackColor, 1.0f);
    }
    DrawFitted(batch, textX, top + height - 22.0f, "Viaja con sus objetos y su nivel a cualquier mundo", textWidth,
               kTravelColor);
}

// Takes the place of the hero list while a deletion waits for an answer. It draws the warning and
// the menu; the choice itself is not handled here.
void DrawDeleteWarning(const HeroesScreenState& state, UiBatch& batch, const HeroesLayout& layout)
{
    const float x = layout.listLeft;
    const float top = layout.panelTop + 36.0f;
    DrawOutlinedBox(batch, x, top, layout.listWidth, 180.0f, kWarningFill, 1.0f, kWarningOutline);
    batch.DrawText(x + 16.0f, top + 16.0f, "ADVERTENCIA: ELIMINACIÓN PERMANENTE", kWarningTitle, 1.0f);
    // A selection outside the list, such as -1, leaves the name empty instead of indexing the
    // vector with it.
    const bool valid = state.selected >= 0 && static_cast<std::size_t>(state.selected) < state.heroes.size();
    const std::string name = valid ? state.heroes[static_cast<std::size_t>(state.selected)].name : std::string();
    // The whole sentence is translated here with the name already in it, and then drawn through
    // DrawNameText so that it is not translated a second time.
    const std::string question = TranslateString("¿Seguro que deseas eliminar a «" + name + "»?");
    DrawNameText(batch, x + 16.0f, top + 44.0f, question, kHeroWhite);
    batch.DrawText(x + 16.0f, top + 74.0f, "Se borrarán de forma irreversible:", kWarningText, 1.0f);
    const char* losses[] = {"· Todo el nivel y la experiencia acumulada", "· Todos los objetos guardados en su mochila",
                            "· El registro de biomas descubiertos por este héroe"};
    // The bound must match the number of entries in losses. The last line starts at top + 136,
    // inside the box of height 180.
    for (int i = 0; i < 3; ++i)
        batch.DrawText(x + 24.0f, top + 96.0f + 20.0f * static_cast<float>(i), losses[i], kWarningLoss, 1.0f);
    DrawMenuList(state.deleteMenu, batch, true);
}

}  // namespace

// The one source for the pedestal's height. The pedestal, the figure standing on it and the texts
// below it all use this value, so a change here moves them together.
float HeroesPedestalTop(const HeroesScreenState& state, const HeroesLayout& layout)
{
    return PedestalTop(state.mode == kHeroesModeCreate, layout.creationMenuTop, layout.panelTop);
}

void DrawHeroesScreenBack(const HeroesScreenState& state, UiBatch& batch, const GlyphAtlas& atlas,
                          const HeroesLayout& layout)
{
    const bool creating = state.mode == kHeroesModeCreate;
    batch.DrawBigTitle(atlas, layout.width, HeroesTitleTop(layout.height),
                       creating ? "CREAR PERSONAJE" : "HÉROES Y PERSONAJES", kTitleScale,
                       creating ? "Personaliza tu nuevo héroe para la aventura"
                                : "Selecciona tu héroe activo o crea uno nuevo para explorar");
    // Widened by kPanelInset on both sides, because listLeft and listWidth describe the rows and
    // not the panel around them. The preview values already describe the whole panel.
    batch.DrawPanel(layout.listLeft - kPanelInset, layout.panelTop, layout.listWidth + 2.0f * kPanelInset,
                    layout.panelHeight);
    batch.DrawPanel(layout.previewLeft, layout.panelTop, layout.previewWidth, layout.panelHeight);
    // The last value is the panel's bottom edge, not its height as in the DrawPanel calls above.
    const PreviewPanel panel{layout.previewLeft, layout.panelTop, layout.previewWidth, layout.panelBottom};
    DrawPedestal(batch, panel, HeroesPedestalTop(state, layout));
}

// Call it after the back layer and after the figure, so that the texts end up above both.
void DrawHeroesScreenFront(const HeroesScreenState& state, const HeroesScreenArgs& args, UiBatch& batch,
                           const HeroesLayout& layout, float mouseX, float mouseY)
{
    const float pedestalTop = HeroesPedestalTop(state, layout);
    const float previewCentre = layout.previewLeft + layout.previewWidth * 0.5f;
    if (state.mode == kHeroesModeCreate) {
        DrawHeroCreationForm(state.form, *args.appearance, args.raceRules, batch, HeroesFormPlace(layout), mouseX, mouseY,
                             static_cast<double>(state.elapsed));
    } else if (state.mode == kHeroesModeConfirmDelete) {
        DrawDeleteWarning(state, batch, layout);
    } else {
        DrawHeroList(state, args, batch, layout, mouseX, mouseY);
        // With no heroes there is nothing to describe, so the details box is left out and the list
        // alone is drawn.
        if (!state.heroes.empty())
            DrawHeroDetails(state, args, batch, layout, pedestalTop);
    }
    batch.DrawText(layout.previewLeft + kPanelInset, layout.panelTop + 14.0f, "VISTA PREVIA 3D", kCaptionColor, 1.0f);
    // The drag hint is left out while the delete warning is up. It sits 18 below the pedestal's
    // top, above the details box, which starts at 38.
    if (state.mode != kHeroesModeConfirmDelete)
        DrawCentredText(batch, previewCentre, pedestalTop + 18.0f, "Arrastra con el ratón para rotar el personaje",
                        state.mode == kHeroesModeCreate ? kDragHintCreate : kDragHintList, 1.0f);
    batch.DrawFooterBar(layout.width, layout.height,
                        state.mode == kHeroesModeCreate
                            ? "Tab: cambiar sección · Flechas: navegar opciones · Intro: guardar · Esc: cancelar"
                            : "Flechas: elegir héroe · Intro / Doble clic: jugar · Esc: volver al menú");
    // The notice needs both time left and a text, so letting noticeSeconds run out is enough to
    // hide it.
    if (state.noticeSeconds > 0.0f && !state.notice.empty())
        batch.DrawFooterChip(layout.width, layout.height, state.notice.c_str(), kNoticeGold);
}

}  // namespace screens
