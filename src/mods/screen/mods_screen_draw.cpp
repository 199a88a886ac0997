/*
 * Draws one frame of the Mods screen from the state record, which only the preparing step changes.
 * In the report view, PrepareModsReport has to run first with the same layout and width: it wraps
 * the lines and clamps the scroll that DrawModsScreen then uses as they are. Both take the panel
 * from ReportPanelOf, so wrapping, clamping and drawing agree on its size. A negative selectedMod
 * gives the list; otherwise reportShown picks the report or the card. The entries, footer and
 * notice follow in each view.
 */
#include "mods/screen/mods_screen_draw.h"

#include <algorithm>
#include <string>

#include "core/translation.h"
#include "render/menu_chrome.h"
#include "render/ui_batch.h"
#include "mods/screen/mods_report_view.h"
#include "mods/screen/status_notice.h"

namespace screens {
namespace {

constexpr float kTitleScale = 4.0f;
constexpr std::uint32_t kLightText = 0xFFE8DED2u;
constexpr std::uint32_t kScrollThumbColor = 0xE6988878u;
constexpr float kPanelPadding = 16.0f;
constexpr float kReportPanelLeft = 24.0f;
constexpr float kReportTextLeft = 36.0f;
// Text starts 12 units inside the panel and ends at least 18 before its right edge, which leaves
// the scrollbar its own strip there.
constexpr float kReportTextInset = 30.0f;
constexpr float kScrollbarWidth = 4.0f;

// The report panel of this frame: its size and how many lines fit it.
struct ReportPanel {
    float width = 0.0f;
    float height = 0.0f;
    int visibleLines = 1;
};

ReportPanel ReportPanelOf(const ModsLayout& layout, float width)
{
    ReportPanel panel;
    panel.width = width - 48.0f;
    // The 28 units end the panel 12 above the entries' panel, whose padding takes the other 16. On
    // a short window the second value wins, so two lines still fit.
    panel.height = std::max(layout.listTop - 28.0f - layout.reportTop, 2.0f * layout.lineStep + 16.0f);
    // Eight units stay free above and below the text: a height of 272 with a line step of 20 gives
    // 256 / 20, so 12 whole lines. The minimum of 1 keeps the scroll range and the thumb
    // meaningful.
    panel.visibleLines = std::max(1, static_cast<int>((panel.height - 16.0f) / layout.lineStep));
    return panel;
}

void DrawCentredLine(UiBatch& batch, const std::string& text, float width, float maxWidth, float y,
                     std::uint32_t color, bool shadowed)
{
    // Fitted before it is measured, so a shortened text is centred by the width it really takes.
    const std::string shown = FitTextToWidth(batch, text.c_str(), maxWidth, 1.0f);
    const float x = (width - batch.MeasureText(shown.c_str(), 1.0f)) * 0.5f;
    if (shadowed) {
        batch.DrawTextShadowed(x, y, shown.c_str(), color, 1.0f);
        return;
    }
    batch.DrawText(x + 1.0f, y + 1.0f, shown.c_str(), kTextShadowColor, 1.0f);
    batch.DrawText(x, y, shown.c_str(), color, 1.0f);
}

std::string InfoLine(const std::vector<mods::ModInfo>& mods)
{
    if (mods.empty())
        return "Aún no tienes mods: añade el .zip de uno";
    // A pack with changes still to be put in counts as active too: of three packs, one active, one
    // changed and one not active, the line says 2 of 3.
    const auto active = std::count_if(mods.begin(), mods.end(), [](const mods::ModInfo& mod) {
        return mod.state != mods::ModStateKind::NotActive;
    });
    return std::to_string(active) + " de " + std::to_string(mods.size()) +
           " activos · en LAN, todos con los mismos mods";
}

const char* StateSubtitle(mods::ModStateKind state)
{
    // A state added to the enum later would land in the default and read as active with pending
    // changes.
    switch (state) {
    case mods::ModStateKind::NotActive:
        return "Sin activar";
    case mods::ModStateKind::Active:
        return "Activo";
    default:
        return "Activo, con cambios sin poner";
    }
}

// A listed problem (two blanks in front) and the line counting them are amber.
bool IsProblemLine(const std::string& line)
{
    // The colour hangs on the wording: whoever builds the card's lines must keep the two blanks
    // and "problema(s)", or they turn light like the rest.
    return line.starts_with("  ") || line.find("problema(s)") != std::string::npos;
}

void DrawListView(const ModsScreenState& state, UiBatch& batch, const GlyphAtlas& atlas, const ModsLayout& layout,
                  float width)
{
    batch.DrawBigTitle(atlas, width, layout.titleTop, "Mods", kTitleScale, "Lo que hace la comunidad, dentro del juego");
    DrawCentredLine(batch, InfoLine(state.mods), width, width - 32.0f, layout.listTop - layout.lineStep - 18.0f,
                    kLightText, false);
}

void DrawCardView(const ModsScreenState& state, const mods::ModInfo& mod, UiBatch& batch, const GlyphAtlas& atlas,
                  const ModsLayout& layout, float width)
{
    batch.DrawBigTitle(atlas, width, layout.titleTop, mod.name.c_str(), kTitleScale, StateSubtitle(mod.state));
    float y = layout.detailTop;
    // No line is clipped or skipped here; the card stays clear of the entries only while its lines
    // keep within kModsCardLineRoom.
    for (const std::string& line : state.detailLines) {
        DrawCentredLine(batch, line, width, width - 48.0f, y, IsProblemLine(line) ? kModsWarnColor : kLightText, true);
        y += layout.lineStep;
    }
}

void DrawReportView(const ModsScreenState& state, const mods::ModInfo& mod, UiBatch& batch, const GlyphAtlas& atlas,
                    const ModsLayout& layout, float width)
{
    batch.DrawBigTitle(atlas, width, layout.titleTop, mod.name.c_str(), kTitleScale,
                       "Revisado con los cargadores de tu juego");
    const ReportPanel panel = ReportPanelOf(layout, width);
    batch.DrawPanel(kReportPanelLeft, layout.reportTop, panel.width, panel.height);

    // The report is in the interface language already.
    const NoTranslationScope asBuilt;
    const RenderedReport& rendered = state.rendered;
    const int count = static_cast<int>(rendered.lines.size());
    const int first = static_cast<int>(rendered.scroll);
    float y = layout.reportTop + 8.0f;
    for (int i = first; i < count && i < first + panel.visibleLines; ++i) {
        const ReportLine& line = rendered.lines[static_cast<std::size_t>(i)];
        const std::string shown = FitTextToWidth(batch, line.text.c_str(), panel.width - kReportTextInset, 1.0f);
        batch.DrawText(kReportTextLeft + 1.0f, y + 1.0f, shown.c_str(), kTextShadowColor, 1.0f);
        batch.DrawText(kReportTextLeft, y, shown.c_str(), line.color, 1.0f);
        y += layout.lineStep;
    }

    const float maxScroll = count > panel.visibleLines ? static_cast<float>(count - panel.visibleLines) : 0.0f;
    // When all lines fit there is no thumb, and the division by maxScroll below is never reached
    // with zero.
    if (maxScroll <= 0.0f)
        return;
    const float track = panel.height - 8.0f;
    // The thumb takes the share of the track that the visible lines have of the total. With 12 of
    // 48 lines and a track of 264 it is 66 high; at scroll 18 of 36 it sits 99 down, halfway along
    // the free 198.
    const float thumb = static_cast<float>(panel.visibleLines) * track / static_cast<float>(count);
    if (thumb > 0.0f)
        batch.AddQuad(panel.width + 16.0f, layout.reportTop + 4.0f + (track - thumb) * rendered.scroll / maxScroll,
                      kScrollbarWidth, thumb, kWhiteTexel, kWhiteTexel, kWhiteTexel, kWhiteTexel, kScrollThumbColor);
}

const char* FooterHint(const ModsScreenState& state)
{
    // Tested first, so reportShown has no say while the list is up.
    if (state.selectedMod < 0)
        return "Intro: ver el mod   Esc: volver";
    if (state.reportShown)
        return "Arriba/abajo o rueda: leer   Izquierda/derecha: elegir   Esc: a la ficha";
    return "Intro: elegir   Esc: a la lista";
}

}  // namespace

void PrepareModsReport(ModsScreenState& state, const UiBatch& batch, const ModsLayout& layout, float width)
{
    if (state.selectedMod < 0 || !state.reportShown)
        return;
    const ReportPanel panel = ReportPanelOf(layout, width);
    // Wrapping is redone only for an empty result or a new panel width. A new report at the same
    // width therefore shows only if the old lines were emptied first.
    if (state.rendered.lines.empty() || state.rendered.builtForWidth != panel.width) {
        const NoTranslationScope asBuilt;
        RebuildRenderedReport(state.rendered, state.report, batch, panel.width, GetLanguage() == 1);
    }
    // Done on every call, not just after a rebuild: a change of height alters the visible lines
    // without touching the width.
    ClampReportScroll(state.rendered, panel.visibleLines);
}

void DrawModsScreen(const ModsScreenState& state, UiBatch& batch, const GlyphAtlas& atlas, const ModsLayout& layout,
                    float width, float height)
{
    if (state.selectedMod < 0) {
        DrawListView(state, batch, atlas, layout, width);
    } else {
        // Indexed without a check, so selectedMod must be moved or reset whenever the pack list
        // shrinks.
        const mods::ModInfo& mod = state.mods[static_cast<std::size_t>(state.selectedMod)];
        if (state.reportShown)
            DrawReportView(state, mod, batch, atlas, layout, width);
        else
            DrawCardView(state, mod, batch, atlas, layout, width);
    }
    // With entries below the last shown, the list says so under its rows: the panel holds that line too.
    const bool moreBelow = state.menu.firstVisibleRow + static_cast<std::int32_t>(MenuVisibleRowCount(state.menu)) <
                           static_cast<std::int32_t>(state.menu.entries.size());
    // With 10 entries, 8 visible rows and the first row at 0, two remain below and the panel grows
    // by one text line; at first row 2 it does not.
    const float hintRoom = moreBelow ? batch.LineAdvance(1.0f) : 0.0f;
    batch.DrawPanel((width - layout.listWidth) * 0.5f - kPanelPadding, layout.listTop - kPanelPadding,
                    layout.listWidth + 2.0f * kPanelPadding,
                    ModsListHeight(state.menu) + 2.0f * kPanelPadding + hintRoom);
    DrawMenuList(state.menu, batch, true);
    // The footer comes before the notice because the notice is placed from the bar's top edge.
    const float footerTop = batch.DrawFooterBar(width, height, FooterHint(state));
    if (state.status.secondsLeft > 0.0f && !state.status.text.empty())
        DrawStatusNotice(batch, state.status.text, state.status.color, width, footerTop);
}

}  // namespace screens
