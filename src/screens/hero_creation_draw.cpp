/*
 * Draws the creation form from a const form, so a frame of drawing changes none of its state.
 * DrawHeroCreationForm counts the appearance rows, turns the count into one HeroFormGeometry and
 * hands that to the race, appearance and difficulty sections, which take their box tops from it. A
 * section compares form.section with its own constant to pick the focused colours. Hover is worked
 * out on the spot from the mouse position and only alters the look of the arrow buttons.
 */
#include <algorithm>
#include <string>

#include "models/assets/model_assets.h"
#include "models/races/race_forms.h"
#include "render/ui_batch.h"
#include "rules/difficulty.h"
#include "screens/hero_creation.h"
#include "screens/hero_widgets.h"
#include "screens/race_texts.h"

namespace screens {
namespace {

constexpr std::uint32_t kSectionBoxFill = PackRgba(20, 24, 32, 180);
constexpr std::uint32_t kSectionBoxOutline = PackRgba(80, 95, 115, 160);
constexpr std::uint32_t kBonusColor = PackRgba(130, 230, 150, 255);
constexpr std::uint32_t kNoOptionsColor = PackRgba(150, 160, 175, 255);
constexpr std::uint32_t kRowHighlight = PackRgba(34, 44, 58, 220);
constexpr std::uint32_t kSwatchOutline = PackRgba(20, 22, 28, 255);
constexpr std::uint32_t kHardcoreColor = PackRgba(255, 110, 100, 255);
constexpr std::uint32_t kPeacefulColor = PackRgba(140, 220, 150, 255);
constexpr std::uint32_t kDifficultyTextColor = PackRgba(190, 200, 212, 255);
constexpr std::uint8_t kHardcoreDifficulty = 4;

constexpr float kTextInset = 14.0f;
// The three race text offsets count from place.rowsTop, while the box around the text comes from
// ComputeHeroFormGeometry, so moving the box there does not move the text.
constexpr float kRaceNameOffset = 105.0f;
constexpr float kRaceDescriptionOffset = 136.0f;
constexpr float kRaceBonusOffset = 176.0f;
constexpr float kWrapGap = 3.0f;
// DrawRaceSection writes the same gap as a plain 10.0f in the box height, so the two have to
// change together or the bonus line is fitted to a different bottom than the one drawn.
constexpr float kRaceBoxBottomGap = 10.0f;  // between the race box and the appearance label
constexpr float kBonusScaleStep = 0.05f;
constexpr int kBonusScaleSteps = 10;  // down to half size
constexpr float kRaceButtonWidth = 38.0f;
constexpr float kRaceButtonHeight = 32.0f;
constexpr float kRaceButtonInset = 12.0f;
// Row 3 starts 5 + 3 * 26 = 83 units below the top of the appearance box. The highlight is 24
// high, which leaves 2 units between neighbouring rows.
constexpr float kRowPitch = 26.0f;
constexpr float kRowInset = 5.0f;
constexpr float kRowHighlightHeight = 24.0f;
constexpr float kRowButtonWidth = 26.0f;
constexpr float kRowButtonHeight = 22.0f;
// Both offsets count from the left edge of the "<" button. The button ends at 26, the swatch
// covers 34 to 50 and the name starts at 58, so there are 8 units between them.
constexpr float kRowValueOffset = 34.0f;
constexpr float kRowNameOffset = 58.0f;
constexpr float kSwatchSize = 16.0f;
constexpr float kDifficultyBoxHeight = 54.0f;
constexpr float kDifficultyButtonWidth = 30.0f;
constexpr float kDifficultyButtonHeight = 26.0f;
constexpr float kDifficultyTextScale = 0.8f;

// Where the bonus line goes and how large: its own place while it fits above the race box's
// bottom; a longer one moves up under the description, and one still too tall shrinks.
struct TextFit {
    float top = 0.0f;
    float scale = 1.0f;
};
// Tries full size first and shrinks by 0.05 per step until the text ends at or above bottom. With
// a preferred top of 200, an earliest top of 180 and a bottom of 230, a height of 40 gives top 190
// and is accepted; a height of 60 is held at 180, ends at 240 and goes on to the next scale. If
// half size is still too tall, the loop runs out and that last scale is returned with the text
// starting at earliestTop.
TextFit FitRaceBonus(const UiBatch& batch, const std::string& bonus, float width, float preferredTop,
                     float earliestTop, float bottom)
{
    TextFit fit{earliestTop, 1.0f};
    for (int step = 0; step <= kBonusScaleSteps; ++step) {
        fit.scale = 1.0f - kBonusScaleStep * static_cast<float>(step);
        // Width, gap and scale have to match those of the later DrawWrappedText call, or the
        // measured height is not the drawn one.
        const float height = batch.WrappedTextHeight(width, bonus.c_str(), kWrapGap, fit.scale);
        // The outer max wins over the inner min: not overlapping the description matters more than
        // staying above the bottom, and the shrinking deals with the rest.
        fit.top = std::max(earliestTop, std::min(preferredTop, bottom - height));
        if (fit.top + height <= bottom)
            break;
    }
    return fit;
}

std::uint32_t LabelColor(bool focused) { return focused ? kHeroAccent : kHeroWhite; }

void DrawSectionBox(UiBatch& batch, float x, float y, float width, float height, bool focused)
{
    DrawOutlinedBox(batch, x, y, width, height, kSectionBoxFill, 1.0f, focused ? kHeroAccent : kSectionBoxOutline);
}

// A null race still gets the label, box and arrow buttons, but no texts. The texts are laid out
// downwards, since the place where the description ends limits how far up the bonus line may go.
void DrawRaceSection(const HeroCreationForm& form, const game::CreatureSpecies* race, const game::RaceTable* rules,
                     UiBatch& batch, const HeroFormPlace& place, const HeroFormGeometry& box, float mouseX,
                     float mouseY)
{
    const bool focused = form.section == kFormSectionRace;
    const float left = place.left;
    batch.DrawText(left, box.raceLabelTop, "Raza", LabelColor(focused), 1.0f);
    DrawSectionBox(batch, left, box.raceBoxTop, place.width, box.appearanceLabelTop - 10.0f - box.raceBoxTop, focused);
    const float leftButton = left + kRaceButtonInset;
    const float rightButton = left + place.width - kRaceButtonInset - kRaceButtonWidth;
    for (const auto& [x, glyph] : {std::pair{leftButton, "<"}, std::pair{rightButton, ">"}}) {
        // The left and top edges count as inside and the right and bottom ones do not.
        const bool hovered = mouseX >= x && mouseX < x + kRaceButtonWidth && mouseY >= box.raceButtonTop &&
                             mouseY < box.raceButtonTop + kRaceButtonHeight;
        DrawArrowButton(batch, x, box.raceButtonTop, kRaceButtonWidth, kRaceButtonHeight, glyph, hovered, 13.0f, 7.0f,
                        true);
    }
    if (race == nullptr)
        return;
    const float centre = left + place.width * 0.5f;
    DrawCentredText(batch, centre, place.rowsTop + kRaceNameOffset, RaceFormName(*race), kHeroAccent, 1.0f);
    const float textWidth = place.width - 2.0f * kTextInset;
    const std::string description = RaceDescription(*race);
    // Starts as the top of the description. With an empty description it stays there, and a long
    // bonus line may climb into that space.
    float descriptionEnd = place.rowsTop + kRaceDescriptionOffset;
    if (!description.empty())
        descriptionEnd = batch.DrawWrappedText(left + kTextInset, descriptionEnd, textWidth, description.c_str(),
                                               kHeroValueColor, kWrapGap);
    const std::string bonus = RaceBonusText(rules, race->id);
    const TextFit fit = FitRaceBonus(batch, bonus, textWidth, place.rowsTop + kRaceBonusOffset, descriptionEnd,
                                     box.appearanceLabelTop - kRaceBoxBottomGap);
    batch.DrawWrappedText(left + kTextInset, fit.top, textWidth, bonus.c_str(), kBonusColor, kWrapGap, fit.scale);
}

void DrawOptionValue(UiBatch& batch, const game::AppearanceOption& option, std::uint8_t choice, float valueX,
                     float rowTop)
{
    // An option without a colour for this choice gets no swatch. The name keeps its place either
    // way, so names line up from row to row.
    if (choice < option.choiceColours.size()) {
        // Forces the top byte to 0xFF whatever the table holds: 0x00336699 becomes 0xFF336699.
        const std::uint32_t colour = option.choiceColours[choice] | 0xFF000000u;
        DrawOutlinedBox(batch, valueX, rowTop + 4.0f, kSwatchSize, kSwatchSize, colour, 1.0f, kSwatchOutline);
    }
    // A choice beyond the option's names shows "?" instead of reading past the end of the list.
    const char* name = choice < option.choiceNames.size() ? option.choiceNames[choice].c_str() : "?";
    // valueX already includes kRowValueOffset, so it is taken off again: the name lands at valueX
    // + 24, which is 58 from the button's left edge.
    batch.DrawText(valueX + kRowNameOffset - kRowValueOffset, rowTop + 5.0f, name, kHeroValueColor, 1.0f);
}

// Rows are counted by FormAppearanceRows, the same count the box geometry was made from. The loop
// reads race->appearance, so a race must be present whenever that count is above zero.
void DrawAppearanceSection(const HeroCreationForm& form, const ModelAssets& races, const game::CreatureSpecies* race,
                           UiBatch& batch, const HeroFormPlace& place, const HeroFormGeometry& box, float mouseX,
                           float mouseY)
{
    const bool focused = form.section == kFormSectionAppearance;
    const float left = place.left;
    batch.DrawText(left, box.appearanceLabelTop, "Aspecto", LabelColor(focused), 1.0f);
    DrawSectionBox(batch, left, box.appearanceTop, place.width, box.appearanceBottom - box.appearanceTop, focused);
    const std::int32_t rows = FormAppearanceRows(form, races);
    if (rows == 0) {
        batch.DrawText(left + kTextInset, box.appearanceTop + 9.0f, "Esta raza aún no tiene opciones de aspecto",
                       kNoOptionsColor, 1.0f);
        return;
    }
    const bool hasFemale = FormHasFemale(form, races);
    const float valueX = box.rowButtonLeft + kRowValueOffset;
    for (std::int32_t row = 0; row < rows; ++row) {
        const float rowTop = box.appearanceTop + kRowInset + static_cast<float>(row) * kRowPitch;
        const bool current = focused && row == form.appearanceRow;
        if (current)
            batch.FillRect(left + 2.0f, rowTop, place.width - 4.0f, kRowHighlightHeight, kRowHighlight);
        const bool bodyRow = hasFemale && row == 0;
        // The body row shifts the options down by one: with a female variant, row 2 is option 1.
        // On the body row itself the subtraction wraps to a huge index, so option may only be used
        // after bodyRow has been ruled out, as the label and the value below both do.
        const std::size_t option = static_cast<std::size_t>(hasFemale ? row - 1 : row);
        const char* label = bodyRow ? "Cuerpo" : race->appearance[option].name.c_str();
        batch.DrawText(left + kTextInset, rowTop + 5.0f, label, current ? kHeroAccent : kHeroWhite, 1.0f);
        for (const auto& [x, glyph] : {std::pair{box.rowButtonLeft, "<"}, std::pair{box.rowButtonRight, ">"}}) {
            // The hover area has the full 24 units of the row highlight, a little taller than the
            // 22-unit button drawn one unit lower.
            const bool hovered = mouseX >= x && mouseX < x + kRowButtonWidth && mouseY >= rowTop &&
                                 mouseY < rowTop + kRowHighlightHeight;
            DrawArrowButton(batch, x, rowTop + 1.0f, kRowButtonWidth, kRowButtonHeight, glyph, hovered, 9.0f, 4.0f,
                            false);
        }
        if (bodyRow) {
            batch.DrawText(valueX, rowTop + 5.0f, form.female ? "Femenino" : "Masculino", kHeroValueColor, 1.0f);
        } else if (option < form.choices.size()) {
            // A row that has no entry in form.choices keeps its label and buttons and shows no
            // value.
            DrawOptionValue(batch, race->appearance[option], form.choices[option], valueX, rowTop);
        }
    }
}

void DrawDifficultySection(const HeroCreationForm& form, UiBatch& batch, const HeroFormPlace& place,
                           const HeroFormGeometry& box, float mouseX, float mouseY)
{
    const bool focused = form.section == kFormSectionDifficulty;
    const float left = place.left;
    const float top = box.difficultyTop;
    batch.DrawText(left, box.difficultyLabelTop, "Dificultad", LabelColor(focused), 1.0f);
    DrawSectionBox(batch, left, top, place.width, kDifficultyBoxHeight, focused);
    const float buttonTop = top + 4.0f;
    // The right button's 42 is its width of 30 plus the same inset of 12 as on the left, so a
    // change of kDifficultyButtonWidth has to be carried over here.
    for (const auto& [x, glyph] :
         {std::pair{left + 12.0f, "<"}, std::pair{left + place.width - 42.0f, ">"}}) {
        const bool hovered = mouseX >= x && mouseX < x + kDifficultyButtonWidth && mouseY >= buttonTop &&
                             mouseY < buttonTop + kDifficultyButtonHeight;
        DrawArrowButton(batch, x, buttonTop, kDifficultyButtonWidth, kDifficultyButtonHeight, glyph, hovered, 11.0f,
                        5.0f, true);
    }
    // Only the two ends stand out: 4 takes the hardcore colour, 0 the peaceful one, and other
    // values the accent.
    const std::uint32_t colour = form.difficulty == kHardcoreDifficulty ? kHardcoreColor
                                 : form.difficulty == 0                 ? kPeacefulColor
                                                                        : kHeroAccent;
    const float centre = left + place.width * 0.5f;
    DrawCentredText(batch, centre, top + 9.0f, game::DifficultyDisplayName(form.difficulty), colour, 1.0f);
    DrawCentredText(batch, centre, top + 34.0f, game::DifficultyDescription(form.difficulty), kDifficultyTextColor,
                    kDifficultyTextScale);
}

}  // namespace

void DrawHeroCreationForm(const HeroCreationForm& form, const ModelAssets& races, const game::RaceTable* raceRules,
                          UiBatch& batch, const HeroFormPlace& place, float mouseX, float mouseY,
                          double elapsedSeconds)
{
    DrawTextField(form.name, batch, place.left, place.rowsTop, place.width, "Nombre del Héroe",
                  "Escribe tu nombre...", form.section == kFormSectionName, elapsedSeconds);
    // This is the base race of raceIndex, not FormEffectiveRace, so the race name, description,
    // bonus and options stay the same when the body row changes.
    const game::CreatureSpecies* race = game::RaceByIndex(races, form.raceIndex);
    const HeroFormGeometry box = ComputeHeroFormGeometry(place, FormAppearanceRows(form, races));
    DrawRaceSection(form, race, raceRules, batch, place, box, mouseX, mouseY);
    DrawAppearanceSection(form, races, race, batch, place, box, mouseX, mouseY);
    DrawDifficultySection(form, batch, place, box, mouseX, mouseY);
    DrawMenuList(form.menu, batch, form.section == kFormSectionButtons);
}

}  // namespace screens
