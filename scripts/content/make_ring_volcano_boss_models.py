#!/usr/bin/env python3
"""Writes the voxel models of three late walking bosses as .vox files under mods/models/mobs/.

    python3 scripts/content/make_ring_volcano_boss_models.py [data folder]   (default: mods/)

- the ring serpent ("sierpe_anillo_"): a long serpent of red terracotta scales with a cream
  belly and a basalt crest, a head with golden eyes and open jaws, a body and eight segments
  that narrow toward the tail it bites when it closes its ring;
- the ashen prophet ("profeta_ceniciento_"): a statue of cooled basalt split by cracks of
  lava, a molten heart glowing through its chest, a crowned head and two heavy fists;
- the herald of the void ("heraldo_vacio_"): a four-legged beast of black hide with violet
  plates, an abyss core burning on its chest, a horned head and a spiked tail.

y is up and +z the front, as every model; each part stands on its own origin and is placed by
its creature file. The files are byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_boss_models import speckle  # noqa: E402
from make_models import Model, models_folder_of, stable_hash, write_models  # noqa: E402


def rounded_box(m, x0, y0, z0, x1, y1, z1, index):
    """A box whose long edges are cut off, so its section reads round."""
    m.box(x0, y0, z0, x1, y1, z1, index)
    for z in range(z0, z1):
        for x in (x0, x1 - 1):
            for y in (y0, y1 - 1):
                m.set(x, y, z, 0)


# ---- The ring serpent.
SCALE, SCALE_DARK, BELLY, CREST, EYE, JAW, FANG, TONGUE = range(1, 9)
SERPENT_COLOURS = {
    SCALE: 0xB5523A, SCALE_DARK: 0x7E3424, BELLY: 0xE8D2A8, CREST: 0x2E2C30, EYE: 0xFFC83A,
    JAW: 0x3A1612, FANG: 0xF2EAD8, TONGUE: 0xC8384A,
}
SERPENT_GLOW = {EYE: 0.8}
# Segment sections (width, height, length) from the body toward the tail.
SEGMENT_SIZES = [(12, 11, 7), (12, 11, 7), (12, 11, 7), (11, 10, 7), (10, 9, 7), (9, 8, 7), (8, 7, 7), (6, 6, 7)]


def serpent(sx, sy, sz):
    return Model(sx, sy, sz, SERPENT_COLOURS, SERPENT_GLOW)


def serpent_section(width, height, length, salt, tail=False):
    """One length of the serpent: scales on the back, the cream belly, a basalt crest."""
    m = serpent(width, height + 2, length)
    rounded_box(m, 0, 0, 0, width, height, length, SCALE)
    m.box(1, 0, 0, width - 1, 2, length, BELLY)
    speckle(m, SCALE_DARK, 4, salt, SCALE)
    # Bands of darker scales across the back every few cells.
    for z in range(0, length, 3):
        for x in range(1, width - 1):
            m.set(x, height - 1, z, SCALE_DARK)
    crest_x = width // 2
    for z in range(0, length, 2):
        m.set(crest_x, height, z, CREST)
        if not tail:
            m.set(crest_x, height + 1, z, CREST)
    if tail:
        # The tip: the last cells narrow to a point that the jaws close on.
        m.box(0, 0, 0, width, height, 2, 0)
        m.box(1, 1, 0, width - 1, height - 1, 2, SCALE_DARK)
    return m


def serpent_head():
    """12 × 11 × 8: a broad flat head, golden eyes under the brow, jaws open on fangs."""
    m = serpent(12, 11, 8)
    rounded_box(m, 0, 3, 0, 12, 11, 8, SCALE)
    speckle(m, SCALE_DARK, 4, "sierpe-cabeza", SCALE)
    m.box(1, 0, 0, 11, 3, 7, SCALE_DARK)  # the lower jaw
    m.box(2, 2, 2, 10, 4, 8, JAW)         # the open mouth
    m.box(4, 2, 3, 8, 3, 7, TONGUE)
    for x in (2, 9):
        m.set(x, 3, 7, FANG)
        m.set(x, 2, 7, FANG)
    for x in (1, 10):
        m.set(x, 8, 5, EYE)
        m.set(x, 8, 6, EYE)
    m.box(1, 9, 4, 11, 10, 7, SCALE_DARK)  # the brow over the eyes
    for z in range(0, 6, 2):
        m.set(6, 11 - 1, z, CREST)
    return m


# ---- The ashen prophet.
BASALT, BASALT_DARK, LAVA, LAVA_HOT, ASH, CROWN = range(1, 7)
PROPHET_COLOURS = {
    BASALT: 0x3C3634, BASALT_DARK: 0x241F1E, LAVA: 0xE8561C, LAVA_HOT: 0xFFC040, ASH: 0x8A8480,
    CROWN: 0x5A4A40,
}
PROPHET_GLOW = {LAVA: 0.9, LAVA_HOT: 1.0}


def prophet(sx, sy, sz):
    return Model(sx, sy, sz, PROPHET_COLOURS, PROPHET_GLOW)


def crack(m, salt, one_in):
    """Lava shows through one crust cell in `one_in`, in short runs down the stone."""
    for (x, y, z), value in sorted(m.cells.items()):
        if value == BASALT and stable_hash("%s:%d:%d" % (salt, x, z)) % one_in == 0 and (y + x) % 3:
            m.cells[(x, y, z)] = LAVA


def prophet_body():
    """20 × 22 × 14: a tapering block of basalt, ash on the shoulders, the heart in the chest."""
    m = prophet(20, 22, 14)
    m.box(3, 0, 2, 17, 8, 12, BASALT)
    m.box(1, 8, 1, 19, 22, 13, BASALT)
    speckle(m, BASALT_DARK, 4, "profeta-cuerpo", BASALT)
    crack(m, "profeta-grietas", 5)
    m.box(1, 20, 1, 19, 22, 13, ASH)
    m.box(7, 11, 12, 13, 17, 14, LAVA)
    m.box(8, 12, 13, 12, 16, 14, LAVA_HOT)
    return m


def prophet_head():
    """12 × 12 × 11: a hooded face of stone with burning eyes under a crown of basalt spikes."""
    m = prophet(12, 12, 11)
    m.box(1, 0, 1, 11, 9, 10, BASALT)
    speckle(m, BASALT_DARK, 3, "profeta-cabeza", BASALT)
    for x in (3, 4, 7, 8):
        m.set(x, 5, 10, LAVA_HOT)
    m.box(4, 2, 10, 8, 3, 11, LAVA)
    for x in range(0, 12, 3):
        m.box(x, 9, 3, x + 2, 12, 6, CROWN)
    return m


def prophet_fist():
    """9 × 10 × 9: a heavy fist of basalt with lava glowing between the knuckles."""
    m = prophet(9, 10, 9)
    m.box(0, 0, 0, 9, 10, 9, BASALT)
    speckle(m, BASALT_DARK, 3, "profeta-puño", BASALT)
    for x in (2, 4, 6):
        m.box(x, 0, 8, x + 1, 3, 9, LAVA)
    crack(m, "profeta-puño-grietas", 4)
    return m


# ---- The herald of the void.
HIDE, HIDE_DARK, PLATE, CORE, CORE_HOT, HORN, EYE_VOID = range(1, 8)
HERALD_COLOURS = {
    HIDE: 0x1E1A26, HIDE_DARK: 0x110E16, PLATE: 0x4A2C6E, CORE: 0x9A4AF0, CORE_HOT: 0xE0C8FF,
    HORN: 0xB8B0C4, EYE_VOID: 0x60F0FF,
}
HERALD_GLOW = {CORE: 0.9, CORE_HOT: 1.0, EYE_VOID: 0.8}


def herald(sx, sy, sz):
    return Model(sx, sy, sz, HERALD_COLOURS, HERALD_GLOW)


def herald_body():
    """20 × 16 × 30: a long bull-like trunk under violet plates, the abyss core on its chest."""
    m = herald(20, 16, 30)
    rounded_box(m, 1, 1, 0, 19, 15, 30, HIDE)
    speckle(m, HIDE_DARK, 3, "heraldo-cuerpo", HIDE)
    for z in range(2, 28, 5):
        m.box(3, 14, z, 17, 16, z + 3, PLATE)
    m.box(6, 4, 28, 14, 12, 30, CORE)
    m.box(8, 6, 29, 12, 10, 30, CORE_HOT)
    return m


def herald_head():
    """14 × 12 × 14: a blunt skull with two swept horns and cold eyes, the snout in front."""
    m = herald(14, 12, 14)
    rounded_box(m, 2, 0, 0, 12, 9, 14, HIDE)
    speckle(m, HIDE_DARK, 3, "heraldo-cabeza", HIDE)
    m.box(3, 6, 0, 11, 9, 6, PLATE)
    for x in (3, 10):
        m.set(x, 6, 12, EYE_VOID)
    for side in (0, 1):
        x = 0 if side == 0 else 12
        m.box(x, 8, 4, x + 2, 10, 7, HORN)
        m.box(x, 10, 2, x + 2, 12, 4, HORN)
    return m


def herald_leg():
    """7 × 16 × 7: a thick pillar of a leg with a plated knee and a black hoof."""
    m = herald(7, 16, 7)
    m.box(0, 0, 0, 7, 16, 7, HIDE)
    speckle(m, HIDE_DARK, 3, "heraldo-pata", HIDE)
    m.box(0, 7, 5, 7, 10, 7, PLATE)
    m.box(0, 0, 0, 7, 2, 7, HIDE_DARK)
    return m


def herald_tail():
    """5 × 5 × 14: a tapering tail ending in violet spikes."""
    m = herald(5, 5, 14)
    m.box(1, 1, 4, 4, 4, 14, HIDE)
    m.box(0, 0, 0, 5, 5, 4, PLATE)
    m.set(2, 4, 1, HORN)
    m.set(2, 0, 1, HORN)
    return m


def boss_models():
    models = {
        "mobs/sierpe_anillo_head": serpent_head(),
        "mobs/sierpe_anillo_body": serpent_section(12, 11, 7, "sierpe-cuerpo"),
        "mobs/profeta_ceniciento_body": prophet_body(),
        "mobs/profeta_ceniciento_head": prophet_head(),
        "mobs/profeta_ceniciento_fist": prophet_fist(),
        "mobs/heraldo_vacio_body": herald_body(),
        "mobs/heraldo_vacio_head": herald_head(),
        "mobs/heraldo_vacio_leg": herald_leg(),
        "mobs/heraldo_vacio_tail": herald_tail(),
    }
    for i, (w, h, l) in enumerate(SEGMENT_SIZES, start=1):
        models["mobs/sierpe_anillo_segment_%d" % i] = serpent_section(w, h, l, "sierpe-%d" % i,
                                                                       tail=i == len(SEGMENT_SIZES))
    return models


def main(argv):
    models_folder = models_folder_of(argv)
    models = boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes del anillo y del volcán, %d escritos de nuevo, en %s" % (len(models), written,
                                                                                        models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
