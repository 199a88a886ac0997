#!/usr/bin/env python3
"""Writes the voxel models the data folder needs as .vox files under mods/models/.

    python3 scripts/content/make_models.py [data folder]      (default: mods/ beside scripts/)

- blocks/: the falling stalactites and icicles (a body and a tip of each kind) and the flare;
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
    # The flare: a red stick with a burning head, standing on the floor of its block.
    flare = Model(16, 12, 16, {MAIN: 0xC8342C, DARK: 0x8A221C})
    flare.box(7, 0, 7, 9, 8, 9, MAIN)
    flare.box(7, 1, 7, 9, 2, 9, DARK)
    flare.box(7, 6, 7, 9, 7, 9, WHITE)
    flare.box(7, 8, 7, 9, 11, 9, FLAME)
    flare.set(7, 11, 8, FLAME)
    flare.set(8, 11, 7, FLAME)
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


def make_barrel(m):
    w, h, d = m.sx, m.sy, m.sz
    for y in range(h):
        bulge = 1.0 - ((y - h / 2) / (h / 2)) ** 2
        m.disc(w / 2, d / 2, min(w, d) / 2 - 2 + bulge * 1.5, y, y + 1, MAIN if (y // 2) % 3 else LIGHT)
    for y in (1, h // 2, h - 2):
        m.disc(w / 2, d / 2, min(w, d) / 2 - 0.2, y, y + 1, TRIM_DARK)
    m.disc(w / 2, d / 2, min(w, d) / 2 - 3, h - 1, h, DARK)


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
    (("distill", "alchemy"), "distillery"),
    (("map",), "map_table"),
    (("spyglass", "telescope", "catalejo"), "spyglass"),
    (("counter", "bar", "mostrador", "stall", "shop"), "counter"),
    (("desk", "escritorio", "workbench"), "desk"),
    (("table", "mesa"), "table"),
    (("chest", "coffer", "trunk", "baul"), "chest"),
    (("barrel", "keg", "barril"), "barrel"),
    (("crate", "box", "caja"), "crate"),
    (("door", "puerta"), "door"),
    (("board", "tablon", "notice"), "board"),
    (("rack", "armero", "stand"), "rack"),
    (("dummy", "target", "diana", "muneco"), "dummy"),
    (("fountain", "basin", "pila", "well"), "fountain"),
    (("stove", "oven", "hearth", "fireplace", "carbonera"), "stove"),
    (("candle", "candelabra", "vela"), "candles"),
    (("lamp", "lantern", "torch", "light", "farol", "brazier"), "lamp"),
    (("altar", "shrine"), "altar"),
    (("tomb", "coffin", "grave", "sarcophagus", "tumba"), "tomb"),
    (("menhir", "monolith", "obelisk", "totem"), "menhir"),
    (("crystal",), "crystal"),
    (("bag", "sack", "saco"), "bag"),
    (("plant", "pot", "vase", "flower", "maceta"), "pot_plant"),
]
KIND_BY_USE = {"seat": "chair", "storage": "chest", "bed": "bed", "bounty": "board", "altar": "altar",
               "tomb": "tomb", "merchant": "counter", "door": "door", "travel": "menhir"}
BUILDERS = {
    "bed": make_bed, "table": make_table, "desk": lambda m: make_table(m, drawer=True),
    "map_table": make_map_table, "distillery": make_distillery, "spyglass": make_spyglass,
    "chair": make_chair, "armchair": lambda m: make_chair(m, arms=True, cushion=True),
    "throne": lambda m: make_chair(m, arms=True, tall=True, cushion=True), "stool": lambda m: make_chair(m, back=False),
    "bench": make_bench, "shelf": make_shelf, "bookcase": make_bookcase,
    "wardrobe": lambda m: make_cabinet(m, False), "drawers": lambda m: make_cabinet(m, True),
    "display": make_display, "chest": make_chest, "barrel": make_barrel, "crate": make_crate,
    "door": make_door, "gate": make_gate, "counter": make_counter, "carpet": make_carpet,
    "banner": make_banner, "lamp": make_lamp, "candles": make_candles, "altar": make_altar,
    "tomb": make_tomb, "board": make_board, "rack": make_rack, "dummy": make_dummy,
    "fountain": make_fountain, "stove": make_stove, "menhir": make_menhir, "crystal": make_crystal,
    "bag": make_bag, "pot_plant": make_pot_plant, "box": make_box,
}
# Kinds whose model keeps a height of its own below the piece's, in voxels.
LOW_KINDS = {"carpet": 1, "chest": 12, "bag": 11, "stool": 10}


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
    if kind == "picture":
        make_picture(m, stable_hash(piece_id))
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
