"""The models of the blocks drawn as models and of the props the game loads by name: the
crafting stations ("stations/"), the placed blocks ("blocks/", with the fence's arms and the
cactus's joins), the fishing bobber and line ("items/") and the glider frame and rail pieces
("vehicles/"). Used by make_models.py; 16 voxels to a block, y up, +z the front. A model that
fills only part of its cell (a fence arm, a cactus join) keeps the whole 16 x 16 x 16 box, so
that centring it on the cell puts its voxels where they belong.
"""

import make_models as mm
from make_models import (BLACK, BLUE, CRYSTAL, DARK, FLAME, GOLD, GREEN, IRON, LEAF, LEAF_DARK, LIGHT,
                         MAIN, PURPLE, RED, STONE, STONE_DARK, TRIM, TRIM_DARK, WHITE, Model)

S = 16

# Colours of the block kinds, by slot.
STONE_LOOK = {MAIN: 0x8C8C8A, DARK: 0x5E5E5C, LIGHT: 0xA8A8A4}
COBBLE_LOOK = {MAIN: 0x7A7874, DARK: 0x55524E, LIGHT: 0x96928C}
PLANKS_LOOK = {MAIN: 0xB08A56, DARK: 0x7C5E36, LIGHT: 0xC8A06A}
LIME_LOOK = {MAIN: 0xD8CCA8, DARK: 0xB0A27E, LIGHT: 0xEEE6CC}
ROOF_LOOK = {MAIN: 0xA8442E, DARK: 0x74301F, LIGHT: 0xC45A3E}
ADAMANT_LOOK = {MAIN: 0x3E8C7A, DARK: 0x285E52, LIGHT: 0x62B8A2}
BRASS_LOOK = {MAIN: 0xC8A040, DARK: 0x8A6C28, LIGHT: 0xE6C460}
COBALT_LOOK = {MAIN: 0x2E54B0, DARK: 0x1E3A7A, LIGHT: 0x5A80D8}
CACTUS_LOOK = {MAIN: 0x3E8A3A, DARK: 0x2A6228, LIGHT: 0x6AB05A}
BAMBOO_LOOK = {MAIN: 0x8CB84A, DARK: 0x5E8A30, LIGHT: 0xB4D86A}


def cube(look=None):
    return Model(S, S, S, look)


def brick_face(m, y0, y1, look_main=MAIN, mortar=DARK):
    """A block of the model's width with staggered brick lines."""
    m.box(0, y0, 0, S, y1, S, look_main)
    for y in range(y0, y1):
        if (y - y0) % 4 == 3:
            m.box(0, y, 0, S, y + 1, S, mortar)
            m.box(1, y, 1, S - 1, y + 1, S - 1, look_main)
    for y in range(y0, y1):
        row = (y - y0) // 4
        for x in range((row % 2) * 4, S, 8):
            for z in (0, S - 1):
                m.set(x, y, z, mortar)
            m.set(0, y, x, mortar)
            m.set(S - 1, y, x, mortar)


def slab(look):
    m = Model(S, 8, S, look)
    brick_face(m, 0, 8)
    return m


def stairs(look):
    """The lower half whole and the upper half at the back (-z); the block's facing turns it."""
    m = cube(look)
    brick_face(m, 0, 8)
    m.box(0, 8, 0, S, S, 8, MAIN)
    m.box(0, 15, 0, S, 16, 8, LIGHT)
    m.box(0, 7, 8, S, 8, S, LIGHT)
    return m


# ---- stations ----

def anvil(big):
    m = cube({MAIN: 0x4A4A50, DARK: 0x2E2E32, LIGHT: 0x70707A, TRIM: 0xE0B040})
    m.box(3, 0, 4, 13, 3, 12, DARK)
    m.box(5, 3, 6, 11, 8, 10, MAIN)
    top = 13 if big else 12
    m.box(1, 8, 4, 15 if big else 13, top, 12, MAIN)
    m.box(1, top - 1, 4, 15 if big else 13, top, 12, LIGHT)
    m.box(13 if big else 12, 9, 6, 16, top - 1, 10, MAIN)  # the horn
    if big:
        m.box(0, 8, 4, 16, 9, 12, TRIM)
        m.box(6, 4, 5, 10, 6, 6, TRIM)
    return m


def loom():
    m = cube({MAIN: 0x9C7442, DARK: 0x6B4A26, LIGHT: 0xC8A06A})
    for x in (1, 14):
        m.box(x, 0, 3, x + 1, 15, 5, MAIN)
        m.box(x, 0, 11, x + 1, 10, 13, MAIN)
    m.box(1, 14, 3, 15, 15, 5, DARK)
    m.box(1, 9, 3, 15, 10, 13, DARK)
    m.box(2, 3, 5, 14, 4, 12, LIGHT)
    for x in range(2, 14):
        m.box(x, 4, 4, x + 1, 14, 5, mm.CLOTH if x % 2 else mm.CLOTH_DARK)
    m.box(3, 10, 6, 13, 11, 11, mm.CLOTH)
    return m


def runic_forge():
    m = cube({MAIN: 0x4E4C56, DARK: 0x34323A, LIGHT: 0x6A6874})
    m.box(0, 0, 0, S, 12, S, MAIN)
    m.shell(0, 0, 0, S, 12, S, DARK)
    m.box(3, 3, 15, 13, 9, 16, FLAME)
    m.box(2, 12, 2, 14, 14, 14, DARK)
    m.box(4, 12, 4, 12, 13, 12, FLAME)
    for x, y in ((2, 10), (6, 10), (10, 10), (13, 10), (1, 5), (14, 5)):
        m.set(x, y, 15, CRYSTAL)
    m.box(6, 14, 6, 10, 16, 10, CRYSTAL)
    return m


def elven_forge():
    m = cube({MAIN: 0xE4DED0, DARK: 0xB8B0A0, LIGHT: 0xF6F2E8})
    m.disc(8, 8, 7, 0, 2, DARK)
    m.disc(8, 8, 6, 2, 10, MAIN)
    m.disc(8, 8, 4.5, 9, 10, FLAME)
    m.disc(8, 8, 6.5, 10, 11, GOLD)
    for x, z in ((2, 8), (14, 8), (8, 2), (8, 14)):
        m.box(x - 1, 10, z - 1, x, 15, z, LEAF)
        m.set(x - 1, 15, z - 1, LEAF_DARK)
    return m


def creation_altar():
    m = cube()
    mm.make_altar(m)
    m.ball(8, 14, 8, 2.2, CRYSTAL)
    return m


def cooking_pot():
    m = cube({MAIN: 0x3A3A3E, DARK: 0x242428})
    for x in range(3, 13, 2):
        m.box(x, 0, 4, x + 1, 1, 12, mm.STEM_DARK)
    m.box(5, 0, 6, 11, 2, 10, FLAME)
    for y in range(2, 10):
        r = 5.5 - abs(y - 6) * 0.3
        m.disc(8, 8, r, y, y + 1, MAIN)
    m.disc(8, 8, 4, 6, 10, 0)
    m.disc(8, 8, 4, 6, 8, mm.ORANGE)
    m.disc(8, 8, 5.8, 9, 10, DARK)
    m.box(1, 9, 7, 3, 10, 9, DARK)
    m.box(13, 9, 7, 15, 10, 9, DARK)
    return m


def oven():
    m = cube(STONE_LOOK)
    m.box(1, 0, 1, 15, 3, 15, DARK)
    for y in range(3, 14):
        r = 7.0 - max(0, y - 8) * 0.9
        m.disc(8, 8, r, y, y + 1, MAIN if y % 3 else LIGHT)
    m.box(5, 3, 11, 11, 8, 16, 0)
    m.box(5, 3, 10, 11, 5, 11, FLAME)
    m.box(7, 13, 7, 9, 16, 9, DARK)
    return m


def barrel():
    m = cube()
    mm.make_barrel(m)
    return m


def cauldron():
    m = cube()
    mm.make_cauldron(m)
    return m


# ---- placed blocks ----

def spikes():
    m = cube({MAIN: 0x6E6E72, DARK: 0x48484C, LIGHT: 0xC8C8CC})
    m.box(0, 0, 0, S, 2, S, DARK)
    for x in range(2, S, 4):
        for z in range(2, S, 4):
            m.box(x - 1, 2, z - 1, x + 1, 5, z + 1, MAIN)
            m.box(x - 1, 5, z - 1, x, 8, z, LIGHT)
    return m


def cracked(wall):
    """A stone block with a crack across its front (a wall) or its top (a floor)."""
    m = cube(STONE_LOOK)
    m.box(0, 0, 0, S, S, S, MAIN)
    crack = [(3, 15), (4, 13), (5, 12), (6, 10), (8, 9), (9, 7), (8, 5), (10, 3), (11, 1), (12, 0)]
    for a, b in crack:
        if wall:
            m.set(a, b, S - 1, BLACK)
            m.set(a + 1, b, S - 1, DARK)
        else:
            m.set(a, S - 1, b, BLACK)
            m.set(a + 1, S - 1, b, DARK)
    return m


def pressure_plate():
    m = cube(STONE_LOOK)
    m.box(1, 0, 1, 15, 1, 15, DARK)
    m.box(2, 1, 2, 14, 2, 14, MAIN)
    return m


def dart_launcher():
    m = cube(STONE_LOOK)
    m.box(0, 0, 0, S, S, S, MAIN)
    m.shell(0, 0, 0, S, S, S, DARK)
    for x, y in ((4, 5), (8, 5), (12, 5), (4, 10), (8, 10), (12, 10)):
        m.set(x, y, S - 1, BLACK)
    return m


def poison_vent():
    m = cube(STONE_LOOK)
    m.box(0, 0, 0, S, 4, S, MAIN)
    m.box(4, 3, 4, 12, 4, 12, GREEN)
    for x in range(4, 12, 2):
        m.box(x, 4, 4, x + 1, 5, 12, IRON)
    return m


def locked_gate():
    m = cube({MAIN: 0x4A4A50, DARK: 0x2E2E32})
    for x in range(1, S, 3):
        m.box(x, 0, 7, x + 1, S, 9, MAIN)
    for y in (1, 8, 14):
        m.box(0, y, 7, S, y + 1, 9, DARK)
    m.box(6, 5, 6, 10, 9, 10, GOLD)
    m.set(8, 6, 5, BLACK)
    return m


def bars(look, step, rails):
    m = cube(look)
    for x in range(0, S, step):
        m.box(x, 0, 7, x + 1, S, 9, MAIN)
    for y in rails:
        m.box(0, y, 7, S, y + 1, 9, DARK)
    return m


def lattice(look):
    m = cube(look)
    for i in range(0, S, 4):
        m.box(i, 0, 7, i + 1, S, 9, MAIN)
        m.box(0, i, 7, S, i + 1, 9, DARK)
    return m


def fence_post():
    m = cube(mm.DEFAULT_COLOURS)
    m.box(6, 0, 6, 10, S, 10, MAIN)
    m.box(6, 15, 6, 10, 16, 10, LIGHT)
    m.shell(6, 0, 6, 10, S, 10, DARK)
    return m


def fence_arm(axis, positive):
    """The two rails from the post to one side of the cell."""
    m = cube(mm.DEFAULT_COLOURS)
    lo, hi = (10, 16) if positive else (0, 6)
    for y in (5, 11):
        if axis == "x":
            m.box(lo, y, 7, hi, y + 2, 9, MAIN)
        else:
            m.box(7, y, lo, 9, y + 2, hi, MAIN)
    return m


def cactus():
    m = cube(CACTUS_LOOK)
    m.box(2, 0, 2, 14, S, 14, MAIN)
    for i in range(2, 14, 3):
        m.box(i, 0, 1, i + 1, S, 2, DARK)
        m.box(i, 0, 14, i + 1, S, 15, DARK)
        m.box(1, 0, i, 2, S, i + 1, DARK)
        m.box(14, 0, i, 15, S, i + 1, DARK)
    for y in range(2, S, 4):
        m.set(1, y, 4, WHITE)
        m.set(14, y + 1, 10, WHITE)
        m.set(7, y, 1, WHITE)
        m.set(10, y + 2, 14, WHITE)
    return m


def cactus_join(axis, positive):
    """The arm that joins the cactus to a neighbour on one side."""
    m = cube(CACTUS_LOOK)
    lo, hi = (14, 16) if positive else (0, 2)
    if axis == "x":
        m.box(lo, 5, 5, hi, 11, 11, MAIN)
    else:
        m.box(5, 5, lo, 11, 11, hi, MAIN)
    return m


def coral(colour, branches):
    m = cube({MAIN: colour, DARK: (colour >> 1) & 0x7F7F7F, LIGHT: colour | 0x303030})
    m.box(6, 0, 6, 10, 2, 10, DARK)
    for i, (x, z, h) in enumerate(branches):
        m.box(x, 0, z, x + 2, h, z + 2, MAIN)
        m.box(x, h, z, x + 2, h + 1, z + 2, LIGHT)
        if i % 2 == 0:
            m.box(x + 2, h - 4, z, x + 4, h - 3, z + 2, MAIN)
    return m


def bubble_coral():
    m = cube({MAIN: 0xD86AC8, DARK: 0x9A4090, LIGHT: 0xF0A0E6})
    m.ball(8, 5, 8, 5, MAIN)
    for x, y, z in ((5, 8, 8), (11, 6, 6), (8, 9, 11), (8, 4, 3)):
        m.ball(x, y, z, 2, LIGHT)
    m.box(6, 0, 6, 10, 1, 10, DARK)
    return m


def bamboo():
    m = cube(BAMBOO_LOOK)
    m.box(6, 0, 6, 10, S, 10, MAIN)
    for y in (3, 8, 13):
        m.box(6, y, 6, 10, y + 1, 10, DARK)
    m.box(10, 11, 7, 14, 12, 9, LEAF)
    m.box(2, 6, 7, 6, 7, 9, LEAF)
    return m


def glow_cap():
    m = Model(S, S, S, {MAIN: 0x6AD0C8, DARK: 0x3A8A84, LIGHT: 0xB0F0EA}, {MAIN: 0.9, LIGHT: 0.9})
    m.box(7, 0, 7, 9, 6, 9, WHITE)
    m.disc(8, 8, 4.5, 6, 8, MAIN)
    m.disc(8, 8, 2.5, 8, 9, LIGHT)
    m.box(3, 0, 10, 4, 3, 11, WHITE)
    m.disc(3.5, 10.5, 2, 3, 4, MAIN)
    return m


def spire_crystal(colour):
    m = Model(S, S, S, {MAIN: colour, LIGHT: colour | 0x404040, DARK: (colour >> 1) & 0x7F7F7F},
              {MAIN: 0.8, LIGHT: 0.8})
    for x, z, h, w in ((7, 7, 15, 2), (4, 9, 9, 2), (11, 5, 7, 2), (9, 11, 5, 1)):
        for y in range(h):
            width = w if y < h - 2 else 1
            m.box(x, y, z, x + width, y + 1, z + width, MAIN if y % 4 else LIGHT)
    m.box(3, 0, 3, 13, 1, 13, DARK)
    return m


def glow_lichen():
    m = Model(S, S, S, {MAIN: 0x9AD860, LIGHT: 0xD0F890}, {MAIN: 0.6, LIGHT: 0.6})
    for x in range(S):
        for z in range(S):
            h = mm.stable_hash("lichen%d,%d" % (x, z)) % 5
            if h == 0:
                m.set(x, 0, z, LIGHT)
            elif h < 3:
                m.set(x, 0, z, MAIN)
    return m


def glass_pane():
    m = Model(S, S, 2, {mm.GLASS: 0xA8D8F0, DARK: 0x7A7A7E})
    m.box(0, 0, 0, S, S, 2, mm.GLASS)
    m.shell(0, 0, 0, S, S, 2, DARK)
    return m


def crate():
    m = cube()
    mm.make_crate(m)
    return m


def dwarf_pillar():
    m = cube({mm.STONE: 0x8A7C6A, mm.STONE_DARK: 0x5E5244})
    mm.make_pillar(m, False)
    for key, value in list(m.cells.items()):
        if 7 <= key[1] < 9:
            m.cells[key] = GOLD
    return m


def cobalt_beam():
    m = cube(COBALT_LOOK)
    m.box(3, 0, 3, 13, S, 13, MAIN)
    m.box(2, 0, 2, 14, 2, 14, DARK)
    m.box(2, 14, 2, 14, 16, 14, DARK)
    for y in range(4, 14, 4):
        for x, z in ((4, 2), (11, 2), (4, 13), (11, 13), (2, 4), (2, 11), (13, 4), (13, 11)):
            m.set(x, y, z, LIGHT)
    return m


# ---- fishing, glider, rails ----

def bobber():
    m = Model(4, 6, 4)
    m.ball(2, 2, 2, 2, RED)
    m.box(0, 2, 0, 4, 3, 4, WHITE)
    m.box(1, 3, 1, 3, 4, 3, WHITE)
    m.box(1, 4, 1, 3, 6, 3, RED)
    return m


def fishing_line():
    # One voxel: the line is drawn as a row of tiny copies, each the model's unit cell.
    m = Model(1, 1, 1, {WHITE: 0xE8E8E4})
    m.box(0, 0, 0, 1, 1, 1, WHITE)
    return m


def glider_frame():
    m = Model(32, 4, 24, {MAIN: 0x9C7442, DARK: 0x6B4A26, mm.CLOTH: 0xD8CCA8})
    m.box(15, 0, 0, 17, 2, 24, MAIN)  # the keel
    for z in range(2, 20):
        half = 15 - (20 - z) * 0.6 if z < 20 else 0
        for x in range(int(16 - half), int(16 + half)):
            if x not in (15, 16):
                m.set(x, 2, z, mm.CLOTH)
    m.box(1, 2, 18, 31, 3, 20, DARK)  # the spar
    m.box(10, 0, 12, 22, 1, 13, DARK)  # the bar the pilot holds
    return m


def rail_ties(m, along_x=False):
    for i in range(1, S, 3):
        if along_x:
            m.box(i, 0, 2, i + 2, 1, 14, MAIN)
        else:
            m.box(2, 0, i, 14, 1, i + 2, MAIN)


def rail_straight():
    m = Model(S, 2, S, {MAIN: 0x7C5E36, IRON: 0x8A8A90})
    rail_ties(m)
    for x in (3, 12):
        m.box(x, 1, 0, x + 1, 2, S, IRON)
    return m


def rail_curve():
    """From the -z edge round to the +x edge."""
    m = Model(S, 2, S, {MAIN: 0x7C5E36, IRON: 0x8A8A90})
    for z in range(S):
        for x in range(S):
            d = ((x + 0.5 - S) ** 2 + (z + 0.5) ** 2) ** 0.5
            if 2.5 <= d <= 13.5 and (x + z) % 3 == 0:
                m.set(x, 0, z, MAIN)
            if abs(d - 4.0) < 0.6 or abs(d - 12.5) < 0.6:
                m.set(x, 1, z, IRON)
    return m


def rail_slope():
    """Rising one block towards +z."""
    m = Model(S, S + 1, S, {MAIN: 0x7C5E36, IRON: 0x8A8A90})
    for z in range(S):
        y = z
        if z % 3 == 1:
            m.box(2, y, z, 14, y + 1, z + 1, MAIN)
        for x in (3, 12):
            m.box(x, y + 1, z, x + 1, y + 2, z + 1, IRON)
    return m


def rail_switch():
    m = rail_straight()
    for z in range(S):
        x = 3 + int(z * 0.6)
        if x < S:
            m.set(x, 1, z, IRON)
    return m


def rail_lever():
    m = Model(4, 8, 4, {STONE: 0x6E6E72, MAIN: 0x7C5E36})
    m.box(0, 0, 0, 4, 2, 4, STONE)
    m.box(1, 2, 1, 3, 7, 3, MAIN)
    m.box(1, 7, 1, 3, 8, 3, RED)
    return m


def block_models():
    corals = {
        "blocks/coral_pink": coral(0xE86A8C, ((4, 6, 10), (8, 8, 13), (11, 5, 8))),
        "blocks/coral_cyan": coral(0x40C8D0, ((5, 9, 12), (9, 5, 9), (7, 11, 7))),
        "blocks/coral_yellow": coral(0xE8C840, ((3, 7, 9), (8, 4, 12), (11, 9, 10))),
        "blocks/coral_purple": coral(0x9A50C8, ((6, 4, 11), (10, 8, 13), (4, 10, 8))),
    }
    models = {
        "stations/anvil": anvil(False),
        "stations/alchemy_cauldron": cauldron(),
        "stations/loom": loom(),
        "stations/runic_forge": runic_forge(),
        "stations/elven_forge": elven_forge(),
        "stations/titan_anvil": anvil(True),
        "stations/creation_altar": creation_altar(),
        "stations/cooking_pot": cooking_pot(),
        "stations/oven": oven(),
        "stations/barrel": barrel(),
        "blocks/spikes": spikes(),
        "blocks/cracked_floor": cracked(False),
        "blocks/pressure_plate": pressure_plate(),
        "blocks/dart_launcher": dart_launcher(),
        "blocks/poison_vent": poison_vent(),
        "blocks/cracked_wall": cracked(True),
        "blocks/locked_gate": locked_gate(),
        "blocks/iron_bars": bars({MAIN: 0x4A4A50, DARK: 0x38383C}, 3, (0, 15)),
        "blocks/bamboo_lattice": lattice(BAMBOO_LOOK),
        "blocks/brass_grate": bars(BRASS_LOOK, 2, (0, 5, 10, 15)),
        "blocks/fence_post": fence_post(),
        "blocks/fence_arm_px": fence_arm("x", True),
        "blocks/fence_arm_nx": fence_arm("x", False),
        "blocks/fence_arm_pz": fence_arm("z", True),
        "blocks/fence_arm_nz": fence_arm("z", False),
        "blocks/bubble_coral": bubble_coral(),
        "blocks/bamboo": bamboo(),
        "blocks/glow_cap": glow_cap(),
        "blocks/spire_crystal_violet": spire_crystal(0xA060E0),
        "blocks/spire_crystal_cyan": spire_crystal(0x50D8E8),
        "blocks/glow_lichen": glow_lichen(),
        "blocks/glass_pane": glass_pane(),
        "blocks/adamantine_slab": slab(ADAMANT_LOOK),
        "blocks/planks_slab": slab(PLANKS_LOOK),
        "blocks/cobblestone_slab": slab(COBBLE_LOOK),
        "blocks/stone_slab": slab(STONE_LOOK),
        "blocks/limestone_bricks_slab": slab(LIME_LOOK),
        "blocks/roof_tiles_slab": slab(ROOF_LOOK),
        "blocks/planks_stairs": stairs(PLANKS_LOOK),
        "blocks/cobblestone_stairs": stairs(COBBLE_LOOK),
        "blocks/stone_stairs": stairs(STONE_LOOK),
        "blocks/limestone_bricks_stairs": stairs(LIME_LOOK),
        "blocks/roof_tiles_stairs": stairs(ROOF_LOOK),
        "blocks/crate": crate(),
        "blocks/cactus": cactus(),
        "blocks/cactus_join_px": cactus_join("x", True),
        "blocks/cactus_join_nx": cactus_join("x", False),
        "blocks/cactus_join_pz": cactus_join("z", True),
        "blocks/cactus_join_nz": cactus_join("z", False),
        "blocks/dwarf_pillar": dwarf_pillar(),
        "blocks/cobalt_beam": cobalt_beam(),
        "items/bobber": bobber(),
        "items/fishing_line": fishing_line(),
        "vehicles/wooden_glider_frame": glider_frame(),
        "vehicles/rail_straight_track": rail_straight(),
        "vehicles/rail_curve_track": rail_curve(),
        "vehicles/rail_slope_track": rail_slope(),
        "vehicles/rail_switch_track": rail_switch(),
        "vehicles/rail_switch_lever": rail_lever(),
    }
    models.update(corals)
    return models
