#!/usr/bin/env python3
"""Writes the stickers players send: mods/stickers/stickers.json and one picture per sticker.

    python3 scripts/content/make_stickers.py [data folder]   (default: mods/ beside scripts/)

Each picture is a 32 x 32 uncompressed 24-bit BMP, stored bottom-up, painted from the shapes
below on a pure magenta background (255, 0, 255), which the game draws as transparent. The
list keeps the wheel's order; the captions are Spanish, their English is in
mods/lang/en/stickers.json. The files are byte-for-byte the same on every run. Standard
library only.
"""

import json
import os
import struct
import sys

SIDE = 32
MAGENTA = (255, 0, 255)

YELLOW = (255, 204, 64)
YELLOW_DARK = (214, 150, 30)
INK = (48, 30, 24)
WHITE = (250, 250, 250)
RED = (224, 52, 60)
RED_DARK = (150, 24, 36)
PINK = (255, 140, 150)
SKIN = (240, 186, 140)
SKIN_DARK = (190, 126, 86)
BLUE = (96, 170, 255)
BLUE_DARK = (40, 90, 190)
GREEN = (90, 200, 90)
GREEN_DARK = (30, 120, 40)
ANGRY = (236, 96, 56)
ANGRY_DARK = (170, 50, 30)
NIGHT = (120, 130, 220)


class Picture:
    def __init__(self):
        self.rows = [[MAGENTA] * SIDE for _ in range(SIDE)]

    def dot(self, x, y, colour):
        if 0 <= x < SIDE and 0 <= y < SIDE:
            self.rows[y][x] = colour

    def box(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, colour)

    def disc(self, cx, cy, r, colour, edge=None):
        for y in range(SIDE):
            for x in range(SIDE):
                d = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2
                if d <= r * r:
                    inner = edge is not None and d > (r - 1.5) ** 2
                    self.dot(x, y, edge if inner else colour)

    def glyph(self, x0, y0, rows, colour, size=1):
        for j, row in enumerate(rows):
            for i, cell in enumerate(row):
                if cell == "#":
                    self.box(x0 + i * size, y0 + j * size, x0 + i * size + size - 1, y0 + j * size + size - 1, colour)

    def bmp(self):
        row_bytes = (SIDE * 3 + 3) // 4 * 4
        pixels = bytearray()
        for y in range(SIDE - 1, -1, -1):
            line = bytearray()
            for r, g, b in self.rows[y]:
                line += bytes((b, g, r))
            line += bytes(row_bytes - len(line))
            pixels += line
        header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, SIDE, SIDE, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
        return header + info + bytes(pixels)


def face(colour, edge):
    picture = Picture()
    picture.disc(16, 16, 14, colour, edge)
    return picture


def hola():
    # An open hand, waving.
    picture = Picture()
    picture.box(9, 14, 22, 27, SKIN)
    for finger, top in ((9, 5), (12, 3), (15, 3), (18, 4)):
        picture.box(finger, top, finger + 2, 14, SKIN)
    picture.box(22, 12, 25, 20, SKIN)
    picture.box(9, 27, 22, 28, SKIN_DARK)
    for x, y in ((4, 6), (3, 9), (4, 12), (27, 4), (28, 7), (27, 10)):
        picture.box(x, y, x + 1, y + 1, YELLOW_DARK)
    return picture


def gg():
    picture = Picture()
    picture.box(1, 6, 30, 25, BLUE_DARK)
    picture.box(2, 7, 29, 24, BLUE)
    letter = ["#####", "#....", "#.###", "#...#", "#####"]
    picture.glyph(4, 9, letter, WHITE, 2)
    picture.glyph(18, 9, letter, WHITE, 2)
    return picture


def risa():
    picture = face(YELLOW, YELLOW_DARK)
    picture.glyph(8, 9, ["#...", ".#..", "#..."], INK, 2)
    picture.glyph(18, 9, ["...#", "..#.", "...#"], INK, 2)
    picture.box(8, 18, 23, 20, INK)
    picture.box(9, 21, 22, 23, RED_DARK)
    picture.box(11, 23, 20, 24, INK)
    picture.box(4, 14, 6, 17, BLUE)
    picture.box(25, 14, 27, 17, BLUE)
    return picture


def corazon():
    picture = Picture()
    picture.disc(10, 11, 7, RED)
    picture.disc(22, 11, 7, RED)
    for y in range(12, 29):
        half = max(0, 15 - (y - 12))
        picture.box(16 - half, y, 15 + half, y, RED)
    picture.box(8, 8, 10, 10, PINK)
    picture.box(9, 26, 22, 26, MAGENTA)
    for y in range(12, 28):
        half = max(0, 15 - (y - 12))
        picture.dot(16 - half, y, RED_DARK)
        picture.dot(15 + half, y, RED_DARK)
    return picture


def pulgar():
    # A thumb up over a closed fist.
    picture = Picture()
    picture.box(12, 3, 17, 14, SKIN)
    picture.box(12, 3, 17, 4, SKIN_DARK)
    picture.box(8, 13, 24, 28, SKIN)
    for y in (17, 21, 25):
        picture.box(18, y, 24, y, SKIN_DARK)
    picture.box(4, 14, 7, 28, BLUE_DARK)
    return picture


def sorpresa():
    picture = face(YELLOW, YELLOW_DARK)
    picture.disc(11, 12, 3, WHITE)
    picture.disc(21, 12, 3, WHITE)
    picture.box(10, 11, 11, 12, INK)
    picture.box(20, 11, 21, 12, INK)
    picture.disc(16, 22, 3.5, INK)
    picture.box(8, 6, 12, 6, INK)
    picture.box(19, 6, 23, 6, INK)
    return picture


def enfado():
    picture = face(ANGRY, ANGRY_DARK)
    picture.glyph(7, 8, ["##....", ".##...", "..##.."], INK)
    picture.glyph(19, 8, ["....##", "...##.", "..##.."], INK)
    picture.box(10, 12, 12, 14, INK)
    picture.box(19, 12, 21, 14, INK)
    picture.box(10, 21, 21, 22, INK)
    picture.box(9, 23, 10, 24, INK)
    picture.box(21, 23, 22, 24, INK)
    return picture


def zzz():
    picture = Picture()
    z = ["#####", "...#.", "..#..", ".#...", "#####"]
    picture.glyph(2, 18, z, NIGHT, 2)
    picture.glyph(14, 10, z, NIGHT, 2)
    picture.glyph(24, 3, ["###", ".#.", "###"], NIGHT, 2)
    return picture


# In the wheel's order: id, caption, painter.
STICKERS = [
    ("hola", "¡Hola!", hola),
    ("gg", "¡Buena partida!", gg),
    ("risa", "¡Ja, ja, ja!", risa),
    ("corazon", "Con cariño", corazon),
    ("pulgar", "¡Bien hecho!", pulgar),
    ("sorpresa", "¡Anda!", sorpresa),
    ("enfado", "¡Grrr!", enfado),
    ("zzz", "Me voy a dormir", zzz),
]

ENGLISH = {
    "¡Hola!": "Hi!",
    "¡Buena partida!": "Good game!",
    "¡Ja, ja, ja!": "Ha, ha, ha!",
    "Con cariño": "With love",
    "¡Bien hecho!": "Well done!",
    "¡Anda!": "Whoa!",
    "¡Grrr!": "Grrr!",
    "Me voy a dormir": "Off to sleep",
}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    mods = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "mods")
    entries = []
    for sticker_id, caption, paint in STICKERS:
        image = sticker_id + ".bmp"
        write(os.path.join(mods, "stickers", image), paint().bmp())
        entries.append({"id": sticker_id, "caption": caption, "image": image})
    listing = json.dumps({"stickers": entries}, ensure_ascii=False, indent=4) + "\n"
    write(os.path.join(mods, "stickers", "stickers.json"), listing.encode("utf-8"))
    english = json.dumps({"strings": ENGLISH}, ensure_ascii=False, indent=4) + "\n"
    write(os.path.join(mods, "lang", "en", "stickers.json"), english.encode("utf-8"))


if __name__ == "__main__":
    main()
