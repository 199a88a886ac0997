#!/usr/bin/env python3
"""Writes the voxel models of the bone dragon boss as .vox files under mods/models/mobs/.

    python3 scripts/content/make_bone_dragon_boss_models.py [data folder]
    (default: mods/ beside scripts/)

The bone dragon ("draco_hueso_"): a four-legged skeleton of a dragon, its rib cage open over
a smouldering core, a long skull with a fanged jaw and ash-green eye sockets, bony legs with
claws, a tail of vertebrae and two broken wings, torn membrane hanging from their struts.

y is up and +z the front, as every model; each part stands on its own origin and is placed by
its creature file. The files are byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_models import Model, models_folder_of, stable_hash, write_models  # noqa: E402

BONE, BONE_DARK, BONE_LIGHT, ASH, EMBER, EYE, MEMBRANE, CLAW = range(1, 9)
COLOURS = {
    BONE: 0xD8CFB4, BONE_DARK: 0x9E9278, BONE_LIGHT: 0xEEE8D6, ASH: 0x4A4A44, EMBER: 0x9AE070,
    EYE: 0xB8FF7A, MEMBRANE: 0x5A4A46, CLAW: 0x2E2A26,
}
GLOW = {EYE: 0.8, EMBER: 0.5}


def dragon(sx, sy, sz):
    return Model(sx, sy, sz, COLOURS, GLOW)


def weather(m, salt):
    """Darkens one bone cell in five and lightens one in seven (the same cells on every run)."""
    for (x, y, z), value in sorted(m.cells.items()):
        if value != BONE:
            continue
        h = stable_hash("%s:%d:%d:%d" % (salt, x, y, z))
        if h % 5 == 0:
            m.cells[(x, y, z)] = BONE_DARK
        elif h % 7 == 0:
            m.cells[(x, y, z)] = BONE_LIGHT


def dragon_body():
    """18 × 16 × 30: a spine along the top, ribs arching down both sides over a glowing core,
    the pelvis at the back and the shoulder blades at the front."""
    m = dragon(18, 16, 30)
    m.box(8, 13, 0, 10, 16, 30, BONE)  # the spine
    for z in range(2, 30, 3):
        m.box(7, 15, z, 11, 16, z + 1, BONE_LIGHT)  # the spines' crests
    for z in range(6, 24, 3):
        for side in (0, 1):
            for y in range(4, 14):
                bow = 3 if 7 <= y <= 11 else (2 if 5 <= y <= 12 else 1)
                x = 8 - bow - 4 if side == 0 else 9 + bow + 4
                x = max(0, min(17, x))
                m.set(x, y, z, BONE)
            m.box(1 if side == 0 else 16, 3, z, 2 if side == 0 else 17, 5, z + 1, BONE_DARK)
        m.box(2, 3, z, 16, 4, z + 1, BONE_DARK)  # the ribs meet under the chest
    m.ball(9, 9, 14, 3, EMBER)  # the core that still smoulders
    m.box(4, 8, 0, 14, 13, 5, BONE)  # the pelvis
    m.box(3, 9, 24, 15, 14, 29, BONE)  # the shoulders
    m.box(5, 6, 1, 13, 8, 4, ASH)
    weather(m, "body")
    return m


def dragon_head():
    """12 × 12 × 22: a long skull with horns swept back, deep eye sockets glowing ash-green,
    a fanged upper jaw and a lower jaw hanging a little open."""
    m = dragon(12, 12, 22)
    m.box(2, 5, 0, 10, 11, 10, BONE)  # the braincase
    m.box(3, 6, 10, 9, 10, 21, BONE)  # the snout
    m.box(3, 2, 6, 9, 4, 20, BONE_DARK)  # the lower jaw
    for z in range(11, 21, 2):
        for x in (3, 8):
            m.set(x, 5, z, BONE_LIGHT)  # fangs
            m.set(x, 4, z + 1, BONE_LIGHT)
    for x in (2, 9):
        m.box(x, 8, 7, x + 1, 10, 10, EYE)  # the sockets
    for x0 in (1, 9):
        for i in range(6):
            m.box(x0, 10 + i // 3, -0 + max(0, 5 - i), x0 + 2, 11 + i // 3, max(1, 6 - i), BONE_LIGHT)  # horns
    m.box(4, 10, 18, 8, 11, 21, BONE_DARK)  # the nostrils' ridge
    m.box(4, 6, 0, 8, 9, 2, ASH)
    weather(m, "head")
    return m


def dragon_leg():
    """6 × 14 × 8: a thigh bone, a knee, a shin and a foot of three black claws."""
    m = dragon(6, 14, 8)
    m.box(2, 8, 2, 4, 14, 4, BONE)
    m.box(1, 7, 1, 5, 9, 5, BONE_LIGHT)  # the knee
    m.box(2, 2, 3, 4, 7, 5, BONE)
    m.box(1, 0, 1, 5, 2, 6, BONE_DARK)
    for x in (1, 3, 4):
        m.box(x, 0, 6, x + 1, 1, 8, CLAW)
    weather(m, "leg")
    return m


def dragon_tail():
    """6 × 6 × 24, along −z: vertebrae thinning to a barbed tip."""
    m = dragon(6, 6, 24)
    for z in range(0, 24):
        half = 2 if z > 14 else 1
        m.box(3 - half, 3 - half, z, 3 + half, 3 + half, z + 1, BONE if z % 2 else BONE_DARK)
    m.box(1, 2, 0, 5, 4, 2, BONE_LIGHT)  # the barb
    m.box(2, 5, 6, 4, 6, 22, BONE_LIGHT)  # the ridge
    weather(m, "tail")
    return m


def dragon_wing():
    """24 × 4 × 18, spreading along +x from its root: three struts, one snapped half way,
    with torn membrane hanging between them."""
    m = dragon(24, 4, 18)
    m.box(0, 2, 8, 24, 4, 10, BONE)  # the arm
    for i, (x, length) in enumerate(((8, 16), (15, 9), (22, 14))):
        for z in range(0, length):
            m.set(x, 2, 9 - z // 2 if i == 1 else 9 - z * 9 // length, BONE)
            m.set(x, 2, min(17, 9 + z // 2), BONE)
    for x in range(1, 23):
        for z in range(0, 18):
            torn = stable_hash("tear:%d:%d" % (x, z)) % 4 == 0
            if not torn and abs(z - 9) < 8 - (x // 6) and m.get(x, 2, z) == 0:
                m.set(x, 1, z, MEMBRANE)
    weather(m, "wing")
    return m


def boss_models():
    return {
        "mobs/draco_hueso_body": dragon_body(),
        "mobs/draco_hueso_head": dragon_head(),
        "mobs/draco_hueso_leg": dragon_leg(),
        "mobs/draco_hueso_tail": dragon_tail(),
        "mobs/draco_hueso_wing": dragon_wing(),
    }


def main(argv):
    models_folder = models_folder_of(argv)
    models = boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
