#!/usr/bin/env python3
"""Writes the voxel models of four dungeon bosses as .vox files under mods/models/mobs/.

    python3 scripts/content/make_mine_swamp_sand_boss_models.py [data folder]   (default: mods/)

- the golem overseer ("golem_capataz_"): a biped of banded stone with a miner's lamp on its
  brow, a glowing talisman on its chest (its weak point while it overheats) and a great pick;
- the steam excavator ("excavadora_"): a four-legged boiler on piston legs with a chimney, a
  glowing firebox door on each flank and a drill for a head;
- the drowned one of the mud ("ahogado_"): a biped in a rotten, weed-hung robe, a drowned
  skull with green eyes and a staff crowned with a bog lantern;
- the solar high priest ("sacerdote_solar_"): a bandaged biped in a striped headdress and a
  golden collar, the sun burning in its chest, with a curved khopesh.

y is up and +z the front, as every model; each part stands on its own origin and is placed by
its creature file. The files are byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_models import Model, models_folder_of, write_models  # noqa: E402
from make_boss_models import bevel, speckle  # noqa: E402


# ---- The golem overseer.
ROCK, ROCK_DARK, BAND, BAND_DARK, LAMP, TALISMAN, EYE, HAFT, PICK, MOSS = range(1, 11)
GOLEM_COLOURS = {
    ROCK: 0x7C7670, ROCK_DARK: 0x5A5550, BAND: 0x8A6A3A, BAND_DARK: 0x5E4624, LAMP: 0xFFE08A,
    TALISMAN: 0x5AF0D0, EYE: 0xFFB040, HAFT: 0x6A4A2C, PICK: 0x9AA0A8, MOSS: 0x5A6E3A,
}
GOLEM_GLOW = {LAMP: 0.9, TALISMAN: 0.8, EYE: 0.7}


def golem(sx, sy, sz):
    return Model(sx, sy, sz, GOLEM_COLOURS, GOLEM_GLOW)


def golem_body():
    """16 × 12 × 10: a boulder of a torso held by two iron bands, the talisman on its chest."""
    m = golem(16, 12, 10)
    m.box(0, 0, 0, 16, 12, 10, ROCK)
    bevel(m, 0, 0, 0, 16, 12, 10)
    m.box(2, 0, 1, 14, 3, 9, ROCK_DARK)
    speckle(m, ROCK_DARK, 5, "golem-body", ROCK)
    speckle(m, MOSS, 11, "golem-moss", ROCK)
    for y in (3, 8):
        for x in range(16):
            for z in range(10):
                if m.get(x, y, z):
                    m.set(x, y, z, BAND if (x + z) % 5 else BAND_DARK)
    m.box(6, 4, 9, 10, 8, 10, TALISMAN)
    m.box(7, 5, 9, 9, 7, 10, LAMP)
    return m


def golem_head():
    """10 × 8 × 9: a square block of a head under a brow, a lamp strapped above the eyes."""
    m = golem(10, 8, 9)
    m.box(0, 0, 0, 10, 7, 9, ROCK)
    bevel(m, 0, 0, 0, 10, 7, 9)
    speckle(m, ROCK_DARK, 4, "golem-head", ROCK)
    m.box(0, 4, 8, 10, 5, 9, ROCK_DARK)  # the brow
    for x in (2, 7):
        m.set(x, 3, 8, EYE)
        m.set(x + (1 if x == 2 else -1), 3, 8, EYE)
    m.box(0, 5, 0, 10, 6, 9, BAND)  # the lamp's strap
    m.box(4, 5, 8, 6, 8, 9, LAMP)
    m.box(3, 7, 7, 7, 8, 9, BAND_DARK)
    return m


def golem_hand():
    """6 × 7 × 6: a stone fist on a thick forearm."""
    m = golem(6, 7, 6)
    m.box(0, 0, 0, 6, 7, 6, ROCK)
    bevel(m, 0, 0, 0, 6, 7, 6)
    m.box(0, 0, 0, 6, 2, 6, ROCK_DARK)
    m.box(0, 5, 0, 6, 6, 6, BAND)
    return m


def golem_foot():
    """6 × 4 × 7: a slab of a foot."""
    m = golem(6, 4, 7)
    m.box(0, 0, 0, 6, 4, 7, ROCK)
    bevel(m, 0, 0, 0, 6, 4, 7)
    m.box(0, 0, 0, 6, 1, 7, ROCK_DARK)
    return m


def golem_pick():
    """14 × 4 × 20, along +z from the grip: a long haft and a double pick head."""
    m = golem(14, 4, 20)
    m.box(6, 1, 0, 8, 3, 17, HAFT)
    m.box(6, 1, 0, 8, 3, 3, BAND_DARK)
    m.box(1, 1, 16, 13, 3, 19, PICK)
    m.box(0, 1, 17, 1, 3, 18, PICK)
    m.box(13, 1, 17, 14, 3, 18, PICK)
    m.box(5, 0, 15, 9, 4, 20, BAND_DARK)
    return m


# ---- The steam excavator.
IRON, IRON_DARK, RIVET, BRASS, FIRE, SMOKE, DRILL, DRILL_DARK, PISTON, GLASS = range(1, 11)
DIGGER_COLOURS = {
    IRON: 0x5E6268, IRON_DARK: 0x3A3C42, RIVET: 0xA8A8A0, BRASS: 0xB08A3A, FIRE: 0xFF7A20,
    SMOKE: 0x2A2A2C, DRILL: 0xB8BCC4, DRILL_DARK: 0x6C7078, PISTON: 0x8A8E94, GLASS: 0xFFD870,
}
DIGGER_GLOW = {FIRE: 0.9, GLASS: 0.7}


def digger(sx, sy, sz):
    return Model(sx, sy, sz, DIGGER_COLOURS, DIGGER_GLOW)


def digger_body():
    """18 × 16 × 26: a riveted boiler lying along z, a chimney on top, a firebox door glowing
    on each flank and a brass gauge at the front."""
    m = digger(18, 16, 26)
    for z in range(26):
        for y in range(12):
            for x in range(18):
                if (x + 0.5 - 9) ** 2 + (y + 0.5 - 6) ** 2 <= 8.6 ** 2:
                    m.set(x, y, z, IRON)
    for z in (2, 9, 16, 23):
        for y in range(12):
            for x in range(18):
                if m.get(x, y, z):
                    m.set(x, y, z, IRON_DARK)
    speckle(m, RIVET, 9, "digger-rivet", IRON_DARK)
    for x in (0, 17):
        m.box(x, 3, 10, x + 1, 8, 16, FIRE)  # the firebox doors
        m.box(x, 3, 10, x + 1, 4, 16, IRON_DARK)
    m.box(7, 11, 4, 11, 16, 8, IRON_DARK)  # the chimney
    m.box(8, 15, 5, 10, 16, 7, SMOKE)
    m.box(7, 9, 25, 11, 12, 26, BRASS)
    m.box(8, 10, 25, 10, 11, 26, GLASS)
    return m


def digger_head():
    """10 × 10 × 14: the drill, a cone of spiralled steel narrowing to the front."""
    m = digger(10, 10, 14)
    m.box(1, 1, 0, 9, 9, 3, IRON_DARK)
    for z in range(3, 14):
        radius = 4.6 * (1.0 - (z - 3) / 11.5) + 0.6
        for y in range(10):
            for x in range(10):
                if (x + 0.5 - 5) ** 2 + (y + 0.5 - 5) ** 2 <= radius * radius:
                    ring = (int((x - 5) * 3 + (y - 5) * 2) + z) % 4 == 0
                    m.set(x, y, z, DRILL_DARK if ring else DRILL)
    return m


def digger_leg():
    """5 × 10 × 5: a piston leg ending in a broad iron pad."""
    m = digger(5, 10, 5)
    m.box(1, 2, 1, 4, 10, 4, PISTON)
    m.box(0, 7, 0, 5, 10, 5, IRON_DARK)
    m.box(0, 0, 0, 5, 2, 5, IRON)
    m.box(0, 0, 4, 5, 1, 5, RIVET)
    return m


# ---- The drowned one of the mud.
ROBE, ROBE_DARK, MUD, WEED, BONE, BONE_DARK, GLOW_EYE, STAFF, LANTERN, RAG = range(1, 11)
DROWNED_COLOURS = {
    ROBE: 0x4A5A3A, ROBE_DARK: 0x323E28, MUD: 0x5A4630, WEED: 0x3E6A2E, BONE: 0xC8C0A0,
    BONE_DARK: 0x8E8670, GLOW_EYE: 0x8CFF6A, STAFF: 0x4A3A28, LANTERN: 0xA8FF7A, RAG: 0x6A6A4A,
}
DROWNED_GLOW = {GLOW_EYE: 0.9, LANTERN: 0.8}


def drowned(sx, sy, sz):
    return Model(sx, sy, sz, DROWNED_COLOURS, DROWNED_GLOW)


def drowned_body():
    """12 × 14 × 8: a robe that widens to the ground, caked with mud and hung with weed."""
    m = drowned(12, 14, 8)
    for y in range(14):
        inset = max(0, (y - 4) // 4)
        m.box(inset, y, 0, 12 - inset, y + 1, 8, ROBE)
    m.box(0, 0, 0, 12, 4, 8, MUD)
    speckle(m, ROBE_DARK, 3, "drowned-robe", ROBE)
    speckle(m, WEED, 6, "drowned-weed", ROBE)
    m.box(3, 12, 7, 9, 14, 8, BONE)  # the ribs show at the collar
    m.box(4, 12, 7, 5, 14, 8, BONE_DARK)
    m.box(7, 12, 7, 8, 14, 8, BONE_DARK)
    return m


def drowned_head():
    """9 × 9 × 9: a drowned skull under a hood, weed for hair, green fire in the eyes."""
    m = drowned(9, 9, 9)
    m.box(1, 0, 1, 8, 7, 8, BONE)
    bevel(m, 1, 0, 1, 8, 7, 8)
    m.box(0, 3, 0, 9, 9, 7, ROBE_DARK)  # the hood
    m.box(1, 3, 7, 8, 9, 8, ROBE_DARK)
    m.box(2, 3, 8, 7, 7, 9, BONE)
    for x in (2, 5):
        m.box(x, 4, 8, x + 2, 6, 9, GLOW_EYE)
    m.box(3, 3, 8, 6, 4, 9, BONE_DARK)
    m.box(3, 0, 8, 6, 2, 9, BONE_DARK)  # the jaw hangs open
    speckle(m, WEED, 3, "drowned-hair", ROBE_DARK)
    return m


def drowned_hand():
    """4 × 5 × 4: a bony hand in a ragged sleeve."""
    m = drowned(4, 5, 4)
    m.box(0, 2, 0, 4, 5, 4, RAG)
    m.box(1, 0, 1, 3, 2, 3, BONE)
    m.set(0, 0, 3, BONE)
    m.set(3, 0, 3, BONE)
    return m


def drowned_foot():
    """4 × 3 × 6: a foot sunk in mud."""
    m = drowned(4, 3, 6)
    m.box(0, 0, 0, 4, 3, 6, MUD)
    m.box(1, 2, 4, 3, 3, 6, BONE)
    return m


def drowned_staff():
    """6 × 6 × 26, along +z from the grip: a twisted staff crowned with a bog lantern."""
    m = drowned(6, 6, 26)
    for z in range(20):
        x = 2 + (1 if (z // 4) % 2 else 0)
        m.box(x, 2, z, x + 2, 4, z + 1, STAFF)
    m.box(1, 1, 20, 5, 5, 25, STAFF)
    m.box(2, 2, 21, 4, 4, 24, LANTERN)
    m.box(0, 2, 22, 6, 4, 23, LANTERN)
    m.box(2, 0, 22, 4, 6, 23, LANTERN)
    m.box(2, 2, 25, 4, 4, 26, WEED)
    return m


# ---- The solar high priest.
(LINEN, LINEN_DARK, GOLD, GOLD_DARK, LAPIS, SUN, SUN_CORE, KOHL, SKIN_DRY, BLADE,
 BLADE_EDGE) = range(1, 12)
PRIEST_COLOURS = {
    LINEN: 0xD8CCA8, LINEN_DARK: 0xA89A78, GOLD: 0xE8B830, GOLD_DARK: 0xA07818, LAPIS: 0x2A4A9A,
    SUN: 0xFFB020, SUN_CORE: 0xFFF0A0, KOHL: 0x141010, SKIN_DRY: 0x7A5A3A, BLADE: 0xC89A38,
    BLADE_EDGE: 0xF0D890,
}
PRIEST_GLOW = {SUN: 0.9, SUN_CORE: 1.0}


def priest(sx, sy, sz):
    return Model(sx, sy, sz, PRIEST_COLOURS, PRIEST_GLOW)


def wound_bands(m, index, salt):
    """Darker strips across the linen, as bandages wound round and round."""
    for (x, y, z), value in sorted(m.cells.items()):
        if value == LINEN and (y + (x + z) // 3) % 3 == 0:
            m.cells[(x, y, z)] = index
    speckle(m, SKIN_DRY, 17, salt, LINEN)


def priest_body():
    """12 × 13 × 8: a bandaged torso and kilt under a broad golden collar, the sun in its chest."""
    m = priest(12, 13, 8)
    m.box(1, 0, 0, 11, 13, 8, LINEN)
    bevel(m, 1, 0, 0, 11, 13, 8)
    m.box(0, 0, 0, 12, 4, 8, LINEN)  # the kilt flares at the hip
    wound_bands(m, LINEN_DARK, "priest-body")
    m.box(0, 4, 0, 12, 5, 8, GOLD)  # the belt
    m.box(5, 1, 7, 7, 4, 8, GOLD_DARK)
    m.box(1, 10, 0, 11, 13, 8, GOLD)  # the collar, banded with lapis
    m.box(1, 11, 0, 11, 12, 8, LAPIS)
    m.ball(6, 8, 7.5, 2.6, SUN)
    m.ball(6, 8, 8.0, 1.3, SUN_CORE)
    return m


def priest_head():
    """9 × 11 × 9: a striped headdress falling to the shoulders, a sunken face lined with kohl."""
    m = priest(9, 11, 9)
    m.box(2, 0, 2, 7, 7, 8, LINEN)
    m.box(1, 3, 0, 8, 10, 7, GOLD)  # the headdress
    m.box(0, 0, 1, 1, 8, 6, GOLD)
    m.box(8, 0, 1, 9, 8, 6, GOLD)
    for (x, y, z), value in sorted(m.cells.items()):
        if value == GOLD and y % 2 == 0:
            m.cells[(x, y, z)] = LAPIS
    m.box(2, 7, 7, 7, 8, 8, GOLD_DARK)  # the brow band
    m.box(4, 9, 7, 5, 11, 8, GOLD)  # the cobra on the brow
    m.box(2, 0, 8, 7, 6, 9, SKIN_DRY)
    for x in (2, 5):
        m.box(x, 4, 8, x + 2, 5, 9, KOHL)
    m.box(3, 1, 8, 6, 2, 9, KOHL)
    m.box(4, -1, 8, 5, 1, 9, GOLD_DARK)  # the plaited beard
    return m


def priest_hand():
    """4 × 5 × 4: a bandaged hand with a golden cuff."""
    m = priest(4, 5, 4)
    m.box(0, 0, 0, 4, 5, 4, LINEN)
    wound_bands(m, LINEN_DARK, "priest-hand")
    m.box(0, 3, 0, 4, 4, 4, GOLD)
    return m


def priest_foot():
    """4 × 3 × 6: a bandaged foot in a sandal."""
    m = priest(4, 3, 6)
    m.box(0, 1, 0, 4, 3, 6, LINEN)
    m.box(0, 0, 0, 4, 1, 6, GOLD_DARK)
    return m


def priest_khopesh():
    """3 × 10 × 20, along +z from the grip: a short hilt, then a straight run of bronze bending
    into the hooked, sharp-edged sickle."""
    m = priest(3, 10, 20)
    m.box(1, 4, 0, 2, 6, 5, GOLD_DARK)
    m.box(0, 4, 4, 3, 6, 5, GOLD)
    m.box(1, 4, 5, 2, 6, 11, BLADE)
    for z in range(11, 20):
        t = (z - 11) / 8.0
        y = int(round(4 + 5 * t * t))
        m.box(1, y - 1, z, 2, y + 2, z + 1, BLADE)
        m.set(1, y + 2, z, BLADE_EDGE)
    m.box(1, 9, 17, 2, 10, 20, BLADE_EDGE)
    return m


def boss_models():
    return {
        "mobs/golem_capataz_body": golem_body(),
        "mobs/golem_capataz_head": golem_head(),
        "mobs/golem_capataz_hand": golem_hand(),
        "mobs/golem_capataz_foot": golem_foot(),
        "mobs/golem_capataz_pico": golem_pick(),
        "mobs/excavadora_body": digger_body(),
        "mobs/excavadora_head": digger_head(),
        "mobs/excavadora_leg": digger_leg(),
        "mobs/ahogado_body": drowned_body(),
        "mobs/ahogado_head": drowned_head(),
        "mobs/ahogado_hand": drowned_hand(),
        "mobs/ahogado_foot": drowned_foot(),
        "mobs/ahogado_baston": drowned_staff(),
        "mobs/sacerdote_solar_body": priest_body(),
        "mobs/sacerdote_solar_head": priest_head(),
        "mobs/sacerdote_solar_hand": priest_hand(),
        "mobs/sacerdote_solar_foot": priest_foot(),
        "mobs/sacerdote_solar_khopesh": priest_khopesh(),
    }


def main(argv):
    models_folder = models_folder_of(argv)
    models = boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes de mazmorra, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
