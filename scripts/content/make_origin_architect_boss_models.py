#!/usr/bin/env python3
"""Writes the voxel models of three late walking bosses as .vox files under mods/models/mobs/.

    python3 scripts/content/make_origin_architect_boss_models.py [data folder]   (default: mods/)

- the golem of origin ("golem_origen_"): a biped of fitted floor slabs, dark stone veined with
  the three colours of its elements, the golden Alpha Stone set in its chest;
- the void architect ("arquitecto_vacio_"): a tall robed biped in deep violet hemmed with gold,
  a crowned faceless head with two pale eyes, and a long sword of light;
- the magnetised colossus ("coloso_iman_"): a biped of riveted iron with a red and silver
  horseshoe magnet across its chest and lodestone fists.

y is up and +z the front, as every model; each part stands on its own origin and is placed by
its creature file. The files are byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_boss_models import bevel, speckle  # noqa: E402
from make_models import Model, models_folder_of, write_models  # noqa: E402


# ---- The golem of origin.
SLAB, SLAB_DARK, SEAM, OBSIDIAN, RUBY, SAPPHIRE, GOLD, STONE_EYE = range(1, 9)
ORIGIN_COLOURS = {
    SLAB: 0x8C8478, SLAB_DARK: 0x5E574E, SEAM: 0x3A3530, OBSIDIAN: 0x2A2238, RUBY: 0xC0283A,
    SAPPHIRE: 0x2F6FD0, GOLD: 0xFFD24A, STONE_EYE: 0xFFE9A0,
}
ORIGIN_GLOW = {GOLD: 0.9, STONE_EYE: 0.8, RUBY: 0.3, SAPPHIRE: 0.3}


def origin(sx, sy, sz):
    return Model(sx, sy, sz, ORIGIN_COLOURS, ORIGIN_GLOW)


def veins(m, salt):
    """Seams between the slabs, and a few veins of the three elements."""
    speckle(m, SLAB_DARK, 4, salt + "-dark", SLAB)
    speckle(m, OBSIDIAN, 13, salt + "-obsidian", SLAB)
    speckle(m, RUBY, 17, salt + "-ruby", SLAB)
    speckle(m, SAPPHIRE, 19, salt + "-sapphire", SLAB)


def origin_body():
    """18 × 14 × 11: a torso of stacked slabs, the Alpha Stone glowing in its chest."""
    m = origin(18, 14, 11)
    m.box(0, 0, 0, 18, 14, 11, SLAB)
    bevel(m, 0, 0, 0, 18, 14, 11)
    veins(m, "origin-body")
    for y in (4, 9):
        m.box(0, y, 0, 18, y + 1, 11, SEAM)
    m.box(6, 5, 10, 12, 11, 11, GOLD)
    m.box(7, 6, 10, 11, 10, 11, STONE_EYE)
    return m


def origin_head():
    """10 × 8 × 9: one block of stone with a deep brow and two glowing slits."""
    m = origin(10, 8, 9)
    m.box(0, 0, 0, 10, 8, 9, SLAB)
    bevel(m, 0, 0, 0, 10, 8, 9)
    veins(m, "origin-head")
    m.box(0, 5, 8, 10, 6, 9, SEAM)
    m.box(2, 3, 8, 4, 4, 9, STONE_EYE)
    m.box(6, 3, 8, 8, 4, 9, STONE_EYE)
    return m


def origin_hand():
    """7 × 9 × 7: a heavy slab of a fist on a short forearm."""
    m = origin(7, 9, 7)
    m.box(0, 0, 0, 7, 9, 7, SLAB)
    bevel(m, 0, 0, 0, 7, 9, 7)
    veins(m, "origin-hand")
    m.box(0, 0, 0, 7, 3, 7, SLAB_DARK)
    m.box(0, 6, 0, 7, 7, 7, SEAM)
    return m


def origin_foot():
    """7 × 5 × 8: a floor slab for a foot."""
    m = origin(7, 5, 8)
    m.box(0, 0, 0, 7, 5, 8, SLAB)
    bevel(m, 0, 0, 0, 7, 5, 8)
    m.box(0, 0, 0, 7, 1, 8, SEAM)
    veins(m, "origin-foot")
    return m


# ---- The void architect.
ROBE, ROBE_DARK, TRIM, VOID, EYE, CROWN, BLADE, HILT = range(1, 9)
ARCHITECT_COLOURS = {
    ROBE: 0x3A2460, ROBE_DARK: 0x24163E, TRIM: 0xE0B040, VOID: 0x0C0818, EYE: 0xE8E4FF,
    CROWN: 0xFFD860, BLADE: 0xFFF6C8, HILT: 0x8A6A2A,
}
ARCHITECT_GLOW = {EYE: 0.9, CROWN: 0.6, BLADE: 0.9, TRIM: 0.3}


def architect(sx, sy, sz):
    return Model(sx, sy, sz, ARCHITECT_COLOURS, ARCHITECT_GLOW)


def architect_body():
    """12 × 16 × 8: a robe falling from broad shoulders, hemmed and belted in gold."""
    m = architect(12, 16, 8)
    m.box(1, 0, 0, 11, 16, 8, ROBE)
    m.box(0, 11, 0, 12, 16, 8, ROBE)
    bevel(m, 0, 11, 0, 12, 16, 8)
    speckle(m, ROBE_DARK, 5, "architect-robe", ROBE)
    m.box(1, 0, 0, 11, 1, 8, TRIM)
    m.box(1, 7, 0, 11, 8, 8, TRIM)
    m.box(5, 1, 7, 7, 15, 8, TRIM)
    m.box(4, 9, 7, 8, 13, 8, VOID)
    return m


def architect_head():
    """8 × 10 × 8: a hooded void for a face with two pale eyes, a crown of five points."""
    m = architect(8, 10, 8)
    m.box(0, 0, 0, 8, 7, 8, ROBE)
    bevel(m, 0, 0, 0, 8, 7, 8)
    m.box(1, 1, 7, 7, 6, 8, VOID)
    m.set(2, 3, 7, EYE)
    m.set(5, 3, 7, EYE)
    m.box(0, 7, 0, 8, 8, 8, CROWN)
    for x in (0, 2, 4, 6):
        m.box(x, 8, 7, x + 1, 10, 8, CROWN)
    m.box(7, 8, 7, 8, 10, 8, CROWN)
    return m


def architect_hand():
    """4 × 6 × 4: a gloved hand in a gold cuff."""
    m = architect(4, 6, 4)
    m.box(0, 0, 0, 4, 6, 4, ROBE_DARK)
    m.box(0, 4, 0, 4, 5, 4, TRIM)
    return m


def architect_foot():
    """4 × 3 × 6: a slipper under the hem."""
    m = architect(4, 3, 6)
    m.box(0, 0, 0, 4, 3, 6, ROBE_DARK)
    m.box(0, 0, 5, 4, 1, 6, TRIM)
    return m


def architect_sword():
    """5 × 3 × 26, along +z from the grip: a gold hilt and a long blade of light."""
    m = architect(5, 3, 26)
    m.box(2, 1, 0, 3, 2, 4, HILT)
    m.box(0, 0, 4, 5, 3, 5, TRIM)
    m.box(1, 1, 5, 4, 2, 25, BLADE)
    m.box(2, 1, 25, 3, 2, 26, BLADE)
    return m


# ---- The magnetised colossus.
IRON, IRON_DARK, RIVET, MAGNET_RED, MAGNET_STEEL, LODESTONE, SPARK = range(1, 8)
MAGNET_COLOURS = {
    IRON: 0x6A6E74, IRON_DARK: 0x44474C, RIVET: 0xB4B4AC, MAGNET_RED: 0xC82A2A, MAGNET_STEEL: 0xD8DCE0,
    LODESTONE: 0x302C2A, SPARK: 0x9AD8FF,
}
MAGNET_GLOW = {SPARK: 0.9}


def colossus(sx, sy, sz):
    return Model(sx, sy, sz, MAGNET_COLOURS, MAGNET_GLOW)


def rivets(m, salt):
    speckle(m, IRON_DARK, 5, salt + "-dark", IRON)
    speckle(m, RIVET, 9, salt + "-rivet", IRON)


def magnet_body():
    """16 × 13 × 10: a riveted iron barrel of a chest with a horseshoe magnet across it."""
    m = colossus(16, 13, 10)
    m.box(0, 0, 0, 16, 13, 10, IRON)
    bevel(m, 0, 0, 0, 16, 13, 10)
    rivets(m, "magnet-body")
    m.box(4, 4, 9, 6, 11, 10, MAGNET_RED)
    m.box(10, 4, 9, 12, 11, 10, MAGNET_RED)
    m.box(4, 10, 9, 12, 12, 10, MAGNET_RED)
    m.box(4, 3, 9, 6, 5, 10, MAGNET_STEEL)
    m.box(10, 3, 9, 12, 5, 10, MAGNET_STEEL)
    m.box(7, 5, 9, 9, 7, 10, SPARK)
    return m


def magnet_head():
    """9 × 7 × 8: a riveted helm with a visor slit crackling blue."""
    m = colossus(9, 7, 8)
    m.box(0, 0, 0, 9, 7, 8, IRON)
    bevel(m, 0, 0, 0, 9, 7, 8)
    rivets(m, "magnet-head")
    m.box(1, 3, 7, 8, 4, 8, SPARK)
    return m


def magnet_hand():
    """6 × 8 × 6: a lodestone fist on an iron forearm."""
    m = colossus(6, 8, 6)
    m.box(0, 3, 0, 6, 8, 6, IRON)
    rivets(m, "magnet-hand")
    m.box(0, 0, 0, 6, 3, 6, LODESTONE)
    bevel(m, 0, 0, 0, 6, 8, 6)
    return m


def magnet_foot():
    """6 × 4 × 7: an iron boot."""
    m = colossus(6, 4, 7)
    m.box(0, 0, 0, 6, 4, 7, IRON)
    bevel(m, 0, 0, 0, 6, 4, 7)
    m.box(0, 0, 0, 6, 1, 7, IRON_DARK)
    return m


def boss_models():
    return {
        "mobs/golem_origen_body": origin_body(),
        "mobs/golem_origen_head": origin_head(),
        "mobs/golem_origen_hand": origin_hand(),
        "mobs/golem_origen_foot": origin_foot(),
        "mobs/arquitecto_vacio_body": architect_body(),
        "mobs/arquitecto_vacio_head": architect_head(),
        "mobs/arquitecto_vacio_hand": architect_hand(),
        "mobs/arquitecto_vacio_foot": architect_foot(),
        "mobs/arquitecto_vacio_espada": architect_sword(),
        "mobs/coloso_iman_body": magnet_body(),
        "mobs/coloso_iman_head": magnet_head(),
        "mobs/coloso_iman_hand": magnet_hand(),
        "mobs/coloso_iman_foot": magnet_foot(),
    }


def main(argv):
    models_folder = models_folder_of(argv)
    models = boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes tardíos, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
