#!/usr/bin/env python3
"""Writes the prefab structures of the data folder: the .vox models under mods/structures/ and
their list mods/structures/meta/structures.json.

    python3 scripts/content/make_structures.py [data folder]   (default: mods/ beside scripts/)

A structure's voxels are block ids (1-249), 250 for a door marker, 254 for interior air and 0
for cells the terrain keeps. Every building stands on a one-voxel foundation, so its floor is
at height 1 (`floorY`). The ten village races build the same kinds of buildings from their own
materials and with their own shapes (roof, height, round or square walls). The block ids are
read from the block table in src/world/block_table.h, so the files follow the table.
The output is byte-for-byte the same on every run. Standard library only.
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_models  # noqa: E402  (its .vox writer)

DOOR = 250
INTERIOR = 254
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))

LAND = ["plains", "forest", "swamp", "mountains", "snowy", "savanna", "desert", "jungle", "beach", "river"]


def block_ids():
    with open(os.path.join(SOURCE, "src", "world", "block_table.h"), encoding="utf-8") as f:
        text = f.read()
    return {name: int(i) for i, name in re.findall(r'\{(\d+), "([a-z_]+)"', text)}


B = block_ids()


class Grid(make_models.Model):
    """A structure model; sides up to 64 (the structure reader takes up to 256)."""

    def __init__(self, sx, sy, sz):
        super().__init__(1, 1, 1)
        self.sx, self.sy, self.sz = sx, sy, sz


def b(name):
    return B[name]


# ---- shapes ----

def inside_shape(x, z, w, d, round_):
    if not round_:
        return 0 <= x < w and 0 <= z < d
    cx, cz = (w - 1) / 2.0, (d - 1) / 2.0
    return ((x - cx) / (w / 2.0)) ** 2 + ((z - cz) / (d / 2.0)) ** 2 <= 1.0


def on_rim(x, z, w, d, round_):
    if not inside_shape(x, z, w, d, round_):
        return False
    return any(not inside_shape(x + dx, z + dz, w, d, round_) for dx, dz in ((1, 0), (-1, 0), (0, 1), (0, -1)))


def roof(m, w, d, h, mat, style, x0=0, z0=0):
    """The roof above walls of height h (top wall layer y = h)."""
    top = h + 1
    tile = b(mat["roof"])
    if style == "flat":
        for z in range(d):
            for x in range(w):
                if inside_shape(x, z, w, d, mat.get("round", False)):
                    m.set(x0 + x, top, z0 + z, tile)
                    if on_rim(x, z, w, d, mat.get("round", False)) and (x + z) % 2 == 0:
                        m.set(x0 + x, top + 1, z0 + z, b(mat["trim"]))
        return
    if style == "gable":  # ridge along x
        for k in range((d + 1) // 2):
            y = top + k
            for x in range(-1, w + 1):
                m.set(x0 + x, y, z0 + k, tile)
                m.set(x0 + x, y, z0 + d - 1 - k, tile)
            for z in range(k + 1, d - 1 - k):
                for x in range(0, w):
                    edge = x in (0, w - 1)
                    m.set(x0 + x, y, z0 + z, b(mat["wall"]) if edge else INTERIOR)
        return
    # pyramid or cone: layers shrinking towards the middle
    round_ = style == "cone"
    k = 0
    while True:
        lw, ld = w - 2 * k + 2, d - 2 * k + 2
        if lw < 1 or ld < 1:
            break
        for z in range(ld):
            for x in range(lw):
                if inside_shape(x, z, lw, ld, round_):
                    rim = on_rim(x, z, lw, ld, round_) or lw <= 2 or ld <= 2
                    m.set(x0 - 1 + k + x, top + k, z0 - 1 + k + z, tile if rim else INTERIOR)
        k += 1


def house(w, d, h, mat, style, open_front=False, windows=True):
    """Walls, floor and roof of one building; returns the model and the door column."""
    round_ = mat.get("round", False)
    stilts = mat.get("stilts", 0)
    height = h + max(w, d) // 2 + 4 + stilts
    m = Grid(w + 2, height, d + 2)
    x0, z0 = 1, 1
    # The plinth fills the ground up to the floor; stilted races stand on posts.
    for z in range(d):
        for x in range(w):
            if not inside_shape(x, z, w, d, round_):
                continue
            m.set(x0 + x, 0, z0 + z, b(mat["floor"]))
    fy = 1
    for z in range(d):
        for x in range(w):
            if not inside_shape(x, z, w, d, round_):
                continue
            rim = on_rim(x, z, w, d, round_)
            for y in range(fy, fy + h):
                if rim:
                    corner = not round_ and x in (0, w - 1) and z in (0, d - 1)
                    v = b(mat["trim"]) if corner else b(mat["wall"])
                    if windows and not corner and y == fy + 1 and (x + z) % 3 == 1 and (x in (0, w - 1) or z in (0, d - 1)):
                        v = b(mat.get("window", "glass"))
                    if open_front and z == 0 and not corner:
                        v = INTERIOR if y > fy else b("fence")
                    m.set(x0 + x, y, z0 + z, v)
                else:
                    m.set(x0 + x, y, z0 + z, INTERIOR)
    roof(m, w, d, fy + h - 1, mat, style, x0, z0)
    # The door in the middle of the front wall, with a light beside it.
    dx = x0 + w // 2
    dz = z0
    while not inside_shape(dx - x0, dz - z0, w, d, round_):
        dz += 1
    m.set(dx, fy, dz, DOOR)
    m.set(dx, fy + 1, dz, INTERIOR)
    if open_front:
        m.set(dx, fy, dz, DOOR)
    if h >= 4:
        m.set(dx + 1, fy + 2, dz - 1, b(mat.get("light", "lantern")))
    return m


def fill_air(m, x0, y0, z0, x1, y1, z1):
    """Marks the empty cells of a box as interior air, so the ground never grows into them."""
    for z in range(z0, z1):
        for y in range(y0, y1):
            for x in range(x0, x1):
                if m.get(x, y, z) == 0:
                    m.set(x, y, z, INTERIOR)


def point(kind, x, y, z, facing="+Z", counter=None):
    p = {"tipo": kind, "x": x, "y": y, "z": z, "hacia": facing}
    if counter is not None:
        p["mostrador"] = counter
    return p


# ---- the ten races' materials and shapes ----

RACES = {
    "human": dict(wall="planks", trim="wood", floor="cobblestone", roof="roof_tiles", roof_style="gable", h=4, scale=0),
    "elf": dict(wall="birch_planks", trim="birch_wood", floor="stone", roof="leaves", roof_style="cone", h=5,
                scale=0, round=True, light="glow_cap"),
    "dwarf": dict(wall="limestone_bricks", trim="dwarf_pillar", floor="polished_granite", roof="slate_tiles",
                  roof_style="flat", h=3, scale=1),
    "orc": dict(wall="dark_wood", trim="bone", floor="mud", roof="thatch", roof_style="pyramid", h=4, scale=1),
    "goblin": dict(wall="mangrove_planks", trim="wood", floor="dirt", roof="thatch", roof_style="gable", h=3,
                   scale=-1),
    "golem": dict(wall="polished_basalt", trim="cobalt_beam", floor="adamantine_slab", roof="polished_basalt",
                  roof_style="flat", h=5, scale=1, window="iron_bars"),
    "sylva": dict(wall="primordial_wood", trim="mushroom_stem", floor="moss_grass", roof="primordial_leaves",
                  roof_style="cone", h=4, scale=0, round=True, light="glow_lichen"),
    "avian": dict(wall="bamboo_lattice", trim="bamboo", floor="planks", roof="cloth_cream", roof_style="pyramid",
                  h=6, scale=-1),
    "frogman": dict(wall="mangrove_wood", trim="mangrove_planks", floor="mud", roof="thatch", roof_style="cone",
                    h=3, scale=0, round=True),
    "undead": dict(wall="dark_stone", trim="bone", floor="cobblestone", roof="slate_tiles", roof_style="gable",
                   h=5, scale=0, window="iron_bars", light="lantern"),
}
for _race in RACES.values():
    for _key in ("wall", "trim", "floor", "roof"):
        assert _race[_key] in B, _race[_key]


def race_building(kind, mat):
    s = mat["scale"]
    h = mat["h"]
    style = mat["roof_style"]
    pts = []
    if kind == "smithy":
        m = house(9 + s, 8 + s, h, mat, style, open_front=True)
        m.set(2, 1, 6 + s, b("forge"))
        m.set(4, 1, 6 + s, b("anvil"))
        pts = [point("trabajo", 6, 1, 6 + s, "-Z"), point("armero", 2, 1, 3)]
    elif kind == "tavern":
        m = house(11 + s, 9 + s, h + 1, mat, style)
        pts = [point("barra", 3, 1, 7 + s, "-Z"), point("mesa", 7, 1, 4), point("silla", 8, 1, 4, "-X"),
               point("mesa", 4, 1, 3), point("cama", 9 + s, 1, 7 + s)]
    elif kind in ("market_stall", "market_stall_small"):
        w, d = (5, 4) if kind == "market_stall" else (3, 3)
        m = Grid(w + 2, 6, d + 2)
        cloth = b(mat.get("cloth", "cloth_red"))
        for z in range(1, d + 1):
            for x in range(1, w + 1):
                m.set(x, 0, z, b(mat["floor"]))
                for y in range(1, 4):
                    post = x in (1, w) and z in (1, d)
                    m.set(x, y, z, b(mat["trim"]) if post else INTERIOR)
                m.set(x, 4, z, cloth if (x + z) % 2 else b("cloth_cream"))
        m.set(1 + w // 2, 1, 1, DOOR)
        if kind == "market_stall":
            pts = [point("mostrador", 1 + w // 2, 1, d, "-Z", [w // 2, 1, d])]
        else:  # one counter between the posts
            pts = [point("mostrador", 1 + w // 2, 1, 1 + d // 2, "-Z")]
    elif kind == "temple":
        m = house(11 + s, 13 + s, h + 3, mat, style)
        m.set(6, 1, 11 + s, b(mat["trim"]))
        pts = [point("altar", 5, 1, 11 + s, "-Z"), point("banco_iglesia", 3, 1, 5), point("banco_iglesia", 7, 1, 5),
               point("banco_iglesia", 3, 1, 8), point("banco_iglesia", 7, 1, 8)]
    elif kind == "house_large":
        m = house(9 + s, 8 + s, h, mat, style)
        pts = [point("cama", 2, 1, 6 + s), point("cama", 7 + s, 1, 6 + s), point("mesa", 4, 1, 4),
               point("armario", 2, 1, 2, "+X"), point("estante", 7 + s, 1, 3, "-X")]
    elif kind == "house_small":
        m = house(7 + s, 6 + s, h, mat, style)
        pts = [point("cama", 2, 1, 4 + s), point("mesa", 5 + s, 1, 3), point("silla", 5 + s, 1, 4)]
    elif kind == "watchtower":
        m = house(5, 5, h + 6, mat, "flat", windows=False)
        for y in range(1, h + 7):
            m.set(4, y, 4, b("ladder"))
        # The ladder comes up through the roof onto a fenced platform.
        m.set(4, h + 7, 4, b("ladder"))
        for x in range(1, 6):
            for z in range(1, 6):
                rim = x in (1, 5) or z in (1, 5)
                m.set(x, h + 8, z, b("fence") if rim else INTERIOR)
                if not rim:
                    m.set(x, h + 9, z, INTERIOR)
        m.set(4, h + 8, 4, INTERIOR)
        pts = [point("catalejo", 2, h + 8, 2)]
    elif kind == "stable":
        m = house(9 + s, 7 + s, h, mat, style, open_front=True, windows=False)
        for x in range(2, 9 + s, 2):
            for z in range(3, 6 + s):
                m.set(x, 1, z, b("fence")) if x % 4 == 0 else None
        m.set(2, 1, 6 + s, b("crate"))
        pts = [point("trabajo", 6, 1, 6 + s, "-Z")]
    else:
        raise ValueError(kind)
    return m, pts


RACED = ["smithy", "tavern", "market_stall", "temple", "market_stall_small", "house_large", "house_small",
         "watchtower", "stable"]
RACE_NAMES = {"human": "los humanos", "elf": "los elfos", "dwarf": "los enanos", "orc": "los orcos",
              "goblin": "los trasgos", "golem": "los gólems", "sylva": "los sylva", "avian": "los avianos",
              "frogman": "los hombres rana", "undead": "los no muertos"}
KIND_NAMES = {"smithy": ("Herrería", "Smithy"), "tavern": ("Taberna", "Tavern"),
              "market_stall": ("Puesto de mercado", "Market stall"),
              "temple": ("Templo", "Temple"), "market_stall_small": ("Puesto pequeño", "Small stall"),
              "house_large": ("Casa grande", "Large house"), "house_small": ("Casa pequeña", "Small house"),
              "watchtower": ("Atalaya", "Watchtower"), "stable": ("Establo", "Stable")}
RACE_EN = {"human": "human", "elf": "elven", "dwarf": "dwarven", "orc": "orcish", "goblin": "goblin",
           "golem": "golem", "sylva": "sylva", "avian": "avian", "frogman": "frogfolk", "undead": "undead"}

HUMAN = RACES["human"]
SNOWY = dict(HUMAN, wall="pine_wood", trim="pine_wood", roof="snow", floor="cobblestone", h=4)
DESERT = dict(HUMAN, wall="adobe", trim="sandstone", roof="sandstone", floor="sandstone", roof_style="flat",
              window="glass_pane")
STONE = dict(HUMAN, wall="cobblestone", trim="stone", roof="slate_tiles", floor="stone")
CITY = dict(HUMAN, wall="limestone_bricks", trim="wood", roof="roof_tiles", floor="polished_granite")


def lone(kind):
    """The lone and legacy prefabs; returns (model, points)."""
    pts = []
    if kind == "well":
        m = Grid(5, 6, 5)
        for z in range(5):
            for x in range(5):
                rim = x in (0, 4) or z in (0, 4)
                m.set(x, 0, z, b("cobblestone"))
                if rim:
                    m.set(x, 1, z, b("cobblestone"))
                else:
                    m.set(x, 0, z, b("water"))
                    m.set(x, 1, z, INTERIOR)
        for x, z in ((0, 0), (4, 0), (0, 4), (4, 4)):
            for y in range(2, 4):
                m.set(x, y, z, b("wood"))
        m.box(0, 4, 0, 5, 5, 5, b("planks_slab"))
        m.set(2, 1, 0, DOOR)
        return m, pts
    if kind == "farm_plot":
        m = Grid(9, 3, 9)
        for z in range(9):
            for x in range(9):
                edge = x in (0, 8) or z in (0, 8)
                m.set(x, 0, z, b("dirt") if edge else b("farmland"))
                if edge:
                    m.set(x, 1, z, b("fence"))
        m.set(4, 0, 4, b("water"))
        fill_air(m, 1, 1, 1, 8, 3, 8)
        m.set(4, 1, 0, DOOR)
        return m, pts
    if kind == "house_plains_small":
        return house(7, 6, 4, HUMAN, "gable"), [point("cama", 2, 1, 5), point("mesa", 5, 1, 3)]
    if kind == "house_plains_large":
        return house(9, 8, 4, HUMAN, "gable"), [point("cama", 2, 1, 7), point("cama", 7, 1, 7), point("mesa", 4, 1, 4)]
    if kind == "house_desert":
        return house(7, 7, 4, DESERT, "flat"), [point("cama", 2, 1, 6), point("mesa", 5, 1, 3)]
    if kind == "cabin_snow":
        return house(7, 6, 4, SNOWY, "gable"), [point("cama", 2, 1, 5), point("mesa", 5, 1, 3)]
    if kind == "fishing_hut":
        m = house(5, 5, 3, dict(HUMAN, wall="planks", floor="planks", roof="thatch"), "gable")
        m.set(2, 1, 4, b("barrel"))
        return m, [point("cama", 4, 1, 4), point("mesa", 2, 1, 2)]
    if kind == "waypost":
        m = Grid(3, 5, 3)
        m.set(1, 0, 1, b("cobblestone"))
        for y in range(1, 4):
            m.set(1, y, 1, b("wood"))
        m.set(1, 4, 1, b("lantern"))
        m.set(1, 1, 0, DOOR)
        fill_air(m, 0, 1, 0, 3, 3, 3)
        return m, pts
    if kind == "stone_circle":
        m = Grid(11, 5, 11)
        for i in range(8):
            x, z = [(5, 0), (9, 2), (10, 5), (9, 8), (5, 10), (1, 8), (0, 5), (1, 2)][i]
            for y in range(0, 3 + (i % 2)):
                m.set(x, y, z, b("mossy_stone") if y % 2 else b("stone"))
        m.set(5, 0, 5, b("monolith"))
        m.set(5, 1, 0, DOOR)
        fill_air(m, 2, 1, 2, 9, 3, 9)
        return m, pts
    if kind in ("ruin_small", "desert_ruin", "jungle_shrine"):
        mat = {"ruin_small": STONE, "desert_ruin": dict(DESERT, wall="carved_sandstone"),
               "jungle_shrine": dict(STONE, wall="mossy_stone", roof="jungle_leaves", trim="jungle_wood")}[kind]
        m = house(7, 7, 3, mat, "flat" if kind != "jungle_shrine" else "pyramid", windows=False)
        if kind != "jungle_shrine":  # broken walls
            for x in range(m.sx):
                for z in range(m.sz):
                    for y in range(2, m.sy):
                        if (x * 7 + z * 3 + y) % 5 < 2 and m.get(x, y, z) not in (DOOR, INTERIOR):
                            m.set(x, y, z, 0)
        return m, [point("altar", 3, 1, 6, "-Z")]
    if kind == "explorer_watchtower":
        return race_building("watchtower", dict(HUMAN, h=4))
    if kind == "explorer_outpost":
        m = house(7, 6, 3, dict(HUMAN, roof="cloth_cream"), "gable")
        return m, [point("mesa_mapas", 3, 1, 4), point("cama", 5, 1, 5)]
    if kind in ("bandit_camp", "bandit_lookout"):
        if kind == "bandit_lookout":
            return race_building("watchtower", dict(HUMAN, wall="dark_wood", trim="dark_wood", h=3))
        m = Grid(11, 5, 11)
        for z in range(11):
            for x in range(11):
                m.set(x, 0, z, b("dirt"))
                if (x in (0, 10) or z in (0, 10)) and (x + z) % 2 == 0:
                    m.set(x, 1, z, b("fence"))
        m.set(5, 1, 5, b("campfire"))
        for tx in (2, 7):
            for y in range(1, 4):
                for z in range(7 - y + 1, 10 - (3 - y)):
                    m.set(tx, y, z, b("cloth_red"))
                    m.set(tx + 1, y, z, b("cloth_red"))
        m.set(5, 1, 0, DOOR)
        fill_air(m, 1, 1, 1, 10, 3, 10)
        return m, [point("estandarte", 5, 1, 8)]
    if kind in ("gnoll_den", "lizardfolk_hut", "ogre_cave"):
        mat = {"gnoll_den": dict(HUMAN, wall="dark_wood", trim="bone", roof="thatch", floor="dirt"),
               "lizardfolk_hut": RACES["frogman"],
               "ogre_cave": dict(STONE, wall="stone", trim="dark_stone", roof="stone", floor="gravel", round=True)}[kind]
        style = {"gnoll_den": "pyramid", "lizardfolk_hut": "cone", "ogre_cave": "flat"}[kind]
        size = 9 if kind == "ogre_cave" else 7
        m = house(size, size, 3, mat, style, windows=False)
        return m, [point("cama", 2, 1, size - 1), point("estandarte", size - 2, 1, size - 1)]
    raise ValueError(kind)


def city(kind):
    if kind.startswith("city_house_") or kind.startswith("city_manor_"):
        mat = {"plains": CITY, "snowy": dict(SNOWY, wall="stone", trim="pine_wood"), "desert": DESERT}[kind.split("_")[2]]
        style = "flat" if mat is DESERT else "gable"
        if kind.startswith("city_house_"):
            return house(8, 7, 4, mat, style), [point("cama", 2, 1, 6), point("mesa", 5, 1, 3),
                                                 point("armario", 6, 1, 6, "-X")]
        return house(15, 11, 6, mat, style), [point("cama", 2, 1, 10), point("cama", 13, 1, 10),
                                               point("mesa", 7, 1, 5), point("silla", 8, 1, 5, "-X"),
                                               point("estante", 2, 1, 3, "+X"), point("alfombra", 6, 1, 7)]
    if kind == "city_smithy":
        return race_building("smithy", dict(CITY, scale=1))
    if kind == "city_temple":
        return race_building("temple", dict(CITY, wall="marble", trim="polished_granite", scale=2))
    if kind == "city_inn":
        m = house(13, 11, 5, CITY, "gable")
        return m, [point("barra", 3, 1, 10, "-Z"), point("mesa", 7, 1, 5), point("mesa", 10, 1, 4),
                   point("cama", 12, 1, 10), point("cama", 10, 1, 10), point("tablon_contratos", 2, 1, 2, "+X")]
    if kind == "city_tower":
        return race_building("watchtower", dict(STONE, h=8))
    if kind == "city_guard_post":
        m = house(7, 6, 4, STONE, "flat")
        return m, [point("armero", 2, 1, 5), point("muneco_practicas", 5, 1, 5), point("cama", 1 + 4, 1, 3)]
    raise ValueError(kind)


LONE = {
    "well": ("Pozo", "Well", LAND),
    "farm_plot": ("Huerto", "Farm plot", ["plains", "forest", "savanna", "jungle", "swamp", "river"]),
    "house_plains_small": ("Casa pequeña de la llanura", "Small plains house", ["plains", "forest", "river"]),
    "house_plains_large": ("Casa grande de la llanura", "Large plains house", ["plains", "forest", "river"]),
    "house_desert": ("Casa del desierto", "Desert house", ["desert", "savanna"]),
    "cabin_snow": ("Cabaña nevada", "Snow cabin", ["snowy", "mountains"]),
    "fishing_hut": ("Cabaña de pescador", "Fishing hut", ["beach", "river", "swamp", "plains"]),
    "waypost": ("Poste del camino", "Waypost", ["plains", "forest", "savanna", "mountains", "snowy", "desert"]),
    "stone_circle": ("Círculo de piedras", "Stone circle", ["plains", "forest", "mountains", "snowy"]),
    "ruin_small": ("Ruina pequeña", "Small ruin", ["plains", "forest", "mountains", "swamp"]),
    "desert_ruin": ("Ruina del desierto", "Desert ruin", ["desert", "savanna"]),
    "jungle_shrine": ("Santuario de la selva", "Jungle shrine", ["jungle", "swamp"]),
    "explorer_watchtower": ("Atalaya de exploradores", "Explorers' watchtower", ["plains", "forest", "mountains", "savanna"]),
    "explorer_outpost": ("Puesto de exploradores", "Explorers' outpost", ["plains", "forest", "snowy", "desert", "jungle"]),
    "bandit_camp": ("Campamento de bandidos", "Bandit camp", ["plains", "forest", "savanna", "desert"]),
    "bandit_lookout": ("Vigía de bandidos", "Bandit lookout", ["plains", "forest", "mountains", "savanna"]),
    "gnoll_den": ("Guarida de gnolls", "Gnoll den", ["savanna", "desert", "plains"]),
    "lizardfolk_hut": ("Choza de hombres lagarto", "Lizardfolk hut", ["swamp", "jungle", "beach"]),
    "ogre_cave": ("Cueva del ogro", "Ogre cave", ["mountains", "forest", "snowy"]),
}
CITY_SET = {
    "city_house_plains": ("Casa de la ciudad", "City house", ["plains", "forest", "river", "savanna", "jungle", "swamp", "mountains", "beach"]),
    "city_house_snowy": ("Casa de la ciudad nevada", "Snowy city house", ["snowy", "mountains"]),
    "city_house_desert": ("Casa de la ciudad del desierto", "Desert city house", ["desert", "savanna"]),
    "city_manor_plains": ("Mansión", "Manor", ["plains", "forest", "river", "savanna", "jungle", "swamp", "mountains", "beach"]),
    "city_manor_snowy": ("Mansión nevada", "Snowy manor", ["snowy", "mountains"]),
    "city_manor_desert": ("Mansión del desierto", "Desert manor", ["desert", "savanna"]),
    "city_smithy": ("Herrería de la ciudad", "City smithy", LAND),
    "city_temple": ("Templo de la ciudad", "City temple", LAND),
    "city_inn": ("Posada", "Inn", LAND),
    "city_tower": ("Torre", "Tower", LAND),
    "city_guard_post": ("Puesto de guardia", "Guard post", LAND),
}


# Who lives in a building: "villagers" people the houses, workshops and stalls of villages and
# cities, "city_guards" the city's tower. Wells, farm plots, guard posts and the lone structures
# have nobody of their own (a guard post may stand alone, and a faction other than "villagers"
# would change which lone structures may stand near the spawn).
CITY_TOWNSFOLK = ["city_house_plains", "city_house_snowy", "city_house_desert", "city_manor_plains",
                  "city_manor_snowy", "city_manor_desert", "city_inn", "city_smithy", "city_temple"]
PLAIN_VILLAGE = ["house_plains_small", "house_plains_large", "house_desert", "market_stall"]


def faction_of(sid):
    if sid == "city_tower":
        return "city_guards"
    if sid in CITY_TOWNSFOLK or sid in PLAIN_VILLAGE or any(sid == race + "_" + kind for race in RACES for kind in RACED):
        return "villagers"
    return None


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(SOURCE, "mods")
    root = os.path.join(data, "structures")
    entries = []
    english = {}

    def settle(model, pts):
        """Moves a point that fell on a wall towards the middle until it stands in the air inside."""
        for p in pts:
            while model.get(p["x"], p["y"], p["z"]) != INTERIOR:
                step = False
                for axis, size in (("x", model.sx), ("z", model.sz)):
                    middle = size // 2
                    if p[axis] != middle:
                        p[axis] += 1 if p[axis] < middle else -1
                        step = True
                        break
                if not step:
                    raise ValueError("point %s finds no interior" % p["tipo"])
        return pts

    def emit(sid, folder, name, name_en, biomes, model, pts):
        pts = settle(model, pts)
        rel = folder + "/" + sid + ".vox"
        path = os.path.join(root, folder)
        os.makedirs(path, exist_ok=True)
        with open(os.path.join(path, sid + ".vox"), "wb") as f:
            f.write(make_models.vox_bytes(model))
        entry = {"id": sid, "name": name, "file": rel, "floorY": 1}
        if faction_of(sid):
            entry["faction"] = faction_of(sid)
        entry["biomes"] = biomes
        if pts:
            entry["puntos"] = pts
        entries.append(entry)
        english[name] = name_en

    for sid, (name, en, biomes) in LONE.items():
        model, pts = lone(sid) if sid != "market_stall" else race_building("market_stall", HUMAN)
        emit(sid, "lone" if sid not in ("well", "farm_plot", "house_plains_small", "house_plains_large",
                                       "house_desert") else "village", name, en, biomes, model, pts)
    model, pts = race_building("market_stall", HUMAN)
    emit("market_stall", "village", "Puesto de mercado", "Market stall", LAND, model, pts)
    for sid, (name, en, biomes) in CITY_SET.items():
        model, pts = city(sid)
        emit(sid, "city", name, en, biomes, model, pts)
    for race, mat in RACES.items():
        for kind in RACED:
            model, pts = race_building(kind, mat)
            name = KIND_NAMES[kind][0] + " de " + RACE_NAMES[race]
            en = RACE_EN[race].capitalize() + " " + KIND_NAMES[kind][1].lower()
            emit(race + "_" + kind, "village/" + race, name, en, LAND, model, pts)

    os.makedirs(os.path.join(root, "meta"), exist_ok=True)
    with open(os.path.join(root, "meta", "structures.json"), "w", encoding="utf-8") as f:
        json.dump({"structures": entries}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    lang = os.path.join(data, "lang", "en", "estructuras.json")
    with open(lang, "w", encoding="utf-8") as f:
        json.dump({"strings": english}, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")
    print("%d structures" % len(entries))


if __name__ == "__main__":
    main()
