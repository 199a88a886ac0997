#!/usr/bin/env python3
"""Writes the voxel models of two swimming bosses as .vox files under mods/models/mobs/.

    python3 scripts/content/make_sunken_sea_boss_models.py [data folder]   (default: mods/)

- the jade idol ("idolo_jade_"): a gorgon carved of jade come alive, a woman's torso on a
  coiled serpent's tail, a crown of stone snakes round a face with glowing eyes, clawed arms;
- the tide serpent ("serpiente_mareas_"): a great sea eel of green-blue scales with a pale
  belly, a long head with a jaw full of teeth, a finned tail and two ragged side fins.

y is up and +z the front, as every model; each part stands on its own origin and is placed by
its creature file. The files are byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_models import Model, models_folder_of, write_models  # noqa: E402
from make_boss_models import speckle  # noqa: E402


# ---- The jade idol.
JADE, JADE_DARK, JADE_PALE, GOLD, EYE, CLAW, SCALE = range(1, 8)
IDOL_COLOURS = {
    JADE: 0x3E9A6A, JADE_DARK: 0x22684A, JADE_PALE: 0x8CD0A8, GOLD: 0xC8A040, EYE: 0xF0FF80,
    CLAW: 0xE8E0C8, SCALE: 0x2E7E58,
}
IDOL_GLOW = {EYE: 1.0}


def idol(sx, sy, sz):
    return Model(sx, sy, sz, IDOL_COLOURS, IDOL_GLOW)


def idol_body():
    """12 × 14 × 8: a carved torso over the first coil of the tail, a golden girdle."""
    m = idol(12, 14, 8)
    m.box(1, 0, 0, 11, 6, 8, SCALE)  # the coil under the torso
    m.box(2, 6, 1, 10, 14, 7, JADE)
    m.box(3, 11, 6, 9, 13, 7, JADE_PALE)  # the breastplate
    m.box(2, 6, 0, 10, 7, 8, GOLD)  # the girdle
    speckle(m, JADE_DARK, 5, "idol-body", JADE)
    speckle(m, JADE_DARK, 3, "idol-coil", SCALE)
    return m


def idol_head():
    """10 × 11 × 9: a stern face under a crown of stone snakes, eyes that glow."""
    m = idol(10, 11, 9)
    m.box(2, 0, 1, 8, 7, 8, JADE)
    for x in (3, 6):
        m.box(x, 4, 8, x + 1, 5, 9, EYE)
    m.box(4, 1, 8, 6, 2, 9, JADE_DARK)
    for i, x in enumerate(range(0, 10, 2)):
        height = 8 + (i % 2) * 2
        m.box(x, 6, 0 + (i % 3), x + 2, height, 2 + (i % 3), SCALE)
        m.set(x, height, 1 + (i % 3), JADE_PALE)
    m.box(0, 3, 2, 2, 8, 6, SCALE)
    m.box(8, 3, 2, 10, 8, 6, SCALE)
    speckle(m, JADE_DARK, 4, "idol-head", JADE)
    return m


def idol_tail():
    """8 × 6 × 16, its thick end at the back face (z 15) against the body: the serpent's tail
    narrowing toward its tip at z 0."""
    m = idol(8, 6, 16)
    for z in range(16):
        half = max(1, 4 - (15 - z) // 4)
        m.box(4 - half, 0, z, 4 + half, min(6, 2 + half), z + 1, SCALE)
    m.box(3, 0, 0, 5, 2, 16, JADE_PALE)  # the belly
    m.box(2, 2, 13, 6, 6, 16, GOLD)
    speckle(m, JADE_DARK, 3, "idol-tail", SCALE)
    return m


def idol_arm():
    """4 × 10 × 4: a carved arm ending in a hand with pale claws."""
    m = idol(4, 10, 4)
    m.box(0, 3, 0, 4, 10, 4, JADE)
    m.box(0, 8, 0, 4, 9, 4, GOLD)  # the bracelet
    m.box(0, 1, 0, 4, 3, 4, JADE_DARK)
    for x in (0, 2):
        m.box(x, 0, 3, x + 1, 2, 4, CLAW)
    speckle(m, JADE_DARK, 5, "idol-arm", JADE)
    return m


# ---- The tide serpent.
SEA, SEA_DARK, BELLY, FIN, TOOTH, GLOW_EYE, MOUTH = range(1, 8)
SERPENT_COLOURS = {
    SEA: 0x2E6E7A, SEA_DARK: 0x1C4A56, BELLY: 0xC8D8B0, FIN: 0x5AA0A0, TOOTH: 0xF4F0E0,
    GLOW_EYE: 0xFFD040, MOUTH: 0x8A2A30,
}
SERPENT_GLOW = {GLOW_EYE: 1.0}


def serpent(sx, sy, sz):
    return Model(sx, sy, sz, SERPENT_COLOURS, SERPENT_GLOW)


def serpent_body():
    """10 × 9 × 18: a thick scaled trunk with a pale belly and a ridge along its back."""
    m = serpent(10, 9, 18)
    m.box(0, 1, 0, 10, 8, 18, SEA)
    m.box(2, 0, 0, 8, 1, 18, BELLY)
    m.box(1, 1, 0, 9, 2, 18, BELLY)
    for z in range(0, 18, 2):
        m.box(4, 8, z, 6, 9, z + 1, FIN)
    speckle(m, SEA_DARK, 3, "serpent-body", SEA)
    return m


def serpent_head():
    """9 × 8 × 14: a long head, its open jaw lined with teeth, glowing eyes on the sides."""
    m = serpent(9, 8, 14)
    m.box(0, 3, 0, 9, 8, 12, SEA)
    m.box(1, 0, 0, 8, 2, 12, SEA_DARK)  # the lower jaw
    m.box(1, 2, 2, 8, 3, 13, MOUTH)
    for z in range(3, 13, 2):
        m.set(1, 2, z, TOOTH)
        m.set(7, 2, z, TOOTH)
        m.set(1, 3, z, TOOTH)
        m.set(7, 3, z, TOOTH)
    m.box(2, 4, 12, 7, 7, 14, SEA)
    m.set(0, 6, 8, GLOW_EYE)
    m.set(8, 6, 8, GLOW_EYE)
    speckle(m, SEA_DARK, 3, "serpent-head", SEA)
    return m


def serpent_tail():
    """8 × 8 × 20, its thick end at z 19 against the body: the tail narrowing to a tall fin at
    its tip (z 0)."""
    m = serpent(8, 8, 20)
    for z in range(4, 20):
        half = max(1, 4 - (19 - z) // 4)
        m.box(4 - half, 1, z, 4 + half, 1 + 2 * half, z + 1, SEA)
        m.set(4, 0, z, BELLY)
    m.box(3, 0, 0, 5, 8, 6, FIN)
    speckle(m, SEA_DARK, 3, "serpent-tail", SEA)
    return m


def serpent_fin():
    """7 × 1 × 5: a ragged side fin."""
    m = serpent(7, 1, 5)
    m.box(0, 0, 0, 7, 1, 5, FIN)
    for x in range(1, 7, 2):
        m.set(x, 0, 4, 0)
    return m


def boss_models():
    return {
        "mobs/idolo_jade_body": idol_body(),
        "mobs/idolo_jade_head": idol_head(),
        "mobs/idolo_jade_tail": idol_tail(),
        "mobs/idolo_jade_arm": idol_arm(),
        "mobs/serpiente_mareas_body": serpent_body(),
        "mobs/serpiente_mareas_head": serpent_head(),
        "mobs/serpiente_mareas_tail": serpent_tail(),
        "mobs/serpiente_mareas_fin": serpent_fin(),
    }


def main(argv):
    models_folder = models_folder_of(argv)
    models = boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes del mar, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
