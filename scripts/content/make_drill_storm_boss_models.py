#!/usr/bin/env python3
"""Writes the voxel models of two late walking bosses as .vox files under mods/models/mobs/.

    python3 scripts/content/make_drill_storm_boss_models.py [data folder]
    (default: mods/ beside scripts/)

- the kobold king ("rey_kobold_"): a squat, broad biped in riveted copper armour, a scaly
  snout under a miner's crown with a lamp, thick gauntlets, iron boots and the great drill
  fitted to his right arm;
- the storm knight ("caballero_tormenta_"): a tall biped in dark steel plate veined with
  glowing blue, a horned helm with a slit of light, a storm-cloud cape and his halberd.

y is up and +z the front, as every model; each part stands on its own origin and is placed by
its creature file. The files are byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_boss_models import bevel, speckle  # noqa: E402
from make_models import Model, models_folder_of, write_models  # noqa: E402


# ---- The kobold king.
(SCALE, SCALE_DARK, COPPER, COPPER_DARK, RIVET, GOLD, LAMP, EYE, IRON, IRON_DARK, STEEL) = range(1, 12)
KING_COLOURS = {
    SCALE: 0x8A5A3A, SCALE_DARK: 0x5E3A24, COPPER: 0xB8703A, COPPER_DARK: 0x7E4A24, RIVET: 0xE0B070,
    GOLD: 0xE8C048, LAMP: 0xFFE890, EYE: 0xFFB020, IRON: 0x5C5E64, IRON_DARK: 0x34363A, STEEL: 0xA8AAB2,
}
KING_GLOW = {LAMP: 0.9, EYE: 0.6}


def king(sx, sy, sz):
    return Model(sx, sy, sz, KING_COLOURS, KING_GLOW)


def king_body():
    """16 × 11 × 12: a barrel chest in riveted copper plates over a scaly belly, a wide belt."""
    m = king(16, 11, 12)
    m.box(0, 1, 1, 16, 11, 11, COPPER)
    bevel(m, 0, 1, 1, 16, 11, 11)
    m.box(4, 0, 8, 12, 7, 11, SCALE)  # the belly under the plates
    m.box(0, 3, 1, 16, 4, 11, COPPER_DARK)  # the belt
    m.box(7, 3, 10, 9, 4, 11, GOLD)
    for x in range(1, 16, 3):
        m.set(x, 9, 10, RIVET)
        m.set(x, 6, 10, RIVET)
    speckle(m, COPPER_DARK, 5, "plates", COPPER)
    return m


def king_head():
    """11 × 11 × 12: a kobold's snout and amber eyes under a crown with a miner's lamp."""
    m = king(11, 11, 12)
    m.box(1, 0, 1, 10, 8, 9, SCALE)
    bevel(m, 1, 0, 1, 10, 8, 9)
    m.box(3, 0, 9, 8, 4, 12, SCALE)  # the snout
    m.box(3, 0, 11, 8, 1, 12, SCALE_DARK)
    for x in (2, 8):
        m.set(x, 5, 9, EYE)
    m.box(0, 7, 0, 11, 9, 10, GOLD)  # the crown band
    for x in range(0, 11, 3):
        m.box(x, 9, 0, x + 1, 11, 1, GOLD)
        m.box(x, 9, 9, x + 1, 11, 10, GOLD)
    m.box(4, 7, 9, 7, 10, 11, IRON_DARK)  # the lamp's housing
    m.box(5, 8, 10, 6, 9, 11, LAMP)
    return m


def king_hand():
    """5 × 5 × 5: a copper gauntlet."""
    m = king(5, 5, 5)
    m.box(0, 0, 0, 5, 5, 5, COPPER_DARK)
    m.box(0, 0, 4, 5, 5, 5, COPPER)
    m.set(2, 4, 2, RIVET)
    return m


def king_foot():
    """5 × 3 × 7: an iron-shod boot."""
    m = king(5, 3, 7)
    m.box(0, 0, 0, 5, 3, 7, IRON)
    bevel(m, 0, 0, 0, 5, 3, 7)
    m.box(0, 0, 0, 5, 1, 7, IRON_DARK)
    return m


def king_drill():
    """9 × 9 × 27, along +z from the fist: a copper housing and a spiral steel bit narrowing to
    its point."""
    m = king(9, 9, 27)
    m.box(0, 0, 0, 9, 9, 8, COPPER)
    bevel(m, 0, 0, 0, 9, 9, 8)
    m.box(0, 0, 7, 9, 9, 8, COPPER_DARK)
    for z in range(8, 27):
        half = max(0, 4 - (z - 8) // 5)
        m.box(4 - half, 4 - half, z, 5 + half, 5 + half, z + 1, STEEL if (z // 2) % 2 else IRON)
    return m


# ---- The storm knight.
(PLATE, PLATE_DARK, VEIN, VISOR, CAPE, CAPE_LIGHT, HORN, HAFT, BLADE) = range(1, 10)
KNIGHT_COLOURS = {
    PLATE: 0x3C4250, PLATE_DARK: 0x22262E, VEIN: 0x5AC8FF, VISOR: 0xB8F0FF, CAPE: 0x2A3040,
    CAPE_LIGHT: 0x4A5468, HORN: 0xC8C4B4, HAFT: 0x2A2420, BLADE: 0xC8D8E8,
}
KNIGHT_GLOW = {VEIN: 0.7, VISOR: 0.9}


def knight(sx, sy, sz):
    return Model(sx, sy, sz, KNIGHT_COLOURS, KNIGHT_GLOW)


def knight_body():
    """14 × 16 × 12: a plated chest and faulds veined with light, a storm-grey cape behind."""
    m = knight(14, 16, 12)
    m.box(1, 0, 3, 13, 16, 10, PLATE)
    bevel(m, 1, 0, 3, 13, 16, 10)
    m.box(0, 12, 2, 14, 16, 11, PLATE_DARK)  # the pauldrons
    for y in range(2, 14, 3):
        m.box(6, y, 9, 8, y + 2, 10, VEIN)
    m.box(1, 0, 0, 13, 15, 2, CAPE)  # the cape
    speckle(m, CAPE_LIGHT, 4, "cape", CAPE)
    return m


def knight_head():
    """10 × 12 × 10: a closed helm with a glowing slit and two horns sweeping back."""
    m = knight(10, 12, 10)
    m.box(1, 0, 1, 9, 9, 9, PLATE)
    bevel(m, 1, 0, 1, 9, 9, 9)
    m.box(2, 5, 8, 8, 6, 9, VISOR)
    for x0 in (0, 9):
        m.box(x0, 7, 3, x0 + 1, 12, 5, HORN)
    m.box(4, 9, 2, 6, 11, 8, PLATE_DARK)  # the crest
    return m


def knight_hand():
    """4 × 4 × 5: a plated gauntlet."""
    m = knight(4, 4, 5)
    m.box(0, 0, 0, 4, 4, 5, PLATE_DARK)
    m.set(2, 3, 4, VEIN)
    return m


def knight_foot():
    """5 × 3 × 7: a plated sabaton."""
    m = knight(5, 3, 7)
    m.box(0, 0, 0, 5, 3, 7, PLATE)
    bevel(m, 0, 0, 0, 5, 3, 7)
    m.box(0, 0, 0, 5, 1, 7, PLATE_DARK)
    return m


def knight_halberd():
    """9 × 12 × 30, along +z from the grip: a long haft and a crescent blade veined with light."""
    m = knight(9, 12, 30)
    m.box(4, 4, 0, 5, 5, 30, HAFT)
    m.box(1, 2, 22, 8, 10, 27, BLADE)
    bevel(m, 1, 2, 22, 8, 10, 27)
    m.box(4, 5, 27, 5, 6, 30, BLADE)  # the spike
    for z in range(22, 27):
        m.set(4, 6, z, VEIN)
    return m


def boss_models():
    return {
        "mobs/rey_kobold_body": king_body(),
        "mobs/rey_kobold_head": king_head(),
        "mobs/rey_kobold_hand": king_hand(),
        "mobs/rey_kobold_foot": king_foot(),
        "mobs/rey_kobold_taladro": king_drill(),
        "mobs/caballero_tormenta_body": knight_body(),
        "mobs/caballero_tormenta_head": knight_head(),
        "mobs/caballero_tormenta_hand": knight_hand(),
        "mobs/caballero_tormenta_foot": knight_foot(),
        "mobs/caballero_tormenta_alabarda": knight_halberd(),
    }


def main(argv):
    models_folder = models_folder_of(argv)
    models = boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
