// The session's capture step: the screenshot notice, and a bug-report folder that waits
// for its picture through a failed capture until the next one succeeds.
#include "session/view/capture/capture_step.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "render/inert_render_device.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A device whose capture works only when told to.
class CapturingDevice : public InertRenderDevice {
public:
    bool works = true;
    // A refused capture returns before touching the outputs. A working one gives a 4 by 2 picture
    // at four bytes a pixel, 32 bytes in total.
    bool CaptureFrame(std::vector<std::uint8_t>& pixels, std::uint32_t& width, std::uint32_t& height) override
    {
        if (!works)
            return false;
        width = 4;
        height = 2;
        pixels.assign(4u * 2u * 4u, 0xC8);
        return true;
    }
};

TEST(CaptureStep, AFailedCaptureKeepsTheReportWaitingAndTheNextSuccessCompletesIt)
{
    testing_support::TempFolder root;
    const std::string dataRoot = root.File("datos");
    const std::string report = root.File("datos/informes/informe_20250101_120000");
    fs::create_directories(report);
    CapturingDevice device;
    SessionCapture capture;
    // The waiting folder is set by hand, so the test starts in the state where a report already
    // lacks its picture.
    capture.pendingReportFolder = report;

    device.works = false;
    RequestCapture(capture, false);
    SaveScreenshotOrReport(capture, &device, dataRoot);
    // The failed attempt uses up the request, which is why the second half has to call
    // RequestCapture again. The report folder, in contrast, must survive the failure.
    EXPECT_FALSE(capture.toast.requested);
    EXPECT_EQ(capture.toast.message, "No se pudo guardar la captura");
    EXPECT_FLOAT_EQ(capture.toast.timerSeconds, 3.0f);
    EXPECT_EQ(capture.pendingReportFolder, report);
    EXPECT_FALSE(fs::exists(fs::path(report) / "captura.bmp"));

    device.works = true;
    RequestCapture(capture, true);
    SaveScreenshotOrReport(capture, &device, dataRoot);
    EXPECT_TRUE(capture.pendingReportFolder.empty());
    // The notice names the folder relative to the data root: "datos/informes/..." on disk becomes
    // "informes/..." in the message.
    EXPECT_EQ(capture.toast.message,
              "Informe guardado en informes/informe_20250101_120000: mándalo a quien mantiene el juego");
    // 32 bytes of pixels plus 54 bytes of headers make 86.
    EXPECT_EQ(fs::file_size(fs::path(report) / "captura.bmp"), 4u * 2u * 4u + 54u);
    // This is an assert because the directory iterator below throws on a missing folder. The count
    // of one also shows that the failed attempt left no file behind.
    ASSERT_TRUE(fs::is_directory(fs::path(dataRoot) / "screenshots"));
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(dataRoot) / "screenshots"), fs::directory_iterator()), 1);
}

TEST(CaptureStep, AReportFolderThatCannotTakeThePictureStaysWaiting)
{
    testing_support::TempFolder root;
    // A plain file takes the place of the report folder, so no picture can be created beneath that
    // path.
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "informes" / "ocupado", "a file, not a folder"));
    CapturingDevice device;
    SessionCapture capture;
    capture.pendingReportFolder = root.File("informes/ocupado");
    RequestCapture(capture, false);
    SaveScreenshotOrReport(capture, &device, root.Path().string());
    EXPECT_EQ(capture.pendingReportFolder, root.File("informes/ocupado"));
    // A search with rfind from position 0 is a prefix test, since the rest of the name varies. The
    // normal screenshot is still saved and announced although the report's copy could not be
    // written.
    EXPECT_EQ(capture.toast.message.rfind("Captura guardada: screenshots/", 0), 0u) << capture.toast.message;
}

TEST(CaptureStep, WithoutADeviceTheCaptureFails)
{
    SessionCapture capture;
    RequestCapture(capture, false);
    SaveScreenshotOrReport(capture, nullptr, std::string());
    EXPECT_EQ(capture.toast.message, "No se pudo guardar la captura");
}

}  // namespace
