// Every label, value, help line and change message of the options list has English in the
// game's own language files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saves/settings.h"
#include "screens/options/options_panel.h"
#include "support/english_expectation.h"

namespace {

using OptionsInEnglish = testing_support::ShippedEnglishTest;

TEST_F(OptionsInEnglish, RowsValuesHelpLinesAndMessages)
{
    Settings settings;  // no path: the messages are made without writing
    screens::OptionsPanel panel;
    screens::BuildOptionsRows(panel, settings);
    std::vector<std::string> texts;
    for (const screens::OptionRow& row : panel.rows) {
        texts.push_back(row.label);
        if (row.kind == screens::kOptionHeader)
            continue;
        texts.push_back(screens::OptionHelpLine(row));
        // The language row would switch the tables this test reads.
        if (row.kind != screens::kOptionKeyBinding && row.kind != screens::kOptionLanguage) {
            texts.push_back(screens::OptionValueText(panel, row));
            // A step and back shows both messages of a toggle and the value of a stepped row.
            for (int step : {-1, 1}) {
                screens::ChangeOptionValue(panel, row, step);
                if (!panel.statusText.empty())
                    texts.push_back(panel.statusText.substr(0, panel.statusText.find(" (sólo esta sesión")));
                panel.statusText.clear();
                texts.push_back(screens::OptionValueText(panel, row));
            }
        }
    }
    for (const char* text : {"OPCIONES", "Teclas por defecto", "Volver", "Esc también vuelve",
                             "Vuelve a poner todas las teclas como al principio", "Pulsa una tecla", "Sin cambios",
                             "--no-save: los cambios valen sólo para esta sesión", "Idioma cambiado"})
        texts.push_back(text);
    for (const std::string& text : texts) {
        // Numbers with their units, the renderer's name and the sample counts read the same.
        const bool numeric = text.empty() || (text[0] >= '0' && text[0] <= '9') || text == "OpenGL 3.3" ||
                             (text.size() == 2 && text[0] == 'x');
        if (!numeric)
            ExpectEnglish(text);
    }
}

// English writes the sensitivity with a decimal point, Spanish with a comma.
TEST_F(OptionsInEnglish, SensitivityHasTheDecimalMarkOfTheLanguage)
{
    Settings settings;
    settings.mouseSensitivity = 1.0f;
    screens::OptionsPanel panel;
    screens::BuildOptionsRows(panel, settings);
    const screens::OptionRow* sensitivity = nullptr;
    for (const screens::OptionRow& row : panel.rows) {
        if (row.kind == screens::kOptionSensitivity)
            sensitivity = &row;
    }
    ASSERT_NE(sensitivity, nullptr);
    EXPECT_EQ(screens::OptionValueText(panel, *sensitivity), "1.00");
    GetLanguageTable().language = 0;
    EXPECT_EQ(screens::OptionValueText(panel, *sensitivity), "1,00");
    GetLanguageTable().language = 1;
}

}  // namespace
