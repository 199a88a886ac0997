/*
 * Checks turning the camera, choosing the sensitivity and deciding on mouse capture by calling the
 * functions directly, with no window or session behind them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "saves/settings.h"
#include "session/frame/input/mouse_look.h"

namespace {

TEST(MouseLook, CameraLookTurnsAndClampsThePitch)
{
    struct Case {
        float pitch;
        float dy;
        float expected;
    };
    // At 0.0025 radians a pixel, 40 pixels give 0.1. The first row would reach 1.5 + 0.25 = 1.75
    // and is held at 1.55; the last shows that a pitch on the limit can still come back.
    const Case cases[] = {{1.5f, 100.0f, 1.55f}, {-1.5f, -100.0f, -1.55f}, {0.0f, 40.0f, 0.1f}, {1.55f, -20.0f, 1.5f}};
    for (const Case& c : cases) {
        Camera camera;
        camera.yaw = 1.0f;
        camera.pitch = c.pitch;
        CameraLook(camera, 0.0025f, 80.0f, c.dy);
        EXPECT_NEAR(camera.pitch, c.expected, 1e-5f) << c.pitch << " " << c.dy;
        EXPECT_NEAR(camera.yaw, 1.2f, 1e-5f);
    }
}

TEST(MouseLook, SensitivityIsTheCamerasElseTheSettings)
{
    Settings settings;
    settings.mouseSensitivity = 2.0f;
    Camera camera;
    camera.sensitivity = 0.004f;
    EXPECT_FLOAT_EQ(LookSensitivity(camera, &settings), 0.004f);
    camera.sensitivity = 0.0f;
    // A zero camera sensitivity hands over to the settings, whose 2.0 multiplies the base 0.0025;
    // null settings leave the base alone.
    EXPECT_FLOAT_EQ(LookSensitivity(camera, &settings), 0.005f);
    EXPECT_FLOAT_EQ(LookSensitivity(camera, nullptr), 0.0025f);
}

TEST(MouseLook, CaptureOnlyWhilePlaying)
{
    EXPECT_TRUE(WantsMouseCapture(true, false, false, true, false));
    EXPECT_FALSE(WantsMouseCapture(false, false, false, true, false));  // the setting is off
    EXPECT_FALSE(WantsMouseCapture(true, true, false, true, false));    // pause menu
    EXPECT_FALSE(WantsMouseCapture(true, false, true, true, false));    // a panel
    EXPECT_FALSE(WantsMouseCapture(true, false, false, false, false));  // dead
    EXPECT_FALSE(WantsMouseCapture(true, false, false, true, true));    // a dialog
}

}  // namespace
