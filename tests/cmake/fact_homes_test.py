#!/usr/bin/env python3
"""Which constants the configure step finds naming a shared fact outside its home, on small
made-up source trees."""
import contextlib
import io
import sys
import unittest

from made_up_files import written

sys.path.insert(0, sys.argv.pop(1))
import fact_homes  # noqa: E402


def found_in(files):
    """The 'path:line' of each misplaced constant in the made-up tree (path below src/: text)."""
    with written(files) as (folder, _):
        problems = fact_homes.misplaced(folder, fact_homes.code_files(folder))
        return [":".join(problem.split(":")[:2]) for problem in problems]


class FactHomes(unittest.TestCase):
    CASES = [
        ("a bottom limit planted in a rule",
         {"session/play/dig.cpp": "namespace {\nconstexpr std::int32_t kBottomY = -448;\n}\n"},
         ["src/session/play/dig.cpp:2"]),
        ("the top limit as a float, and in braces",
         {"world/zones.cpp": "constexpr float kTopY = 319.0f;\nconstexpr int kCeiling{319};\n"},
         ["src/world/zones.cpp:1", "src/world/zones.cpp:2"]),
        ("the limits in their home, and constants made from them",
         {"world/world_coords.h": "inline constexpr int kMinBlockY = -448;\ninline constexpr int kMaxBlockY = 319;\n",
          "world/chunk_section.h": "inline constexpr std::int16_t kNoSkyBlocker = static_cast<std::int16_t>(kMinBlockY);\n",
          "net/edits.cpp": "constexpr std::int32_t kDeepest = -4480;\nconstexpr int kSpan = 3190;\n"},
         []),
        ("pi spelled as a literal, from the standard library and in double",
         {"models/pose/arm.cpp": "constexpr float kPi = 3.14159265f;\n"
                                 "    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;\n"
                                 "constexpr double kHalfCircle = 3.14159265358979323846;\n"
                                 "const float kRight = M_PI / 2;\n"},
         ["src/models/pose/arm.cpp:1", "src/models/pose/arm.cpp:2", "src/models/pose/arm.cpp:3",
          "src/models/pose/arm.cpp:4"]),
        ("pi in its home, angles made from it and other numbers",
         {"core/vector_math.h": "inline constexpr float kPi = std::numbers::pi_v<float>;\n",
          "bosses/sweep.cpp": "constexpr float kQuarterTurn = kPi / 2.0f;\nconstexpr float kE = 2.7182817f;\n"
                              "constexpr float kTilt = 3.1f;\n"},
         []),
        ("message types numbered outside their home, in the network and the session",
         {"net/join_messages.h": "inline constexpr std::uint8_t kLanMessageLeave = 48;\n",
          "net/lan_reliable.cpp": "constexpr std::uint8_t kAck = 50;\n",
          "session/play/kill_event_message.h": "inline constexpr std::uint8_t kKillEventType = 45;\n"},
         ["src/net/join_messages.h:1", "src/net/lan_reliable.cpp:1", "src/session/play/kill_event_message.h:1"]),
        ("message types taken from their home; numbers that are no type",
         {"net/messages/message_types.h": "inline constexpr std::uint8_t kLeave = 48;\n",
          "net/join_messages.h": "inline constexpr std::uint8_t kLanMessageLeave = lan_message::kLeave;\n",
          "net/lan_session.h": "inline constexpr std::uint8_t kLanRoleHost = 1;\n",
          "net/use_lock_sends.h": "inline constexpr std::uint8_t kUseLockDenied = 2;\n",
          "models/draw/character_state.h": "inline constexpr std::uint8_t kAppearanceMessageType = 41;\n"},
         []),
    ]

    def test_cases(self):
        for title, files, expected in self.CASES:
            with self.subTest(title):
                self.assertEqual(found_in(files), expected)

    def test_the_configure_step_stops_on_a_planted_limit(self):
        with written({"world/world_coords.h": "inline constexpr int kMinBlockY = -448;\n",
                      "creatures/leash.cpp": "constexpr float kWorldBottomY = -448.0f;\n"}) as (folder, _):
            printed = io.StringIO()
            with contextlib.redirect_stdout(printed):
                result = fact_homes.main([folder])
        self.assertEqual(result, 1)
        self.assertIn("src/creatures/leash.cpp:1: the world's height limit is named outside its home "
                      "src/world/world_coords.h", printed.getvalue())


if __name__ == "__main__":
    unittest.main()
