/*
 * Lays out the skill tree panel, draws it and applies clicks to a list of ranks owned by the
 * caller. LayoutSkillTreeScreen has to set the panel's box first, because every position is
 * derived from it. Drawing and hit testing share the same rectangle functions and the same
 * cut-offs, so a box that is not drawn cannot be clicked. Whether a rank may be raised is asked of
 * the game's rules, and a click on an evolution button is only reported as a column. Most texts
 * are translated before they are measured and then drawn with translation switched off.
 */
#include "screens/skill_tree_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/translation.h"
#include "render/ui_batch.h"
#include "screens/panel_look.h"

namespace screens {

namespace {

// The total left free across both sides, so 20 on each when the panel is not held to its largest
// size.
constexpr float kScreenMargin = 40.0f;
constexpr float kScreenMostWidth = 1100.0f;
constexpr float kScreenMostHeight = 690.0f;

constexpr float kInset = 18.0f;
// Two insets and the two gaps between three columns: 2 * 18 + 2 * 14 = 64. Change it together with
// kInset and kColumnGap.
constexpr float kColumnGaps = 64.0f;
constexpr float kColumnGap = 14.0f;
constexpr float kBranchHeaderTop = 62.0f;
constexpr float kRowsTop = 106.0f;
constexpr float kRowStep = 54.0f;
constexpr float kRowHeight = 50.0f;
constexpr float kDrawnAboveBottom = 58.0f;  // rows and evolution buttons end above this
constexpr float kEvolutionTop = 544.0f;
constexpr float kEvolutionHeight = 56.0f;
// The offsets reach the button's left and top edges: 168 - 150 and 50 - 32 both leave the inset of
// 18 to the panel's border.
constexpr float kResetFromRight = 168.0f;
constexpr float kResetFromBottom = 50.0f;
constexpr float kResetWidth = 150.0f;
constexpr float kResetHeight = 32.0f;
constexpr int kMostSteps = 5;
constexpr std::size_t kTextBytes = 200;
constexpr std::int32_t kLevelsPerTier = 100;

constexpr float kTitleScale = 1.3f;
constexpr float kBranchScale = 1.15f;
constexpr float kTopLine = 21.0f;

constexpr std::uint32_t kRowHover = PackRgba(30, 36, 44, 220);
constexpr std::uint32_t kUltimateEdge = PackRgba(170, 120, 255, 255);
constexpr std::uint32_t kWarningRed = PackRgba(255, 112, 100, 255);
constexpr std::uint32_t kTierFill = PackRgba(34, 28, 14, 220);
constexpr std::uint32_t kTierHover = PackRgba(54, 44, 20, 240);
constexpr std::uint32_t kResetHover = PackRgba(64, 40, 40, 240);

// The sign is only for display, since SkillEffectText prints values above 0 alone: 0.1 for the
// last entry reads "-10 % daño por caída".
struct EffectName {
    const char* name;
    char sign;
};
// In the order of the tree files' effect values.
constexpr std::array<EffectName, game::kSkillEffectCount> kEffectNames = {{
    {"vida", '+'},
    {"armadura", '+'},
    {"regeneración", '+'},
    {"daño", '+'},
    {"daño cuerpo a cuerpo", '+'},
    {"daño a distancia", '+'},
    {"daño de hechizos", '+'},
    {"velocidad de ataque", '+'},
    {"velocidad", '+'},
    {"salto", '+'},
    {"nado", '+'},
    {"experiencia", '+'},
    {"daño por caída", '-'},
}};

using Rect = PanelBox;

float ColumnWidth(const SkillTreeScreen& s) { return (s.width - kColumnGaps) / 3.0f; }

// In a panel 1100 wide the columns are about 345.3 wide and start at 18, 377.3 and 736.7, so the
// third ends at 1082, one inset before the edge.
float ColumnLeft(const SkillTreeScreen& s, std::size_t column)
{
    return s.left + kInset + static_cast<float>(column) * (ColumnWidth(s) + kColumnGap);
}

// Branches past the limit are neither drawn nor clicked. The per-column fields of the screen are
// indexed with columns below this count.
std::size_t ShownColumns(const game::SkillTree& tree) { return std::min(tree.branches.size(), kSkillTreeColumns); }

Rect NodeRect(const SkillTreeScreen& s, std::size_t column, std::size_t row)
{
    return {ColumnLeft(s, column), s.top + kRowsTop + kRowStep * static_cast<float>(row), ColumnWidth(s), kRowHeight};
}

// A row that would reach into the footer is neither drawn nor clicked, nor is any after it.
bool RowDrawn(const SkillTreeScreen& s, std::size_t row)
{
    // The column does not affect the height, so column 0 stands for all. In a panel 690 high the
    // limit is 632: row 8 ends at 106 + 8 * 54 + 50 = 588 and is drawn, row 9 would end at 642 and
    // is not.
    const Rect box = NodeRect(s, 0, row);
    return box.y + box.h <= s.top + s.height - kDrawnAboveBottom;
}

bool EvolutionButtonsDrawn(const SkillTreeScreen& s)
{
    // The buttons end at 544 + 56 = 600, so the panel must be at least 658 high to show them.
    return kEvolutionTop + kEvolutionHeight <= s.height - kDrawnAboveBottom;
}

Rect EvolutionRect(const SkillTreeScreen& s, std::size_t column)
{
    return {ColumnLeft(s, column), s.top + kEvolutionTop, ColumnWidth(s), kEvolutionHeight};
}

Rect ResetRect(const SkillTreeScreen& s)
{
    return {s.left + s.width - kResetFromRight, s.top + s.height - kResetFromBottom, kResetWidth, kResetHeight};
}

// A required node without a rank, or too few ranks elsewhere in the branch.
bool IsBlocked(std::uint8_t state)
{
    return state == game::kSkillRaiseNeedsRequirement || state == game::kSkillRaiseNeedsBranchPoints;
}

// A node past the end of the list counts as rank 0, so a list shorter than the tree can still be
// read.
std::int32_t RankAt(const std::vector<std::int32_t>& ranks, std::uint32_t node)
{
    return node < ranks.size() ? ranks[node] : 0;
}

// The node whose drawn box holds the point, in branch then node order; -1 for none.
std::int32_t NodeAt(const SkillTreeScreen& s, const game::SkillTree& tree, float x, float y)
{
    for (std::size_t column = 0; column < ShownColumns(tree); ++column) {
        const std::vector<std::uint32_t>& nodes = tree.branches[column].nodeIndices;
        for (std::size_t row = 0; row < nodes.size() && RowDrawn(s, row); ++row) {
            // An index outside the tree is passed over but still uses up its row, matching the gap
            // DrawColumns leaves.
            if (nodes[row] < tree.nodes.size() && NodeRect(s, column, row).Holds(x, y))
                return static_cast<std::int32_t>(nodes[row]);
        }
    }
    return -1;
}

// One rank off, unless a ranked node would then miss what it needs.
bool LowerOnce(const game::SkillTree& tree, std::vector<std::int32_t>& ranks, std::uint32_t node)
{
    // Indexes without a check: ClickSkillTree has already sized the ranks to the tree, and NodeAt
    // returns only nodes inside it.
    if (ranks[node] <= 0)
        return false;
    // The rank comes off first so that every ranked node is judged against the tree as it would
    // become. If node B requires node A and both have rank 1, lowering A closes B, so A gets its
    // rank back.
    --ranks[node];
    for (std::uint32_t i = 0; i < ranks.size(); ++i) {
        if (ranks[i] > 0 && !game::IsSkillNodeOpen(tree, ranks, i)) {
            ++ranks[node];
            return false;
        }
    }
    return true;
}

// The rules are asked again for each single rank, which is what stops a fivefold click at the
// first step they refuse.
bool RaiseOnce(const game::SkillTree& tree, std::vector<std::int32_t>& ranks, std::uint32_t node,
               std::uint32_t totalPoints)
{
    if (game::CanRaiseSkillNode(tree, ranks, node, totalPoints) != game::kSkillRaiseOk)
        return false;
    ++ranks[node];
    return true;
}

// --- Drawing ---

// A text already in the player's language, shadowed.
void DrawShown(UiBatch& batch, float x, float y, const std::string& text, std::uint32_t colour, float scale = 1.0f)
{
    const NoTranslationScope asItStands;
    batch.DrawTextShadowed(x, y, text.c_str(), colour, scale);
}

float MeasureShown(const UiBatch& batch, const std::string& text)
{
    // Measured under the same scope as DrawShown uses, so the width belongs to the text that is
    // really drawn.
    const NoTranslationScope asItStands;
    return batch.MeasureText(text.c_str(), 1.0f);
}

template <typename... Args>
std::string Formatted(const char* format, Args... args)
{
    // Longer results are cut to 199 bytes and the closing null. The arguments must match the
    // format exactly, so strings are passed as c_str().
    char text[kTextBytes];
    std::snprintf(text, sizeof(text), format, args...);
    return text;
}

void DrawHeader(const SkillTreeScreen& s, UiBatch& batch, const std::vector<std::int32_t>& ranks,
                std::uint32_t totalPoints, std::string_view raceName, std::int32_t level,
                std::uint32_t levelsPerPoint)
{
    batch.FillRect(s.left, s.top, s.width, s.height, kPanelFill);
    batch.DrawRectOutline(s.left, s.top, s.width, s.height, 1.0f, kPanelEdge);
    const std::string race(raceName);
    DrawShown(batch, s.left + kInset, s.top + kInset,
              TranslateString(Formatted("Habilidades - %s", race.c_str())), kAccentGreen, kTitleScale);
    const std::uint32_t spent = game::SpentSkillPoints(ranks);
    // The subtraction is unsigned: with 7 points spent out of 5 it would wrap to a huge number, so
    // 0 is shown.
    const std::uint32_t free = spent < totalPoints ? totalPoints - spent : 0;
    const std::string points = TranslateString(Formatted("Puntos: %u libres de %u  (nivel %d; uno cada %u niveles)",
                                                         free, totalPoints, level, levelsPerPoint));
    // Right-aligned: the text starts its own measured width and one inset before the panel's right
    // edge.
    DrawShown(batch, s.left + s.width - kInset - MeasureShown(batch, points), s.top + kTopLine, points,
              spent < totalPoints ? kAccentGreen : kTextGrey);
}

void DrawBranchHeader(const SkillTreeScreen& s, UiBatch& batch, std::size_t column, const game::SkillBranch& branch,
                      const std::vector<std::int32_t>& ranks)
{
    const float x = ColumnLeft(s, column);
    const float y = s.top + kBranchHeaderTop;
    DrawShown(batch, x, y, FitSkillText(batch, branch.name, ColumnWidth(s)), kPanelWhite, kBranchScale);
    // Adds up every node of the branch, including rows that are not drawn. A negative rank counts
    // as 0, since the cast would make it enormous.
    std::uint32_t sum = 0;
    for (std::uint32_t node : branch.nodeIndices)
        sum += static_cast<std::uint32_t>(std::max(RankAt(ranks, node), 0));
    const std::string role = TranslateString(branch.role);
    // The 1.2 line steps allow for the heading above being drawn larger than normal text.
    DrawShown(batch, x, y + 1.2f * PanelLineStep(batch) + 2.0f,
              TranslateString(Formatted("%s  -  %u puntos", role.c_str(), sum)), kTextGrey);
}

// The node's second line, in Spanish: what a rank gives, or what the node still asks for.
std::string NodeDetail(const game::SkillTree& tree, const game::SkillNode& node, std::uint8_t state, bool ranked)
{
    // A node that already has a rank keeps showing its effect even when its next rank is blocked.
    // DrawNode uses the same condition for its colour, so red appears only with the text that asks
    // for something.
    if (!IsBlocked(state) || ranked) {
        const char* prefix = node.ultimate ? "Definitiva: " : node.maxRank > 1 ? "Por rango: " : "";
        return prefix + SkillEffectText(node.effects, 1.0f);
    }
    if (state == game::kSkillRaiseNeedsBranchPoints)
        return Formatted("Pide %u puntos en esta rama", static_cast<std::uint32_t>(node.branchPoints));
    // Names all the required nodes found in the tree, whether or not they already have a rank.
    std::string text = "Pide";
    for (std::uint32_t required : node.requirements) {
        if (required < tree.nodes.size())
            text += " " + tree.nodes[required].name;
    }
    return text;
}

void DrawNode(UiBatch& batch, const Rect& box, const game::SkillTree& tree,
              std::uint32_t index, const std::vector<std::int32_t>& ranks, std::uint32_t totalPoints, bool hovered)
{
    const game::SkillNode& node = tree.nodes[index];
    const std::uint8_t state = game::CanRaiseSkillNode(tree, ranks, index, totalPoints);
    const bool maxed = state == game::kSkillRaiseMaxed;
    const bool blocked = IsBlocked(state);
    const std::int32_t rank = RankAt(ranks, index);
    batch.FillRect(box.x, box.y, box.w, box.h, hovered ? kRowHover : kRowFill);
    // A maxed ultimate node turns gold like any other but keeps its thicker outline.
    const std::uint32_t edge = maxed ? kGold : node.ultimate ? kUltimateEdge : kPanelEdge;
    batch.DrawRectOutline(box.x, box.y, box.w, box.h, node.ultimate ? 2.0f : 1.0f, edge);

    const std::string rankText = Formatted("%u/%u", static_cast<std::uint32_t>(std::max(rank, 0)),
                                           static_cast<std::uint32_t>(node.maxRank));
    const float rankWidth = MeasureShown(batch, rankText);
    DrawShown(batch, box.x + box.w - 8.0f - rankWidth, box.y + 6.0f, rankText,
              maxed ? kGold : rank > 0 ? kAccentGreen : kTextGrey);
    const std::uint32_t nameColour = maxed ? kGold : blocked && rank == 0 ? kDimGrey : kPanelWhite;
    // The 24 is a margin of 8 on each side and 8 between the name and the rank text, so the rank
    // has to be measured first.
    DrawShown(batch, box.x + 8.0f, box.y + 6.0f, FitSkillText(batch, node.name, box.w - rankWidth - 24.0f),
              nameColour);
    const bool plain = !blocked || rank > 0;
    DrawShown(batch, box.x + 8.0f, box.y + 8.0f + PanelLineStep(batch),
              FitSkillText(batch, NodeDetail(tree, node, state, rank > 0), box.w - 16.0f),
              plain ? kTextGrey : kWarningRed);
}

void DrawColumns(const SkillTreeScreen& s, UiBatch& batch, float mouseX, float mouseY, const game::SkillTree& tree,
                 const std::vector<std::int32_t>& ranks, std::uint32_t totalPoints)
{
    for (std::size_t column = 0; column < ShownColumns(tree); ++column) {
        const game::SkillBranch& branch = tree.branches[column];
        DrawBranchHeader(s, batch, column, branch, ranks);
        for (std::size_t row = 0; row < branch.nodeIndices.size() && RowDrawn(s, row); ++row) {
            const std::uint32_t index = branch.nodeIndices[row];
            // The row stays empty and the rows below keep their place, as NodeAt counts them.
            if (index >= tree.nodes.size())
                continue;
            const Rect box = NodeRect(s, column, row);
            DrawNode(batch, box, tree, index, ranks, totalPoints, box.Holds(mouseX, mouseY));
        }
    }
}

void DrawEvolutionButton(const SkillTreeScreen& s, UiBatch& batch, std::size_t column, bool hovered)
{
    const Rect box = EvolutionRect(s, column);
    std::string first;
    std::string second;
    std::uint32_t firstColour = kGold;
    std::uint32_t secondColour = kPanelWhite;
    // A negative tier means that none can be taken now; the box then only informs and does not
    // react to the mouse.
    if (s.availableTier < 0) {
        batch.FillRect(box.x, box.y, box.w, box.h, kRowFill);
        batch.DrawRectOutline(box.x, box.y, box.w, box.h, 1.0f, kPanelEdge);
        // A next level of 0 or less means there is no further tier to announce.
        first = s.nextTierLevel <= 0 ? std::string("Escalones completos")
                                     : Formatted("Siguiente escalón: nivel %d", s.nextTierLevel);
        second = Formatted("Escalones en esta rama: %u", s.tiersInBranch[column]);
        firstColour = kTextGrey;
        secondColour = kDimGrey;
    } else {
        batch.FillRect(box.x, box.y, box.w, box.h, hovered ? kTierHover : kTierFill);
        batch.DrawRectOutline(box.x, box.y, box.w, box.h, 2.0f, kGold);
        // Tiers count from 0 and each spans 100 levels: tier 0 is shown as 100 and tier 2 as 300.
        first = Formatted("Evolucionar (escalón %d)", s.availableTier * kLevelsPerTier + kLevelsPerTier);
        second = "Te convierte en: " + s.branchForm[column];
    }
    DrawShown(batch, box.x + 8.0f, box.y + 7.0f, FitSkillText(batch, first, box.w - 16.0f), firstColour);
    DrawShown(batch, box.x + 8.0f, box.y + 11.0f + PanelLineStep(batch), FitSkillText(batch, second, box.w - 16.0f),
              secondColour);
}

void DrawEvolution(const SkillTreeScreen& s, UiBatch& batch, float mouseX, float mouseY, const game::SkillTree& tree)
{
    const std::string form = TranslateKeyed(
        "Forma: {0}", {s.currentForm.empty() ? TranslateString("la de tu raza") : TranslateString(s.currentForm)});
    DrawShown(batch, s.left + s.width * 0.5f - MeasureShown(batch, form) * 0.5f, s.top + kTopLine, form, kGold);
    // EvolutionButtonAt makes the same height test, so buttons left out on a low panel cannot be
    // clicked either.
    if (EvolutionButtonsDrawn(s)) {
        for (std::size_t column = 0; column < ShownColumns(tree); ++column)
            DrawEvolutionButton(s, batch, column, EvolutionRect(s, column).Holds(mouseX, mouseY));
    }
    if (!s.tiersTaken.empty()) {
        const float step = PanelLineStep(batch);
        // Sits one line step and 8 units above the help line. Starting at 18 and at most width -
        // 206 wide, it ends 20 units left of the reset button's edge.
        DrawShown(batch, s.left + kInset, s.top + s.height - kInset - 2.0f * step - 14.0f,
                  FitSkillText(batch, "Escalones: " + s.tiersTaken, s.width - 206.0f), kGold);
    }
}

void DrawFooterAndReset(const SkillTreeScreen& s, UiBatch& batch, float mouseX, float mouseY)
{
    const float step = PanelLineStep(batch);
    // Goes to the batch directly, outside the no-translation scope, because this text has not been
    // translated yet.
    batch.DrawTextShadowed(s.left + kInset, s.top + s.height - kInset - step - 6.0f,
                           "Clic: subir  -  Clic derecho: bajar  -  Mayús: de 5 en 5  -  N o Esc: cerrar", kTextGrey,
                           1.0f);
    const Rect reset = ResetRect(s);
    const bool hovered = reset.Holds(mouseX, mouseY);
    batch.FillRect(reset.x, reset.y, reset.w, reset.h, hovered ? kResetHover : kRowFill);
    batch.DrawRectOutline(reset.x, reset.y, reset.w, reset.h, hovered ? 2.0f : 1.0f, kWarningRed);
    // Translated before it is measured, as centring needs the width of the word that is shown.
    const std::string label = TranslateString("Reiniciar");
    DrawShown(batch, reset.x + (reset.w - MeasureShown(batch, label)) * 0.5f, reset.y + (reset.h - step) * 0.5f,
              label, kPanelWhite);
}

}  // namespace

// A UI of 1280 by 720 gives a panel of 1100 by 680 at left 90 and top 20: the width is held by its
// maximum, the height by the margin.
void LayoutSkillTreeScreen(SkillTreeScreen& screen, float uiWidth, float uiHeight)
{
    screen.width = std::min(uiWidth - kScreenMargin, kScreenMostWidth);
    screen.height = std::min(uiHeight - kScreenMargin, kScreenMostHeight);
    screen.left = (uiWidth - screen.width) * 0.5f;
    screen.top = (uiHeight - screen.height) * 0.5f;
}

// Returns the column of the branch clicked, or -1, and changes nothing itself. Without a tier to
// take, the boxes are still drawn but do not respond.
std::int32_t EvolutionButtonAt(const SkillTreeScreen& screen, const game::SkillTree& tree, float x, float y)
{
    if (!screen.hasEvolutions || screen.availableTier < 0 || !EvolutionButtonsDrawn(screen))
        return -1;
    for (std::size_t column = 0; column < ShownColumns(tree); ++column) {
        if (EvolutionRect(screen, column).Holds(x, y))
            return static_cast<std::int32_t>(column);
    }
    return -1;
}

bool ClickSkillTree(const SkillTreeScreen& screen, float x, float y, bool lower, bool fivefold,
                    const game::SkillTree& tree, std::vector<std::int32_t>& ranks, std::uint32_t totalPoints)
{
    // Gives every node an entry before any is indexed; new ones start at 0 and entries past the
    // tree's nodes are dropped.
    ranks.resize(tree.nodes.size(), 0);
    // Only a raising click resets; a lowering click over the button goes on to the node search.
    if (!lower && ResetRect(screen).Holds(x, y)) {
        // Has to be read before the fill. With nothing to clear the result is false, so the caller
        // learns that no rank changed.
        const bool any = std::any_of(ranks.begin(), ranks.end(), [](std::int32_t rank) { return rank > 0; });
        std::fill(ranks.begin(), ranks.end(), 0);
        return any;
    }
    const std::int32_t node = NodeAt(screen, tree, x, y);
    if (node < 0)
        return false;
    const auto index = static_cast<std::uint32_t>(node);
    int applied = 0;
    // Stops at the first refusal and keeps the steps already made: a fivefold raise on a node at 3
    // of 5 can add at most 2 ranks and still returns true.
    for (int step = 0; step < (fivefold ? kMostSteps : 1); ++step) {
        const bool done = lower ? LowerOnce(tree, ranks, index) : RaiseOnce(tree, ranks, index, totalPoints);
        if (!done)
            break;
        ++applied;
    }
    return applied > 0;
}

void DrawSkillTreeScreen(const SkillTreeScreen& screen, UiBatch& batch, float mouseX, float mouseY,
                         const game::SkillTree* tree, const std::vector<std::int32_t>& ranks,
                         std::uint32_t totalPoints, std::string_view raceName, std::int32_t level,
                         std::uint32_t levelsPerPoint)
{
    // Must come first, since it fills the whole panel and would cover anything drawn earlier.
    DrawHeader(screen, batch, ranks, totalPoints, raceName, level, levelsPerPoint);
    // Without a tree only the header and this notice appear, with no footer or reset button.
    if (tree == nullptr) {
        const std::string notice = TranslateString("Esta raza aún no tiene árbol de habilidades (mods/skills)");
        DrawShown(batch, screen.left + (screen.width - MeasureShown(batch, notice)) * 0.5f,
                  screen.top + screen.height * 0.5f, notice, kTextGrey);
        return;
    }
    // A copy, so that drawing can bring the list to the tree's size without touching the caller's
    // ranks.
    std::vector<std::int32_t> shown = ranks;
    shown.resize(tree->nodes.size(), 0);
    DrawColumns(screen, batch, mouseX, mouseY, *tree, shown, totalPoints);
    if (screen.hasEvolutions)
        DrawEvolution(screen, batch, mouseX, mouseY, *tree);
    DrawFooterAndReset(screen, batch, mouseX, mouseY);
}

std::string SkillEffectText(const game::SkillEffects& effects, float multiplier)
{
    std::string text;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // Written as a negation so that NaN is skipped along with zero and negative values.
        if (!(effects[i] > 0.0f))
            continue;
        if (!text.empty())
            text += ", ";
        const double percent = static_cast<double>(multiplier) * static_cast<double>(effects[i]) * 100.0;
        char number[kTextBytes];
        // Float values rarely give exact percentages, so anything within 0.01 of a whole number is
        // printed without decimals: 0.05 gives "5", 0.125 gives "12.5".
        const bool whole = std::fabs(percent - std::round(percent)) <= 0.01;
        std::snprintf(number, sizeof(number), whole ? "%.0f" : "%.1f", percent);
        std::string shown = number;
        // Spanish uses a decimal comma. Values of 0.05 for the first effect and 0.125 for the
        // fourth read "+5 % vida, +12,5 % daño".
        std::replace(shown.begin(), shown.end(), '.', ',');
        text += kEffectNames[i].sign;
        text += shown;
        text += " % ";
        text += kEffectNames[i].name;
    }
    return text;
}

std::string FitSkillText(const UiBatch& batch, std::string_view text, float maxWidth)
{
    return FitPanelText(batch, text, maxWidth, 1.0f, "...");
}

}  // namespace screens
