#!/usr/bin/env python3
"""Writes the dungeon traps' moving parts as .vox files under mods/models/.

    python3 scripts/content/make_trap_models.py [data folder]   (default: mods/ beside scripts/)

- props/pendulum_blade: a crescent blade 32 wide, 19 high and 5 deep; the game hangs it by the
  middle of its top face, which meets the bottom of the arm;
- props/pendulum_arm: the iron rod 5 x 32 x 5 from the pivot (its top) down to the blade; the
  game stretches it to 2.5 blocks;
- items/dart: a poisoned dart 3 x 3 x 9 flying towards +z: the tip in front, the fletching
  behind.

y is up and +z the front, as every model. The files are byte-for-byte the same on every run.
Standard library only.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_models import Model, models_folder_of, write_models  # noqa: E402

# Colour slots of these models.
STEEL, STEEL_DARK, EDGE, IRON, IRON_DARK, RUST, WOOD, FEATHER, POISON = range(1, 10)
COLOURS = {
    STEEL: 0x9AA0A8, STEEL_DARK: 0x6A7078, EDGE: 0xD8DEE4, IRON: 0x4E5056, IRON_DARK: 0x303136,
    RUST: 0x7A4A2A, WOOD: 0x6E4A2A, FEATHER: 0xC8C0A8, POISON: 0x6ED23C,
}


def model(sx, sy, sz):
    return Model(sx, sy, sz, COLOURS)


def pendulum_blade():
    """The blade's lower edge is an arc round a centre high above it, so it curves up at both
    tips; it thins from the hub in the middle of the top to a bright edge."""
    m = model(32, 19, 5)
    centre_y, outer, inner = 30.0, 29.5, 19.5
    for x in range(32):
        for y in range(19):
            distance = math.hypot(x + 0.5 - 16.0, y + 0.5 - centre_y)
            if not inner <= distance <= outer:
                continue
            edge = distance > outer - 1.5
            half = 0.5 if edge else 1.5 if distance > outer - 5.0 else 2.5
            for z in range(5):
                if abs(z + 0.5 - 2.5) <= half:
                    m.set(x, y, z, EDGE if edge else STEEL if (x + y) % 9 else STEEL_DARK)
    # The hub the arm holds, and a rivet through it.
    m.box(13, 10, 0, 19, 19, 5, IRON)
    m.box(15, 14, 0, 17, 16, 5, IRON_DARK)
    return m


def pendulum_arm():
    """A square rod with a ring at the pivot and a collar where it grips the blade."""
    m = model(5, 32, 5)
    m.box(1, 0, 1, 4, 32, 4, IRON)
    for y in range(3, 28, 6):
        m.set(1, y, 1, RUST)
        m.set(3, y + 2, 3, RUST)
    m.box(0, 0, 0, 5, 3, 5, IRON_DARK)
    m.box(0, 27, 0, 5, 32, 5, IRON_DARK)
    m.box(2, 28, 0, 3, 31, 5, STEEL)
    return m


def dart():
    """The shaft along z, a green-tipped point in front and three feathers behind."""
    m = model(3, 3, 9)
    m.box(1, 1, 2, 2, 2, 7, WOOD)
    m.box(1, 1, 7, 2, 2, 8, STEEL)
    m.set(1, 1, 8, POISON)
    for x, y in ((0, 1), (2, 1), (1, 2), (1, 0)):
        m.box(x, y, 0, x + 1, y + 1, 3, FEATHER)
    return m


def trap_models():
    return {
        "props/pendulum_blade": pendulum_blade(),
        "props/pendulum_arm": pendulum_arm(),
        "items/dart": dart(),
    }


def main(argv):
    models_folder = models_folder_of(argv)
    models = trap_models()
    written = write_models(models_folder, models)
    print("%d modelos de trampas, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
