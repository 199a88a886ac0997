// The line the Mods screen draws while the archives dropped into mis_mods are taken in.
#include <gtest/gtest.h>

#include "mods/screen/zip_import_view.h"
#include "support/english_expectation.h"

namespace {

using ZipImportView = testing_support::ShippedEnglishTest;

TEST_F(ZipImportView, TheProgressLineCountsTheArchiveAndItsEntriesInEitherLanguage)
{
    mods::ZipImportProgress progress;
    progress.archive = 1;
    progress.archives = 2;
    progress.entriesDone = 5120;
    progress.entries = 19990;
    const std::string line = screens::ZipImportProgressLine(progress);
    EXPECT_EQ(line, "Sacando los mods del .zip 1 de 2: 5120 de 19990 archivos");
    EXPECT_EQ(TranslateString(line), "Unpacking the mods of .zip 1 of 2: 5120 of 19990 files");
}

}  // namespace
