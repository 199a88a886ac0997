#!/usr/bin/env python3
"""Writes the voxel models of the bosses that wait at the heart of the colossal structures as .vox
files under mods/models/mobs/.

    python3 scripts/content/make_colossal_boss_models.py [data folder]   (default: mods/ beside scripts/)

Every boss is one of five builds, sized like the walking bosses' so that the creature files can
place their parts the same way:
- a biped (head 12 x 11 x 11, body 15 x 10 x 10, hand 5 x 5 x 5, foot 5 x 3 x 7) with the thing it
  carries in its right hand;
- a four-legged beast (body 11 x 11 x 20, head 9 x 9 x 12, leg 4 x 9 x 4, tail 4 x 4 x 12);
- a swimmer (body 8 x 12 x 22, tail 2 x 8 x 10, fin 5 x 1 x 4);
- a glider without legs (body 16 x 16 x 16, head 8 x 7 x 8);
- a crawler's head and segment (6 x 4 x 5 and 6 x 4 x 6); it keeps the centipede's legs.
Each boss gets its own colours and a mark of its own (a crown, horns, a crest, plates, glowing
seams), so two bosses of one build never look alike.

y is up and +z the front, as every model; each part stands on its own origin. The files are
byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_models import Model, models_folder_of, write_models  # noqa: E402
from make_boss_models import speckle  # noqa: E402

MAIN, SHADE, ACCENT, DARK, EYE, METAL, GLOW, TRIM = range(1, 9)


def model(sx, sy, sz, look):
    return Model(sx, sy, sz, look["colours"], {EYE: 0.7, GLOW: 0.8})


def look_of(main, shade, accent, dark, eye, metal, glow, trim, mark):
    return {
        "colours": {MAIN: main, SHADE: shade, ACCENT: accent, DARK: dark, EYE: eye, METAL: metal, GLOW: glow,
                    TRIM: trim},
        "mark": mark,
    }




def seams(m, salt):
    """Glowing cracks over the main colour: lava, runes or starlight, by the boss's palette."""
    speckle(m, GLOW, 9, salt, MAIN)


# ---- The biped.
def biped_head(look, salt):
    m = model(12, 11, 11, look)
    m.box(1, 1, 1, 11, 9, 10, MAIN)
    m.box(1, 0, 2, 11, 2, 10, SHADE)  # jaw
    m.box(2, 5, 10, 10, 6, 11, SHADE)  # brow
    m.box(3, 4, 10, 5, 5, 11, EYE)
    m.box(7, 4, 10, 9, 5, 11, EYE)
    m.box(4, 2, 10, 8, 3, 11, DARK)  # mouth
    mark = look["mark"]
    if mark == "crown":
        m.box(1, 9, 1, 11, 10, 10, METAL)
        for x in (1, 4, 7, 10):
            m.box(x, 10, 4, x + 1, 11, 7, METAL)
        m.box(5, 10, 9, 7, 11, 10, GLOW)
    elif mark == "horns":
        m.box(0, 7, 4, 1, 11, 6, ACCENT)
        m.box(11, 7, 4, 12, 11, 6, ACCENT)
        m.box(1, 9, 1, 11, 10, 10, SHADE)
    elif mark == "crest":
        m.box(5, 9, 0, 7, 11, 10, ACCENT)
        m.box(1, 9, 2, 11, 10, 9, METAL)
    elif mark == "hood":
        m.shell(0, 0, 0, 12, 11, 11, DARK)
        m.box(0, 9, 0, 12, 11, 10, ACCENT)
    elif mark == "plates":
        m.box(0, 3, 1, 1, 9, 9, METAL)
        m.box(11, 3, 1, 12, 9, 9, METAL)
        m.box(1, 9, 1, 11, 10, 10, METAL)
        m.box(5, 10, 2, 7, 11, 8, ACCENT)
    else:  # "seams": a cracked stone or lava face
        m.box(1, 9, 1, 11, 10, 10, SHADE)
        seams(m, salt + "head")
    return m


def biped_body(look, salt):
    m = model(15, 10, 10, look)
    m.box(1, 3, 1, 14, 10, 9, MAIN)
    m.box(2, 0, 2, 13, 4, 9, SHADE)
    m.box(1, 3, 1, 14, 4, 9, TRIM)  # belt
    m.box(6, 3, 9, 9, 4, 10, METAL)  # buckle
    m.box(0, 8, 0, 4, 10, 9, METAL)  # shoulder plates
    m.box(11, 8, 0, 15, 10, 9, METAL)
    m.box(5, 5, 9, 10, 8, 10, ACCENT)  # the sigil on the chest
    m.box(7, 6, 9, 8, 7, 10, GLOW)
    if look["mark"] in ("seams", "plates"):
        seams(m, salt + "body")
    return m


def biped_hand(look):
    m = model(5, 5, 5, look)
    m.box(0, 0, 0, 5, 5, 5, MAIN)
    m.box(0, 0, 0, 5, 1, 5, SHADE)
    m.box(0, 3, 0, 5, 5, 5, TRIM)
    return m


def biped_foot(look):
    m = model(5, 3, 7, look)
    m.box(0, 0, 0, 5, 3, 7, SHADE)
    m.box(0, 0, 0, 5, 1, 7, DARK)
    m.box(0, 2, 0, 5, 3, 4, TRIM)
    return m


def held(look, kind):
    """The thing in the right hand, along +z from the grip."""
    if kind == "hammer":
        m = model(8, 8, 22, look)
        m.box(3, 3, 0, 5, 5, 15, DARK)
        m.box(0, 0, 14, 8, 8, 22, METAL)
        m.box(1, 1, 15, 7, 7, 21, ACCENT)
        return m
    if kind == "sword":
        m = model(7, 3, 24, look)
        m.box(3, 1, 0, 4, 2, 4, DARK)
        m.box(0, 0, 4, 7, 3, 5, METAL)
        m.box(2, 1, 5, 5, 2, 23, GLOW)
        m.box(3, 1, 23, 4, 2, 24, GLOW)
        return m
    if kind == "trident":
        m = model(7, 3, 26, look)
        m.box(3, 1, 0, 4, 2, 20, METAL)
        m.box(0, 1, 19, 7, 2, 20, METAL)
        for x in (0, 3, 6):
            m.box(x, 1, 20, x + 1, 2, 26, ACCENT)
        m.box(3, 1, 16, 4, 2, 18, GLOW)
        return m
    if kind == "halberd":
        m = model(8, 3, 26, look)
        m.box(3, 1, 0, 5, 2, 24, DARK)
        m.box(0, 0, 17, 8, 3, 22, METAL)
        m.box(3, 1, 22, 5, 2, 26, GLOW)
        return m
    if kind == "bell":
        m = model(9, 9, 12, look)
        m.box(4, 4, 0, 5, 5, 3, METAL)
        for z in range(3, 12):
            r = 1.5 + (z - 3) * 0.35
            for y in range(9):
                for x in range(9):
                    d = ((x + 0.5 - 4.5) ** 2 + (y + 0.5 - 4.5) ** 2) ** 0.5
                    if r - 1.2 <= d <= r:
                        m.set(x, y, z, ACCENT)
        m.box(4, 4, 9, 5, 5, 12, GLOW)
        return m
    if kind == "dagger":
        m = model(5, 3, 14, look)
        m.box(2, 1, 0, 3, 2, 4, DARK)
        m.box(0, 1, 4, 5, 2, 5, METAL)
        m.box(1, 1, 5, 4, 2, 13, GLOW)
        return m
    # "drill"
    m = model(8, 8, 20, look)
    m.box(2, 2, 0, 6, 6, 6, METAL)
    for z in range(6, 20):
        r = 3.8 * (1 - (z - 6) / 14.0) + 0.4
        for y in range(8):
            for x in range(8):
                if (x + 0.5 - 4) ** 2 + (y + 0.5 - 4) ** 2 <= r * r:
                    m.set(x, y, z, ACCENT if (z + x) % 3 else SHADE)
    return m


def biped(prefix, look, kind):
    salt = prefix
    out = {
        "mobs/%s_head" % prefix: biped_head(look, salt),
        "mobs/%s_body" % prefix: biped_body(look, salt),
        "mobs/%s_hand" % prefix: biped_hand(look),
        "mobs/%s_foot" % prefix: biped_foot(look),
    }
    if kind:
        out["mobs/%s_%s" % (prefix, kind)] = held(look, kind)
    return out


# ---- The four-legged beast.
def beast(prefix, look):
    body = model(11, 11, 20, look)
    body.box(1, 1, 0, 10, 9, 13, MAIN)
    body.box(1, 1, 1, 10, 2, 13, SHADE)
    body.box(0, 0, 12, 11, 11, 20, ACCENT)  # mane or hump over the shoulders
    body.box(2, 0, 17, 9, 5, 20, SHADE)
    body.box(4, 9, 2, 7, 10, 12, TRIM)  # the ridge along the back
    speckle(body, DARK, 7, prefix + "flank", MAIN)
    if look["mark"] == "seams":
        seams(body, prefix)

    head = model(9, 9, 12, look)
    head.box(0, 1, 0, 9, 8, 7, MAIN)
    head.box(2, 1, 7, 7, 4, 12, MAIN)
    head.box(2, 1, 7, 7, 2, 12, SHADE)
    head.box(3, 3, 11, 6, 4, 12, DARK)
    head.box(1, 5, 6, 3, 6, 7, EYE)
    head.box(6, 5, 6, 8, 6, 7, EYE)
    head.box(0, 8, 1, 2, 9, 3, ACCENT)
    head.box(7, 8, 1, 9, 9, 3, ACCENT)
    head.box(2, 0, 9, 3, 1, 11, TRIM)  # fangs
    head.box(6, 0, 9, 7, 1, 11, TRIM)

    leg = model(4, 9, 4, look)
    leg.box(0, 0, 0, 4, 9, 4, MAIN)
    leg.box(0, 0, 0, 4, 1, 4, DARK)
    leg.box(0, 0, 3, 4, 1, 4, TRIM)
    leg.box(0, 7, 0, 4, 9, 4, SHADE)

    tail = model(4, 4, 12, look)
    tail.box(0, 0, 0, 4, 4, 12, MAIN)
    tail.box(0, 0, 0, 4, 4, 2, ACCENT)
    tail.box(1, 3, 2, 3, 4, 12, SHADE)
    return {
        "mobs/%s_body" % prefix: body,
        "mobs/%s_head" % prefix: head,
        "mobs/%s_leg" % prefix: leg,
        "mobs/%s_tail" % prefix: tail,
    }


# ---- The swimmer.
def swimmer(prefix, look):
    body = model(8, 12, 22, look)
    for z in range(22):
        half = 4.0 if 5 <= z <= 15 else (4.0 - (5 - z) * 0.6 if z < 5 else 4.0 - (z - 15) * 0.5)
        for y in range(12):
            for x in range(8):
                dx = (x + 0.5 - 4) / half
                dy = (y + 0.5 - 6) / (half * 1.4)
                if dx * dx + dy * dy <= 1.0:
                    body.set(x, y, z, MAIN if y >= 4 else SHADE)
    body.box(3, 10, 6, 5, 12, 14, ACCENT)  # the dorsal crest
    body.box(1, 7, 18, 2, 8, 19, EYE)
    body.box(6, 7, 18, 7, 8, 19, EYE)
    body.box(2, 4, 20, 6, 5, 22, DARK)  # mouth
    speckle(body, GLOW, 11, prefix + "scale", MAIN)
    if look["mark"] == "crown":
        for x in (1, 3, 4, 6):
            body.box(x, 10, 16, x + 1, 12, 17, METAL)

    tail = model(2, 8, 10, look)
    tail.box(0, 2, 0, 2, 6, 6, MAIN)
    tail.box(0, 0, 5, 2, 8, 10, ACCENT)

    fin = model(5, 1, 4, look)
    fin.box(0, 0, 0, 5, 1, 4, ACCENT)
    fin.box(0, 0, 0, 5, 1, 1, TRIM)
    return {
        "mobs/%s_body" % prefix: body,
        "mobs/%s_tail" % prefix: tail,
        "mobs/%s_fin" % prefix: fin,
    }


# ---- The legless glider.
def glider(prefix, look):
    body = model(16, 16, 16, look)
    body.ball(8, 7, 8, 7.6, MAIN)
    body.box(0, 0, 0, 16, 2, 16, 0)
    body.disc(8, 8, 7.9, 0, 3, SHADE)
    body.box(5, 8, 15, 11, 12, 16, ACCENT)  # the heart on the chest
    body.box(7, 9, 15, 9, 11, 16, GLOW)
    seams(body, prefix)

    head = model(8, 7, 8, look)
    head.box(0, 0, 0, 8, 6, 8, MAIN)
    head.box(0, 5, 0, 8, 7, 8, ACCENT)
    head.box(1, 3, 7, 3, 4, 8, EYE)
    head.box(5, 3, 7, 7, 4, 8, EYE)
    head.box(2, 1, 7, 6, 2, 8, DARK)
    return {"mobs/%s_body" % prefix: body, "mobs/%s_head" % prefix: head}


# ---- The crawler's head and segment.
def crawler(prefix, look):
    head = model(6, 4, 5, look)
    head.box(0, 0, 0, 6, 4, 5, MAIN)
    head.box(0, 0, 4, 6, 1, 5, DARK)  # the maw
    head.box(0, 2, 4, 1, 3, 5, EYE)
    head.box(5, 2, 4, 6, 3, 5, EYE)
    head.box(1, 3, 0, 5, 4, 3, ACCENT)

    segment = model(6, 4, 6, look)
    segment.box(0, 0, 0, 6, 4, 6, MAIN)
    segment.box(0, 0, 0, 6, 1, 6, SHADE)
    segment.box(1, 3, 1, 5, 4, 5, ACCENT)
    segment.box(0, 0, 5, 6, 4, 6, TRIM)
    speckle(segment, DARK, 8, prefix, MAIN)
    return {"mobs/%s_head" % prefix: head, "mobs/%s_segment" % prefix: segment}


# Palettes: main, shade, accent, dark, eyes, metal, glow, trim, and the mark of the head.
LOOKS = {
    "arquitecto": look_of(0x2A2440, 0x1A1628, 0xD8B040, 0x0C0A14, 0xE8E0FF, 0xC8A030, 0x9A7CFF, 0x40385C, "crown"),
    "coloso_magma": look_of(0x3A2A24, 0x241814, 0xE05018, 0x100A08, 0xFFC040, 0x5A4A40, 0xFF7A20, 0x6A3A20, "seams"),
    "golem_imantado": look_of(0x5A6068, 0x3C4046, 0xC03030, 0x1C1E22, 0x80D0FF, 0x8A9098, 0x5AA0FF, 0x2E6AB0, "plates"),
    "guardian_columnata": look_of(0x2E2E34, 0x1E1E22, 0xD86020, 0x0C0C0E, 0xFFB050, 0x606068, 0xFF8030, 0x4A4A52,
                                  "seams"),
    "gusano_dunas": look_of(0xC8A468, 0x9A7A48, 0x8A5A30, 0x3A2A18, 0xFF6040, 0xE0C890, 0xF0D080, 0x6E5030, "none"),
    "idolo_anegado": look_of(0x3E7A5A, 0x2A5840, 0xD0B050, 0x10241A, 0xA0FFD0, 0xB09040, 0x60FFB0, 0x1E4A34, "crown"),
    "kraken_abisal": look_of(0x5A2A4A, 0x3A1830, 0xE06080, 0x140810, 0xFFE070, 0x8A5A7A, 0x70E0FF, 0x2A1022, "none"),
    "leviatan_remolino": look_of(0x2A4A6A, 0x183048, 0x60C0D0, 0x081420, 0xE0FFFF, 0x6A8AA0, 0x90F0FF, 0x143048,
                                 "crown"),
    "maestro_forjador": look_of(0x6A4A30, 0x4A3220, 0xB0B0B8, 0x1A120C, 0xFFA040, 0x7A7A82, 0xFF6A20, 0x3A2A1A, "horns"),
    "maquinista_kobold": look_of(0x4A3A2A, 0x2E241A, 0xB08040, 0x141010, 0xFFD060, 0x707070, 0xFF9030, 0x5A4030,
                                 "seams"),
    "oso_raices": look_of(0x5A4028, 0x3A2818, 0x4A6A2A, 0x1A120A, 0xE0C040, 0x7A5A3A, 0x9AE060, 0x6A5030, "none"),
    "raiz_mundo": look_of(0x4A4036, 0x2E2822, 0x6A8A3A, 0x141210, 0x90FF90, 0x7A6A50, 0x60E0A0, 0x5A4A30, "seams"),
    "reina_cristal": look_of(0xB89AD8, 0x8A6AB0, 0x6A3AA0, 0x2A1440, 0xFFFFFF, 0xD8C8F0, 0xE0A0FF, 0x9A7AC0, "crown"),
    "rey_mareas": look_of(0x3A8A9A, 0x2A6470, 0xE0C050, 0x0E2226, 0xFFF0A0, 0xD0A830, 0xFFE070, 0x2A5A64, "crown"),
    "rey_jotunn": look_of(0x8AB0C8, 0x6A90A8, 0xE8F4FF, 0x20303A, 0x40E0FF, 0xA0B8C8, 0xB0F0FF, 0x4A6A80, "horns"),
    "sacerdote_nucleo": look_of(0x8A2030, 0x5A1420, 0xD8B060, 0x200808, 0xFF4040, 0xC09040, 0xFF3030, 0x3A0A10, "hood"),
    "senor_canon": look_of(0x3A4A6A, 0x28344A, 0xE0E0F0, 0x10141C, 0x80E0FF, 0x9AA4B8, 0x70D0FF, 0xB07A40, "crest"),
    "skoll": look_of(0xD8DCE0, 0xA8B0B8, 0x60C8A0, 0x2A3038, 0x90FFD0, 0xB0B8C0, 0x80FFC0, 0x4A5A6A, "none"),
}


def colossal_boss_models():
    models = {}
    for prefix, kind in (("arquitecto", "sword"), ("golem_imantado", None), ("guardian_columnata", "hammer"),
                         ("maestro_forjador", "drill"), ("raiz_mundo", None), ("reina_cristal", "bell"),
                         ("rey_mareas", "trident"), ("rey_jotunn", "hammer"), ("sacerdote_nucleo", "dagger"),
                         ("senor_canon", "halberd")):
        models.update(biped(prefix, LOOKS[prefix], kind))
    for prefix in ("maquinista_kobold", "oso_raices", "skoll"):
        models.update(beast(prefix, LOOKS[prefix]))
    for prefix in ("idolo_anegado", "kraken_abisal", "leviatan_remolino"):
        models.update(swimmer(prefix, LOOKS[prefix]))
    models.update(glider("coloso_magma", LOOKS["coloso_magma"]))
    models.update(crawler("gusano_dunas", LOOKS["gusano_dunas"]))
    return models


def main(argv):
    models_folder = models_folder_of(argv)
    models = colossal_boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes colosales, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
