/*
 * Checks how a check report becomes coloured, wrapped lines and how far those can be scrolled.
 * WrapTextToWidth breaks one text, RebuildRenderedReport adds prefix and colour to each report
 * line and wraps it, and ClampReportScroll keeps the position valid for the lines that result. The
 * widths are written as characters times 8, which holds while the batch has no atlas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mods/screen/mods_report_view.h"
#include "render/ui_batch.h"

namespace {

// Without an atlas every character is glyphAdvance (8) units wide.
const UiBatch kBatch;

TEST(ModsReportWrap, BreaksBetweenWordsAndIndentsWhatFollows)
{
    // "uno dos" is 7 characters, 56 units, and fits exactly, so the limit is inclusive. The
    // indented "    tres" is 64 units and still stays whole, because a line takes at least one
    // word.
    EXPECT_EQ(screens::WrapTextToWidth(kBatch, "uno dos tres", 7 * 8.0f),
              (std::vector<std::string>{"uno dos", "    tres"}));
    // An empty text still gives one line. Spaces at the start are dropped, but those inside or at
    // the end are kept when the text fits.
    EXPECT_EQ(screens::WrapTextToWidth(kBatch, "", 80.0f), (std::vector<std::string>{""}));
    EXPECT_EQ(screens::WrapTextToWidth(kBatch, "  uno", 80.0f), (std::vector<std::string>{"uno"}));
    EXPECT_EQ(screens::WrapTextToWidth(kBatch, "uno  dos ", 800.0f), (std::vector<std::string>{"uno  dos "}));
    // A first word wider than the room stays whole on its line.
    EXPECT_EQ(screens::WrapTextToWidth(kBatch, "larguísima y", 16.0f),
              (std::vector<std::string>{"larguísima", "    y"}));
}

// Gives kinds as plain numbers so that one without its own prefix, 9, can be included too.
mods::CheckReport SampleReport()
{
    mods::CheckReport report;
    const auto line = [](int kind, std::string text) {
        mods::CheckReportLine reportLine;
        reportLine.kind = static_cast<decltype(reportLine.kind)>(kind);
        reportLine.text = std::move(text);
        return reportLine;
    };
    report.lines = {line(1, "1 error(es)"), line(2, "falta algo"), line(3, "pista"), line(4, "ojo"),
                    line(5, "dato"), line(9, "raro")};
    // Shown with one decimal, so 2.44 reads 2.4.
    report.seconds = 2.44;
    return report;
}

TEST(ModsReportLines, EachKindHasItsPrefixAndColourInEitherLanguage)
{
    screens::RenderedReport spanish;
    screens::RebuildRenderedReport(spanish, SampleReport(), kBatch, 1000.0f, false);
    // Six report lines plus the closing time line. The check is fatal because the loop below
    // indexes the expected vectors with the same count.
    ASSERT_EQ(spanish.lines.size(), 7u);
    const std::vector<std::string> spanishTexts = {"1 error(es)", "Error: falta algo", "pista", "Aviso: ojo",
                                                   "Nota: dato", "raro", "(revisado en 2.4 s)"};
    const std::vector<std::uint32_t> colours = {0xFF828CFFu, 0xFF8C96FFu, 0xFFFFC8AAu, 0xFF28C8F0u,
                                                0xFFC3B9AFu, 0xFFE8DED2u, 0xFFA0968Cu};
    for (std::size_t i = 0; i < spanish.lines.size(); ++i) {
        EXPECT_EQ(spanish.lines[i].text, spanishTexts[i]);
        EXPECT_EQ(spanish.lines[i].color, colours[i]) << i;
    }
    EXPECT_EQ(spanish.builtForWidth, 1000.0f);

    screens::RenderedReport english;
    screens::RebuildRenderedReport(english, SampleReport(), kBatch, 1000.0f, true);
    // The flag changes the prefixes and the closing line; the report's own texts stay as they were
    // given.
    EXPECT_EQ(english.lines[1].text, "Error: falta algo");
    EXPECT_EQ(english.lines[3].text, "Warning: ojo");
    EXPECT_EQ(english.lines[4].text, "Note: dato");
    EXPECT_EQ(english.lines.back().text, "(checked in 2.4 s)");
}

TEST(ModsReportLines, ALongLineWrapsToThePanelLessItsInsetAndKeepsItsColour)
{
    mods::CheckReport report;
    report.lines.resize(1);
    report.lines[0].kind = static_cast<decltype(report.lines[0].kind)>(4);
    report.lines[0].text = "uno dos tres";
    screens::RenderedReport rendered;
    rendered.scroll = 1.0f;
    // Room for "Aviso: uno" (10 characters) after the 30 units of inset.
    screens::RebuildRenderedReport(rendered, report, kBatch, 30.0f + 10 * 8.0f, false);
    // The indent counts towards the width: "    dos tres" is 96 units against 80, so tres gets a
    // line of its own. The prefix is added before wrapping and is not repeated.
    ASSERT_EQ(rendered.lines.size(), 4u);
    EXPECT_EQ(rendered.lines[0].text, "Aviso: uno");
    EXPECT_EQ(rendered.lines[1].text, "    dos");
    EXPECT_EQ(rendered.lines[2].text, "    tres");
    EXPECT_EQ(rendered.lines[2].color, 0xFF28C8F0u);
    EXPECT_EQ(rendered.scroll, 1.0f) << "a rewrap keeps the place";
}

TEST(ModsReportLines, TheScrollStaysWithinTheLinesThatDoNotFit)
{
    screens::RenderedReport rendered;
    rendered.lines.resize(10);
    rendered.scroll = 50.0f;
    // The return value is the furthest scroll, 10 lines - 4 visible = 6, and the position is
    // corrected in place. When the lines fit, both are 0.
    EXPECT_EQ(screens::ClampReportScroll(rendered, 4), 6.0f);
    EXPECT_EQ(rendered.scroll, 6.0f);
    rendered.scroll = -3.0f;
    screens::ClampReportScroll(rendered, 4);
    EXPECT_EQ(rendered.scroll, 0.0f);
    rendered.scroll = 2.0f;
    EXPECT_EQ(screens::ClampReportScroll(rendered, 10), 0.0f);
    EXPECT_EQ(rendered.scroll, 0.0f);
}

}  // namespace
