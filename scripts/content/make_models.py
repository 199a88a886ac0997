#!/usr/bin/env python3
"""Writes the voxel models the data folder needs as .vox files under mods/models/.

    python3 scripts/content/make_models.py [data folder]      (default: mods/ beside scripts/)

- blocks/: the falling stalactites and icicles (a body and a tip of each kind) and the flare;
- stations/, blocks/, items/, vehicles/: the crafting stations, the other blocks drawn as
  models (with the fence's arms and the cactus's joins), the fishing bobber and line, the
  glider frame and the rail pieces (block_models.py);
- furniture/: one model per furniture piece of furniture/*.json, named by the piece's
  "model" (default "furniture/" + id), and the extra models the game asks for by name
  (the open fence gate, the travel menhir's active, crystal and ring models, the merchant
  stalls, the red carpet and the merchant's bag);
- crops/: one model per growth phase of every crop of farming/*.json, named by the crop's
  "model" (default "crops/" + id) followed by "_" and the phase.

Models are 16 voxels to a block, y up and +z the front, at most 32 voxels on a side (the model
library's limit). A piece larger than two blocks on a side gets a model squeezed into 32.
Material pieces paint with the eight colour slots (1 light, 2 main, 3 dark, 4 trim,
5 trim_dark, 6 cloth, 7 cloth_dark, 8 glass) that each material recolours; the colours in the
file are an oak piece's. The files are byte-for-byte the same on every run.

Standard library only.
"""

import json
import os
import struct
import sys
import zlib

MAX_SIDE = 32
VOXELS_PER_BLOCK = 16

# ---- the model and its .vox form ----

# Colour slots a material recolours, and fixed colours after them.
LIGHT, MAIN, DARK, TRIM, TRIM_DARK, CLOTH, CLOTH_DARK, GLASS = range(1, 9)
(WHITE, GOLD, STONE, STONE_DARK, BLACK, LEAF, LEAF_DARK, FLAME, CRYSTAL, WATER, STRAW, STRAW_DARK,
 PAPER, RED, BLUE, GREEN, YELLOW, PURPLE, SKY, EARTH, SOIL, STEM, STEM_DARK, IRON, ORANGE) = range(9, 34)
# Indices 40 and up: a crop's own colours.
PRODUCE, PRODUCE_DARK, PRODUCE_LIGHT = 40, 41, 42

DEFAULT_COLOURS = {
    LIGHT: 0xC8A06A, MAIN: 0x9C7442, DARK: 0x6B4A26, TRIM: 0xB4B4B4, TRIM_DARK: 0x6E6E72,
    CLOTH: 0xB03A3A, CLOTH_DARK: 0x7A2424, GLASS: 0xA8D8F0,
    WHITE: 0xEAE6DA, GOLD: 0xE0B040, STONE: 0x8C8C8A, STONE_DARK: 0x5E5E5C, BLACK: 0x262426,
    LEAF: 0x4E9A3A, LEAF_DARK: 0x2E6226, FLAME: 0xFFB43C, CRYSTAL: 0x7FE0FF, WATER: 0x3A78D0,
    STRAW: 0xDCC474, STRAW_DARK: 0xA88A40, PAPER: 0xE8D8A8, RED: 0xC03030, BLUE: 0x3050B0,
    GREEN: 0x3C8A44, YELLOW: 0xE8D040, PURPLE: 0x7A3C9A, SKY: 0x8CC4EC, EARTH: 0x6A8A3A,
    SOIL: 0x5A3C22, STEM: 0x5AA83C, STEM_DARK: 0x3C7A2A, IRON: 0x4A4A50, ORANGE: 0xE07A24,
}
# Emission strength by palette index.
EMISSIVE = {FLAME: 1.0, CRYSTAL: 0.8}


class Model:
    """A box of cells sx x sy x sz (y up) holding palette indices, with its palette."""

    def __init__(self, sx, sy, sz, colours=None, emissive=None):
        self.sx, self.sy, self.sz = (max(1, min(MAX_SIDE, int(s))) for s in (sx, sy, sz))
        self.cells = {}
        self.colours = dict(DEFAULT_COLOURS)
        self.colours.update(colours or {})
        self.emissive = dict(EMISSIVE)
        self.emissive.update(emissive or {})

    def set(self, x, y, z, index):
        if 0 <= x < self.sx and 0 <= y < self.sy and 0 <= z < self.sz:
            if index:
                self.cells[(x, y, z)] = index
            else:
                self.cells.pop((x, y, z), None)

    def get(self, x, y, z):
        return self.cells.get((x, y, z), 0)

    def box(self, x0, y0, z0, x1, y1, z1, index):
        """Fills x0 <= x < x1 and so on; empty ranges fill nothing."""
        for z in range(max(0, z0), min(self.sz, z1)):
            for y in range(max(0, y0), min(self.sy, y1)):
                for x in range(max(0, x0), min(self.sx, x1)):
                    self.set(x, y, z, index)

    def shell(self, x0, y0, z0, x1, y1, z1, index):
        """The edges of a box only."""
        for z in range(z0, z1):
            for y in range(y0, y1):
                for x in range(x0, x1):
                    edges = (x in (x0, x1 - 1)) + (y in (y0, y1 - 1)) + (z in (z0, z1 - 1))
                    if edges >= 2:
                        self.set(x, y, z, index)

    def disc(self, cx, cz, radius, y0, y1, index):
        """An upright cylinder around (cx, cz), cell centres within the radius."""
        for y in range(y0, y1):
            for z in range(self.sz):
                for x in range(self.sx):
                    if (x + 0.5 - cx) ** 2 + (z + 0.5 - cz) ** 2 <= radius * radius:
                        self.set(x, y, z, index)

    def ball(self, cx, cy, cz, radius, index):
        for z in range(self.sz):
            for y in range(self.sy):
                for x in range(self.sx):
                    if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 + (z + 0.5 - cz) ** 2 <= radius * radius:
                        self.set(x, y, z, index)

    def recolour(self, old, new):
        for key, value in self.cells.items():
            if value == old:
                self.cells[key] = new


def vox_bytes(model):
    """The .vox file of a model: SIZE, XYZI, RGBA and one MATL per emissive index, with
    the file's z up and the model's x mirrored, as the game's reader maps them back."""
    def chunk(name, content):
        return name + struct.pack("<II", len(content), 0) + content

    sx, sy, sz = model.sx, model.sy, model.sz
    size = chunk(b"SIZE", struct.pack("<III", sx, sz, sy))
    entries = []
    for z in range(sz):
        for y in range(sy):
            for x in range(sx):
                index = model.get(x, y, z)
                if index:
                    entries.append(struct.pack("<BBBB", sx - 1 - x, sz - 1 - z, y, index))
    xyzi = chunk(b"XYZI", struct.pack("<I", len(entries)) + b"".join(entries))
    rgba = bytearray()
    for k in range(255):
        colour = model.colours.get(k + 1, 0xFFFFFF)
        rgba += bytes(((colour >> 16) & 255, (colour >> 8) & 255, colour & 255, 255))
    rgba += bytes((0, 0, 0, 0))
    chunks = size + xyzi + chunk(b"RGBA", bytes(rgba))
    used = set(model.cells.values())
    for index in sorted(i for i in model.emissive if i in used):
        strength = min(max(model.emissive[index], 0.0), 1.0)
        percent = int(round(strength * 100))
        text = ("%u.%02u" % (percent // 100, percent % 100)).encode("ascii")
        pairs = [(b"_type", b"_emit"), (b"_emit", text)]
        dictionary = struct.pack("<I", len(pairs))
        for key, value in pairs:
            dictionary += struct.pack("<I", len(key)) + key + struct.pack("<I", len(value)) + value
        chunks += chunk(b"MATL", struct.pack("<I", index) + dictionary)
    return b"VOX " + struct.pack("<I", 150) + b"MAIN" + struct.pack("<II", 0, len(chunks)) + chunks


def stable_hash(text):
    return zlib.crc32(text.encode("utf-8")) & 0xFFFFFFFF


# ---- cave effects: 16 x 16 x 16, hanging from the block above ----

def hanging_cone(colours, top_radius, bottom_radius, tip, streak):
    """A column hanging from the ceiling, narrowing downward; with tip it ends in a point."""
    m = Model(16, 16, 16, colours)
    for y in range(16):
        t = (15 - y) / 15.0  # 0 at the top, 1 at the bottom
        radius = top_radius + (bottom_radius - top_radius) * t
        if tip:
            radius = max(0.45, top_radius * (1.0 - t) ** 1.2)
        for z in range(16):
            for x in range(16):
                if (x + 0.5 - 8) ** 2 + (z + 0.5 - 8) ** 2 <= radius * radius:
                    ridge = (x * 3 + z * 5 + y) % 7 == 0
                    m.set(x, y, z, streak if ridge else MAIN)
    # Darker rings where it grew in layers.
    for y in range(1, 16, 5):
        for (x, yy, z), v in list(m.cells.items()):
            if yy == y and v == MAIN:
                m.cells[(x, yy, z)] = DARK
    return m


def cave_models():
    stone = {MAIN: 0x7E7A72, DARK: 0x5E5A54, LIGHT: 0x9A968C}
    lime = {MAIN: 0xD8CCA8, DARK: 0xB8A882, LIGHT: 0xEEE6CC}
    ice = {MAIN: 0xBFE6F6, DARK: 0x8CC6E4, LIGHT: 0xEAF8FF}
    models = {
        "blocks/stalactite_stone": hanging_cone(stone, 5.5, 3.5, False, LIGHT),
        "blocks/stalactite_stone_tip": hanging_cone(stone, 3.5, 0.5, True, LIGHT),
        "blocks/stalactite_lime": hanging_cone(lime, 5.0, 3.2, False, LIGHT),
        "blocks/stalactite_lime_tip": hanging_cone(lime, 3.2, 0.5, True, LIGHT),
        "blocks/icicle": hanging_cone(ice, 4.0, 2.5, False, LIGHT),
        "blocks/icicle_tip": hanging_cone(ice, 2.5, 0.5, True, LIGHT),
    }
    # The flare: a red stick lying along z with a burning head, 3 voxels high so that a
    # thrown one spins about its middle and a lit one lies on the floor of its block.
    flare = Model(16, 3, 16, {MAIN: 0xC8342C, DARK: 0x8A221C})
    flare.box(7, 0, 3, 9, 3, 11, MAIN)
    flare.box(7, 0, 3, 9, 3, 4, DARK)
    flare.box(7, 0, 9, 9, 3, 10, WHITE)
    flare.box(7, 0, 11, 9, 3, 13, FLAME)
    flare.box(7, 1, 13, 9, 2, 14, FLAME)
    models["blocks/flare"] = flare
    return models


# ---- furniture ----

def legs(m, x0, z0, x1, z1, height, index, thick=2):
    for x, z in ((x0, z0), (x1 - thick, z0), (x0, z1 - thick), (x1 - thick, z1 - thick)):
        m.box(x, 0, z, x + thick, height, z + thick, index)


def make_bed(m):
    w, h, d = m.sx, m.sy, m.sz
    top = min(h, 16)
    legs(m, 0, 0, w, d, 3, DARK)
    m.box(0, 2, 0, w, 5, d, MAIN)  # frame
    m.box(1, 5, 1, w - 1, 8, d - 1, WHITE)  # mattress
    m.box(1, 7, d // 3, w - 1, 9, d - 1, CLOTH)  # blanket over the front two thirds
    m.box(1, 8, d // 3, w - 1, 9, d // 3 + 1, CLOTH_DARK)
    m.box(2, 8, 2, w - 2, 10, min(7, d // 3), WHITE)  # pillow
    m.box(0, 0, 0, w, top - 2, 2, MAIN)  # headboard at the back
    m.box(0, top - 3, 0, w, top - 2, 2, DARK)
    m.box(0, 0, d - 2, w, 10, d, MAIN)  # footboard
    m.box(0, 9, d - 2, w, 10, d, DARK)


def make_table(m, drawer=False, cloth=False):
    w, h, d = m.sx, m.sy, m.sz
    top = min(h, 16)
    legs(m, 1, 1, w - 1, d - 1, top - 2, DARK)
    m.box(0, top - 3, 0, w, top - 1, d, MAIN)
    m.box(0, top - 3, 0, w, top - 2, d, DARK)
    if drawer:
        m.box(w - 8, top - 7, 1, w - 1, top - 3, d - 1, MAIN)
        m.box(w - 6, top - 5, d - 1, w - 3, top - 4, d, TRIM)
    if cloth:
        m.box(1, top - 1, 1, w - 1, top, d - 1, CLOTH)


def make_chair(m, back=True, arms=False, tall=False, cushion=False):
    w, h, d = m.sx, m.sy, m.sz
    x0, x1 = (3, w - 3) if w <= 16 else (2, w - 2)
    z0, z1 = 3, d - 3
    legs(m, x0, z0, x1, z1, 7, DARK)
    m.box(x0, 7, z0, x1, 9, z1, MAIN)
    if cushion:
        m.box(x0 + 1, 9, z0 + 1, x1 - 1, 10, z1 - 1, CLOTH)
    if back:
        top = h if tall else min(h, 16)
        m.box(x0, 9, z0, x1, top - 1, z0 + 2, MAIN)
        m.box(x0, top - 1, z0, x1, top, z0 + 2, TRIM if tall else DARK)
        if cushion:
            m.box(x0 + 1, 10, z0 + 2, x1 - 1, top - 3, z0 + 3, CLOTH)
    if arms:
        for x in (x0, x1 - 2):
            m.box(x, 9, z0, x + 2, 12, z1, DARK)
            m.box(x, 12, z0, x + 2, 13, z1, MAIN)


def make_high_chair(m):
    w, h, d = m.sx, m.sy, m.sz
    seat = min(h - 10, 15)
    legs(m, 3, 3, w - 3, d - 3, seat, DARK)
    for y in (4, 9):
        m.box(3, y, 3, w - 3, y + 1, d - 3, DARK)
        m.box(4, y, 4, w - 4, y + 1, d - 4, 0)
    m.box(3, seat, 3, w - 3, seat + 2, d - 3, MAIN)
    m.box(3, seat + 2, 3, w - 3, h - 1, 5, MAIN)
    m.box(3, h - 1, 3, w - 3, h, 5, DARK)
    m.box(2, seat + 3, 3, 4, seat + 5, d - 3, DARK)
    m.box(w - 4, seat + 3, 3, w - 2, seat + 5, d - 3, DARK)


def make_bench(m, back=True):
    w, h, d = m.sx, m.sy, m.sz
    m.box(1, 0, 3, 3, 7, d - 3, DARK)
    m.box(w - 3, 0, 3, w - 1, 7, d - 3, DARK)
    if w > 20:
        m.box(w // 2 - 1, 0, 4, w // 2 + 1, 6, d - 4, DARK)
    m.box(0, 6, 3, w, 8, d - 3, MAIN)
    m.box(0, 7, 3, w, 8, d - 3, LIGHT)
    if back:
        m.box(0, 8, 3, 2, 15, 5, DARK)
        m.box(w - 2, 8, 3, w, 15, 5, DARK)
        m.box(0, 10, 3, w, 12, 5, MAIN)
        m.box(0, 13, 3, w, 15, 5, MAIN)


def make_shelf(m):
    w, h, d = m.sx, m.sy, m.sz
    depth = min(d, 6)
    for y in range(5, h, 7):
        m.box(0, y, 0, w, y + 1, depth, MAIN)
        m.box(1, y - 2, 0, 2, y, 2, DARK)
        m.box(w - 2, y - 2, 0, w - 1, y, 2, DARK)
        books(m, 1, y + 1, 1, w - 1, min(y + 6, h), depth - 1)


def books(m, x0, y0, z0, x1, y1, z1):
    colours = (CLOTH, BLUE, GREEN, CLOTH_DARK, PAPER, PURPLE)
    x = x0
    n = 0
    while x < x1 - 1:
        tall = y0 + 3 + (n * 7) % 3
        m.box(x, y0, z0, x + 1 + (n % 2), min(tall, y1), z1, colours[n % len(colours)])
        x += 2 + (n % 2)
        n += 1


def make_bookcase(m):
    w, h, d = m.sx, m.sy, m.sz
    depth = min(d, 10)
    m.box(0, 0, 0, w, h, depth, MAIN)
    m.box(1, 1, 1, w - 1, h - 1, depth, 0)
    step = max(6, (h - 2) // max(1, (h - 2) // 7))
    for y in range(1, h - 1, step):
        m.box(1, y, 1, w - 1, y + 1, depth, DARK)
        books(m, 1, y + 1, 2, w - 1, min(y + step, h - 1), depth - 1)
    m.box(0, h - 1, 0, w, h, depth, DARK)


def make_cabinet(m, drawers):
    w, h, d = m.sx, m.sy, m.sz
    depth = min(d, 12)
    m.box(0, 1, 0, w, h - 1, depth, MAIN)
    m.box(0, h - 1, 0, w, h, depth + 1 if depth < d else depth, LIGHT)
    legs(m, 0, 0, w, depth, 1, DARK)
    if drawers:
        for y in range(3, h - 2, 4):
            m.box(1, y, depth, w - 1, y + 1, depth + 1 if depth < d else depth, DARK)
            m.box(w // 2 - 1, y + 2, depth - 1 + (depth < d), w // 2 + 1, y + 3, depth + (depth < d), TRIM)
    else:
        m.box(w // 2, 2, depth - 1, w // 2 + 1, h - 2, depth, DARK)
        m.box(w // 2 - 2, h // 2, depth - 1, w // 2 - 1, h // 2 + 2, depth, TRIM)
        m.box(w // 2 + 2, h // 2, depth - 1, w // 2 + 3, h // 2 + 2, depth, TRIM)
        m.shell(1, 2, depth - 1, w - 1, h - 2, depth, DARK)


def make_display(m):
    w, h, d = m.sx, m.sy, m.sz
    m.box(0, 0, 0, w, 4, d, MAIN)
    m.box(0, h - 2, 0, w, h, d, MAIN)
    m.box(0, 4, 0, w, h - 2, d, GLASS)
    m.box(1, 4, 1, w - 1, h - 2, d - 1, 0)
    for x, z in ((0, 0), (w - 1, 0), (0, d - 1), (w - 1, d - 1)):
        m.box(x, 4, z, x + 1, h - 2, z + 1, DARK)
    m.ball(w / 2, 7, d / 2, 2.5, GOLD)
    m.box(w // 2 - 2, 4, d // 2 - 2, w // 2 + 2, 5, d // 2 + 2, CLOTH)


def make_chest(m):
    w, h, d = m.sx, m.sy, m.sz
    x0, x1, z0, z1 = 1, w - 1, 2, d - 2
    top = min(h, 12)
    m.box(x0, 0, z0, x1, top, z1, MAIN)
    m.box(x0, top - 4, z0, x1, top - 3, z1, DARK)  # the lid's seam
    for x in (x0 + 2, x1 - 3):
        m.box(x, 0, z0, x + 1, top, z1, TRIM_DARK)  # iron bands
    m.box(w // 2 - 1, top - 6, z1, w // 2 + 1, top - 3, z1 + 1, TRIM)  # lock


def make_barrel(m, tap=False):
    w, h, d = m.sx, m.sy, m.sz
    for y in range(h):
        bulge = 1.0 - ((y - h / 2) / (h / 2)) ** 2
        m.disc(w / 2, d / 2, min(w, d) / 2 - 2 + bulge * 1.5, y, y + 1, MAIN if (y // 2) % 3 else LIGHT)
    for y in (1, h // 2, h - 2):
        m.disc(w / 2, d / 2, min(w, d) / 2 - 0.2, y, y + 1, TRIM_DARK)
    m.disc(w / 2, d / 2, min(w, d) / 2 - 3, h - 1, h, DARK)
    if tap:
        m.box(w // 2 - 1, 3, d - 1, w // 2 + 1, 5, d, TRIM)
        m.box(w // 2 - 1, 2, d - 1, w // 2, 3, d, TRIM)


def make_crate(m):
    w, h, d = m.sx, m.sy, m.sz
    s = min(w, d, h, 14)
    x0, z0 = (w - s) // 2, (d - s) // 2
    m.box(x0, 0, z0, x0 + s, s, z0 + s, MAIN)
    m.shell(x0, 0, z0, x0 + s, s, z0 + s, DARK)
    for i in range(s):
        m.set(x0 + i, i, z0 + s - 1, DARK)
        m.set(x0, i, z0 + i, DARK)


def make_door(m):
    w, h, d = m.sx, m.sy, m.sz
    z0 = max(0, d // 2 - 1)
    m.box(0, 0, z0, w, h, z0 + 3, MAIN)
    m.shell(0, 0, z0, w, h, z0 + 3, DARK)
    for y0 in (2, h // 2 + 1):
        m.shell(3, y0, z0 + 2, w - 3, y0 + h // 2 - 4, z0 + 3, DARK)
    m.box(w - 4, h // 2 - 1, z0 + 3, w - 3, h // 2 + 1, z0 + 4, TRIM)
    m.box(w - 4, h // 2 - 1, z0 - 1, w - 3, h // 2 + 1, z0, TRIM)


def make_gate(m, open_gate=False):
    w, h, d = m.sx, m.sy, m.sz
    z0 = d // 2 - 1
    top = min(h, 16)
    m.box(0, 0, z0 - 1, 2, top, z0 + 3, DARK)
    m.box(w - 2, 0, z0 - 1, w, top, z0 + 3, DARK)
    if open_gate:
        # Both wings swung toward the front, along z beside their posts.
        for x in (2, w - 3):
            for y in (5, 11):
                m.box(x, y, z0 + 2, x + 1, y + 2, d, MAIN)
            m.box(x, 4, d - 2, x + 1, 14, d - 1, MAIN)
    else:
        for y in (5, 11):
            m.box(2, y, z0, w - 2, y + 2, z0 + 2, MAIN)
        for x in (w // 2 - 1, w // 2):
            m.box(x, 4, z0, x + 1, 14, z0 + 2, DARK)


def make_counter(m, stall_awning=None):
    w, h, d = m.sx, m.sy, m.sz
    top = min(h, 16)
    m.box(0, 0, 2, w, top - 2, d, MAIN)
    m.box(0, top - 2, 0, w, top, d, LIGHT)
    for x in range(2, w - 2, 6):
        m.shell(x, 2, d - 1, min(x + 5, w - 1), top - 4, d, DARK)
    if h > 16:
        # Posts and a sign or awning above.
        m.box(0, top, d - 2, 2, h - 2, d, DARK)
        m.box(w - 2, top, d - 2, w, h - 2, d, DARK)
        colour = stall_awning or CLOTH
        for x in range(w):
            m.box(x, h - 3, 0, x + 1, h, d, colour if (x // 4) % 2 == 0 else WHITE)


def make_picture(m, seed):
    w, h, d = m.sx, m.sy, m.sz
    z = 0
    x0, y0, x1, y1 = 1, 2, w - 1, h - 1
    m.box(x0 - 1, y0 - 1, z, x1 + 1, y1 + 1, z + 1, GOLD)
    horizon = y0 + (y1 - y0) * (35 + seed % 25) // 100
    hill = (seed >> 8) % 5 + 1
    for y in range(y0, y1):
        for x in range(x0, x1):
            ground = horizon + int(hill * abs(((x * 7 + seed) % 13) - 6) / 6)
            if y < ground:
                index = EARTH if (seed >> 4) % 2 else GREEN
            else:
                index = SKY if (seed >> 5) % 3 else PURPLE
            m.set(x, y, z + 1, index)
    sun_x = x0 + 2 + seed % max(1, x1 - x0 - 4)
    m.box(sun_x, y1 - 4, z + 1, sun_x + 2, y1 - 2, z + 2, YELLOW)
    if (seed >> 7) % 2:
        house = x0 + 2 + (seed >> 11) % max(1, x1 - x0 - 6)
        m.box(house, horizon, z + 1, house + 3, horizon + 3, z + 2, RED)
        m.box(house, horizon + 3, z + 1, house + 3, horizon + 4, z + 2, BLACK)


def make_carpet(m, main=CLOTH, border=CLOTH_DARK, figure=GOLD):
    w, d = m.sx, m.sz
    m.box(0, 0, 0, w, 1, d, main)
    m.shell(1, 0, 1, w - 1, 1, d - 1, border)
    m.box(1, 0, 1, w - 1, 1, 2, border)
    m.box(1, 0, d - 2, w - 1, 1, d - 1, border)
    m.box(1, 0, 1, 2, 1, d - 1, border)
    m.box(w - 2, 0, 1, w - 1, 1, d - 1, border)
    for z in range(4, d - 4):
        for x in range(4, w - 4):
            if (abs(x - w // 2) + abs(z - d // 2)) % 5 == 0:
                m.set(x, 0, z, figure)


def make_banner(m):
    w, h, d = m.sx, m.sy, m.sz
    m.box(w // 2 - 1, 0, 1, w // 2 + 1, h, 3, DARK)
    m.box(2, h - 3, 1, w - 2, h - 2, 3, DARK)
    m.box(3, 6, 3, w - 3, h - 3, 4, CLOTH)
    for x in range(3, w - 3):
        if (x % 3) == 0:
            m.set(x, 5, 3, CLOTH)
    m.box(w // 2 - 2, h // 2, 3, w // 2 + 2, h // 2 + 4, 5, GOLD)
    m.box(3, h - 4, 3, w - 3, h - 3, 5, CLOTH_DARK)


def make_lamp(m):
    w, h, d = m.sx, m.sy, m.sz
    m.disc(w / 2, d / 2, 3.5, 0, 2, DARK)
    m.box(w // 2 - 1, 2, d // 2 - 1, w // 2 + 1, h - 5, d // 2 + 1, TRIM_DARK)
    m.box(w // 2 - 3, h - 6, d // 2 - 3, w // 2 + 3, h - 1, d // 2 + 3, GLASS)
    m.box(w // 2 - 2, h - 5, d // 2 - 2, w // 2 + 2, h - 2, d // 2 + 2, FLAME)
    m.box(w // 2 - 3, h - 1, d // 2 - 3, w // 2 + 3, h, d // 2 + 3, TRIM_DARK)


def make_candles(m):
    w, h, d = m.sx, m.sy, m.sz
    m.disc(w / 2, d / 2, 4, 0, 1, TRIM)
    for x, z, tall in ((w // 2 - 2, d // 2, 6), (w // 2 + 1, d // 2 - 1, 8), (w // 2, d // 2 + 2, 5)):
        m.box(x, 1, z, x + 1, tall, z + 1, WHITE)
        m.set(x, tall, z, FLAME)


def make_altar(m):
    w, h, d = m.sx, m.sy, m.sz
    top = min(h, 16)
    m.box(0, 0, 1, w, 2, d - 1, STONE_DARK)
    m.box(1, 2, 2, w - 1, top - 4, d - 2, STONE)
    m.box(0, top - 4, 1, w, top - 2, d - 1, STONE_DARK)
    m.box(w // 2 - 3, 2, d - 2, w // 2 + 3, top - 4, d - 1, CLOTH)
    m.box(w // 2 - 2, top - 2, d // 2 - 2, w // 2 + 2, top - 1, d // 2 + 2, GOLD)
    for x in (2, w - 3):
        m.box(x, top - 2, d // 2, x + 1, top + 1, d // 2 + 1, WHITE)
        m.set(x, top + 1, d // 2, FLAME)


def make_tomb(m):
    w, h, d = m.sx, m.sy, m.sz
    m.box(1, 0, 1, w - 1, 5, d - 1, STONE)
    m.box(0, 0, 0, w, 1, d, STONE_DARK)
    m.box(2, 5, 2, w - 2, 6, d - 2, STONE_DARK)
    m.box(w // 2 - 1, 6, 3, w // 2 + 1, 7, d - 3, GOLD)
    m.box(w // 2 - 3, 6, 5, w // 2 + 3, 7, 7, GOLD)
    m.box(2, 5, 0, w - 2, min(h, 16), 2, STONE)


def make_board(m):
    w, h, d = m.sx, m.sy, m.sz
    z = d // 2 - 1
    m.box(1, 0, z, 3, h, z + 2, DARK)
    m.box(w - 3, 0, z, w - 1, h, z + 2, DARK)
    m.box(0, h // 3, z + 1, w, h - 2, z + 2, MAIN)
    m.shell(0, h // 3, z + 1, w, h - 2, z + 2, DARK)
    n = 0
    for y in range(h // 3 + 2, h - 5, 6):
        for x in range(2, w - 5, 5):
            m.box(x, y, z + 2, x + 4, y + 5, z + 3, PAPER if n % 3 else WHITE)
            m.set(x + 1, y + 3, z + 3, RED)
            n += 1


def make_rack(m):
    w, h, d = m.sx, m.sy, m.sz
    z = 2
    m.box(0, 0, z, w, 2, z + 4, DARK)
    m.box(0, h - 8, z, w, h - 7, z + 2, MAIN)
    m.box(1, 0, z, 2, h - 6, z + 2, DARK)
    m.box(w - 2, 0, z, w - 1, h - 6, z + 2, DARK)
    for x in range(3, w - 3, 3):
        m.box(x, 2, z + 2, x + 1, h - 4, z + 3, MAIN)
        m.box(x, h - 4, z + 2, x + 1, h - 1, z + 3, IRON)
        m.set(x - 1, h - 4, z + 2, IRON)
        m.set(x + 1, h - 4, z + 2, IRON)


def make_dummy(m):
    w, h, d = m.sx, m.sy, m.sz
    cx, cz = w // 2, d // 2
    m.box(cx - 1, 0, cz - 1, cx + 1, h - 4, cz + 1, DARK)
    m.box(cx - 4, 0, cz - 4, cx + 4, 1, cz + 4, DARK)
    m.box(cx - 4, h // 2 - 2, cz - 2, cx + 4, h - 8, cz + 2, STRAW)
    m.box(cx - 7, h - 12, cz - 1, cx + 7, h - 10, cz + 1, STRAW_DARK)
    m.box(cx - 3, h - 8, cz - 3, cx + 3, h - 2, cz + 3, STRAW)
    m.disc(cx, cz, 3, h // 2 + 3, h // 2 + 4, 0)
    for y, colour in ((h // 2 + 1, RED), (h // 2 + 2, WHITE), (h // 2 + 3, RED)):
        m.box(cx - 1, y, cz + 2, cx + 1, y + 1, cz + 3, colour)


def make_fountain(m):
    w, h, d = m.sx, m.sy, m.sz
    m.disc(w / 2, d / 2, min(w, d) / 2, 0, 5, STONE)
    m.disc(w / 2, d / 2, min(w, d) / 2 - 2, 2, 5, 0)
    m.disc(w / 2, d / 2, min(w, d) / 2 - 2, 2, 4, WATER)
    m.disc(w / 2, d / 2, 1.5, 2, min(h, 16) - 3, STONE_DARK)
    m.disc(w / 2, d / 2, 3, min(h, 16) - 4, min(h, 16) - 3, STONE)
    m.disc(w / 2, d / 2, 1, min(h, 16) - 3, min(h, 16) - 1, WATER)


def make_stove(m):
    w, h, d = m.sx, m.sy, m.sz
    m.box(1, 0, 1, w - 1, 12, d - 1, IRON)
    m.box(0, 11, 0, w, 12, d, BLACK)
    m.box(4, 3, d - 1, w - 4, 8, d, FLAME)
    m.shell(3, 2, d - 1, w - 3, 9, d, BLACK)
    m.box(w // 2 - 2, 12, 2, w // 2 + 1, h, 5, BLACK)


def make_distillery(m):
    make_table(m)
    w, h, d = m.sx, m.sy, m.sz
    top = min(h, 16) - 1
    for x, colour in ((3, GREEN), (8, PURPLE), (12, RED)):
        if x + 2 < w:
            m.box(x, top, 5, x + 2, top + 1, 7, colour)
            m.box(x, top + 1, 5, x + 2, min(h, top + 4), 7, GLASS)
            m.set(x, min(h - 1, top + 4), 5, GLASS)
    m.box(5, top, d - 6, 11, min(h, top + 2), d - 4, TRIM)


def make_map_table(m):
    make_table(m)
    w, h, d = m.sx, m.sy, m.sz
    top = min(h, 16) - 1
    m.box(2, top, 2, w - 2, top + 1, d - 2, PAPER)
    for x in range(3, w - 3):
        m.set(x, top, d // 2 + ((x * 5) % 5) - 2, BLUE)
    m.box(w - 4, top, 2, w - 2, top + 1, d - 2, STRAW_DARK)


def make_spyglass(m):
    w, h, d = m.sx, m.sy, m.sz
    cx, cz = w // 2, d // 2
    for i in range(10):
        for sx, sz in ((-1, -1), (1, -1), (0, 1)):
            m.set(cx + sx * (5 - i // 2), i, cz + sz * (5 - i // 2), DARK)
    m.box(cx - 1, 10, cz - 1, cx + 1, 11, cz + 1, TRIM_DARK)
    for i in range(12):
        m.box(cx - 1, 11 + i // 4, cz - 6 + i, cx + 1, 13 + i // 4, cz - 5 + i, GOLD)


def make_menhir(m, glow=False):
    w, h, d = m.sx, m.sy, m.sz
    for y in range(h):
        shrink = 2 + (y * 3) // max(1, h)
        m.box(shrink, y, shrink, w - shrink, y + 1, d - shrink, STONE if (y * 7) % 5 else STONE_DARK)
    rune = CRYSTAL if glow else STONE_DARK
    for y in range(4, h - 4, 3):
        m.box(w // 2 - 1, y, d - 4, w // 2 + 1, y + 1, d - 3, rune)
        m.set(w // 2 - 2 + (y % 2) * 3, y + 1, d - 4, rune)
    if glow:
        m.box(w // 2 - 2, h - 2, d // 2 - 2, w // 2 + 2, h, d // 2 + 2, CRYSTAL)


def make_crystal(m):
    w, h, d = m.sx, m.sy, m.sz
    for y in range(h):
        r = (1.0 - abs(y - h / 2) / (h / 2)) * min(w, d) / 2
        m.disc(w / 2, d / 2, max(0.6, r), y, y + 1, CRYSTAL if y % 3 else GLASS)


def make_ring(m):
    w, h, d = m.sx, m.sy, m.sz
    r = min(w, d) / 2 - 1
    for z in range(d):
        for x in range(w):
            dist = ((x + 0.5 - w / 2) ** 2 + (z + 0.5 - d / 2) ** 2) ** 0.5
            if r - 1.5 <= dist <= r:
                m.box(x, 0, z, x + 1, 2, z + 1, CRYSTAL)


def make_bag(m):
    w, h, d = m.sx, m.sy, m.sz
    m.ball(w / 2, 4.5, d / 2, 4.5, STRAW_DARK)
    m.box(0, 0, 0, w, 1, d, 0)
    m.disc(w / 2, d / 2, 4, 0, 1, STRAW_DARK)
    m.disc(w / 2, d / 2, 1.5, 8, 10, STRAW_DARK)
    m.disc(w / 2, d / 2, 2, 8, 9, CLOTH_DARK)
    m.disc(w / 2, d / 2, 2.5, 10, 11, STRAW)


def make_pot_plant(m):
    w, h, d = m.sx, m.sy, m.sz
    m.disc(w / 2, d / 2, 3.5, 0, 6, ORANGE)
    m.disc(w / 2, d / 2, 2.5, 5, 6, SOIL)
    m.box(w // 2 - 1, 5, d // 2 - 1, w // 2 + 1, min(h, 12), d // 2 + 1, STEM)
    m.ball(w / 2, min(h, 16) - 4, d / 2, 3.5, LEAF)


def make_clock(m):
    w, h, d = m.sx, m.sy, m.sz
    m.box(3, 0, 4, w - 3, h - 6, d - 4, MAIN)
    m.box(2, 0, 3, w - 2, 2, d - 3, DARK)
    m.box(2, h - 6, 3, w - 2, h, d - 3, MAIN)
    m.box(2, h - 1, 3, w - 2, h, d - 3, DARK)
    m.box(4, h - 5, d - 3, w - 4, h - 1, d - 2, WHITE)  # the face
    m.box(w // 2, h - 4, d - 2, w // 2 + 1, h - 2, d - 1, BLACK)
    m.box(w // 2 - 1, h - 3, d - 2, w // 2 + 2, h - 2, d - 1, BLACK)
    m.box(5, 4, d - 4, w - 5, h - 8, d - 3, GLASS)
    m.box(w // 2, 8, d - 4, w // 2 + 1, h - 8, d - 3, GOLD)  # the pendulum
    m.box(w // 2 - 1, 7, d - 4, w // 2 + 2, 10, d - 3, GOLD)


def make_globe(m):
    w, h, d = m.sx, m.sy, m.sz
    m.disc(w / 2, d / 2, 4, 0, 1, DARK)
    m.box(w // 2 - 1, 1, d // 2 - 1, w // 2 + 1, 5, d // 2 + 1, GOLD)
    m.ball(w / 2, 10, d / 2, 5, BLUE)
    for (x, y, z), v in list(m.cells.items()):
        if v == BLUE and stable_hash("%d,%d,%d" % (x // 2, y // 2, z // 2)) % 3 == 0:
            m.cells[(x, y, z)] = GREEN
    for y in range(4, 16):
        m.set(w // 2 - 6, y, d // 2, GOLD)


def make_book_stack(m):
    w, h, d = m.sx, m.sy, m.sz
    y = 0
    for n, colour in enumerate((CLOTH, BLUE, GREEN, CLOTH_DARK, PURPLE, STRAW_DARK)):
        dx = (n * 3) % 3 - 1
        m.box(3 + dx, y, 4 - dx, 12 + dx, y + 2, 12 - dx, colour)
        m.box(4 + dx, y, 12 - dx, 11 + dx, y + 2, 12 - dx + 1, PAPER)
        y += 2


def make_basket(m, goods=None):
    w, h, d = m.sx, m.sy, m.sz
    m.box(2, 0, 3, w - 2, 6, d - 3, STRAW)
    m.box(3, 1, 4, w - 3, 6, d - 4, 0)
    for x in range(2, w - 2, 2):
        m.box(x, 0, 3, x + 1, 6, 4, STRAW_DARK)
    m.box(w // 2 - 1, 6, 3, w // 2 + 1, 11, 4, STRAW_DARK)
    m.box(w // 2 - 1, 6, d - 4, w // 2 + 1, 11, d - 3, STRAW_DARK)
    m.box(w // 2 - 1, 10, 4, w // 2 + 1, 11, d - 4, STRAW_DARK)
    for n, (x, z) in enumerate(((4, 5), (7, 6), (10, 5), (5, 9), (9, 9))):
        colour = goods[n % len(goods)] if goods else (EARTH if n % 2 else ORANGE)
        m.box(x, 3, z, x + 3, 7, z + 3, colour if goods else STRAW_DARK)


def make_fruit_crate(m):
    make_crate(m)
    for n, (x, z) in enumerate(((2, 2), (6, 3), (10, 2), (3, 7), (8, 8), (11, 11), (4, 11))):
        m.box(x, 14, z, x + 3, 16, z + 3, (RED, ORANGE, YELLOW, GREEN)[n % 4])


def make_cauldron(m):
    w, h, d = m.sx, m.sy, m.sz
    legs(m, 3, 3, w - 3, d - 3, 3, IRON)
    for y in range(2, 11):
        r = 6.5 - abs(y - 6) * 0.35
        m.disc(w / 2, d / 2, r, y, y + 1, IRON)
    m.disc(w / 2, d / 2, 5, 4, 11, 0)
    m.disc(w / 2, d / 2, 5, 4, 9, GREEN)
    m.disc(w / 2, d / 2, 6.6, 10, 11, BLACK)
    m.box(w // 2 - 2, 0, d // 2 - 2, w // 2 + 2, 2, d // 2 + 2, FLAME)


def make_pail(m):
    w, h, d = m.sx, m.sy, m.sz
    m.disc(w / 2, d / 2, 4, 0, 8, MAIN)
    m.disc(w / 2, d / 2, 3, 1, 8, WHITE)
    for y in (1, 6):
        m.disc(w / 2, d / 2, 4.2, y, y + 1, TRIM_DARK)
    m.box(w // 2 + 2, 7, d // 2, w // 2 + 3, 13, d // 2 + 1, DARK)  # the ladle
    m.box(w // 2 + 2, 12, d // 2, w // 2 + 6, 13, d // 2 + 1, DARK)


def make_jars(m, tray=False):
    w, h, d = m.sx, m.sy, m.sz
    if tray:
        m.box(1, 0, 2, w - 1, 1, d - 2, MAIN)
        m.shell(1, 0, 2, w - 1, 2, d - 2, DARK)
    base = 1 if tray else 0
    m.disc(6, 8, 3, base, base + 7, ORANGE)
    m.disc(6, 8, 1.5, base + 7, base + 10, ORANGE)
    m.disc(6, 8, 2, base + 10, base + 11, ORANGE)
    m.box(9, base + 6, 7, 10, base + 9, 8, ORANGE)
    if tray:
        m.disc(11.5, 7, 1.5, base, base + 4, WHITE)
    else:
        for x, z in ((5, 7), (7, 9), (6, 8)):
            m.box(x, base + 10, z, x + 1, base + 15, z + 1, STRAW)


def make_head_mount(m, fur, tusks):
    w, h, d = m.sx, m.sy, m.sz
    m.box(2, 2, 0, w - 2, h - 2, 1, MAIN)
    m.shell(2, 2, 0, w - 2, h - 2, 1, DARK)
    m.ball(w / 2, h / 2, 4, 5, fur)
    m.box(w // 2 - 2, h // 2 - 3, 6, w // 2 + 2, h // 2 + 1, 11, fur)
    m.box(w // 2 - 2, h // 2 - 3, 10, w // 2 + 2, h // 2, 11, BLACK)
    m.set(w // 2 - 3, h // 2 + 1, 7, BLACK)
    m.set(w // 2 + 2, h // 2 + 1, 7, BLACK)
    m.box(w // 2 - 5, h // 2 + 3, 3, w // 2 - 3, h // 2 + 6, 5, fur)
    m.box(w // 2 + 3, h // 2 + 3, 3, w // 2 + 5, h // 2 + 6, 5, fur)
    if tusks:
        m.box(w // 2 - 3, h // 2 - 3, 9, w // 2 - 2, h // 2, 10, WHITE)
        m.box(w // 2 + 2, h // 2 - 3, 9, w // 2 + 3, h // 2, 10, WHITE)


def make_wall_mount(m, thing):
    w, h, d = m.sx, m.sy, m.sz
    m.box(2, 3, 0, w - 2, h - 3, 1, MAIN)
    m.shell(2, 3, 0, w - 2, h - 3, 1, DARK)
    if thing == "horn":
        for i in range(10):
            r = 0.8 + i * 0.25
            m.box(3 + i, 8 - int(r), 2, 4 + i, 8 + int(r) + 1, 3 + int(r), STRAW if i % 3 else GOLD)
    elif thing == "bow":
        for y in range(4, h - 4):
            x = 4 + int(2.5 * (1 - ((y - h / 2) / (h / 2 - 4)) ** 2))
            m.set(x, y, 2, DARK)
        m.box(4, 4, 3, 5, h - 4, 4, WHITE)
        m.box(9, 3, 2, 12, h - 5, 4, CLOTH_DARK)  # the quiver
        for x in (9, 10, 11):
            m.box(x, h - 5, 3, x + 1, h - 2, 4, STRAW_DARK if x % 2 else WHITE)
    elif thing == "barometer":
        m.box(w // 2 - 2, 4, 1, w // 2 + 2, h - 3, 2, DARK)
        m.box(w // 2 - 3, h - 9, 1, w // 2 + 3, h - 3, 3, GOLD)
        m.box(w // 2 - 2, h - 8, 3, w // 2 + 2, h - 4, 4, WHITE)
        m.set(w // 2, h - 6, 4, BLACK)
        m.box(w // 2, 5, 2, w // 2 + 1, h - 10, 3, GLASS)
        m.box(w // 2, 5, 2, w // 2 + 1, 9, 3, TRIM)


def make_mannequin(m, helm_only=False):
    w, h, d = m.sx, m.sy, m.sz
    cx, cz = w // 2, d // 2
    m.box(cx - 4, 0, cz - 4, cx + 4, 1, cz + 4, DARK)
    if helm_only:
        m.box(cx - 3, 1, cz - 3, cx + 3, 6, cz + 3, MAIN)
        m.box(cx - 4, 6, cz - 4, cx + 4, 12, cz + 4, IRON)
        m.box(cx - 3, 9, cz + 3, cx + 3, 10, cz + 4, BLACK)
        m.box(cx - 1, 12, cz - 1, cx + 1, 14, cz + 1, CLOTH)
        return
    m.box(cx - 1, 1, cz - 1, cx + 1, h - 12, cz + 1, DARK)
    m.box(cx - 5, h - 14, cz - 3, cx + 5, h - 6, cz + 3, IRON)
    m.box(cx - 7, h - 8, cz - 3, cx - 4, h - 5, cz + 3, IRON)
    m.box(cx + 4, h - 8, cz - 3, cx + 7, h - 5, cz + 3, IRON)
    m.box(cx - 4, h - 11, cz + 3, cx + 4, h - 10, cz + 4, TRIM)
    m.box(cx - 3, h - 6, cz - 3, cx + 3, h, cz + 3, IRON)
    m.box(cx - 2, h - 3, cz + 3, cx + 2, h - 2, cz + 4, BLACK)


def make_lectern(m):
    w, h, d = m.sx, m.sy, m.sz
    m.box(3, 0, 4, w - 3, 2, d - 4, DARK)
    m.box(6, 2, 6, w - 6, 10, d - 6, MAIN)
    for i in range(6):
        m.box(3, 10 + i // 2, 3 + i * 2, w - 3, 11 + i // 2, 5 + i * 2, MAIN)
    for i in range(5):
        m.box(4, 11 + i // 2, 4 + i * 2, w - 4, 12 + i // 2, 6 + i * 2, PAPER)
    m.box(w // 2, 11, 4, w // 2 + 1, 14, 14, CLOTH_DARK)


def make_candlestick(m):
    w, h, d = m.sx, m.sy, m.sz
    m.disc(w / 2, d / 2, 3, 0, 1, GOLD)
    m.box(w // 2 - 1, 1, d // 2 - 1, w // 2 + 1, 8, d // 2 + 1, GOLD)
    m.disc(w / 2, d / 2, 2, 8, 9, GOLD)
    m.box(w // 2 - 1, 9, d // 2 - 1, w // 2 + 1, 14, d // 2 + 1, WHITE)
    m.set(w // 2, 14, d // 2, FLAME)
    m.set(w // 2, 15, d // 2, FLAME)


def make_pedestal(m, relic):
    w, h, d = m.sx, m.sy, m.sz
    top = min(h, 12) if h <= 16 else h - 6
    m.box(2, 0, 2, w - 2, 2, d - 2, STONE_DARK)
    m.box(4, 2, 4, w - 4, top - 2, d - 4, STONE)
    m.box(3, top - 2, 3, w - 3, top, d - 3, STONE_DARK)
    m.box(4, top, 4, w - 4, top + 1, d - 4, CLOTH)
    if relic == "skull":
        m.box(w // 2 - 2, top + 1, d // 2 - 2, w // 2 + 2, top + 5, d // 2 + 2, CRYSTAL)
        m.set(w // 2 - 1, top + 3, d // 2 + 1, BLACK)
        m.set(w // 2 + 1, top + 3, d // 2 + 1, BLACK)
    else:
        m.box(w // 2 - 2, top + 1, d // 2 - 2, w // 2 + 2, top + 3, d // 2 + 2, GOLD)
        m.box(w // 2 - 1, top + 3, d // 2 - 1, w // 2 + 1, top + 5, d // 2 + 1, GOLD)
        m.set(w // 2, top + 5, d // 2, CRYSTAL)


def make_wall_light(m, torch):
    w, h, d = m.sx, m.sy, m.sz
    cx = w // 2
    m.box(cx - 2, 4, 0, cx + 2, 9, 1, TRIM_DARK if not torch else DARK)
    if torch:
        for i in range(6):
            m.box(cx - 1 + 0, 5 + i, 1 + i // 2, cx + 1, 6 + i, 2 + i // 2, MAIN)
        m.box(cx - 1, 11, 3, cx + 1, 14, 5, FLAME)
    else:
        m.box(cx - 1, 7, 1, cx + 1, 8, 5, TRIM)
        m.disc(cx, 5.5, 2.5, 8, 9, TRIM)
        m.box(cx - 1, 9, 4, cx + 1, 13, 6, WHITE)
        m.set(cx, 13, 5, FLAME)
        m.set(cx - 1, 13, 5, FLAME)


def make_hanging_lamp(m, copper):
    w, h, d = m.sx, m.sy, m.sz
    cx, cz = w // 2, d // 2
    metal = ORANGE if copper else TRIM_DARK
    for y in range(10, h):
        m.set(cx, y, cz, IRON if y % 2 else TRIM_DARK)
    m.box(cx - 3, 3, cz - 3, cx + 3, 9, cz + 3, GLASS)
    m.box(cx - 2, 4, cz - 2, cx + 2, 8, cz + 2, FLAME)
    m.box(cx - 3, 2, cz - 3, cx + 3, 3, cz + 3, metal)
    m.box(cx - 4, 9, cz - 4, cx + 4, 10, cz + 4, metal)
    for x, z in ((cx - 3, cz - 3), (cx + 2, cz - 3), (cx - 3, cz + 2), (cx + 2, cz + 2)):
        m.box(x, 3, z, x + 1, 9, z + 1, metal)


def make_brazier(m, incense=False):
    w, h, d = m.sx, m.sy, m.sz
    cx, cz = w / 2, d / 2
    if incense:
        m.disc(cx, cz, 3, 0, 1, GOLD)
        m.disc(cx, cz, 2, 1, 5, GOLD)
        m.disc(cx, cz, 3, 5, 6, GOLD)
        m.disc(cx, cz, 1.5, 5, 6, FLAME)
        for y in range(6, 12):
            m.set(int(cx) + (y % 3) - 1, y, int(cz), WHITE)
        return
    for i in range(8):
        for sx, sz in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            m.set(int(cx + sx * (5 - i * 0.4)), i, int(cz + sz * (5 - i * 0.4)), STONE_DARK)
    m.disc(cx, cz, 5.5, 8, 11, STONE)
    m.disc(cx, cz, 4.5, 9, 11, 0)
    m.disc(cx, cz, 4.5, 9, 10, BLACK)
    for n in range(9):
        x = int(cx) - 3 + (n * 5) % 7
        z = int(cz) - 3 + (n * 3) % 7
        m.box(x, 10, z, x + 1, 12 + n % 4, z + 1, FLAME)


def make_cage(m):
    w, h, d = m.sx, m.sy, m.sz
    cx, cz = w // 2, d // 2
    for y in range(h - 8, h):
        m.set(cx, y, cz, IRON)
    m.disc(cx, cz, 5, 2, 3, IRON)
    m.disc(cx, cz, 5, h - 9, h - 8, IRON)
    for x in range(w):
        for z in range(d):
            r = ((x + 0.5 - cx) ** 2 + (z + 0.5 - cz) ** 2) ** 0.5
            if 4.2 <= r <= 5 and (x + z) % 2 == 0:
                m.box(x, 2, z, x + 1, h - 8, z + 1, IRON)
    m.disc(cx, cz, 2, h - 8, h - 7, IRON)


def make_cobweb(m):
    w, h, d = m.sx, m.sy, m.sz
    for i in range(16):
        m.set(i, i, 8, WHITE)
        m.set(15 - i, i, 8, WHITE)
        m.set(i, 8, 8, WHITE)
        m.set(8, i, 8, WHITE)
    for r in (3, 6):
        for i in range(-r, r + 1):
            for x, y in ((8 + i, 8 + r - abs(i)), (8 + i, 8 - r + abs(i))):
                m.set(x, y, 8, WHITE)


def make_bones(m):
    w, h, d = m.sx, m.sy, m.sz
    bones = ((2, 0, 3, 10, 0), (4, 0, 10, 9, 1), (9, 1, 4, 6, 2), (3, 1, 6, 8, 0), (10, 0, 11, 5, 1))
    for x, y, z, length, axis in bones:
        for i in range(length):
            px, pz = (x + i, z) if axis != 1 else (x, z - i // 2)
            if axis == 2:
                px, pz = x + i // 2, z + i
            m.set(px, y, pz, WHITE)
        m.set(x, y + 1, z, WHITE)
    m.box(8, 0, 7, 12, 4, 11, WHITE)  # a skull
    m.set(9, 2, 10, BLACK)
    m.set(11, 2, 10, BLACK)


def make_chains(m):
    w, h, d = m.sx, m.sy, m.sz
    m.box(2, h - 3, 0, w - 2, h - 1, 1, IRON)
    for x in (4, w // 2, w - 5):
        length = h - 6 - (x % 5) * 2
        for y in range(h - 3 - length, h - 3):
            m.set(x, y, 1, IRON if y % 2 else TRIM_DARK)
            if y % 2 == 0:
                m.set(x - 1, y, 1, TRIM_DARK)
                m.set(x + 1, y, 1, TRIM_DARK)
        m.box(x - 1, h - 4 - length, 1, x + 2, h - 3 - length, 3, IRON)


def make_rubble(m):
    w, h, d = m.sx, m.sy, m.sz
    for n, (x, z, s) in enumerate(((2, 2, 5), (8, 3, 4), (4, 8, 6), (10, 9, 4), (7, 6, 3))):
        m.box(x, 0, z, x + s, max(2, s - 1), z + s, STONE if n % 2 else STONE_DARK)


def make_pillar(m, broken):
    w, h, d = m.sx, m.sy, m.sz
    m.box(1, 0, 1, w - 1, 2, d - 1, STONE_DARK)
    top = h - 2 if not broken else h - 9
    m.disc(w / 2, d / 2, 5, 2, top, STONE)
    for x in range(16):
        for z in range(16):
            if (x + z) % 3 == 0 and m.get(x, 4, z):
                for y in range(2, top):
                    if m.get(x, y, z) and (((x + 0.5 - 8) ** 2 + (z + 0.5 - 8) ** 2) > 16):
                        m.set(x, y, z, STONE_DARK)
    if broken:
        for x in range(16):
            for z in range(16):
                extra = (stable_hash("%d%d" % (x, z)) % 7)
                if m.get(x, top - 1, z):
                    m.box(x, top, z, x + 1, top + extra, z + 1, STONE)
        m.box(11, 0, 10, 15, 3, 15, STONE)
    else:
        m.box(1, h - 2, 1, w - 1, h, d - 1, STONE_DARK)


def make_potted(m, plant):
    w, h, d = m.sx, m.sy, m.sz
    pot = WHITE if plant == "roses" else ORANGE
    m.disc(w / 2, d / 2, 3.5, 0, 5, pot)
    m.disc(w / 2, d / 2, 4, 4, 5, pot)
    m.disc(w / 2, d / 2, 3, 4, 5, SOIL)
    if plant == "roses":
        m.disc(w / 2, d / 2, 2, 5, 6, pot)
        for x, z, y in ((7, 7, 11), (9, 8, 12), (8, 9, 10), (6, 9, 12), (10, 6, 11)):
            m.box(x, 5, z, x + 1, y, z + 1, STEM_DARK)
            m.box(x - 1, y, z - 1, x + 1, y + 2, z + 1, RED)
            m.set(x - 1, y - 2, z, LEAF)
    elif plant == "cactus":
        m.box(6, 4, 6, 10, h - 2, 10, GREEN)
        m.box(3, h // 2, 7, 6, h // 2 + 2, 9, GREEN)
        m.box(3, h // 2 + 2, 7, 5, h // 2 + 7, 9, GREEN)
        m.box(10, h // 2 + 4, 7, 13, h // 2 + 6, 9, GREEN)
        m.box(11, h // 2 + 6, 7, 13, h // 2 + 10, 9, GREEN)
        m.box(7, h - 2, 7, 9, h - 1, 9, PURPLE)
    elif plant == "bamboo":
        for x, z, y in ((6, 7, 14), (8, 9, 12), (9, 6, 15)):
            m.box(x, 4, z, x + 1, y, z + 1, EARTH)
            for yy in range(6, y, 3):
                m.set(x, yy, z, LEAF_DARK)
            m.box(x + 1, y - 2, z, x + 3, y - 1, z + 1, LEAF)
        for x, z in ((5, 5), (10, 10), (5, 10)):
            m.box(x, 4, z, x + 2, 5, z + 2, STONE)
    elif plant == "bonsai":
        m.box(7, 5, 7, 9, 9, 9, DARK)
        m.box(5, 8, 7, 8, 9, 8, DARK)
        m.box(4, 9, 5, 9, 11, 10, LEAF_DARK)
        m.box(8, 11, 6, 12, 13, 10, LEAF_DARK)
        m.box(5, 12, 6, 8, 14, 9, LEAF)
    elif plant == "topiary":
        m.box(w // 2 - 1, 5, d // 2 - 1, w // 2 + 1, h // 2, d // 2 + 1, DARK)
        m.ball(w / 2, h - 7.5, d / 2, 7, LEAF)
        for (x, y, z), v in list(m.cells.items()):
            if v == LEAF and (x * 3 + y * 5 + z * 7) % 4 == 0:
                m.cells[(x, y, z)] = LEAF_DARK
    else:  # fern and other green things
        for i in range(8):
            dx, dz = ((1, 0), (0, 1), (-1, 0), (0, -1), (1, 1), (-1, 1), (1, -1), (-1, -1))[i]
            for k in range(6):
                m.set(8 + dx * k // (1 + (i >= 4)), 5 + k - (k * k) // 6, 8 + dz * k // (1 + (i >= 4)),
                      LEAF if k % 2 else LEAF_DARK)


def make_wall_vine(m):
    w, h, d = m.sx, m.sy, m.sz
    for x in range(w):
        for y in range(h):
            v = stable_hash("vine%d,%d" % (x, y)) % 9
            if v < 4 or (x in (4, 11) and v < 7):
                m.set(x, y, 0, LEAF if v % 2 else LEAF_DARK)
                if v == 0:
                    m.set(x, y, 1, LEAF)


def make_wine_rack(m):
    w, h, d = m.sx, m.sy, m.sz
    m.shell(0, 0, 0, w, h, 6, MAIN)
    m.box(0, 0, 0, w, h, 1, DARK)
    for y in range(1, h - 1, 4):
        m.box(1, y, 0, w - 1, y + 1, 6, MAIN)
        for x in range(2, w - 2, 4):
            m.box(x, y + 1, 1, x + 2, y + 3, 7, GREEN if (x + y) % 3 else CLOTH_DARK)
            m.set(x, y + 2, 7, STRAW_DARK)


GOODS = {"weapons": (IRON, TRIM, DARK), "armor": (IRON, TRIM_DARK, TRIM), "food": (RED, ORANGE, YELLOW),
         "materials": (STONE, STRAW, GOLD)}


def make_merchant_counter(m, goods):
    make_counter(m)
    if not goods:
        return
    w, h, d = m.sx, m.sy, m.sz
    top = min(h, 16)
    for n, x in enumerate(range(2, w - 4, 6)):
        colour = goods[n % len(goods)]
        m.box(x, top, 4, x + 4, top + 2 + n % 2, d - 5, colour)


def make_box(m):
    """Any other piece: a cabinet-like block of its footprint with a top and edges."""
    w, h, d = m.sx, m.sy, m.sz
    m.box(1, 0, 1, w - 1, h - 2, d - 1, MAIN)
    m.box(0, h - 2, 0, w, h, d, LIGHT)
    m.shell(1, 0, 1, w - 1, h - 2, d - 1, DARK)
    m.box(w // 2 - 1, h // 2, d - 1, w // 2 + 1, h // 2 + 1, d, TRIM)


# A piece's kind from words of its id, first match wins; then from its use.
KIND_WORDS = [
    (("fence_gate", "gate"), "gate"),
    (("painting", "picture", "portrait", "cuadro"), "picture"),
    (("carpet", "rug", "alfombra", "mat"), "carpet"),
    (("banner", "tapestry", "flag", "estandarte"), "banner"),
    (("candlestick",), "candlestick"),
    (("merchant_counter",), "merchant_counter"),
    (("helm", "helmet"), "helm_display"),
    (("pedestal", "plinth"), "pedestal"),
    (("mannequin",), "mannequin"),
    (("sconce",), "sconce"),
    (("torch",), "torch"),
    (("cage",), "cage"),
    (("hanging", "nautical", "copper"), "hanging_lamp"),
    (("brazier",), "brazier"),
    (("incense",), "incense"),
    (("clock",), "clock"),
    (("globe",), "globe"),
    (("books",), "book_stack"),
    (("basket",), "basket"),
    (("cauldron",), "cauldron"),
    (("pail", "bucket"), "pail"),
    (("pitcher",), "pitcher"),
    (("jar",), "jar"),
    (("head",), "head_mount"),
    (("horn",), "horn_mount"),
    (("quiver",), "bow_mount"),
    (("barometer",), "barometer"),
    (("lectern",), "lectern"),
    (("cobweb", "web"), "cobweb"),
    (("bone", "bones"), "bones"),
    (("chains", "chain"), "chains"),
    (("rubble",), "rubble"),
    (("pillar", "column"), "pillar"),
    (("wine",), "wine_rack"),
    (("vine", "ivy"), "wall_vine"),
    (("tap",), "barrel_tap"),
    (("fruit",), "fruit_crate"),
    (("fern", "roses", "vase", "cactus", "bamboo", "bonsai", "topiary", "shrub"), "potted"),
    (("high",), "high_chair"),
    (("link",), "glow_menhir"),
    (("bookcase", "bookshelf", "library"), "bookcase"),
    (("display", "vitrina", "showcase"), "display"),
    (("wardrobe", "armoire", "closet", "armario"), "wardrobe"),
    (("dresser", "nightstand", "sideboard", "drawers", "commode"), "drawers"),
    (("cabinet", "cupboard"), "wardrobe"),
    (("shelf", "estante"), "shelf"),
    (("bed", "cama", "bunk", "cot"), "bed"),
    (("armchair", "sofa", "couch"), "armchair"),
    (("throne", "trono"), "throne"),
    (("stool", "taburete"), "stool"),
    (("bench", "pew", "banco"), "bench"),
    (("chair", "silla", "seat"), "chair"),
    (("distill", "distillery", "alchemy"), "distillery"),
    (("map",), "map_table"),
    (("spyglass", "telescope", "catalejo"), "spyglass"),
    (("counter", "bar", "mostrador", "stall", "shop"), "counter"),
    (("desk", "escritorio", "workbench"), "desk"),
    (("table", "mesa"), "table"),
    (("chest", "coffer", "trunk", "baul", "strongbox", "safe"), "chest"),
    (("barrel", "keg", "barril"), "barrel"),
    (("crate", "box", "caja"), "crate"),
    (("door", "puerta"), "door"),
    (("board", "tablon", "notice"), "board"),
    (("rack", "armero", "stand"), "rack"),
    (("dummy", "target", "diana", "muneco"), "dummy"),
    (("fountain", "basin", "pila", "well"), "fountain"),
    (("stove", "oven", "hearth", "fireplace", "carbonera"), "stove"),
    (("candle", "candelabra", "vela"), "candles"),
    (("lamp", "lantern", "light", "farol"), "lamp"),
    (("altar", "shrine"), "altar"),
    (("tomb", "coffin", "grave", "sarcophagus", "tumba"), "tomb"),
    (("menhir", "monolith", "obelisk", "totem"), "menhir"),
    (("crystal",), "crystal"),
    (("bag", "sack", "saco"), "bag"),
    (("plant", "pot", "flower", "maceta"), "pot_plant"),
]
KIND_BY_USE = {"seat": "chair", "storage": "chest", "bed": "bed", "bounty": "board", "altar": "altar",
               "tomb": "tomb", "merchant": "counter", "door": "door", "travel": "menhir"}


def first_word(piece_id, choices, fallback):
    words = piece_id.split("_")
    for word, value in choices:
        if word in words:
            return value
    return fallback


BUILDERS = {
    "bed": make_bed, "table": make_table, "desk": lambda m: make_table(m, drawer=True),
    "map_table": make_map_table, "distillery": make_distillery, "spyglass": make_spyglass,
    "chair": make_chair, "armchair": lambda m: make_chair(m, arms=True, cushion=True),
    "throne": lambda m: make_chair(m, arms=True, tall=True, cushion=True), "stool": lambda m: make_chair(m, back=False),
    "high_chair": make_high_chair, "bench": make_bench, "shelf": make_shelf, "bookcase": make_bookcase,
    "wardrobe": lambda m: make_cabinet(m, False), "drawers": lambda m: make_cabinet(m, True),
    "display": make_display, "chest": make_chest, "barrel": make_barrel, "barrel_tap": lambda m: make_barrel(m, True),
    "crate": make_crate, "fruit_crate": make_fruit_crate,
    "door": make_door, "gate": make_gate, "counter": make_counter, "carpet": make_carpet,
    "banner": make_banner, "lamp": make_lamp, "candles": make_candles, "candlestick": make_candlestick,
    "altar": make_altar, "tomb": make_tomb, "board": make_board, "rack": make_rack, "dummy": make_dummy,
    "fountain": make_fountain, "stove": make_stove, "menhir": make_menhir,
    "glow_menhir": lambda m: make_menhir(m, glow=True), "crystal": make_crystal,
    "bag": make_bag, "pot_plant": make_pot_plant, "clock": make_clock, "globe": make_globe,
    "book_stack": make_book_stack, "basket": lambda m: make_basket(m, (STRAW_DARK, ORANGE)),
    "cauldron": make_cauldron, "pail": make_pail, "pitcher": lambda m: make_jars(m, tray=True),
    "jar": make_jars, "horn_mount": lambda m: make_wall_mount(m, "horn"),
    "bow_mount": lambda m: make_wall_mount(m, "bow"), "barometer": lambda m: make_wall_mount(m, "barometer"),
    "mannequin": make_mannequin, "helm_display": lambda m: make_mannequin(m, helm_only=True),
    "lectern": make_lectern, "sconce": lambda m: make_wall_light(m, False),
    "torch": lambda m: make_wall_light(m, True), "cage": make_cage, "cobweb": make_cobweb,
    "bones": make_bones, "chains": make_chains, "rubble": make_rubble, "wall_vine": make_wall_vine,
    "wine_rack": make_wine_rack, "brazier": make_brazier, "incense": lambda m: make_brazier(m, incense=True),
    "box": make_box,
}
# Kinds drawn from the piece's id as well.
BUILDERS_BY_ID = {
    "head_mount": lambda m, pid: make_head_mount(m, first_word(pid, (("bear", DARK), ("boar", MAIN)), MAIN),
                                                 "boar" in pid.split("_")),
    "potted": lambda m, pid: make_potted(m, first_word(
        pid, (("roses", "roses"), ("vase", "roses"), ("cactus", "cactus"), ("bamboo", "bamboo"),
              ("bonsai", "bonsai"), ("topiary", "topiary"), ("shrub", "topiary")), "fern")),
    "pedestal": lambda m, pid: make_pedestal(m, "skull" if "skull" in pid.split("_") else "relic"),
    "pillar": lambda m, pid: make_pillar(m, "broken" in pid.split("_")),
    "hanging_lamp": lambda m, pid: make_hanging_lamp(m, "copper" in pid.split("_")),
    "merchant_counter": lambda m, pid: make_merchant_counter(m, first_word(pid, tuple(GOODS.items()), None)),
}
# Kinds whose model keeps a height of its own below the piece's, in voxels.
LOW_KINDS = {"carpet": 1, "chest": 12, "bag": 11, "stool": 10}
# Colours a word of the id gives (stone kinds, metals, cloth) over the oak defaults.
WORD_COLOURS = [
    (("arenisca", "sandstone"), {STONE: 0xD8C08A, STONE_DARK: 0xB09A68}),
    (("marmol", "marble"), {STONE: 0xEEEDE6, STONE_DARK: 0xC8C6BE}),
    (("iron", "strongbox", "safe"), {MAIN: 0x5A5C62, LIGHT: 0x7A7C84, DARK: 0x3A3C40, TRIM: 0xD0B050}),
    (("brass", "bronze"), {GOLD: 0xC89A48, TRIM: 0xC89A48, TRIM_DARK: 0x8A6A30}),
    (("azur", "blue"), {CLOTH: 0x2E56B0, CLOTH_DARK: 0x1C3470}),
    (("esmeralda", "green"), {CLOTH: 0x2E8A48, CLOTH_DARK: 0x1C5A2E}),
    (("velvet",), {CLOTH: 0x8A1A3A, CLOTH_DARK: 0x5A1026}),
    (("red",), {CLOTH: 0xA8222A, CLOTH_DARK: 0x5C1218}),
    (("bear",), {DARK: 0x4A3220}),
    (("boar",), {MAIN: 0x6A4E3A}),
    (("ancient",), {PAPER: 0xD8C08A}),
]


def piece_kind(piece_id, use, light):
    words = piece_id.split("_")
    for keys, kind in KIND_WORDS:
        for key in keys:
            if ("_" in key and key in piece_id) or key in words:
                return kind
    if use in KIND_BY_USE:
        return KIND_BY_USE[use]
    return "lamp" if light else "box"


def piece_model(piece_id, size, use, light):
    kind = piece_kind(piece_id, use, light)
    w, d, h = (max(1, min(4, int(s))) for s in size)
    height = h * VOXELS_PER_BLOCK
    if kind in LOW_KINDS and h == 1:
        height = LOW_KINDS[kind]
    m = Model(w * VOXELS_PER_BLOCK, height, d * VOXELS_PER_BLOCK)
    words = piece_id.split("_")
    for keys, colours in WORD_COLOURS:
        if any(key in words for key in keys):
            m.colours.update(colours)
    if kind == "picture":
        make_picture(m, stable_hash(piece_id))
    elif kind in BUILDERS_BY_ID:
        BUILDERS_BY_ID[kind](m, piece_id)
    else:
        BUILDERS[kind](m)
    return m


def extra_furniture_models(piece_ids):
    """The models the game loads by name beside the pieces' own."""
    models = {}
    stall_colours = (CLOTH, BLUE, GREEN, YELLOW)
    for n, colour in enumerate(stall_colours):
        stall = Model(32, 32, 16)
        make_counter(stall, stall_awning=colour)
        models["furniture/merchant_stall_%d" % n] = stall
    carpet = Model(32, 1, 32, {CLOTH: 0xA8222A, CLOTH_DARK: 0x5C1218})
    make_carpet(carpet, CLOTH, CLOTH_DARK, GOLD)
    models["furniture/persian_carpet_red"] = carpet
    bag = Model(10, 11, 10)
    make_bag(bag)
    models["furniture/merchant_bag"] = bag
    active = Model(16, 32, 16)
    make_menhir(active, glow=True)
    models["furniture/travel_menhir_active"] = active
    crystal = Model(6, 12, 6)
    make_crystal(crystal)
    models["furniture/travel_menhir_crystal"] = crystal
    ring = Model(24, 2, 24)
    make_ring(ring)
    models["furniture/travel_menhir_ring"] = ring
    if "fence_gate" in piece_ids:
        gate = Model(16, 16, 16)
        make_gate(gate, open_gate=True)
        models["furniture/fence_gate_open"] = gate
    return models


# ---- crops ----

# (words of the crop or produce id, kind, produce colour, darker, lighter)
CROP_LOOKS = [
    (("wheat", "barley", "rye", "oat", "oats", "rice", "grain"), "grain", 0xDCB44C, 0xB08A2E, 0xF0D27A),
    (("corn", "maize", "sugarcane", "cane", "bamboo"), "tall", 0xF0CE3A, 0xC89A20, 0xFFE680),
    (("carrot", "carrots"), "root", 0xEE7A1E, 0xB85410, 0xFFA050),
    (("potato", "potatoes"), "root", 0xC8A064, 0x96743E, 0xE0C088),
    (("beet", "beetroot", "radish"), "root", 0xA0203A, 0x701428, 0xC84060),
    (("onion", "garlic", "turnip", "leek"), "root", 0xE8DCC0, 0xB0A07C, 0xFFF4DC),
    (("pumpkin", "squash", "gourd"), "gourd", 0xE8841C, 0xB05E10, 0xF8A848),
    (("melon", "watermelon"), "gourd", 0x4C9A34, 0x2E6A20, 0x78C058),
    (("grapes", "grape", "vine"), "vine", 0x6A2A7A, 0x451A50, 0x8C4CA0),
    (("cotton", "flax", "wool"), "bush", 0xF4F2EC, 0xCFCBC0, 0xFFFFFF),
    (("tomato", "tomatoes", "pepper", "chili", "strawberry", "berry", "berries"), "bush", 0xD22A22, 0x981A16, 0xF05A4A),
    (("bean", "beans", "pea", "peas"), "vine", 0x6AB040, 0x4A8A2C, 0x90D060),
    (("cabbage", "lettuce", "kale", "spinach"), "leafy", 0x8CCC5C, 0x5E9A3A, 0xB4E484),
    (("sunflower", "lavender", "tea", "herb", "herbs", "tobacco", "rose"), "flower", 0xB070D0, 0x7A4A9A, 0xD8A0F0),
]
FALLBACK_PRODUCE = (0xD24A3A, 0xC8A040, 0x8A4AC0, 0x4A8AD0, 0xE07A24, 0x60B040)


def crop_look(crop_id, produce_id):
    words = set(crop_id.split("_")) | set(produce_id.split("_"))
    for keys, kind, colour, dark, light in CROP_LOOKS:
        if words & set(keys):
            return kind, colour, dark, light
    colour = FALLBACK_PRODUCE[stable_hash(crop_id) % len(FALLBACK_PRODUCE)]
    return "bush", colour, colour, colour


def crop_model(kind, colours, phase, phases):
    """One growth phase: 0 a sprout, the last one ripe with its produce showing."""
    produce, dark, light = colours
    grown = (phase + 1) / phases
    ripe = phase == phases - 1
    tall = 32 if kind == "tall" else 16
    m = Model(16, tall, 16, {PRODUCE: produce, PRODUCE_DARK: dark, PRODUCE_LIGHT: light})
    spots = [(3, 3), (8, 2), (12, 4), (2, 8), (7, 7), (12, 9), (4, 12), (9, 12), (13, 13)]
    if kind in ("grain", "tall"):
        top = max(2, int(round((tall - 1) * grown)))
        for i, (x, z) in enumerate(spots):
            height = max(2, top - (i * 3) % 4)
            stalk = STRAW if ripe else (STEM if i % 2 else STEM_DARK)
            m.box(x, 0, z, x + 1, height, z + 1, stalk)
            if phase > 0:
                m.set(x + 1, height // 2, z, LEAF if not ripe else STRAW_DARK)
            if ripe or (kind == "tall" and grown > 0.6):
                head = PRODUCE if ripe else PRODUCE_LIGHT
                m.box(x, height - 3, z, x + 1, height, z + 1, head)
                if kind == "tall":
                    m.box(x - 1, height // 2, z, x, height // 2 + 4, z + 1, PRODUCE)
    elif kind == "root":
        leaf = max(2, int(round(9 * grown)))
        for i, (x, z) in enumerate(spots[::2]):
            m.box(x, 0, z, x + 1, leaf, z + 1, LEAF)
            m.box(x - 1, leaf - 1, z, x + 2, leaf, z + 1, LEAF_DARK if i % 2 else LEAF)
            m.box(x, leaf - 1, z - 1, x + 1, leaf, z + 2, LEAF)
            if ripe:
                m.box(x - 1, 0, z - 1, x + 2, 2, z + 2, PRODUCE)
                m.set(x, 2, z, PRODUCE_DARK)
    elif kind == "gourd":
        leaf = max(2, int(round(6 * grown)))
        for i, (x, z) in enumerate(spots):
            m.box(x, 0, z, x + 1, 1 + i % 2, z + 1, STEM_DARK)
            m.box(x - 1, leaf - 1 - i % 2, z - 1, x + 2, leaf - i % 2, z + 2, LEAF if i % 2 else LEAF_DARK)
        if phase >= phases - 2:
            radius = 5.5 if ripe else 2.5
            fruit = PRODUCE if ripe else PRODUCE_LIGHT
            m.ball(8, radius, 8, radius, fruit)
            for x in range(16):
                if x % 3 == 0:
                    for (cx, cy, cz), v in list(m.cells.items()):
                        if cx == x and v == fruit:
                            m.cells[(cx, cy, cz)] = PRODUCE_DARK
            m.box(8, int(2 * radius), 8, 9, int(2 * radius) + 2, 9, STEM_DARK)
    elif kind == "vine":
        # A trellis of two posts and a bar the vine climbs and then runs along.
        top = max(3, int(round(15 * grown)))
        for x in (2, 13):
            m.box(x, 0, 7, x + 1, top, 8, STEM_DARK)
            for y in range(1, top - 1, 3):
                m.box(x - 1, y, 6, x + 2, y + 2, 9, LEAF if y % 2 else LEAF_DARK)
        if phase > 0:
            m.box(2, top - 1, 7, 14, top, 8, STEM_DARK)
            for i, x in enumerate(range(3, 13, 3)):
                m.box(x, top - 2, 6, x + 3, top + 1, 9, LEAF if i % 2 else LEAF_DARK)
                if ripe:
                    m.box(x + 1, top - 6, 8, x + 3, top - 2, 10, PRODUCE)
                    m.set(x + 1, top - 6, 9, 0)
                    m.set(x + 2, top - 4, 9, PRODUCE_DARK)
                    m.set(x + 1, top - 3, 9, PRODUCE_LIGHT)
                elif phase == phases - 2:
                    m.box(x + 1, top - 4, 8, x + 3, top - 2, 10, STEM)
    elif kind == "leafy":
        r = 1.5 + 5.0 * grown
        m.ball(8, r * 0.6, 8, r, LEAF)
        m.ball(8, r * 0.7, 8, r * 0.7, PRODUCE if ripe else LEAF_DARK)
    else:  # bush, flower
        top = max(2, int(round(13 * grown)))
        for i, (x, z) in enumerate(spots[1::2] + [(8, 8)]):
            m.box(x, 0, z, x + 1, top - i % 2, z + 1, STEM)
            if phase > 0:
                y = top - 2 - i % 2
                m.box(x - 1, y, z - 1, x + 2, y + 2, z + 2, LEAF if i % 2 else LEAF_DARK)
            if ripe:
                y = top - i % 2
                m.box(x, y - 1, z, x + 2, y + 1, z + 2, PRODUCE)
                m.set(x + 1, y, z + 1, PRODUCE_LIGHT)
    return m


# ---- reading the data folder ----

def read_json_files(folder, problems):
    if not os.path.isdir(folder):
        return []
    out = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        path = os.path.join(folder, name)
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            problems.append("%s: %s" % (path, e))
            continue
        if isinstance(data, dict):
            out.append((name, data))
    return out


def valid_model_name(name):
    return (0 < len(name) <= 64 and name[0] != "/" and name[-1] != "/" and "//" not in name
            and all(c in "abcdefghijklmnopqrstuvwxyz0123456789_/" for c in name))


def furniture_models(data_folder, problems):
    models = {}
    piece_ids = set()
    for _name, data in read_json_files(os.path.join(data_folder, "furniture"), problems):
        for key in ("pieces", "collection"):
            pieces = data.get(key)
            if not isinstance(pieces, list):
                continue
            for piece in pieces:
                if not isinstance(piece, dict) or not isinstance(piece.get("id"), str):
                    continue
                piece_id = piece["id"]
                model = piece.get("model") if isinstance(piece.get("model"), str) and piece.get("model") else \
                    "furniture/" + piece_id
                size = piece.get("size") if isinstance(piece.get("size"), list) and len(piece["size"]) == 3 else [1, 1, 1]
                try:
                    size = [int(s) for s in size]
                except (TypeError, ValueError):
                    size = [1, 1, 1]
                use = piece.get("use") if isinstance(piece.get("use"), str) else "none"
                light = piece.get("light") is True
                if not valid_model_name(model) or model in models:
                    continue
                piece_ids.add(piece_id)
                models[model] = piece_model(piece_id, size, use, light)
    for name, model in extra_furniture_models(piece_ids).items():
        models.setdefault(name, model)
    return models


def crop_models(data_folder, problems):
    models = {}
    for _name, data in read_json_files(os.path.join(data_folder, "farming"), problems):
        crops = data.get("crops")
        if not isinstance(crops, list):
            continue
        for crop in crops:
            if not isinstance(crop, dict) or not isinstance(crop.get("id"), str):
                continue
            crop_id = crop["id"]
            prefix = crop.get("model") if isinstance(crop.get("model"), str) and crop.get("model") else \
                "crops/" + crop_id
            phases = crop.get("phases", 4)
            phases = int(phases) if isinstance(phases, (int, float)) and 2 <= phases <= 8 else 4
            produce = crop.get("produce") if isinstance(crop.get("produce"), str) else ""
            kind, colour, dark, light = crop_look(crop_id, produce)
            for phase in range(phases):
                name = "%s_%d" % (prefix, phase)
                if valid_model_name(name):
                    models.setdefault(name, crop_model(kind, (colour, dark, light), phase, phases))
    return models


def stale_models(models_folder, models):
    """Model files of the generated folders that no longer have a model: left alone, named."""
    stale = []
    for folder in ("furniture", "crops"):
        root = os.path.join(models_folder, folder)
        for base, _dirs, files in os.walk(root):
            for name in files:
                if name.endswith(".vox"):
                    path = os.path.join(base, name)
                    model = os.path.relpath(path, models_folder)[:-4].replace(os.sep, "/")
                    if model not in models:
                        stale.append(path)
    return sorted(stale)


def models_folder_of(argv):
    """The models folder of the data folder the command line names (mods/ beside scripts/ by default)."""
    here = os.path.dirname(os.path.abspath(__file__))
    data_folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "mods")
    return os.path.join(os.path.normpath(data_folder), "models")


def write_models(models_folder, models):
    written = 0
    for name in sorted(models):
        path = os.path.join(models_folder, *name.split("/")) + ".vox"
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = vox_bytes(models[name])
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        except OSError:
            pass
        with open(path, "wb") as f:
            f.write(data)
        written += 1
    return written


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    data_folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "mods")
    data_folder = os.path.normpath(data_folder)
    problems = []
    models = {}
    models.update(cave_models())
    import block_models  # imports this module's shapes, so only once this module is loaded
    models.update(block_models.block_models())
    models.update(furniture_models(data_folder, problems))
    models.update(crop_models(data_folder, problems))
    for problem in problems:
        print("aviso: " + problem, file=sys.stderr)
    models_folder = os.path.join(data_folder, "models")
    for path in stale_models(models_folder, models):
        print("aviso: %s no sale de ninguna pieza ni cultivo" % path, file=sys.stderr)
    written = write_models(models_folder, models)
    print("%d modelos, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
