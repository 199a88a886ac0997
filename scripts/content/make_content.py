#!/usr/bin/env python3
"""Writes the regular content of the data folder `mods` from the tables beside this script.

    python3 scripts/content/make_content.py

Writes the items, recipes, furniture, farming and fishing files and their
English overlays under mods/lang/en/, then checks the whole folder (the hand-written loot, kit,
pouch and mining files included): every id a file names exists, counts fit their stacks, every block
has its item, and every item can be gathered or made. It prints each fault and exits 1 on any.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.dirname(os.path.dirname(HERE))
MODS = os.path.join(ROOT, "mods")

import blocks as B  # noqa: E402
import block_recipes as BR  # noqa: E402
import furniture as FU  # noqa: E402
import looks as LK  # noqa: E402
import nature as NA  # noqa: E402
import specials as SP  # noqa: E402
import tiers as TI  # noqa: E402

faults = []


def fault(text):
    faults.append(text)


# ---------------------------------------------------------------- writing

def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


WIDTH = 110


def value_text(value, indent, used):
    """The value on one line when it fits after `used` columns, else one member or a row of
    plain elements per line."""
    one_line = compact(value)
    if used + len(one_line) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return one_line
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        parts = [f"{pad}{compact(k)}: {value_text(v, indent + 2, indent + 4 + len(compact(k)))}"
                 for k, v in value.items()]
        return "{\n" + ",\n".join(parts) + "\n" + " " * indent + "}"
    if all(not isinstance(v, (dict, list)) for v in value):
        rows, row = [], ""
        for v in value:
            piece = compact(v)
            if row and len(pad) + len(row) + len(piece) + 2 > WIDTH:
                rows.append(row + ",")
                row = ""
            row = f"{row}, {piece}" if row else piece
        rows.append(row)
        return "[\n" + "\n".join(pad + r for r in rows) + "\n" + " " * indent + "]"
    return "[\n" + ",\n".join(pad + value_text(v, indent + 2, indent + 2) for v in value) + "\n" + " " * indent + "]"


def object_text(obj, indent):
    return " " * indent + value_text(obj, indent, indent)


def list_text(rows, indent):
    pad = " " * indent
    if not rows:
        return "[]"
    return "[\n" + ",\n".join(object_text(r, indent + 2) for r in rows) + "\n" + pad + "]"


def write(rel, value):
    path = os.path.join(MODS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(value, list):
        text = list_text(value, 0)
    else:
        parts = []
        for key, v in value.items():
            if isinstance(v, list) and v and all(isinstance(x, dict) for x in v):
                parts.append(f"  {compact(key)}: {list_text(v, 2)}")
            else:
                parts.append(f"  {compact(key)}: {compact(v)}")
        text = "{\n" + ",\n".join(parts) + "\n}"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")
    written.add(rel)


def write_strings(rel, strings):
    """A language overlay of texts: one Spanish text and its translation a line."""
    members = ",\n".join(f"    {compact(k)}: {compact(v)}" for k, v in strings.items())
    path = os.path.join(MODS, rel)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{\n  "strings": {\n' + members + "\n  }\n}\n")
    written.add(rel)


written = set()

# ---------------------------------------------------------------- the block table

def read_block_table():
    text = open(os.path.join(ROOT, "src/world/block_table.h"), encoding="utf-8").read()
    return [(int(i), n) for i, n in re.findall(r'\{(\d+), "([a-z_]*)"', text) if n]


BLOCK_NAMES = read_block_table()
BLOCK_SET = {n for _, n in BLOCK_NAMES}
PLACED_OF = B.PLACED_VARIANT
VARIANTS = set(PLACED_OF.values())

# ---------------------------------------------------------------- items

items = {}        # id -> item object (without "en")
english = {}      # id -> English name
item_file = {}    # id -> file


def add_items(file, rows):
    out = []
    for row in rows:
        row = dict(row)
        en = row.pop("en")
        if row["id"] in items:
            fault(f"item '{row['id']}' twice ({item_file[row['id']]}, {file})")
            continue
        items[row["id"]] = row
        english[row["id"]] = en
        item_file[row["id"]] = file
        out.append(row)
    write(f"items/{file}.json", out)
    write(f"lang/en/items/{file}.json", [{"id": r["id"], "name": english[r["id"]]} for r in out])


def with_look(row, after):
    """The row with the model, grip and tip that looks.py gives its item, placed after the key
    `after`; a row whose item has no look there is returned as it is."""
    look = LK.LOOKS.get(row["id"])
    if not look:
        return row
    placed = {}
    for key, value in row.items():
        placed[key] = value
        if key == after:
            placed.update(look)
    return placed


# Item files kept by hand, with their English beside them: the evolution branches' weapons
# (their English carries the branch texts too). Their items count in every check.
HAND_WRITTEN_ITEMS = ["branch_weapons"]


def read_hand_written_items():
    for file in HAND_WRITTEN_ITEMS:
        for rel in (f"items/{file}.json", f"lang/en/items/{file}.json"):
            written.add(rel)
        rows = json.load(open(os.path.join(MODS, "items", file + ".json"), encoding="utf-8"))
        names = json.load(open(os.path.join(MODS, "lang/en/items", file + ".json"), encoding="utf-8"))
        english_names = {e["id"]: e["name"] for e in names}
        for row in rows:
            if row["id"] in items:
                fault(f"item '{row['id']}' twice ({item_file[row['id']]}, {file})")
                continue
            items[row["id"]] = row
            english[row["id"]] = english_names.get(row["id"], "")
            item_file[row["id"]] = file


def block_items():
    by_theme = {}
    for _bid, name in BLOCK_NAMES:
        if name in B.NO_ITEM or name in VARIANTS:
            continue
        if name not in B.BLOCK_ITEMS:
            fault(f"block '{name}' has no item")
            continue
        iid, es, en, theme = B.BLOCK_ITEMS[name]
        placed = PLACED_OF.get(name, name)
        row = {"id": iid, "name": es, "category": "block", "color": name, "placesBlock": placed,
               "droppedBy": [name] + ([placed] if placed != name else [])}
        if theme == "stations":
            row["maxStack"] = B.STATION_STACK
        if iid in B.BLOCK_ITEM_MODELS:
            row["model"] = B.BLOCK_ITEM_MODELS[iid]
        row["en"] = en
        by_theme.setdefault(theme, []).append(row)
    for name in B.BLOCK_ITEMS:
        if name not in BLOCK_SET:
            fault(f"block item for unknown block '{name}'")
    for theme, rows in by_theme.items():
        add_items("blocks_" + theme, rows)


def tier_items():
    recipes_by_tier = {}
    ores = [n for n in B.ORE_GRADES]
    for t in TI.TIERS:
        rows, recs = [], []
        s = t.material
        lvl = {"level": t.level}

        def name(kind, names, words_es, words_en):
            es, en, gender = names[kind]
            word = words_es[gender] if isinstance(words_es, dict) else words_es
            return es.format(word), en.format(words_en)

        def add(kind, obj, ingredients, names=TI.TOOL_NAMES, words=(t.es, t.en), prefix=t.key):
            iid = f"{prefix}_{kind}"
            es, en = name(kind, names, *words)
            row = {"id": iid, "name": es}
            row.update(obj)
            row = with_look(row, "color")
            if iid in TI.TIER_MODELS:
                row["model"] = TI.TIER_MODELS[iid]
            row["en"] = en
            rows.append(row)
            recs.append((iid, 1, t.station, ingredients))

        base = {"color": t.colour, "maxStack": 1, **lvl}
        pick_tool = {"mineInterval": t.interval, "grade": t.grade, "fastOn": TI.PICK_FAST + ores}
        if t.area > 1:
            pick_tool["area"] = t.area
        if t.pick_chain:
            pick_tool["chain"] = t.pick_chain
        add("pickaxe", {"category": "tool", **base, "tool": pick_tool}, [(s, 3), ("stick", 2)])
        axe_tool = {"mineInterval": t.interval, "fastOn": TI.AXE_FAST}
        if t.axe_chain:
            axe_tool["chain"] = t.axe_chain
        add("axe", {"category": "tool", **base, "tool": axe_tool}, [(s, 3), ("stick", 2)])
        hoe_tool = {"mineInterval": t.interval, "fastOn": TI.HOE_FAST}
        add("hoe", {"category": "tool", **base, "tool": hoe_tool, "till": t.till}, [(s, 2), ("stick", 2)])
        add("sword", {"category": "weapon", **base,
                      "weapon": {"type": "melee", "damage": t.damage, "secondaryDamage": round(t.damage * 1.6, 1),
                                 "cooldown": 0.5, "reach": 2.8, "arc": 100},
                      **({"effects": t.sword_effects} if t.sword_effects else {})}, [(s, 2), ("stick", 1)])
        add("bow", {"category": "weapon", **base,
                    "weapon": {"type": "bow", "damage": round(t.damage * 0.9, 1), "cooldown": 0.7,
                               "projectileSpeed": 40 + 4 * TI.TIERS.index(t), "gravity": 12},
                    **({"effects": t.bow_effects} if t.bow_effects else {})},
            [(s, 3), ("stick", 3), ("rope", 2)])
        primary, secondary = t.staff_spells
        add("staff", {"category": "weapon", **base,
                      "weapon": {"type": "staff", "primary": primary, "secondary": secondary,
                                 "damage": round(t.damage * 1.1, 1), "secondaryDamage": round(t.damage * 2.2, 1),
                                 "cooldown": 0.6, "manaCost": 6 + 2 * TI.TIERS.index(t),
                                 "secondaryManaCost": 18 + 5 * TI.TIERS.index(t)}},
            [(s, 2), ("stick", 2), (t.staff_gem, 2)])
        am = t.armour_material or s
        for kind, (cost, share) in TI.ARMOUR_PIECES.items():
            stats = {"armor": max(1, round(t.armour_points * share))}
            if t.health and kind == "chest":
                stats["health"] = t.health
            elif t.health and kind == "legs":
                stats["health"] = round(t.health * 0.5)
            if t.armour_set:
                stats["set"] = t.armour
            add(kind, {"category": "equipment", "color": t.colour, **lvl, "equip": {"slot": kind, **stats}},
                [(am, cost)] + t.extra, TI.ARMOUR_NAMES, (t.armour_es, t.armour_en), t.armour)
        add_items("tools_" + t.key, rows)
        recipes_by_tier[t.key] = recs
    return recipes_by_tier


# ---------------------------------------------------------------- recipes

recipes = {}      # id -> recipe object
recipe_file = {}


def recipe_rows(rows):
    out = []
    for row in rows:
        if len(row) == 5:
            rid, result, count, station, ingredients = row
        else:
            result, count, station, ingredients = row
            rid = result
        rec = {"id": rid, "result": result}
        if count != 1:
            rec["count"] = count
        if station != "hand":
            rec["station"] = station
        rec["ingredients"] = [{"item": i, "count": c} for i, c in ingredients]
        out.append(rec)
    return out


def add_recipes(file, rows):
    out = []
    for rec in recipe_rows(rows):
        if rec["id"] in recipes:
            fault(f"recipe '{rec['id']}' twice ({recipe_file[rec['id']]}, {file})")
            continue
        recipes[rec["id"]] = rec
        recipe_file[rec["id"]] = file
        out.append(rec)
    write(f"recipes/{file}.json", out)


# ---------------------------------------------------------------- furniture, farming, fishing

furniture_items = {}   # item id -> (station, [(item, count)], maxStack)


def write_furniture():
    materials, pieces, collection = [], [], []
    mat_en, piece_en, coll_en = [], [], []
    for mid, es, en, item_id, station, colours in FU.MATERIALS:
        m = {"id": mid, "name": es, "item": item_id}
        if station != "workbench":
            m["station"] = station
        m["colors"] = colours
        materials.append(m)
        mat_en.append({"id": mid, "name": en})
    for pid, es, en, size, use, cost, extra in FU.PIECES:
        p = {"id": pid, "name": es, "size": size}
        if use != "none":
            p["use"] = use
        if cost != 1:
            p["cost"] = cost
        p.update(extra)
        pieces.append(p)
        piece_en.append({"id": pid, "name": en})
        for mid, _es, _en, item_id, station, _c in FU.MATERIALS:
            ings = [(item_id, cost)] + [(e["item"], e["count"]) for e in extra.get("extra", [])]
            furniture_items[f"{mid}_{pid}"] = (station, ings, 16, f"{_es}")
            english[f"{mid}_{pid}"] = f"{_en} {en}"
    for cid, es, en, size, use, station, ingredients, extra in FU.COLLECTION:
        c = {"id": cid, "name": es, "size": size}
        if use != "none":
            c["use"] = use
        if station != "workbench":
            c["station"] = station
        c["ingredients"] = ingredients
        c.update(extra)
        collection.append(c)
        e = {"id": cid, "name": en}
        if cid in FU.NOTES_EN:
            e["note"] = FU.NOTES_EN[cid]
        coll_en.append(e)
        furniture_items[cid] = (station, [(i["item"], i["count"]) for i in ingredients], 16, es)
        english[cid] = en
    write("furniture/race_furniture.json", {"format": 1, "materials": materials, "pieces": pieces})
    write("furniture/collection.json", {"format": 1, "collection": collection})
    write("lang/en/furniture/race_furniture.json", {"materials": mat_en, "pieces": piece_en})
    write("lang/en/furniture/collection.json", {"collection": coll_en})


crops = {}


def write_farming():
    rows = NA.crop_definitions()
    for r in rows:
        crops[r["id"]] = r
    write("farming/crops.json", {"format": 1, "rules": NA.FARM_RULES, "crops": rows})
    write("lang/en/farming/crops.json", {"crops": [{"id": c[0], "name": c[2]} for c in NA.CROPS]})


fish = {}


def write_fishing():
    rows = NA.fish_definitions()
    for r in rows:
        fish[r["id"]] = r
    write("fishing/fish.json", {
        "format": 1,
        "fish": rows,
        "treasure": [{"item": i, "weight": w, "count": c} for i, w, c in NA.TREASURE],
        "junk": [{"item": i, "weight": w, "count": c} for i, w, c in NA.JUNK],
        "baitDrops": [{"block": b, "item": i, "chance": ch} for b, i, ch in NA.BAIT_DROPS],
    })


def write_sets():
    sets = [dict(s) for s in SP.SETS]
    for t in TI.TIERS:
        if t.armour_set:
            es, en, bonus = t.armour_set
            sets.append({"id": t.armour, "name": es, "en": en, "pieces": 4, "bonus": bonus})
    english_names = [{"id": s["id"], "name": s.pop("en")} for s in sets]
    write("equipment/sets.json", {"sets": sets})
    write("lang/en/equipment/sets.json", {"sets": english_names})
    worn = {}
    for it in items.values():
        set_id = it.get("equip", {}).get("set")
        if set_id:
            worn[set_id] = worn.get(set_id, 0) + 1
    for s in sets:
        if worn.get(s["id"], 0) < s["pieces"]:
            fault(f"set '{s['id']}' has {worn.get(s['id'], 0)} pieces, needs {s['pieces']}")
    for set_id in worn:
        if set_id not in {s["id"] for s in sets}:
            fault(f"set '{set_id}' is worn but not defined")


def check_mining():
    # world/mining.json is written by hand (hardness, the far-zone stones); the ores' grades here
    # must agree with it, since the tiers' picks are made for them.
    with open(os.path.join(MODS, "world", "mining.json"), encoding="utf-8") as f:
        grades = json.load(f).get("grades", {})
    for ore, grade in B.ORE_GRADES.items():
        if grades.get(ore) != grade:
            fault(f"world/mining.json: '{ore}' needs grade {grade}, has {grades.get(ore)}")


# ---------------------------------------------------------------- checks

STATIONS = {"hand": None, "workbench": "workbench", "forge": "forge", "anvil": "anvil",
            "cauldron": "alchemy_cauldron", "alchemy_cauldron": "alchemy_cauldron", "loom": "loom",
            "runic_forge": "runic_forge", "elven_forge": "elven_forge", "titan_anvil": "titan_anvil",
            "creation_altar": "creation_altar", "campfire": "campfire", "cooking_pot": "cooking_pot",
            "oven": "oven", "barrel": "barrel"}


def fix_station_names():
    # The recipe files name the cauldron station "cauldron"; the tables say the block's name.
    for rec in recipes.values():
        if rec.get("station") == "alchemy_cauldron":
            rec["station"] = "cauldron"


def lower_first(text):
    return text[:1].lower() + text[1:]


def name_alike_recipes(recipe_list, spanish, english_of):
    """Recipes of one station that make the same item would show one name twice in the crafting
    list, so each of them is named after its first ingredient: "Tablones (tronco de pino)".
    Returns the recipes in order, the named ones with "name" after "id", and their English names
    by recipe id."""
    makers = {}
    for rec in recipe_list:
        key = (rec.get("station", "hand"), rec["result"])
        makers[key] = makers.get(key, 0) + 1
    out, english_names = [], {}
    for rec in recipe_list:
        if makers[(rec.get("station", "hand"), rec["result"])] < 2:
            out.append(rec)
            continue
        first = rec["ingredients"][0]["item"]
        named = {"id": rec["id"], "name": f"{spanish[rec['result']]} ({lower_first(spanish[first])})"}
        named.update((k, v) for k, v in rec.items() if k not in named)
        english_names[rec["id"]] = f"{english_of[rec['result']]} ({lower_first(english_of[first])})"
        out.append(named)
    return out, english_names


def max_stack(iid):
    if iid in furniture_items:
        return furniture_items[iid][2]
    it = items.get(iid)
    if it is None:
        return 0
    if "equip" in it and it.get("category") == "equipment":
        return 1
    return it.get("maxStack", 99)


def known(iid):
    return iid in items or iid in furniture_items


def check_references():
    for rid, rec in recipes.items():
        if not known(rec["result"]):
            fault(f"recipe '{rid}': unknown result '{rec['result']}'")
        elif rec.get("count", 1) > max_stack(rec["result"]):
            fault(f"recipe '{rid}': count above the result's stack")
        if rec.get("station", "hand") not in STATIONS:
            fault(f"recipe '{rid}': unknown station")
        seen = set()
        if not 1 <= len(rec["ingredients"]) <= 9:
            fault(f"recipe '{rid}': {len(rec['ingredients'])} ingredients")
        for ing in rec["ingredients"]:
            if not known(ing["item"]):
                fault(f"recipe '{rid}': unknown ingredient '{ing['item']}'")
            if ing["item"] in seen:
                fault(f"recipe '{rid}': '{ing['item']}' twice")
            seen.add(ing["item"])
    for fid, (station, ings, _s, _n) in furniture_items.items():
        if len(fid) > 48:
            fault(f"furniture id '{fid}' too long")
        for i, _c in ings:
            if not known(i):
                fault(f"furniture '{fid}': unknown ingredient '{i}'")
    for cid, crop in crops.items():
        for key in ("seed", "produce"):
            if crop[key] not in items:
                fault(f"crop '{cid}': unknown {key}")
        if items.get(crop["seed"], {}).get("plants") != cid:
            fault(f"crop '{cid}': its seed does not plant it")
    for fid, f in fish.items():
        if f.get("item", fid) not in items:
            fault(f"fish '{fid}': no item")
        if "bait" in f and "bait" not in items.get(f["bait"], {}):
            fault(f"fish '{fid}': bait is no bait")
    for iid, it in items.items():
        if len(iid) > 48 or not re.fullmatch(r"[a-z0-9_]+", iid):
            fault(f"item id '{iid}'")
        if "plants" in it and it["plants"] not in crops:
            fault(f"item '{iid}' plants unknown crop")
        for key in ("color", "placesBlock"):
            if key in it and it[key] not in BLOCK_SET:
                fault(f"item '{iid}': {key} names no block")
        for b in it.get("droppedBy", []):
            if b not in BLOCK_SET:
                fault(f"item '{iid}': droppedBy names no block")
        if "tool" in it and "weapon" in it:
            fault(f"item '{iid}': a tool with a weapon swings the weapon and never mines")


def loot_entries(value):
    if isinstance(value, list):
        for v in value:
            yield from loot_entries(v)
    elif isinstance(value, dict):
        if "item" in value:
            yield value
        for k, v in value.items():
            if isinstance(v, (list, dict)):
                yield from loot_entries(v)


def check_hand_written():
    for rel in ("world/dungeon_loot.json", "world/chest_loot.json"):
        data = json.load(open(os.path.join(MODS, rel), encoding="utf-8"))
        for e in loot_entries(data):
            count = e.get("count", 1)
            top = count[1] if isinstance(count, list) else count
            if not known(e["item"]):
                fault(f"{rel}: unknown item '{e['item']}'")
            elif top > max_stack(e["item"]):
                fault(f"{rel}: '{e['item']}' count {top} above its stack")
    kit = json.load(open(os.path.join(MODS, "player/starting_kit.json"), encoding="utf-8"))
    for e in kit["items"]:
        if not known(e["id"]):
            fault(f"starting kit: unknown item '{e['id']}'")
    pouch = json.load(open(os.path.join(MODS, "equipment/pouch.json"), encoding="utf-8"))
    for iid in pouch.get("extra", []):
        if not known(iid):
            fault(f"pouch: unknown item '{iid}'")


# Items that are reached only on purpose by other means: coins (money, loot and merchants),
# the filled bucket (filled at water), the skull key (dropped by the jailer) and raw meat (hunting).
ON_PURPOSE = {"copper_coin", "silver_coin", "gold_coin", "water_bucket", "dungeon_key", "raw_meat"}


def check_reachable():
    have = set(ON_PURPOSE)
    for it in items.values():
        if it.get("droppedBy"):
            have.add(it["id"])
    for f in fish.values():
        have.add(f.get("item", f["id"]))
    # The steps of an evolution branch hand out the branch's weapons.
    have |= {iid for iid, it in items.items() if it.get("branch")}
    have |= {i for i, _w, _c in NA.TREASURE} | {i for i, _w, _c in NA.JUNK} | {i for _b, i, _c in NA.BAIT_DROPS}
    # Chests of ruins, wrecks and dungeons are found in the world.
    for rel in ("world/dungeon_loot.json", "world/chest_loot.json"):
        have |= {e["item"] for e in loot_entries(json.load(open(os.path.join(MODS, rel), encoding="utf-8")))}
    # Hunted creatures leave their loot.
    for folder in ("mobs", "factions"):
        for name in sorted(os.listdir(os.path.join(MODS, folder))):
            creature = json.load(open(os.path.join(MODS, folder, name), encoding="utf-8"))
            have |= {e["item"] for e in creature.get("loot", [])}
    makers = [(r["result"], r.get("station", "hand"), [i["item"] for i in r["ingredients"]]) for r in recipes.values()]
    makers += [(fid, st, [i for i, _c in ings]) for fid, (st, ings, _s, _n) in furniture_items.items()]
    station_item = {"cauldron": "alchemy_cauldron"}
    grown = True
    while grown:
        grown = False
        for crop in crops.values():
            if crop["seed"] in have and crop["produce"] not in have:
                have.add(crop["produce"])
                grown = True
        for result, station, ings in makers:
            if result in have:
                continue
            st = station_item.get(station, station)
            if (station == "hand" or st in have) and all(i in have for i in ings):
                have.add(result)
                grown = True
    for iid in list(items) + list(furniture_items):
        if iid not in have:
            fault(f"'{iid}' can be neither gathered nor made")


def check_blocks():
    placed = {it["placesBlock"] for it in items.values() if "placesBlock" in it}
    dropped = {b for it in items.values() for b in it.get("droppedBy", [])}
    for _bid, name in BLOCK_NAMES:
        if name in B.NO_ITEM:
            continue
        if name not in dropped:
            fault(f"block '{name}' drops nothing")
        if name not in placed and name not in PLACED_OF:
            fault(f"block '{name}' is placed by no item")


def check_english():
    for iid in list(items) + list(furniture_items):
        if not english.get(iid):
            fault(f"'{iid}' has no English name")


def main():
    block_items()
    tier_recipes = tier_items()
    for file, rows in SP.ITEM_FILES.items():
        add_items(file, [with_look(row, "id") for row in rows])
    add_items("fishing", [with_look(row, "id") for row in NA.fish_items() + NA.BAIT_ITEMS + NA.JUNK_ITEMS])
    add_items("farming", [with_look(row, "id") for row in NA.seed_items()])
    read_hand_written_items()
    for iid in LK.LOOKS:
        if iid not in items:
            fault(f"looks.py: no item '{iid}'")

    add_recipes("stations", BR.STATION_RECIPES)
    add_recipes("blocks", BR.BLOCK_RECIPES)
    for key, rows in tier_recipes.items():
        add_recipes("tools_" + key, rows)
    for file, rows in SP.RECIPES.items():
        add_recipes(file, rows)
    add_recipes("farming", NA.seed_recipes())
    add_recipes("fishing", NA.JUNK_RECIPES)
    fix_station_names()
    spanish = {iid: it["name"] for iid, it in items.items()}
    named, recipe_english = name_alike_recipes(list(recipes.values()), spanish, english)
    recipes.update((rec["id"], rec) for rec in named)
    for file in set(recipe_file.values()):
        write(f"recipes/{file}.json", [r for rid, r in recipes.items() if recipe_file[rid] == file])
        own = [{"id": rid, "name": recipe_english[rid]} for rid in recipes
               if recipe_file[rid] == file and rid in recipe_english]
        if own:
            write(f"lang/en/recipes/{file}.json", own)

    write_furniture()
    write_farming()
    write_fishing()
    check_mining()
    write_sets()
    write_strings("lang/en/contenido.json", {"@mueble:{0} de {1}": "{1} {0}", **SP.FORGE_MATERIAL_ENGLISH})

    check_references()
    check_hand_written()
    check_blocks()
    check_reachable()
    check_english()

    # Files of the generated folders that this run did not write are left-overs of older runs.
    for folder in ("items", "recipes", "furniture", "farming", "fishing", "lang/en/items",
                   "lang/en/recipes", "lang/en/furniture", "lang/en/farming"):
        path = os.path.join(MODS, folder)
        for name in sorted(os.listdir(path)) if os.path.isdir(path) else []:
            if f"{folder}/{name}" not in written:
                fault(f"{folder}/{name} is not written by this script")

    print(f"{len(items)} items, {len(furniture_items)} furniture items, {len(recipes)} recipes, "
          f"{len(crops)} crops, {len(fish)} fish")
    for f in faults:
        print("FALLO:", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
