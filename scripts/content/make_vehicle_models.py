#!/usr/bin/env python3
"""Writes the vehicles' voxel models as .vox files under mods/models/vehicles/.

    python3 scripts/content/make_vehicle_models.py [data folder]   (default: mods/ beside scripts/)

The vehicle files of mods/vehicles/ name these models part by part: the rowing boat's hull and
oars, the mine cart's box (also drawn under a cart's load of goods) and wheel, the road
carriage's body, wheel and shafts, and the goblin balloon's gondola, envelope and propeller;
the canoe's hull and paddle, the sailing boat's hull, sail and rudder, the steamer's hull and wheel.
A vehicle's `voxelSize` gives the blocks per voxel; y is up and +z the front, as every model.
The files are byte-for-byte the same on every run. Standard library only.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_models import Model, models_folder_of, write_models  # noqa: E402

# Colour slots of these models.
WOOD, WOOD_DARK, WOOD_LIGHT, IRON, IRON_DARK, CLOTH, CLOTH_DARK, ROPE, BRASS, GREEN = range(1, 11)
COLOURS = {
    WOOD: 0x8A5E34, WOOD_DARK: 0x5E3E20, WOOD_LIGHT: 0xB08050, IRON: 0x55575C, IRON_DARK: 0x34353A,
    CLOTH: 0xB8463A, CLOTH_DARK: 0x7E2C26, ROPE: 0xC8B07A, BRASS: 0xC89A3C, GREEN: 0x5C7A34,
}


def model(sx, sy, sz):
    return Model(sx, sy, sz, COLOURS)


def boat_hull():
    """A rowing boat 14 x 6 x 30: a pointed bow, a flat stern, two benches."""
    m = model(14, 6, 30)
    for z in range(30):
        # The hull narrows toward the bow (+z) and a little toward the stern.
        front = max(0.0, (z - 18) / 11.0)
        back = max(0.0, (5 - z) / 5.0)
        half = 7.0 * (1.0 - 0.85 * front * front) * (1.0 - 0.25 * back)
        for x in range(14):
            inside = abs(x + 0.5 - 7.0)
            if inside > half:
                continue
            for y in range(6):
                wall = inside > half - 1.2 or y == 0 or z in (0, 29)
                keel = y == 0 and abs(x + 0.5 - 7.0) < 1.0
                if wall:
                    m.set(x, y, z, WOOD_DARK if keel or y == 5 else WOOD)
    for z0 in (9, 19):
        m.box(1, 3, z0, 13, 4, z0 + 3, WOOD_LIGHT)
    return m


def boat_oar():
    """An oar 18 long along +x from its grip, with its blade at the far end."""
    m = model(18, 2, 4)
    m.box(0, 0, 1, 13, 1, 2, WOOD_LIGHT)
    m.box(13, 0, 0, 18, 1, 4, WOOD)
    m.box(0, 1, 1, 2, 2, 2, WOOD_DARK)
    return m


def boat_oar_left():
    """The left oar: the same oar reaching along -x, its grip at the +x end."""
    right = boat_oar()
    m = model(right.sx, right.sy, right.sz)
    for (x, y, z), index in right.cells.items():
        m.set(right.sx - 1 - x, y, z, index)
    return m


def minecart_box():
    """An open iron box 16 x 10 x 20 with wooden planking; the load of goods sits inside."""
    m = model(16, 10, 20)
    m.box(0, 0, 0, 16, 10, 20, IRON)
    m.box(1, 1, 1, 15, 10, 19, 0)
    m.box(1, 0, 1, 15, 1, 19, WOOD_DARK)
    for y in (3, 7):
        for x in range(16):
            for z in (0, 19):
                m.set(x, y, z, IRON_DARK)
        for z in range(20):
            for x in (0, 15):
                m.set(x, y, z, IRON_DARK)
    m.box(0, 9, 0, 16, 10, 20, IRON_DARK)
    m.box(1, 9, 1, 15, 10, 19, 0)
    return m


def wheel(diameter, width, rim, spoke, hub):
    """A wheel turning about x: a rim, four spokes and a hub, `width` voxels thick."""
    m = model(width, diameter, diameter)
    centre = diameter / 2.0
    for y in range(diameter):
        for z in range(diameter):
            r = math.hypot(y + 0.5 - centre, z + 0.5 - centre)
            if r > centre:
                continue
            on_rim = r > centre - 1.2
            on_spoke = abs(y + 0.5 - centre) < 0.7 or abs(z + 0.5 - centre) < 0.7
            on_hub = r < 1.3
            index = rim if on_rim else hub if on_hub else spoke if on_spoke else 0
            if index:
                for x in range(width):
                    m.set(x, y, z, index)
    return m


def carriage_body():
    """A coach 20 x 18 x 30: a wooden box with windows, a roof and the coachman's bench in front."""
    m = model(20, 18, 30)
    m.box(1, 2, 0, 19, 15, 24, WOOD)
    m.box(2, 3, 1, 18, 15, 23, 0)
    m.box(1, 2, 0, 19, 3, 24, WOOD_DARK)
    # Two windows on each side and one at the back.
    for z0 in (4, 14):
        m.box(1, 8, z0, 19, 12, z0 + 6, 0)
    m.box(7, 8, 0, 13, 12, 1, 0)
    m.box(0, 15, 0, 20, 16, 25, CLOTH_DARK)
    m.box(1, 16, 1, 19, 17, 24, CLOTH)
    # The bench in front and its footboard.
    m.box(3, 8, 24, 17, 9, 29, WOOD_DARK)
    m.box(3, 9, 27, 17, 12, 28, WOOD_DARK)
    m.box(4, 2, 27, 16, 3, 30, WOOD)
    # Brass lamps beside the door.
    m.set(0, 12, 12, BRASS)
    m.set(19, 12, 12, BRASS)
    return m


def carriage_shafts():
    """The two shafts the team pulls by, 14 x 3 x 28, reaching forward from the front axle."""
    m = model(14, 3, 28)
    for x in (0, 13):
        m.box(x, 0, 0, x + 1, 1, 28, WOOD_DARK)
    m.box(0, 0, 20, 14, 1, 21, WOOD)
    m.box(0, 1, 0, 14, 2, 2, IRON_DARK)
    return m


def balloon_gondola():
    """A wicker basket 16 x 10 x 16 with a rim and a brazier frame in the middle."""
    m = model(16, 10, 16)
    m.box(0, 0, 0, 16, 8, 16, ROPE)
    m.box(1, 1, 1, 15, 8, 15, 0)
    m.box(0, 7, 0, 16, 8, 16, WOOD_DARK)
    m.box(1, 7, 1, 15, 8, 15, 0)
    for x in range(0, 16, 3):
        m.box(x, 1, 0, x + 1, 7, 1, WOOD)
        m.box(x, 1, 15, x + 1, 7, 16, WOOD)
    for corner_x, corner_z in ((0, 0), (15, 0), (0, 15), (15, 15)):
        m.box(corner_x, 8, corner_z, corner_x + 1, 10, corner_z + 1, ROPE)
    m.box(7, 1, 7, 9, 4, 9, IRON_DARK)
    return m


def balloon_envelope():
    """The goblins' patched envelope, 32 x 28 x 32, with ropes down to the basket."""
    m = model(32, 28, 32)
    for z in range(32):
        for y in range(28):
            for x in range(32):
                dx = (x + 0.5 - 16.0) / 16.0
                dy = (y + 0.5 - 16.0) / (12.0 if y >= 16 else 16.0)
                dz = (z + 0.5 - 16.0) / 16.0
                if dx * dx + dy * dy + dz * dz > 1.0:
                    continue
                if y < 4:
                    continue
                band = (x // 4 + z // 4) % 2
                patch = ((x * 7 + y * 3 + z * 5) % 23) == 0
                m.set(x, y, z, BRASS if patch else GREEN if band else CLOTH_DARK)
    for corner_x, corner_z in ((9, 9), (22, 9), (9, 22), (22, 22)):
        m.box(corner_x, 0, corner_z, corner_x + 1, 6, corner_z + 1, ROPE)
    return m


def balloon_propeller():
    """A two-bladed propeller 10 x 10 x 2 turning about z, with its hub."""
    m = model(10, 10, 2)
    m.box(4, 0, 0, 6, 10, 1, WOOD)
    m.box(0, 4, 0, 10, 6, 1, WOOD_LIGHT)
    m.box(4, 4, 0, 6, 6, 2, IRON_DARK)
    return m


def narrow_hull(sx, sy, sz, bow, stern, colour, rim):
    """An open hull sx x sy x sz narrowing to a point over `bow` cells at the front (+z) and
    `stern` cells at the back, one voxel thick, its keel and gunwale in `rim`."""
    m = model(sx, sy, sz)
    centre = sx / 2.0
    for z in range(sz):
        front = max(0.0, (z - (sz - 1 - bow)) / float(bow))
        back = max(0.0, ((stern - 1) - z) / float(stern)) if stern else 0.0
        half = centre * (1.0 - 0.9 * front * front) * (1.0 - 0.6 * back * back)
        for x in range(sx):
            inside = abs(x + 0.5 - centre)
            if inside > half:
                continue
            for y in range(sy):
                if inside > half - 1.2 or y == 0 or z in (0, sz - 1):
                    m.set(x, y, z, rim if y in (0, sy - 1) else colour)
    return m


def paddle_boat_hull():
    """A canoe 10 x 5 x 34, pointed at both ends, with one seat."""
    m = narrow_hull(10, 5, 34, 10, 10, WOOD_LIGHT, WOOD_DARK)
    m.box(1, 2, 15, 9, 3, 18, WOOD)
    return m


def paddle():
    """A double-bladed paddle 26 long along x, its blades at both ends, held at the middle."""
    m = model(26, 2, 4)
    m.box(4, 0, 1, 22, 1, 2, WOOD_LIGHT)
    m.box(0, 0, 0, 4, 1, 4, WOOD)
    m.box(22, 0, 0, 26, 1, 4, WOOD)
    m.box(11, 1, 1, 15, 2, 2, ROPE)
    return m


def sail_boat_hull():
    """A sailing boat 16 x 7 x 36 with a deck at the bow and a bench at the stern."""
    m = narrow_hull(16, 7, 36, 13, 4, WOOD, WOOD_DARK)
    m.box(2, 5, 26, 14, 6, 33, WOOD_LIGHT)
    m.box(2, 3, 5, 14, 4, 8, WOOD_LIGHT)
    return m


def sail():
    """A mast 34 high with a boom and a cloth sail 2 x 34 x 18 reaching back (-z) from it."""
    m = model(2, 34, 18)
    m.box(0, 0, 16, 2, 34, 18, WOOD_DARK)
    m.box(0, 2, 0, 2, 3, 16, WOOD_DARK)
    for y in range(3, 32):
        reach = int(16 * (1.0 - (y - 3) / 30.0))
        m.box(0, y, 16 - reach, 1, y + 1, 16, CLOTH if (y // 6) % 2 == 0 else ROPE)
    return m


def rudder():
    """A rudder blade 2 x 7 x 5 with its tiller."""
    m = model(2, 7, 5)
    m.box(0, 0, 0, 2, 5, 3, WOOD_DARK)
    m.box(0, 5, 2, 2, 7, 5, WOOD)
    return m


def steamer_hull():
    """A paddle steamer 20 x 14 x 44: an iron-banded hull, a cabin and a brass-topped funnel."""
    m = model(20, 14, 44)
    m.cells.update(narrow_hull(20, 8, 44, 14, 3, WOOD, IRON_DARK).cells)
    m.box(1, 1, 1, 19, 2, 42, WOOD_DARK)
    m.box(4, 2, 12, 16, 7, 28, WOOD_LIGHT)
    m.box(5, 3, 12, 15, 6, 28, 0)
    m.box(3, 7, 11, 17, 8, 29, CLOTH_DARK)
    m.box(8, 7, 20, 12, 14, 24, IRON)
    m.box(8, 13, 20, 12, 14, 24, BRASS)
    return m


def paddle_wheel():
    """The stern wheel 16 wide and 12 across, turning about x."""
    return wheel(12, 16, IRON_DARK, WOOD, IRON_DARK)


def vehicle_models():
    return {
        "vehicles/boat_hull": boat_hull(),
        "vehicles/boat_oar": boat_oar(),
        "vehicles/boat_oar_left": boat_oar_left(),
        "vehicles/minecart_box": minecart_box(),
        "vehicles/minecart_wheel": wheel(6, 2, IRON_DARK, IRON, IRON_DARK),
        "vehicles/carriage_body": carriage_body(),
        "vehicles/carriage_wheel": wheel(12, 2, IRON_DARK, WOOD, WOOD_DARK),
        "vehicles/carriage_shafts": carriage_shafts(),
        "vehicles/goblin_balloon_gondola": balloon_gondola(),
        "vehicles/goblin_balloon_envelope": balloon_envelope(),
        "vehicles/goblin_balloon_propeller": balloon_propeller(),
        "vehicles/paddle_boat_hull": paddle_boat_hull(),
        "vehicles/paddle": paddle(),
        "vehicles/sail_boat_hull": sail_boat_hull(),
        "vehicles/sail": sail(),
        "vehicles/rudder": rudder(),
        "vehicles/steamer_hull": steamer_hull(),
        "vehicles/paddle_wheel": paddle_wheel(),
    }


# The cargo and drill carts: a plank crate on the mine cart's wheels, and an iron body
# with a drill bit at its front that turns about z.
def cargo_cart_box():
    """A plank crate 16 x 10 x 20 bound in iron; the load of goods shows above its rim."""
    m = model(16, 10, 20)
    m.box(0, 0, 0, 16, 10, 20, WOOD)
    m.box(1, 1, 1, 15, 10, 19, 0)
    m.box(1, 0, 1, 15, 1, 19, WOOD_DARK)
    for z in (0, 6, 13, 19):
        m.box(0, 0, z, 16, 10, z + 1, WOOD_DARK)
        m.box(1, 1, z, 15, 10, z + 1, 0)
    m.box(0, 9, 0, 16, 10, 20, IRON_DARK)
    m.box(1, 9, 1, 15, 10, 19, 0)
    return m


def drill_cart_body():
    """An iron body 16 x 10 x 20 with an engine block behind the seat and a brass collar in front."""
    m = model(16, 10, 20)
    m.box(0, 0, 0, 16, 10, 20, IRON)
    m.box(1, 1, 1, 15, 10, 13, 0)
    m.box(1, 0, 1, 15, 1, 13, WOOD_DARK)
    m.box(2, 1, 13, 14, 10, 19, IRON_DARK)
    m.box(4, 3, 19, 12, 9, 20, BRASS)
    m.box(0, 9, 0, 16, 10, 13, IRON_DARK)
    m.box(1, 9, 1, 15, 10, 13, 0)
    return m


def drill_cart_drill():
    """A drill bit 8 x 8 x 10 narrowing to its point along +z, with a spiral groove."""
    m = model(8, 8, 10)
    for z in range(10):
        radius = 4.0 * (1.0 - z / 10.5)
        for y in range(8):
            for x in range(8):
                dx, dy = x + 0.5 - 4.0, y + 0.5 - 4.0
                if math.hypot(dx, dy) > radius:
                    continue
                groove = (int((math.atan2(dy, dx) / math.pi + 1.0) * 2.0 + z * 0.5) % 2) == 0
                m.set(x, y, z, IRON_DARK if groove else IRON)
    return m


def cart_models():
    return {
        "vehicles/cargo_cart_box": cargo_cart_box(),
        "vehicles/drill_cart_body": drill_cart_body(),
        "vehicles/drill_cart_drill": drill_cart_drill(),
    }


def main(argv):
    models_folder = models_folder_of(argv)
    models = vehicle_models()
    models.update(cart_models())
    written = write_models(models_folder, models)
    print("%d modelos de vehículos, %d escritos de nuevo, en %s" % (len(models), written, models_folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
