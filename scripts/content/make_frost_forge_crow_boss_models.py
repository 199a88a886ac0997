#!/usr/bin/env python3
"""Writes the voxel models of three dungeon bosses as .vox files under mods/models/mobs/.

    python3 scripts/content/make_frost_forge_crow_boss_models.py [data folder]
    (default: mods/ beside scripts/)

- the glacial mammoth ("mamut_glacial_"): a four-legged build with a humped, shaggy body
  crusted with ice, a domed head with long curved tusks and a hanging trunk, pillar legs and
  a short tail;
- the lord of the forge ("senor_forja_"): a biped smith in a leather apron over a soot-dark
  body, brass steam pipes on his back, a bearded head under an iron mask with glowing eyes,
  heavy gloves, iron-shod boots and the great forge hammer he carries in his right hand;
- the crow queen ("reina_cuervo_"): a tall, thin biped in a black feathered gown, a pale face
  under a crow-beak mask and a mane of black hair, clawed hands, and her scythe.

y is up and +z the front, as every model; each part stands on its own origin and is placed by
its creature file. The files are byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_boss_models import bevel, speckle  # noqa: E402
from make_models import Model, models_folder_of, stable_hash, write_models  # noqa: E402


# ---- The glacial mammoth.
FUR, FUR_DARK, FUR_LIGHT, ICE, ICE_DEEP, TUSK, SKIN, EYE, HOOF = range(1, 10)
MAMMOTH_COLOURS = {
    FUR: 0x6A4A32, FUR_DARK: 0x4A3222, FUR_LIGHT: 0x8A6A4C, ICE: 0xCFEAF6, ICE_DEEP: 0x8CC4E4,
    TUSK: 0xF2EAD4, SKIN: 0x3A2A22, EYE: 0x9FE8FF, HOOF: 0x2A2420,
}
MAMMOTH_GLOW = {EYE: 0.6, ICE_DEEP: 0.15}


def mammoth(sx, sy, sz):
    return Model(sx, sy, sz, MAMMOTH_COLOURS, MAMMOTH_GLOW)


def mammoth_body():
    """22 × 20 × 30: a deep body under a hump at the shoulders, fur hanging in a skirt below,
    the back crusted with ice."""
    m = mammoth(22, 20, 30)
    m.box(1, 3, 0, 21, 17, 30, FUR)
    bevel(m, 1, 3, 0, 21, 17, 30)
    m.box(3, 17, 14, 19, 20, 28, FUR)  # the hump over the shoulders
    bevel(m, 3, 17, 14, 19, 20, 28)
    # The fur hangs past the belly in uneven tassels.
    for x in range(0, 22):
        for z in range(0, 30):
            if (x in (0, 21) or z in (0, 29)) and stable_hash("skirt:%d:%d" % (x, z)) % 3 != 0:
                drop = 3 + stable_hash("drop:%d:%d" % (x, z)) % 4
                m.box(x, 17 - drop - 8, z, x + 1, 14, z + 1, FUR_DARK)
    speckle(m, FUR_LIGHT, 5, "flank", FUR)
    # Ice along the spine and the hump.
    for z in range(2, 28):
        width = 3 + (z // 7) % 2
        top = 19 if 14 <= z < 28 else 16
        m.box(11 - width, top, z, 11 + width, top + 1, z + 1, ICE)
    speckle(m, ICE_DEEP, 4, "crust", ICE)
    return m


def mammoth_head():
    """18 × 22 × 18: a domed skull with fan ears, small pale eyes, two tusks curving forward
    and up from under the face, and the trunk hanging down the middle."""
    m = mammoth(18, 22, 18)
    m.box(3, 8, 0, 15, 21, 11, FUR)
    bevel(m, 3, 8, 0, 15, 21, 11)
    m.box(5, 20, 2, 13, 22, 9, FUR_DARK)  # the dome
    for x0 in (0, 15):
        m.box(x0, 10, 2, x0 + 3, 19, 6, FUR_DARK)  # ears
    for x in (5, 12):
        m.set(x, 15, 11, EYE)
    m.box(4, 16, 10, 14, 17, 12, FUR_DARK)  # the brow
    # The trunk, thick at the face and thinner down to its tip.
    for y in range(0, 13):
        half = 2 if y > 6 else 1
        z = 11 + (1 if y < 4 else 0) + (1 if y < 2 else 0)
        m.box(9 - half, y, z, 9 + half, y + 1, z + 3, SKIN if y % 3 else FUR_DARK)
    # The tusks sweep forward, then curl up.
    for x0 in (3, 13):
        for i in range(8):
            y = 8 - (i if i < 4 else 4) + (i - 4 if i >= 5 else 0) * 2
            m.box(x0, y, 10 + i, x0 + 2, y + 2, 11 + i, TUSK)
    speckle(m, ICE, 6, "brow", FUR_DARK)
    return m


def mammoth_leg():
    """7 × 14 × 7: a pillar of shaggy fur on a broad, dark foot."""
    m = mammoth(7, 14, 7)
    m.box(0, 2, 0, 7, 14, 7, FUR)
    bevel(m, 0, 2, 0, 7, 14, 7)
    m.box(0, 0, 0, 7, 2, 7, HOOF)
    m.box(0, 2, 0, 7, 5, 7, FUR_DARK)
    speckle(m, FUR_LIGHT, 5, "leg", FUR)
    return m


def mammoth_tail():
    """3 × 3 × 8, along −z: a short tail ending in a frosted tuft."""
    m = mammoth(3, 3, 8)
    m.box(1, 1, 2, 2, 2, 8, FUR)
    m.box(0, 0, 0, 3, 3, 3, FUR_DARK)
    m.set(1, 1, 0, ICE)
    return m


# ---- The lord of the forge.
(SOOT, SOOT_DARK, APRON, APRON_DARK, BRASS, BRASS_DARK, IRON, IRON_DARK, BEARD, EMBER, GLOVE,
 WOOD, STEEL) = range(1, 14)
FORGE_COLOURS = {
    SOOT: 0x5A4A44, SOOT_DARK: 0x3A2E2A, APRON: 0x7A5232, APRON_DARK: 0x543620, BRASS: 0xC89A3A,
    BRASS_DARK: 0x8A6424, IRON: 0x5C5E64, IRON_DARK: 0x34363A, BEARD: 0xB04A1A, EMBER: 0xFF8A2A,
    GLOVE: 0x4A3020, WOOD: 0x6A4428, STEEL: 0x9A9CA4,
}
FORGE_GLOW = {EMBER: 0.9}


def forge(sx, sy, sz):
    return Model(sx, sy, sz, FORGE_COLOURS, FORGE_GLOW)


def smith_body():
    """16 × 12 × 12: broad soot-dark shoulders and chest, a leather apron to the knees, and two
    brass pipes rising from a boiler strapped to the back."""
    m = forge(16, 12, 12)
    m.box(0, 2, 2, 16, 12, 10, SOOT)
    bevel(m, 0, 2, 2, 16, 12, 10)
    m.box(2, 0, 8, 14, 11, 10, APRON)  # the apron in front
    m.box(2, 0, 9, 14, 1, 10, APRON_DARK)
    m.box(6, 5, 9, 10, 7, 10, APRON_DARK)  # its pocket
    m.box(0, 4, 2, 16, 5, 10, APRON_DARK)  # the strap round the waist
    # The boiler on the back and its pipes.
    m.box(4, 3, 0, 12, 10, 2, BRASS_DARK)
    for x in (5, 10):
        m.box(x, 3, 0, x + 1, 12, 1, BRASS)
    m.set(7, 6, 0, EMBER)
    m.set(8, 6, 0, EMBER)
    speckle(m, SOOT_DARK, 5, "chest", SOOT)
    return m


def smith_head():
    """12 × 12 × 11: an iron mask with ember eyes over a red beard that falls to the chest."""
    m = forge(12, 12, 11)
    m.box(1, 3, 1, 11, 12, 10, SOOT)
    bevel(m, 1, 3, 1, 11, 12, 10)
    m.box(1, 6, 9, 11, 11, 11, IRON)  # the mask
    m.box(1, 10, 9, 11, 11, 11, IRON_DARK)
    for x in (3, 8):
        m.box(x, 8, 10, x + 1, 9, 11, EMBER)
    m.box(2, 0, 7, 10, 7, 11, BEARD)  # the beard
    for x in range(2, 10, 2):
        m.set(x, 0, 10, 0)
    m.box(0, 9, 2, 12, 12, 8, IRON_DARK)  # the band over the brow
    return m


def smith_hand():
    """5 × 5 × 5: a heavy leather glove with an iron cuff."""
    m = forge(5, 5, 5)
    m.box(0, 0, 0, 5, 5, 5, GLOVE)
    m.box(0, 0, 0, 5, 5, 1, IRON)
    m.set(2, 4, 4, IRON_DARK)
    return m


def smith_foot():
    """5 × 3 × 7: an iron-shod boot."""
    m = forge(5, 3, 7)
    m.box(0, 0, 0, 5, 3, 7, GLOVE)
    bevel(m, 0, 0, 0, 5, 3, 7)
    m.box(0, 0, 0, 5, 1, 7, IRON_DARK)
    m.box(0, 0, 5, 5, 2, 7, IRON)
    return m


def smith_hammer():
    """9 × 9 × 24, along +z from the grip: a long haft and a great iron head glowing at its
    striking face."""
    m = forge(9, 9, 24)
    m.box(3, 3, 0, 6, 6, 16, WOOD)
    m.box(3, 3, 0, 6, 6, 4, GLOVE)
    m.box(0, 0, 15, 9, 9, 24, IRON)
    bevel(m, 0, 0, 15, 9, 9, 24)
    m.box(0, 0, 15, 9, 9, 16, IRON_DARK)
    m.box(1, 1, 23, 8, 8, 24, EMBER)  # the face still hot from the forge
    speckle(m, STEEL, 5, "hammer", IRON)
    return m


# ---- The crow queen.
(GOWN, GOWN_DARK, FEATHER_SHINE, FACE, HAIR, BEAK, EYE_RED, CLAW, BLADE, HAFT, BLOOD) = range(1, 12)
CROW_COLOURS = {
    GOWN: 0x1E1C24, GOWN_DARK: 0x121016, FEATHER_SHINE: 0x3A3458, FACE: 0xD8D0CC, HAIR: 0x0E0C10,
    BEAK: 0x2A2830, EYE_RED: 0xE0203A, CLAW: 0x4A4450, BLADE: 0xB8BCC8, HAFT: 0x3A2A24, BLOOD: 0x8A1020,
}
CROW_GLOW = {EYE_RED: 0.8}


def crow(sx, sy, sz):
    return Model(sx, sy, sz, CROW_COLOURS, CROW_GLOW)


def queen_body():
    """12 × 20 × 10: a narrow bodice over a long gown of layered feathers that widens to the
    ground, a feathered collar standing up at the shoulders."""
    m = crow(12, 20, 10)
    for y in range(0, 20):
        spread = 0 if y > 12 else (12 - y) // 4
        x0, x1 = 3 - spread, 9 + spread
        m.box(max(0, x0), y, 2 - min(2, spread), min(12, x1), y + 1, 8 + min(2, spread), GOWN)
    m.box(1, 17, 1, 11, 20, 9, GOWN_DARK)  # the collar
    for x in range(1, 11, 2):
        m.set(x, 19, 0, GOWN_DARK)
    # Feather edges down the gown.
    for y in range(0, 13, 3):
        for x in range(0, 12):
            if m.get(x, y, 9) or m.get(x, y, 8):
                m.set(x, y, 9 if m.get(x, y, 9) else 8, FEATHER_SHINE)
    m.set(6, 14, 8, BLOOD)  # a blood-red brooch
    speckle(m, GOWN_DARK, 4, "gown", GOWN)
    return m


def queen_head():
    """10 × 12 × 12: a pale face under a crow-beak mask, red eyes, black hair falling behind."""
    m = crow(10, 12, 12)
    m.box(1, 2, 2, 9, 11, 9, FACE)
    bevel(m, 1, 2, 2, 9, 11, 9)
    m.box(0, 3, 0, 10, 12, 5, HAIR)  # the hair behind
    m.box(1, 10, 2, 9, 12, 9, HAIR)
    m.box(1, 6, 8, 9, 10, 10, BEAK)  # the mask over the eyes
    for x in (2, 7):
        m.set(x, 8, 10, EYE_RED)
    m.box(4, 5, 10, 6, 8, 12, BEAK)  # the beak
    m.set(4, 5, 11, 0)
    return m


def queen_hand():
    """4 × 4 × 5: a thin hand with long dark claws."""
    m = crow(4, 4, 5)
    m.box(0, 0, 0, 4, 4, 3, FACE)
    for x in (0, 2, 3):
        m.box(x, 0, 3, x + 1, 1, 5, CLAW)
    m.box(0, 0, 0, 4, 4, 1, GOWN)
    return m


def queen_foot():
    """4 × 3 × 6: a clawed foot under the hem."""
    m = crow(4, 3, 6)
    m.box(0, 0, 0, 4, 3, 4, GOWN_DARK)
    for x in (0, 3):
        m.box(x, 0, 4, x + 1, 1, 6, CLAW)
    return m


def queen_scythe():
    """8 × 16 × 26, along +z from the grip: a long dark haft and a curved blade hooked down
    from its head, with a crow feather tied below it."""
    m = crow(8, 16, 26)
    m.box(3, 7, 0, 5, 9, 24, HAFT)
    for i in range(14):
        y = 8 + (i * 7) // 13 - (i // 10)
        z = 24 - (i * i) // 14
        m.box(2, y, max(0, z - 1), 6, y + 1, z + 1, BLADE)
    m.box(3, 5, 20, 5, 7, 21, GOWN_DARK)  # the feather
    m.set(4, 9, 23, BLOOD)
    return m


def boss_models():
    return {
        "mobs/mamut_glacial_body": mammoth_body(),
        "mobs/mamut_glacial_head": mammoth_head(),
        "mobs/mamut_glacial_leg": mammoth_leg(),
        "mobs/mamut_glacial_tail": mammoth_tail(),
        "mobs/senor_forja_body": smith_body(),
        "mobs/senor_forja_head": smith_head(),
        "mobs/senor_forja_hand": smith_hand(),
        "mobs/senor_forja_foot": smith_foot(),
        "mobs/senor_forja_martillo": smith_hammer(),
        "mobs/reina_cuervo_body": queen_body(),
        "mobs/reina_cuervo_head": queen_head(),
        "mobs/reina_cuervo_hand": queen_hand(),
        "mobs/reina_cuervo_foot": queen_foot(),
        "mobs/reina_cuervo_guadana": queen_scythe(),
    }


def main(argv):
    models_folder = models_folder_of(argv)
    models = boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
