#!/usr/bin/env python3
"""Writes the voxel models of the walking bosses as .vox files under mods/models/mobs/.

    python3 scripts/content/make_boss_models.py [data folder]   (default: mods/ beside scripts/)

- the alpha warg ("huargo_alfa_"): the four-legged build of the wolves (body, head, leg, tail,
  read by the part list make_creatures.py lays out with the bestiary's beast build), bigger,
  with a black mane frosted at its tips, a scarred muzzle and ice-blue eyes;
- the wall-breaker ogre ("ogro_"): a biped's head, body, hand and foot, big-bellied and tusked,
  with the stone maul it carries in its right hand.

y is up and +z the front, as every model; each part stands on its own origin and is placed by
its creature file. The files are byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_models import Model, models_folder_of, stable_hash, write_models  # noqa: E402

# ---- The alpha warg.
FUR, FUR_DARK, BELLY, NOSE, EYE, TOOTH, MANE, FROST, SCAR = range(1, 10)
WARG_COLOURS = {
    FUR: 0x6E6A66, FUR_DARK: 0x46423E, BELLY: 0xB8B4AC, NOSE: 0x161414, EYE: 0x7FE0FF,
    TOOTH: 0xF4F0E4, MANE: 0x2A2624, FROST: 0xCFE8F4, SCAR: 0x9A5A4A,
}
# The eyes glow a little in the dark.
WARG_GLOW = {EYE: 0.6}


def warg(sx, sy, sz):
    return Model(sx, sy, sz, WARG_COLOURS, WARG_GLOW)


def speckle(m, index, one_in, salt, only):
    """Recolours one cell in `one_in` of those holding `only` (the same cells on every run)."""
    for (x, y, z), value in sorted(m.cells.items()):
        if value == only and stable_hash("%s:%d:%d:%d" % (salt, x, y, z)) % one_in == 0:
            m.cells[(x, y, z)] = index


def bevel(m, x0, y0, z0, x1, y1, z1):
    """Clears the eight corner columns' end cells of the box [x0, x1) × [y0, y1) × [z0, z1)."""
    for x in (x0, x1 - 1):
        for z in (z0, z1 - 1):
            for y in (y0, y1 - 1):
                m.set(x, y, z, 0)


def warg_body():
    """11 × 11 × 20: a lean back half, a deep chest under a black mane at the front."""
    m = warg(11, 11, 20)
    m.box(1, 1, 0, 10, 9, 13, FUR)
    bevel(m, 1, 1, 0, 10, 9, 13)
    m.box(1, 1, 1, 10, 2, 13, BELLY)
    m.box(2, 8, 0, 9, 9, 13, FUR_DARK)
    speckle(m, FUR_DARK, 6, "flank", FUR)
    # The mane stands over the shoulders and hangs to the chest, frosted at its tips.
    m.box(0, 0, 12, 11, 11, 20, MANE)
    bevel(m, 0, 0, 12, 11, 11, 20)
    m.box(2, 0, 17, 9, 5, 20, BELLY)
    speckle(m, FROST, 5, "mane", MANE)
    # A claw scar across the flank.
    for i in range(4):
        m.set(10 if i % 2 == 0 else 0, 4 + i, 6 + i, SCAR)
    return m


def warg_head():
    """9 × 9 × 12: a broad skull, a long muzzle with bared fangs, ears laid back."""
    m = warg(9, 9, 12)
    m.box(0, 1, 0, 9, 8, 7, FUR)
    bevel(m, 0, 1, 0, 9, 8, 7)
    m.box(2, 1, 7, 7, 4, 12, FUR)
    m.box(2, 1, 7, 7, 2, 12, BELLY)
    m.box(3, 3, 11, 6, 4, 12, NOSE)
    for x in (2, 6):
        m.set(x, 1, 11, TOOTH)
        m.set(x, 2, 10, TOOTH)  # the fangs show past the lips
    for x in (1, 7):
        m.set(x, 5, 6, EYE)
    m.box(0, 6, 6, 9, 7, 7, FUR_DARK)  # the brow
    m.box(0, 8, 1, 2, 9, 3, FUR_DARK)  # ears
    m.box(7, 8, 1, 9, 9, 3, FUR_DARK)
    m.box(0, 1, 0, 9, 8, 1, MANE)  # the mane behind the skull
    m.set(4, 3, 9, SCAR)
    m.set(5, 3, 8, SCAR)
    return m


def warg_leg():
    m = warg(4, 9, 4)
    m.box(0, 0, 0, 4, 9, 4, FUR)
    m.box(0, 0, 0, 4, 1, 4, FUR_DARK)
    m.box(0, 0, 3, 4, 1, 4, NOSE)  # claws
    m.box(0, 7, 0, 4, 9, 4, FUR_DARK)
    return m


def warg_tail():
    """4 × 4 × 12, along −z from the rump: a bushy brush tipped with frost."""
    m = warg(4, 4, 12)
    m.box(0, 0, 0, 4, 4, 12, FUR)
    for z in range(12):
        m.set(0, 0, z, 0)
        m.set(3, 3, z, 0)
    m.box(0, 0, 0, 4, 4, 2, FROST)
    m.box(1, 3, 2, 3, 4, 12, FUR_DARK)
    return m


# ---- The wall-breaker ogre.
(SKIN, SKIN_SHADE, HAIR, IRIS, PUPIL, TUSK, MOUTH, LEATHER, LEATHER_DARK, PELT, IRON, IRON_DARK,
 WOOD, WOOD_DARK, STONE, STONE_DARK, WART) = range(1, 18)
OGRE_COLOURS = {
    SKIN: 0x8A9A5A, SKIN_SHADE: 0x6A7A44, HAIR: 0x2A2018, IRIS: 0xF0D040, PUPIL: 0x1A1008,
    TUSK: 0xEAE0C4, MOUTH: 0x3A1A14, LEATHER: 0x6A4424, LEATHER_DARK: 0x4A2E18, PELT: 0x8A7050,
    IRON: 0x6A6C72, IRON_DARK: 0x3A3C40, WOOD: 0x7A5234, WOOD_DARK: 0x523420, STONE: 0x8C8C88,
    STONE_DARK: 0x5E5E5C, WART: 0x5A6A34,
}


def ogre(sx, sy, sz):
    return Model(sx, sy, sz, OGRE_COLOURS)


def ogre_head():
    """12 × 11 × 11: a bald dome with a topknot, one heavy brow, small yellow eyes and a
    jutting jaw whose tusks rise past the upper lip."""
    m = ogre(12, 11, 11)
    m.box(1, 2, 1, 11, 10, 10, SKIN)
    bevel(m, 1, 2, 1, 11, 10, 10)
    m.box(0, 0, 2, 12, 4, 11, SKIN)  # the jaw, wider than the skull
    bevel(m, 0, 0, 2, 12, 4, 11)
    m.box(0, 0, 2, 12, 1, 11, SKIN_SHADE)
    m.box(2, 6, 10, 10, 7, 11, SKIN_SHADE)  # the brow juts over the eyes
    for x in (3, 8):
        m.set(x, 5, 10, IRIS)
        m.set(x + (1 if x == 3 else -1), 5, 10, PUPIL)
    m.box(5, 4, 10, 7, 6, 11, SKIN_SHADE)  # a flat nose
    m.box(2, 2, 10, 10, 3, 11, MOUTH)
    for x in (2, 9):
        m.box(x, 2, 10, x + 1, 5, 11, TUSK)
    for x in (0, 11):
        m.box(x, 5, 4, x + 1, 8, 6, SKIN_SHADE)  # ears
    m.box(5, 10, 3, 7, 11, 6, HAIR)  # the topknot
    m.set(9, 8, 9, WART)
    m.set(2, 3, 9, WART)
    return m


def ogre_body():
    """15 × 10 × 10: a great belly over a pelt loincloth, bare shoulders, a leather baldric
    from the left shoulder with an iron plate on the right."""
    m = ogre(15, 10, 10)
    m.box(0, 3, 0, 15, 10, 9, SKIN)
    bevel(m, 0, 3, 0, 15, 10, 9)
    m.box(2, 2, 3, 13, 8, 10, SKIN)  # the belly bulges forward
    m.box(3, 2, 9, 12, 3, 10, SKIN_SHADE)
    m.box(1, 0, 1, 14, 3, 9, PELT)  # loincloth
    m.box(1, 3, 1, 14, 4, 9, LEATHER)  # belt
    m.box(6, 3, 9, 9, 4, 10, IRON)  # buckle
    for i in range(9):
        x, y = 12 - i, 4 + (i * 6) // 8
        for z in range(10):
            if m.get(x, y, z):
                m.set(x, y, z, LEATHER_DARK)
    m.box(0, 8, 0, 4, 10, 9, IRON)  # the shoulder plate
    m.box(0, 9, 0, 4, 10, 9, IRON_DARK)
    speckle(m, LEATHER, 3, "pelt", PELT)
    return m


def ogre_hand():
    """5 × 5 × 5: a huge fist in an iron-studded leather bracer."""
    m = ogre(5, 5, 5)
    m.box(0, 0, 0, 5, 5, 5, SKIN)
    m.box(0, 0, 0, 5, 1, 5, SKIN_SHADE)
    m.box(0, 0, 0, 5, 5, 2, LEATHER)
    m.set(2, 4, 0, IRON)
    m.set(0, 2, 0, IRON)
    m.set(4, 2, 0, IRON)
    return m


def ogre_foot():
    """5 × 3 × 7: a bare foot bound with leather, thick toenails at the front."""
    m = ogre(5, 3, 7)
    m.box(0, 0, 0, 5, 3, 7, SKIN)
    bevel(m, 0, 0, 0, 5, 3, 7)
    m.box(0, 0, 0, 5, 1, 7, SKIN_SHADE)
    m.box(0, 2, 0, 5, 3, 3, LEATHER)
    for x in (0, 2, 4):
        m.set(x, 0, 6, TUSK)
    return m


def ogre_maul():
    """8 × 8 × 22, along +z from the grip: a log haft wrapped at the grip and a squared stone
    head bound with two iron bands."""
    m = ogre(8, 8, 22)
    m.box(3, 3, 0, 5, 5, 15, WOOD)
    m.box(3, 3, 0, 5, 5, 4, LEATHER)
    m.box(3, 3, 7, 5, 5, 8, WOOD_DARK)
    m.box(0, 0, 14, 8, 8, 22, STONE)
    bevel(m, 0, 0, 14, 8, 8, 22)
    speckle(m, STONE_DARK, 4, "maul", STONE)
    for z in (15, 20):
        m.box(0, 0, z, 8, 8, z + 1, IRON_DARK)
        m.box(1, 1, z, 7, 7, z + 1, STONE)
    return m


def boss_models():
    return {
        "mobs/huargo_alfa_body": warg_body(),
        "mobs/huargo_alfa_head": warg_head(),
        "mobs/huargo_alfa_leg": warg_leg(),
        "mobs/huargo_alfa_tail": warg_tail(),
        "mobs/ogro_head": ogre_head(),
        "mobs/ogro_body": ogre_body(),
        "mobs/ogro_hand": ogre_hand(),
        "mobs/ogro_foot": ogre_foot(),
        "mobs/ogro_maza": ogre_maul(),
    }


def main(argv):
    models_folder = models_folder_of(argv)
    models = boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
