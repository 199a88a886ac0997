#!/usr/bin/env python3
"""Writes the voxel models of three late walking bosses as .vox files under mods/models/mobs/.

    python3 scripts/content/make_bell_blood_trident_boss_models.py [data folder]   (default: mods/)

- the amethyst bell ("carillon_"): a biped whose body is a great amethyst bell hung from a
  bronze yoke, its clapper glowing inside, a bell-crowned head and an amethyst staff;
- the blood priestess ("sacerdotisa_"): a biped in a crimson robe with a bone collar, a pale
  masked face under a horned hood, the red core glowing at her chest and a sacrificial knife;
- the trident colossus ("coloso_tridente_"): a bronze biped with a sun burning in its chest,
  a crowned bearded head, green sea-rust on its plates and a great golden trident.

Every part keeps the sizes of the other dungeon bipeds (body 12 × 13 × 8, head 9 × 11 × 9,
hand 4 × 5 × 4, foot 4 × 3 × 6), so the creature files place them the same way. y is up and +z
the front; the files are byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_boss_models import bevel, speckle  # noqa: E402
from make_models import Model, models_folder_of, write_models  # noqa: E402


def plain_hand(m, skin, cuff):
    m.box(0, 0, 0, 4, 5, 4, skin)
    m.box(0, 3, 0, 4, 4, 4, cuff)
    return m


def plain_foot(m, sole, top):
    m.box(0, 1, 0, 4, 3, 6, top)
    m.box(0, 0, 0, 4, 1, 6, sole)
    return m


# ---- The amethyst bell.
AMETHYST, AMETHYST_DARK, AMETHYST_LIGHT, BRONZE, BRONZE_DARK, CLAPPER, EYE, STAFF = range(1, 9)
BELL_COLOURS = {
    AMETHYST: 0x8A4FC0, AMETHYST_DARK: 0x5A2E86, AMETHYST_LIGHT: 0xC8A0F0, BRONZE: 0xB0803A,
    BRONZE_DARK: 0x6E4C20, CLAPPER: 0xF0D0FF, EYE: 0xE8B0FF, STAFF: 0x4A3060,
}
BELL_GLOW = {CLAPPER: 0.9, EYE: 0.8, AMETHYST_LIGHT: 0.4}


def bell(sx, sy, sz):
    return Model(sx, sy, sz, BELL_COLOURS, BELL_GLOW)


def bell_body():
    """12 × 13 × 8: a bell widening toward its lip under a bronze yoke, the clapper showing."""
    m = bell(12, 13, 8)
    for y in range(13):
        inset = max(0, (12 - y) // 4)
        m.box(inset, y, max(0, inset - 1), 12 - inset, y + 1, 8 - max(0, inset - 1), AMETHYST)
    speckle(m, AMETHYST_DARK, 4, "bell-body", AMETHYST)
    m.box(0, 0, 0, 12, 2, 8, AMETHYST_LIGHT)  # the lip
    m.box(2, 11, 1, 10, 13, 7, BRONZE)  # the yoke
    m.box(3, 12, 2, 9, 13, 6, BRONZE_DARK)
    m.ball(6, 5, 7.5, 1.8, CLAPPER)
    return m


def bell_head():
    """9 × 11 × 9: a small bell for a head, two glowing slits, a bronze crown ring."""
    m = bell(9, 11, 9)
    m.box(1, 0, 1, 8, 8, 8, AMETHYST)
    bevel(m, 1, 0, 1, 8, 8, 8)
    m.box(2, 8, 2, 7, 10, 7, AMETHYST_DARK)
    m.box(3, 10, 3, 6, 11, 6, BRONZE)
    m.box(0, 6, 0, 9, 7, 9, BRONZE)
    for x in (2, 5):
        m.box(x, 4, 8, x + 2, 5, 9, EYE)
    return m


def bell_hand():
    return plain_hand(bell(4, 5, 4), AMETHYST_DARK, BRONZE)


def bell_foot():
    return plain_foot(bell(4, 3, 6), BRONZE_DARK, AMETHYST_DARK)


def bell_staff():
    """3 × 22 × 3, up from the grip: a dark haft crowned with an amethyst cluster."""
    m = bell(3, 22, 3)
    m.box(1, 0, 1, 2, 16, 2, STAFF)
    m.box(0, 6, 0, 3, 7, 3, BRONZE)
    m.box(0, 16, 0, 3, 20, 3, AMETHYST)
    m.box(1, 20, 1, 2, 22, 2, AMETHYST_LIGHT)
    m.set(1, 18, 1, AMETHYST_LIGHT)
    return m


# ---- The blood priestess.
ROBE, ROBE_DARK, BONE, SKIN, MASK, CORE, CORE_HOT, KNIFE, GOLD = range(1, 10)
PRIESTESS_COLOURS = {
    ROBE: 0x8A1420, ROBE_DARK: 0x4E0A12, BONE: 0xE0D6BC, SKIN: 0xD8C0B0, MASK: 0x2A0A0E,
    CORE: 0xE02030, CORE_HOT: 0xFF9080, KNIFE: 0xC8C8D0, GOLD: 0xC89A30,
}
PRIESTESS_GLOW = {CORE: 0.9, CORE_HOT: 1.0}


def priestess(sx, sy, sz):
    return Model(sx, sy, sz, PRIESTESS_COLOURS, PRIESTESS_GLOW)


def priestess_body():
    """12 × 13 × 8: a long crimson robe flaring to the ground, a bone collar, the red core."""
    m = priestess(12, 13, 8)
    m.box(2, 0, 1, 10, 13, 7, ROBE)
    m.box(0, 0, 0, 12, 5, 8, ROBE)
    bevel(m, 0, 0, 0, 12, 5, 8)
    for (x, y, z), value in sorted(m.cells.items()):
        if value == ROBE and x % 3 == 0:
            m.cells[(x, y, z)] = ROBE_DARK
    m.box(2, 10, 1, 10, 12, 7, BONE)
    m.box(3, 5, 6, 9, 6, 7, GOLD)  # the sash
    m.ball(6, 8, 7.0, 1.8, CORE)
    m.set(6, 8, 7, CORE_HOT)
    return m


def priestess_head():
    """9 × 11 × 9: a pale face under a dark mask band, a pointed crimson hood with bone horns."""
    m = priestess(9, 11, 9)
    m.box(2, 0, 2, 7, 7, 8, SKIN)
    m.box(1, 2, 0, 8, 9, 7, ROBE_DARK)  # the hood
    m.box(0, 0, 1, 1, 7, 6, ROBE_DARK)
    m.box(8, 0, 1, 9, 7, 6, ROBE_DARK)
    m.box(3, 9, 2, 6, 10, 5, ROBE_DARK)
    m.box(2, 4, 8, 7, 5, 9, MASK)
    m.set(3, 4, 8, CORE)
    m.set(5, 4, 8, CORE)
    m.box(2, 0, 8, 7, 4, 9, SKIN)
    for x in (1, 7):
        m.box(x, 8, 3, x + 1, 11, 4, BONE)
    return m


def priestess_hand():
    return plain_hand(priestess(4, 5, 4), SKIN, GOLD)


def priestess_foot():
    return plain_foot(priestess(4, 3, 6), ROBE_DARK, ROBE)


def priestess_knife():
    """3 × 4 × 10, along +z from the grip: a bone hilt and a curved blade."""
    m = priestess(3, 4, 10)
    m.box(1, 1, 0, 2, 3, 4, BONE)
    m.box(0, 1, 4, 3, 3, 5, GOLD)
    for z in range(5, 10):
        y = 1 + (z - 5) // 3
        m.box(1, y, z, 2, y + 2, z + 1, KNIFE)
    return m


# ---- The trident colossus.
BRASS, BRASS_DARK, RUST, SUN, SUN_CORE, BEARD, EYE_GOLD, TRIDENT, TRIDENT_TIP = range(1, 10)
COLOSSUS_COLOURS = {
    BRASS: 0xC08A3C, BRASS_DARK: 0x7A5424, RUST: 0x4E9A80, SUN: 0xFFB020, SUN_CORE: 0xFFF0A0,
    BEARD: 0x2E5A78, EYE_GOLD: 0xFFE070, TRIDENT: 0xE8C040, TRIDENT_TIP: 0xFFF4C0,
}
COLOSSUS_GLOW = {SUN: 0.9, SUN_CORE: 1.0, EYE_GOLD: 0.8, TRIDENT_TIP: 0.6}


def colossus(sx, sy, sz):
    return Model(sx, sy, sz, COLOSSUS_COLOURS, COLOSSUS_GLOW)


def colossus_body():
    """12 × 13 × 8: a broad bronze torso over a plated kilt, sea-rust in its seams, the sun in
    its chest."""
    m = colossus(12, 13, 8)
    m.box(0, 5, 0, 12, 13, 8, BRASS)
    bevel(m, 0, 5, 0, 12, 13, 8)
    m.box(1, 0, 1, 11, 5, 7, BRASS_DARK)
    speckle(m, RUST, 6, "colossus-body", BRASS)
    m.box(0, 4, 0, 12, 5, 8, BRASS)  # the belt
    m.ball(6, 9, 7.5, 2.6, SUN)
    m.ball(6, 9, 8.0, 1.3, SUN_CORE)
    return m


def colossus_head():
    """9 × 11 × 9: a bearded head with glowing eyes under a spiked crown."""
    m = colossus(9, 11, 9)
    m.box(1, 0, 1, 8, 8, 8, BRASS)
    bevel(m, 1, 0, 1, 8, 8, 8)
    speckle(m, RUST, 7, "colossus-head", BRASS)
    m.box(1, 0, 7, 8, 3, 9, BEARD)
    m.box(3, -1, 8, 6, 1, 9, BEARD)
    for x in (2, 5):
        m.box(x, 5, 8, x + 2, 6, 9, EYE_GOLD)
    m.box(1, 8, 1, 8, 9, 8, TRIDENT)
    for x in (1, 4, 7):
        m.box(x, 9, 3, x + 1, 11, 5, TRIDENT)
    return m


def colossus_hand():
    return plain_hand(colossus(4, 5, 4), BRASS_DARK, RUST)


def colossus_foot():
    return plain_foot(colossus(4, 3, 6), BRASS_DARK, BRASS)


def colossus_trident():
    """5 × 5 × 26, along +z from the grip: a long shaft ending in three golden prongs."""
    m = colossus(5, 5, 26)
    m.box(2, 2, 0, 3, 3, 19, TRIDENT)
    m.box(0, 2, 18, 5, 3, 19, TRIDENT)
    for x in (0, 2, 4):
        m.box(x, 2, 19, x + 1, 3, 25, TRIDENT)
        m.set(x, 2, 25, TRIDENT_TIP)
    m.box(1, 1, 8, 4, 4, 9, BRASS_DARK)
    return m


def boss_models():
    return {
        "mobs/carillon_body": bell_body(),
        "mobs/carillon_head": bell_head(),
        "mobs/carillon_hand": bell_hand(),
        "mobs/carillon_foot": bell_foot(),
        "mobs/carillon_baculo": bell_staff(),
        "mobs/sacerdotisa_body": priestess_body(),
        "mobs/sacerdotisa_head": priestess_head(),
        "mobs/sacerdotisa_hand": priestess_hand(),
        "mobs/sacerdotisa_foot": priestess_foot(),
        "mobs/sacerdotisa_cuchillo": priestess_knife(),
        "mobs/coloso_tridente_body": colossus_body(),
        "mobs/coloso_tridente_head": colossus_head(),
        "mobs/coloso_tridente_hand": colossus_hand(),
        "mobs/coloso_tridente_foot": colossus_foot(),
        "mobs/coloso_tridente_tridente": colossus_trident(),
    }


def main(argv):
    models_folder = models_folder_of(argv)
    models = boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes tardíos, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
