#!/usr/bin/env python3
"""Writes the voxel models of the five winged bosses as .vox files under mods/models/mobs/.

    python3 scripts/content/make_winged_boss_models.py [data folder]   (default: mods/)

- the storm roc ("roc_tormenta_"): a slate-blue bird of prey with white storm-streaked wings,
  a hooked golden beak, talons that snatch and a fan of tail feathers lit by blue sparks;
- the cauldron dragon ("dragon_caldero_"): a dragon of soot-black scales with an ember belly,
  a horned head whose throat glows, leathery wings, four clawed legs and a spiked tail;
- the feathered serpent ("serpiente_emplumada_"): a jade serpent with a crest of quetzal
  feathers, a head with fangs, two feathered wings, small claws and eight body segments;
- the eye of the sky ("ojo_cielo_"): a towering lord of clouds and gold with a single eye on
  its brow, a bow arm, two broad wings of cloud and a trailing mantle;
- the fallen star ("astro_caido_"): a six-winged shape of dark crystal with a burning white
  heart, its wings split into three blades each.

y is up and +z the front, as every model; each part stands on its own origin and is placed by
its creature file. The files are byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_boss_models import bevel, speckle  # noqa: E402
from make_models import Model, models_folder_of, write_models  # noqa: E402


def egg(m, cx, cy, cz, rx, ry, rz, index):
    """An ellipsoid around (cx, cy, cz) with the half-sizes rx, ry, rz."""
    for z in range(m.sz):
        for y in range(m.sy):
            for x in range(m.sx):
                dx = (x + 0.5 - cx) / rx
                dy = (y + 0.5 - cy) / ry
                dz = (z + 0.5 - cz) / rz
                if dx * dx + dy * dy + dz * dz <= 1.0:
                    m.set(x, y, z, index)


def wing(m, span, chord, tip_chord, thickness, skin, rib, edge, salt):
    """A right wing reaching toward −x from its root at the high x: its chord narrows toward the tip, a rib
    runs along the leading edge and the trailing edge is frayed into feathers or scallops."""
    for i in range(span):
        share = i / max(1, span - 1)
        width = int(round(chord + (tip_chord - chord) * share))
        z0 = m.sz - width
        x = m.sx - 1 - i  # the right wing: its root on the body side, at the high x
        m.box(x, 0, z0, x + 1, thickness, m.sz, skin)
        m.set(x, thickness - 1, m.sz - 1, rib)
        m.set(x, 0, m.sz - 1, rib)
        if i % 3 == 0:
            m.box(x, 0, z0, x + 1, thickness, z0 + 1, edge)
    speckle(m, edge, 9, salt, skin)


def tapered(m, length, base, tip, y0, colour, belly=None):
    """A body length along z that narrows from `base` at z = length - 1 to `tip` at z = 0."""
    for z in range(length):
        share = z / max(1, length - 1)
        half = (tip + (base - tip) * share) / 2.0
        cx = m.sx / 2.0
        egg_row(m, cx, y0 + half, z, half, half, colour)
        if belly is not None:
            for x in range(int(cx - half * 0.6), int(cx + half * 0.6 + 0.5)):
                m.set(x, int(y0 + 0.5), z, belly)


def egg_row(m, cx, cy, z, rx, ry, index):
    """One round section of a body at depth z."""
    for y in range(m.sy):
        for x in range(m.sx):
            dx = (x + 0.5 - cx) / max(0.5, rx)
            dy = (y + 0.5 - cy) / max(0.5, ry)
            if dx * dx + dy * dy <= 1.0:
                m.set(x, y, z, index)


def claw(m, x0, colour, nail):
    """A foot of three toes ending in nails along +z."""
    for x in (x0, x0 + 2, x0 + 4):
        m.box(x, 0, 1, x + 1, 1, m.sz - 1, colour)
        m.set(x, 0, m.sz - 1, nail)


# ---- The storm roc.
(FEATHER, FEATHER_DARK, STREAK, BEAK, EYE, TALON, SCALE, SPARK) = range(1, 9)
ROC_COLOURS = {
    FEATHER: 0x4A5C7A, FEATHER_DARK: 0x2C3850, STREAK: 0xE6EEF8, BEAK: 0xE0A830, EYE: 0x9FF4FF,
    TALON: 0x1E1A18, SCALE: 0xC89A40, SPARK: 0x7FD8FF,
}
ROC_GLOW = {EYE: 0.8, SPARK: 0.9}


def roc(sx, sy, sz):
    return Model(sx, sy, sz, ROC_COLOURS, ROC_GLOW)


def roc_body():
    """14 × 12 × 22: a deep keel, dark back, storm streaks along the flanks."""
    m = roc(14, 12, 22)
    egg(m, 7, 6, 11, 6.5, 5.5, 10.5, FEATHER)
    egg(m, 7, 8, 11, 5, 3.5, 9, FEATHER_DARK)
    speckle(m, STREAK, 7, "roc-cuerpo", FEATHER)
    for z in range(4, 18, 3):
        m.set(0, 6, z, STREAK)
        m.set(13, 6, z, STREAK)
    return m


def roc_head():
    """9 × 9 × 11: a round head, glowing eyes, a hooked golden beak."""
    m = roc(9, 9, 11)
    egg(m, 4.5, 4.5, 4.5, 4.2, 4.2, 4.5, FEATHER)
    m.box(2, 6, 0, 7, 9, 5, FEATHER_DARK)
    m.box(3, 2, 8, 6, 5, 11, BEAK)
    m.box(3, 1, 10, 6, 2, 11, BEAK)
    for x in (1, 7):
        m.set(x, 5, 6, EYE)
    return m


def roc_wing():
    """32 × 2 × 12: a broad wing, white streaks on the feathers, sparks at the tips."""
    m = roc(32, 2, 12)
    wing(m, 32, 12, 5, 2, FEATHER, FEATHER_DARK, STREAK, "roc-ala")
    for x in range(0, 6, 2):
        m.set(x, 1, m.sz - 6, SPARK)
    return m


def roc_tail():
    """12 × 2 × 12: a fan of tail feathers opening backwards."""
    m = roc(12, 2, 12)
    for z in range(12):
        half = 2 + z * 4 // 11
        m.box(6 - half, 0, 11 - z, 6 + half, 2, 12 - z, FEATHER if z % 4 else STREAK)
    m.set(6, 1, 0, SPARK)
    return m


def roc_talon():
    """6 × 8 × 5: a scaled shank ending in three hooked talons."""
    m = roc(6, 8, 5)
    m.box(2, 2, 1, 4, 8, 3, SCALE)
    claw(m, 0, SCALE, TALON)
    return m


# ---- The cauldron dragon.
(DSCALE, DSCALE_DARK, EMBER, EMBER_HOT, HORN, DEYE, MEMBRANE, CLAW) = range(1, 9)
DRAGON_COLOURS = {
    DSCALE: 0x2A2626, DSCALE_DARK: 0x161212, EMBER: 0xD8501C, EMBER_HOT: 0xFFB040, HORN: 0xC8B89A,
    DEYE: 0xFFE060, MEMBRANE: 0x5A1E18, CLAW: 0xE8E0D0,
}
DRAGON_GLOW = {EMBER: 0.7, EMBER_HOT: 1.0, DEYE: 0.9}


def dragon(sx, sy, sz):
    return Model(sx, sy, sz, DRAGON_COLOURS, DRAGON_GLOW)


def dragon_body():
    """16 × 14 × 30: a heavy trunk, a glowing belly seam, a row of dorsal spikes."""
    m = dragon(16, 14, 30)
    egg(m, 8, 7, 15, 7.5, 6, 14.5, DSCALE)
    speckle(m, DSCALE_DARK, 4, "dragon-cuerpo", DSCALE)
    for z in range(4, 26):
        m.set(7, 1, z, EMBER)
        m.set(8, 1, z, EMBER_HOT if z % 3 == 0 else EMBER)
    for z in range(3, 27, 3):
        m.set(8, 13, z, HORN)
    return m


def dragon_head():
    """11 × 10 × 16: a long snout, two swept horns, eyes and a throat of embers."""
    m = dragon(11, 10, 16)
    m.box(1, 2, 0, 10, 9, 8, DSCALE)
    m.box(2, 2, 8, 9, 7, 16, DSCALE)
    bevel(m, 2, 2, 8, 9, 7, 16)
    m.box(3, 1, 6, 8, 3, 15, EMBER)
    m.box(4, 1, 9, 7, 2, 13, EMBER_HOT)
    for x in (1, 9):
        m.set(x, 7, 7, DEYE)
        m.box(x, 8, 0, x + 1, 10, 3, HORN)
    for x in (3, 7):
        m.set(x, 2, 15, CLAW)
    return m


def dragon_wing():
    """36 × 2 × 16: a leathery wing of finger bones with membrane scalloped between them."""
    m = dragon(36, 2, 16)
    wing(m, 36, 16, 4, 1, MEMBRANE, DSCALE, DSCALE_DARK, "dragon-ala")
    for x in range(0, 36, 7):
        m.box(x, 0, 4, x + 1, 2, 16, DSCALE)
    m.set(0, 1, 15, CLAW)
    return m


def dragon_tail():
    """7 × 7 × 22: a tail narrowing to a spiked tip."""
    m = dragon(7, 7, 22)
    tapered(m, 22, 6, 2, 0, DSCALE, EMBER)
    for z in range(0, 22, 4):
        m.set(3, 6 if z > 8 else 4, z, HORN)
    m.set(3, 1, 0, CLAW)
    return m


def dragon_leg():
    """6 × 12 × 7: a thick leg with a clawed foot."""
    m = dragon(6, 12, 7)
    m.box(1, 2, 1, 5, 12, 5, DSCALE)
    speckle(m, DSCALE_DARK, 3, "dragon-pata", DSCALE)
    claw(m, 0, DSCALE, CLAW)
    return m


# ---- The feathered serpent.
(JADE, JADE_DARK, GOLD, PLUME_RED, PLUME_BLUE, SEYE, FANG, BELLY) = range(1, 9)
SERPENT_COLOURS = {
    JADE: 0x2E9A6A, JADE_DARK: 0x1A5E42, GOLD: 0xE8C040, PLUME_RED: 0xD8382E, PLUME_BLUE: 0x2E7AD8,
    SEYE: 0xFFE84A, FANG: 0xF4F0E0, BELLY: 0xE6D29A,
}
SERPENT_GLOW = {SEYE: 0.9, GOLD: 0.2}
# Segment sections (width, height, length) from the body toward the tail.
SEGMENT_SIZES = [(9, 9, 6), (9, 9, 6), (8, 8, 6), (8, 8, 6), (7, 7, 6), (6, 6, 6), (5, 5, 6), (4, 4, 6)]


def serpent(sx, sy, sz):
    return Model(sx, sy, sz, SERPENT_COLOURS, SERPENT_GLOW)


def serpent_section(width, height, length, salt):
    """One length of the serpent: jade scales, a cream belly, a gold band and a plume."""
    m = serpent(width, height + 2, length)
    for z in range(length):
        egg_row(m, width / 2.0, height / 2.0, z, width / 2.0, height / 2.0, JADE)
    m.box(1, 0, 0, width - 1, 1, length, BELLY)
    speckle(m, JADE_DARK, 4, salt, JADE)
    m.box(0, 0, length - 1, width, height, length, GOLD)
    m.set(width // 2, height, 2, PLUME_RED)
    m.set(width // 2, height + 1, 2, PLUME_BLUE)
    return m


def serpent_head():
    """11 × 14 × 13: a broad head under a crown of red and blue plumes, fangs in the jaws."""
    m = serpent(11, 14, 13)
    m.box(1, 2, 0, 10, 8, 9, JADE)
    m.box(2, 1, 8, 9, 6, 13, JADE)
    bevel(m, 2, 1, 8, 9, 6, 13)
    speckle(m, JADE_DARK, 4, "serpiente-cabeza", JADE)
    m.box(3, 0, 8, 8, 2, 12, JADE_DARK)
    for x in (3, 7):
        m.set(x, 1, 12, FANG)
    for x in (1, 9):
        m.set(x, 6, 8, SEYE)
    for i, x in enumerate(range(1, 10, 2)):
        m.box(x, 8, 1, x + 1, 12 + (i % 2) * 2, 3, PLUME_RED if i % 2 else PLUME_BLUE)
    m.box(2, 8, 3, 9, 9, 7, GOLD)
    return m


def serpent_wing():
    """22 × 2 × 10: a wing of long feathers in jade, gold and red."""
    m = serpent(22, 2, 10)
    wing(m, 22, 10, 4, 1, JADE, GOLD, PLUME_RED, "serpiente-ala")
    for x in range(1, 22, 4):
        m.box(x, 1, 2, x + 1, 2, 9, PLUME_BLUE)  # feather shafts across the span
    return m


def serpent_claw():
    """5 × 4 × 5: a small clawed hand under the head."""
    m = serpent(5, 4, 5)
    m.box(1, 1, 0, 4, 4, 3, JADE)
    claw(m, 0, JADE_DARK, FANG)
    return m


def serpent_tail():
    """7 × 3 × 8: the tail's fan of quetzal feathers."""
    m = serpent(7, 3, 8)
    for z in range(8):
        half = 1 + z * 2 // 7
        m.box(3 - half, 0, 7 - z, 4 + half, 2, 8 - z, PLUME_RED if z % 3 else PLUME_BLUE)
    m.set(3, 2, 0, GOLD)
    return m


# ---- The eye of the sky.
(CLOUD, CLOUD_GREY, SKYGOLD, SKYEYE, ROBE, ROBE_DARK, LIMB, STAR) = range(1, 9)
SKY_COLOURS = {
    CLOUD: 0xF0F4FA, CLOUD_GREY: 0xB8C4D4, SKYGOLD: 0xE8C860, SKYEYE: 0x70E0FF, ROBE: 0x3A5AA8,
    ROBE_DARK: 0x24386E, LIMB: 0xD8C8B0, STAR: 0xFFF6C0,
}
SKY_GLOW = {SKYEYE: 1.0, STAR: 0.9, SKYGOLD: 0.25}


def sky(sx, sy, sz):
    return Model(sx, sy, sz, SKY_COLOURS, SKY_GLOW)


def sky_body():
    """20 × 30 × 14: a robed trunk on a swirl of cloud, a golden breastplate with a star."""
    m = sky(20, 30, 14)
    for y in range(12):
        egg_row_y(m, 10, 7, y, 9.5 - y * 0.35, 6.5 - y * 0.2, CLOUD if y % 3 else CLOUD_GREY)
    m.box(4, 10, 3, 16, 28, 11, ROBE)
    m.box(5, 10, 3, 15, 14, 11, ROBE_DARK)
    m.box(5, 18, 10, 15, 27, 12, SKYGOLD)
    m.box(9, 21, 12, 11, 24, 13, STAR)
    m.box(2, 24, 4, 18, 28, 10, SKYGOLD)
    speckle(m, CLOUD_GREY, 5, "cielo-nube", CLOUD)
    return m


def egg_row_y(m, cx, cz, y, rx, rz, index):
    """One flat round layer of cloud at height y."""
    for z in range(m.sz):
        for x in range(m.sx):
            dx = (x + 0.5 - cx) / max(0.5, rx)
            dz = (z + 0.5 - cz) / max(0.5, rz)
            if dx * dx + dz * dz <= 1.0:
                m.set(x, y, z, index)


def sky_head():
    """12 × 14 × 11: a golden mask with one great eye, a crown of rays above it."""
    m = sky(12, 14, 11)
    m.box(2, 0, 2, 10, 9, 10, LIMB)
    m.box(2, 2, 9, 10, 9, 11, SKYGOLD)
    m.box(4, 4, 10, 8, 7, 11, SKYEYE)
    m.box(5, 5, 10, 7, 6, 11, STAR)
    for i, x in enumerate(range(1, 12, 2)):
        m.box(x, 9, 4, x + 1, 12 + (i % 2) * 2, 6, SKYGOLD)
    return m


def sky_arm(bow):
    """6 × 20 × 6: a long arm in a robe sleeve; the bow arm holds a golden arc."""
    m = sky(6, 20, 10 if bow else 6)
    m.box(1, 6, 1, 5, 20, 5, ROBE)
    m.box(1, 0, 1, 5, 6, 5, LIMB)
    if bow:
        for y in range(0, 20):
            bend = 9 - abs(10 - y) * 4 // 10
            m.set(3, y, bend, SKYGOLD)
        m.box(3, 0, 5, 4, 20, 6, STAR)
    return m


def sky_wing():
    """34 × 3 × 16: a broad wing of cloud edged in gold."""
    m = sky(34, 3, 16)
    wing(m, 34, 16, 6, 3, CLOUD, SKYGOLD, CLOUD_GREY, "cielo-ala")
    return m


def sky_tail():
    """12 × 4 × 14: the mantle that trails behind, thinning into cloud."""
    m = sky(12, 4, 14)
    for z in range(14):
        half = 2 + z * 4 // 13
        m.box(6 - half, 0, 13 - z, 6 + half, 3, 14 - z, ROBE if z > 4 else CLOUD)
    speckle(m, ROBE_DARK, 5, "cielo-manto", ROBE)
    return m


# ---- The fallen star.
(CRYSTAL, CRYSTAL_DARK, CORE, CORE_HOT, RIM, VOID, SHARD, HALO) = range(1, 9)
STAR_COLOURS = {
    CRYSTAL: 0x3A2E6A, CRYSTAL_DARK: 0x1C1638, CORE: 0xF8E8FF, CORE_HOT: 0xFFFFFF, RIM: 0xB890FF,
    VOID: 0x0C0818, SHARD: 0x8A70E0, HALO: 0xFFD8A0,
}
STAR_GLOW = {CORE: 0.9, CORE_HOT: 1.0, RIM: 0.5, HALO: 0.8}


def star(sx, sy, sz):
    return Model(sx, sy, sz, STAR_COLOURS, STAR_GLOW)


def star_body():
    """18 × 26 × 14: a faceted crystal trunk, the white heart burning in the chest."""
    m = star(18, 26, 14)
    for y in range(26):
        half = 3 + min(y, 26 - y) * 5 // 13
        m.box(9 - half, y, 7 - half // 2 - 1, 9 + half, y + 1, 7 + half // 2 + 1, CRYSTAL)
    speckle(m, CRYSTAL_DARK, 4, "astro-cuerpo", CRYSTAL)
    egg(m, 9, 15, 11, 3, 3, 3, CORE)
    egg(m, 9, 15, 12, 1.6, 1.6, 1.6, CORE_HOT)
    for y in range(2, 24, 4):
        m.set(9, y, 13, RIM)
    return m


def star_head():
    """10 × 12 × 9: a faceless crystal head under a halo."""
    m = star(10, 12, 9)
    egg(m, 5, 4.5, 4.5, 3.8, 4.5, 3.8, CRYSTAL)
    m.box(3, 4, 7, 7, 5, 9, CORE)
    for x in range(0, 10):
        m.set(x, 11, 2, HALO)
        m.set(x, 11, 6, HALO)
    for z in range(2, 7):
        m.set(0, 11, z, HALO)
        m.set(9, 11, z, HALO)
    return m


def star_hand():
    """5 × 12 × 5: a blade-like arm of crystal with a glowing edge."""
    m = star(5, 12, 5)
    m.box(1, 2, 1, 4, 12, 4, CRYSTAL)
    m.box(2, 0, 2, 3, 2, 3, SHARD)
    m.box(1, 2, 4, 4, 12, 5, RIM)
    return m


def star_wing():
    """30 × 14 × 6: three crystal blades fanned from one root (a pair of these is six wings)."""
    m = star(30, 14, 6)
    for blade, rise in enumerate((0, 5, 10)):
        length = 30 - blade * 5
        for i in range(length):
            x = m.sx - 1 - i  # root at the high x, as the other right wings
            y = rise + i * (2 - blade) // 10
            m.box(x, y, 1, x + 1, y + 2, 5, SHARD if i % 4 else CRYSTAL)
            m.set(x, y + 1, 5, RIM)
    speckle(m, VOID, 11, "astro-ala", SHARD)
    return m


def star_tail():
    """8 × 8 × 12: a falling trail of void and sparks behind the body."""
    m = star(8, 8, 12)
    tapered(m, 12, 7, 2, 0, VOID)
    for z in range(0, 12, 3):
        m.set(4, 3, z, HALO)
    return m


def boss_models():
    models = {
        "mobs/roc_tormenta_body": roc_body(),
        "mobs/roc_tormenta_head": roc_head(),
        "mobs/roc_tormenta_wing": roc_wing(),
        "mobs/roc_tormenta_tail": roc_tail(),
        "mobs/roc_tormenta_talon": roc_talon(),
        "mobs/dragon_caldero_body": dragon_body(),
        "mobs/dragon_caldero_head": dragon_head(),
        "mobs/dragon_caldero_wing": dragon_wing(),
        "mobs/dragon_caldero_tail": dragon_tail(),
        "mobs/dragon_caldero_leg": dragon_leg(),
        "mobs/serpiente_emplumada_head": serpent_head(),
        "mobs/serpiente_emplumada_body": serpent_section(10, 10, 6, "serpiente-cuerpo"),
        "mobs/serpiente_emplumada_wing": serpent_wing(),
        "mobs/serpiente_emplumada_claw": serpent_claw(),
        "mobs/serpiente_emplumada_tail": serpent_tail(),
        "mobs/ojo_cielo_body": sky_body(),
        "mobs/ojo_cielo_head": sky_head(),
        "mobs/ojo_cielo_bow_arm": sky_arm(True),
        "mobs/ojo_cielo_arm": sky_arm(False),
        "mobs/ojo_cielo_wing": sky_wing(),
        "mobs/ojo_cielo_tail": sky_tail(),
        "mobs/astro_caido_body": star_body(),
        "mobs/astro_caido_head": star_head(),
        "mobs/astro_caido_hand": star_hand(),
        "mobs/astro_caido_wing": star_wing(),
        "mobs/astro_caido_tail": star_tail(),
    }
    for i, (w, h, l) in enumerate(SEGMENT_SIZES, start=1):
        models["mobs/serpiente_emplumada_segment_%d" % i] = serpent_section(w, h, l, "serpiente-%d" % i)
    return models


def main(argv):
    models_folder = models_folder_of(argv)
    models = boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes alados, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
