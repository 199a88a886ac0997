#!/usr/bin/env python3
"""Gives every dungeon boss (and every giant boss) the model sets its looks switch to while
it attacks, sleeps, glows or changes stage, where its creature file lacks them.

    python3 scripts/content/add_boss_heart_looks.py [data folder]   (default: mods/)

A boss's looks pick "heart block n" = model set base + heartVariant × n, so each block is one
more entry of its "variants": a recolour of every palette index its parts use. The meaning of
each block is the animation set's (an attacking block reads hotter, an asleep one duller);
the colours are derived from the boss's own palette, so the block still reads as that boss.
A file that already names `anim.heartVariant` is left as it is; the others get
`"heartVariant"` at the head of their "anim" and the blocks after their own variants, which
keep their places. Running it twice changes nothing. Standard library only.
"""

import json
import os
import re
import struct
import sys

# Colour shifts: (target RGB, share of the target, brightness factor).
SHIFTS = {
    "hot": ((255, 140, 60), 0.35, 1.15),
    "bright": ((255, 255, 255), 0.35, 1.1),
    "dull": ((70, 70, 80), 0.45, 0.7),
    "ghost": ((170, 230, 255), 0.45, 1.05),
    "heat1": ((255, 110, 40), 0.2, 1.05),
    "heat2": ((255, 110, 40), 0.35, 1.1),
    "heat3": ((255, 110, 40), 0.5, 1.2),
    "acid": ((138, 230, 42), 0.4, 1.1),
    "void": ((60, 20, 90), 0.5, 0.9),
    "storm": ((230, 240, 255), 0.45, 1.15),
    "gold": ((255, 216, 106), 0.4, 1.1),
    "shimmer": ((120, 220, 255), 0.25, 1.05),
    "blood": ((255, 42, 58), 0.35, 1.0),
    "stage1": ((120, 200, 255), 0.35, 1.05),
    "stage2": ((255, 200, 80), 0.35, 1.05),
    "stage3": ((255, 90, 60), 0.35, 1.05),
}

# The blocks of each animation set, block 1 first.
BLOCKS = {
    "torvald": ["hot"],
    "griknash": ["bright"],
    "van_der_meer": ["ghost"],
    "escila": ["hot", "bright", "heat2", "heat3"],
    "golem_supervisor": ["hot", "heat3"],
    "excavadora": ["dull", "heat1", "heat2", "heat3"],
    "gorgona": ["gold"],
    "morkath": ["hot"],
    "akhen_sun": ["gold"],
    "rey_triton": ["hot"],
    "kukulcan": ["bright"],
    "hrimfaxi": ["storm"],
    "vulcanus": ["heat1", "heat3", "dull"],
    "morrigan": ["hot"],
    "vorgrath": ["hot", "dull"],
    "leviatan": ["hot", "shimmer"],
    "carillon": ["gold", "bright"],
    "kharra": ["hot", "blood"],
    "poseidon": ["hot", "bright", "dull"],
    "rey_enano": ["hot", "dull"],
    "zephyros": ["bright", "dull"],
    "ouroboros": ["dull", "acid"],
    "karybdis": ["hot", "dull"],
    "thorkael": ["storm", "bright"],
    "ankhor": ["heat3", "dull"],
    "behemoth": ["void", "hot", "dull"],
    "aethelgard": ["bright"],
    "kraken": ["dull", "hot"],
    "golem_origen": ["stage1", "stage2", "stage3", "bright"],
    "demiurgo": ["ghost", "hot", "bright"],
}
# A giant's heart beats in one block during its attacks.
GIANT_BLOCKS = ["bright"]


def palette_of(models_folder, model):
    """The colours of the palette indices the model's cells use; none for a model built into
    the game (it has no file here, and its palette shares the boss's indices)."""
    try:
        with open(os.path.join(models_folder, *model.split("/")) + ".vox", "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return {}
    used = set()
    colours = {}
    at = 8
    while at + 12 <= len(data):
        name = data[at:at + 4]
        size, children = struct.unpack("<II", data[at + 4:at + 12])
        body = data[at + 12:at + 12 + size]
        if name == b"MAIN":
            at += 12
            continue
        if name == b"XYZI":
            count = struct.unpack("<I", body[:4])[0]
            used.update(body[4 + 4 * i + 3] for i in range(count))
        elif name == b"RGBA":
            for i in range(255):
                r, g, b, _ = body[4 * i:4 * i + 4]
                colours[i + 1] = (r, g, b)
        at += 12 + size + children
    return {i: colours.get(i, (255, 255, 255)) for i in used}


def shifted(colour, shift):
    target, share, bright = SHIFTS[shift]
    return tuple(min(255, int(round(((1 - share) * c + share * t) * bright))) for c, t in zip(colour, target))


def block_variants(palette, shifts):
    variants = []
    for shift in shifts:
        entry = {}
        for index in sorted(palette):
            r, g, b = shifted(palette[index], shift)
            entry[str(index)] = "%02X%02X%02X" % (r, g, b)
        variants.append(entry)
    return variants


def add_looks(path, models_folder):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    species = json.loads(text)
    anim = species.get("anim", {})
    if "boss" not in species or "heartVariant" in anim:
        return False
    shifts = BLOCKS.get(anim.get("dungeon", "")) or (GIANT_BLOCKS if anim.get("giant") else None)
    if not shifts:
        return False
    palette = {}
    for part in species["parts"]:
        for index, colour in palette_of(models_folder, part["model"]).items():
            palette.setdefault(index, colour)
    own = len(species.get("variants", []))
    # The blocks follow the file's own variants: with hv = own + 1 block 1 is the first added.
    # More than one block after own variants would need hv × n to skip them, so a file with its
    # own variants takes one block only.
    if own > 0:
        shifts = shifts[:1]
    heart = own + 1
    added = block_variants(palette, shifts)
    lines = ",\n".join("    " + json.dumps(v, ensure_ascii=False, separators=(", ", ": ")) for v in added)
    text = re.sub(r'"anim": \{', '"anim": {"heartVariant": %d, ' % heart, text, count=1)
    if own > 0:
        opening = text.index('"variants": [')
        closing = text.index("]", opening)  # a variant holds no list
        text = text[:closing].rstrip() + ",\n" + lines + "\n  " + text[closing:]
    else:
        end = text.rindex("}")
        text = text[:end].rstrip() + ',\n  "variants": [\n' + lines + "\n  ]\n}\n"
    json.loads(text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    data_folder = os.path.normpath(argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "mods"))
    mobs = os.path.join(data_folder, "mobs")
    changed = [name for name in sorted(os.listdir(mobs))
               if name.endswith(".json") and add_looks(os.path.join(mobs, name), os.path.join(data_folder, "models"))]
    print("%d jefes con sus bloques de aspecto nuevos en %s" % (len(changed), mobs))
    for name in changed:
        print("  " + name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
