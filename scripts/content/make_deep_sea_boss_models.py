#!/usr/bin/env python3
"""Writes the voxel models of four deep-sea bosses as .vox files under mods/models/mobs/.

    python3 scripts/content/make_deep_sea_boss_models.py [data folder]
    (default: mods/ beside scripts/)

The scaled shaman ("chaman_escamado_"): a fish-tailed lizard priest with a crest of fins and a
coral trident in his right hand. The abyssal leviathan ("leviatan_abisal_"): a long blind eel
of dark plates with amethyst shards along its back. The whirlpool queen ("reina_remolino_"): a
tall coiled neck of blue-green scales rising from a whorl of fins, a crowned head on top. The
abyssal eye ("ojo_abisal_"): a round kraken with one great eye and a crown of tentacles.

y is up and +z the front, as every model; each part stands on its own origin and is placed by
its creature file. The files are byte-for-byte the same on every run. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_models import Model, models_folder_of, stable_hash, write_models  # noqa: E402

(SCALE, SCALE_DARK, BELLY, FIN, CORAL, EYE, PLATE, PLATE_DARK, AMETHYST, PUPIL,
 CROWN, INK, TENTACLE, SUCKER, BONE) = range(1, 16)
COLOURS = {
    SCALE: 0x2F7F6A, SCALE_DARK: 0x1D5A4C, BELLY: 0xB9D7A8, FIN: 0x3FA7B5, CORAL: 0xE06A5A,
    EYE: 0xF2E86A, PLATE: 0x2A2D3F, PLATE_DARK: 0x171925, AMETHYST: 0xA36BE0, PUPIL: 0x101010,
    CROWN: 0xE8C65A, INK: 0x3B2550, TENTACLE: 0x6B3A70, SUCKER: 0xD9A3C8, BONE: 0xE9E2CF,
}
GLOW = {EYE: 0.8, AMETHYST: 0.6, CROWN: 0.4}


def model(sx, sy, sz):
    return Model(sx, sy, sz, COLOURS, GLOW)


def mottle(m, base, other, salt, every=5):
    """Turns one cell in `every` of the base colour into the other (the same cells each run)."""
    for (x, y, z), value in sorted(m.cells.items()):
        if value == base and stable_hash("%s:%d:%d:%d" % (salt, x, y, z)) % every == 0:
            m.cells[(x, y, z)] = other


# The scaled shaman: a swimming biped, the trident held in the right hand.

def shaman_body():
    """14 × 18 × 10: a scaled chest over a pale belly, a crest of fins down the back."""
    m = model(14, 18, 10)
    m.box(2, 4, 2, 12, 18, 8, SCALE)
    m.box(4, 4, 7, 10, 16, 8, BELLY)
    for y in range(6, 18, 3):
        m.box(6, y, 0, 8, y + 2, 2, FIN)
    m.box(3, 0, 3, 11, 4, 7, SCALE_DARK)  # the hips where the tail begins
    mottle(m, SCALE, SCALE_DARK, "shaman-body")
    return m


def shaman_head():
    """10 × 10 × 12: a long lizard snout, yellow eyes, a fan of fins on top."""
    m = model(10, 10, 12)
    m.box(2, 0, 0, 8, 7, 8, SCALE)
    m.box(3, 0, 8, 7, 5, 12, SCALE)
    m.box(3, 0, 8, 7, 1, 12, BELLY)
    m.set(2, 5, 7, EYE)
    m.set(7, 5, 7, EYE)
    for x in range(1, 9, 2):
        m.box(x, 7, 1, x + 1, 10, 5, FIN)
    return m


def shaman_tail():
    """8 × 8 × 24: a fish tail that narrows to a forked fin."""
    m = model(8, 8, 24)
    for z in range(0, 20):
        half = max(1, 4 - z // 6)
        m.box(4 - half, 4 - half, z, 4 + half, 4 + half, z + 1, SCALE if z % 4 else SCALE_DARK)
    m.box(0, 0, 20, 8, 3, 24, FIN)
    m.box(0, 5, 20, 8, 8, 24, FIN)
    return m


def shaman_arm():
    """4 × 14 × 4: a scaled arm with webbed fingers."""
    m = model(4, 14, 4)
    m.box(0, 2, 0, 4, 14, 4, SCALE)
    m.box(0, 0, 0, 4, 2, 4, FIN)
    return m


def shaman_trident():
    """6 × 32 × 3: a coral shaft with three bone prongs."""
    m = model(6, 32, 3)
    m.box(2, 0, 1, 4, 24, 2, CORAL)
    m.box(0, 24, 1, 6, 25, 2, CORAL)
    for x in (0, 2, 5):
        m.box(x, 25, 1, x + 1, 32, 2, BONE)
    m.box(2, 25, 1, 4, 32, 2, BONE)
    return m


# The abyssal leviathan: head, body, a segment and the tail along one spine.

def leviathan_head():
    """16 × 14 × 24: a blind armoured head, a wide jaw lined with teeth."""
    m = model(16, 14, 24)
    m.box(1, 4, 0, 15, 14, 18, PLATE)
    m.box(2, 0, 4, 14, 4, 24, PLATE_DARK)  # the lower jaw
    m.box(3, 5, 18, 13, 12, 24, PLATE)
    for z in range(6, 24, 2):
        m.set(2, 4, z, BONE)
        m.set(13, 4, z, BONE)
    m.box(6, 13, 2, 10, 14, 14, AMETHYST)
    mottle(m, PLATE, PLATE_DARK, "leviathan-head", 6)
    return m


def leviathan_body():
    """18 × 16 × 32: the thick middle, plates above, shards of amethyst along the ridge."""
    m = model(18, 16, 32)
    m.box(1, 1, 0, 17, 15, 32, PLATE)
    m.box(3, 0, 0, 15, 2, 32, BELLY)
    for z in range(2, 32, 4):
        m.box(7, 15, z, 11, 16, z + 2, AMETHYST)
    mottle(m, PLATE, PLATE_DARK, "leviathan-body", 5)
    return m


def leviathan_segment():
    """14 × 12 × 28: a narrower length of the body."""
    m = model(14, 12, 28)
    m.box(1, 1, 0, 13, 12, 28, PLATE)
    m.box(3, 0, 0, 11, 1, 28, BELLY)
    for z in range(3, 28, 5):
        m.box(6, 11, z, 8, 12, z + 2, AMETHYST)
    mottle(m, PLATE, PLATE_DARK, "leviathan-segment", 5)
    return m


def leviathan_tail():
    """10 × 10 × 30: the tail tapering to a blade of fin."""
    m = model(10, 10, 30)
    for z in range(0, 26):
        half = max(1, min(5, 1 + z // 6))
        m.box(5 - half, 5 - half, z, 5 + half, 5 + half, z + 1, PLATE)
    m.box(4, 0, 0, 6, 10, 4, FIN)
    mottle(m, PLATE, PLATE_DARK, "leviathan-tail", 4)
    return m


# The whirlpool queen: a whorl of fins, a tall coiled neck, a crowned head.

def queen_body():
    """20 × 32 × 20: fins spread at the bottom, the neck coiling up from them."""
    m = model(20, 32, 20)
    for y in range(0, 4):
        m.disc(10, 10, 10 - y, y, y + 1, FIN)
    for y in range(3, 32):
        cx = 10 + (2 if (y // 6) % 2 else -2)
        m.disc(cx, 10, 4 if y < 20 else 3, y, y + 1, SCALE)
        m.disc(cx, 12.5, 1.5, y, y + 1, BELLY)
    mottle(m, SCALE, SCALE_DARK, "queen-body", 4)
    return m


def queen_head():
    """12 × 12 × 16: a serpent's head under a golden crown, glowing eyes."""
    m = model(12, 12, 16)
    m.box(2, 0, 0, 10, 7, 10, SCALE)
    m.box(3, 0, 10, 9, 5, 16, SCALE)
    m.box(3, 0, 10, 9, 1, 16, BELLY)
    m.set(2, 5, 9, EYE)
    m.set(9, 5, 9, EYE)
    for x in range(2, 11, 2):
        m.box(x, 7, 2, x + 1, 12, 4, CROWN)
    m.box(2, 7, 2, 10, 8, 8, CROWN)
    return m


def queen_tail():
    """8 × 6 × 20: a trailing fin."""
    m = model(8, 6, 20)
    for z in range(20):
        m.box(1 + z // 8, 0, z, 7 - z // 8, 6, z + 1, FIN if z % 3 else SCALE)
    return m


# The abyssal eye: a round body with one eye and a crown of tentacles below.

def kraken_body():
    """26 × 24 × 26: a round mantle, its single eye in front."""
    m = model(26, 24, 26)
    m.ball(13, 13, 13, 11.5, TENTACLE)
    m.ball(13, 11, 24, 5, EYE)
    m.ball(13, 11, 26, 2.5, PUPIL)
    mottle(m, TENTACLE, INK, "kraken-body", 4)
    return m


def kraken_tentacles():
    """30 × 12 × 30: eight tentacles spreading from under the mantle."""
    m = model(30, 12, 30)
    for k in range(8):
        dx, dz = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)][k]
        for r in range(0, 15):
            x = 15 + dx * r
            z = 15 + dz * r
            y = max(0, 11 - r)
            m.box(x - 1, y, z - 1, x + 1, y + 2, z + 1, TENTACLE)
            if r % 3 == 0:
                m.set(x, y, z, SUCKER)
    return m


def boss_models():
    return {
        "mobs/chaman_escamado_body": shaman_body(),
        "mobs/chaman_escamado_head": shaman_head(),
        "mobs/chaman_escamado_tail": shaman_tail(),
        "mobs/chaman_escamado_arm": shaman_arm(),
        "mobs/chaman_escamado_trident": shaman_trident(),
        "mobs/leviatan_abisal_head": leviathan_head(),
        "mobs/leviatan_abisal_body": leviathan_body(),
        "mobs/leviatan_abisal_segment": leviathan_segment(),
        "mobs/leviatan_abisal_tail": leviathan_tail(),
        "mobs/reina_remolino_body": queen_body(),
        "mobs/reina_remolino_head": queen_head(),
        "mobs/reina_remolino_tail": queen_tail(),
        "mobs/ojo_abisal_body": kraken_body(),
        "mobs/ojo_abisal_tentacles": kraken_tentacles(),
    }


def main(argv):
    models_folder = models_folder_of(argv)
    models = boss_models()
    written = write_models(models_folder, models)
    print("%d modelos de jefes, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
