"""Fish, bait, fishing catches and crops, with the items they give.

Fish of zones 1 to 6 bite in water, three in lava; stronger fish need stronger rods (a rod's
tension over the fish's strength sizes the catch zone). Every crop's seed names it in `plants`.
"""

from specials import item, food

# (id, es, en, zone, weight, strength, agility, extra keys of the fish)
FISH = [
    ("trout", "Trucha", "Trout", 1, 10, 60, 0.3, {"biomes": ["river", "forest", "plains", "pine_taiga"]}),
    ("carp", "Carpa", "Carp", 1, 10, 70, 0.2, {}),
    ("perch", "Perca", "Perch", 1, 8, 80, 0.35, {"hours": [5, 20]}),
    ("salmon", "Salmón", "Salmon", 2, 6, 150, 0.45, {"biomes": ["river", "pine_taiga", "snowy"]}),
    ("pike", "Lucio", "Pike", 2, 5, 170, 0.5, {"biomes": ["swamp", "river", "mangrove_bayou"]}),
    ("pufferfish", "Pez globo", "Pufferfish", 2, 4, 140, 0.4, {"biomes": ["ocean", "beach"], "minDepth": 3}),
    ("catfish", "Siluro", "Catfish", 3, 5, 300, 0.35, {"weather": "wet"}),
    ("eel", "Anguila", "Eel", 3, 4, 280, 0.65, {"hours": [19, 24]}),
    ("tuna", "Atún", "Tuna", 3, 4, 340, 0.55, {"biomes": ["ocean", "deep_ocean"], "minDepth": 5}),
    ("sturgeon", "Esturión", "Sturgeon", 4, 3, 600, 0.5, {"minDepth": 4}),
    ("swordfish", "Pez espada", "Swordfish", 4, 3, 650, 0.75, {"biomes": ["ocean", "deep_ocean"], "minDepth": 6}),
    ("glowfin", "Aleta luminosa", "Glowfin", 4, 2, 550, 0.6, {"hours": [21, 24], "bait": "glow_worm"}),
    ("anglerfish", "Rape abisal", "Anglerfish", 5, 2, 1200, 0.6,
     {"biomes": ["deep_ocean", "abyssal_trench"], "minDepth": 8}),
    ("ghost_fish", "Pez fantasma", "Ghost fish", 5, 2, 1100, 0.8, {"hours": [0, 4], "weather": "dry"}),
    ("storm_marlin", "Marlín de tormenta", "Storm marlin", 5, 2, 1300, 0.85, {"weather": "wet", "minDepth": 5}),
    ("leviathan_fry", "Cría de leviatán", "Leviathan fry", 6, 1, 2500, 0.7,
     {"biomes": ["abyssal_trench", "deep_ocean"], "minDepth": 12}),
    ("abyssal_koi", "Koi abisal", "Abyssal koi", 6, 1, 2200, 0.9, {"bait": "glow_worm", "minDepth": 8}),
    ("star_ray", "Raya estelar", "Star ray", 6, 1, 2400, 0.8, {"hours": [22, 24], "biomes": ["celestial_glade", "ocean"]}),
    ("magma_eel", "Anguila de magma", "Magma eel", 4, 4, 700, 0.6, {"lava": True}),
    ("ember_carp", "Carpa de ascuas", "Ember carp", 5, 3, 1200, 0.5, {"lava": True, "bait": "fire_grub"}),
    ("obsidian_pike", "Lucio de obsidiana", "Obsidian pike", 6, 1, 2400, 0.75, {"lava": True, "bait": "fire_grub"}),
]
FISH_COLOURS = {1: "water", 2: "coral_cyan", 3: "slate", 4: "lapis", 5: "dusk_obsidian", 6: "void_glow"}
FISH_HEAL = {1: 3, 2: 5, 3: 8, 4: 12, 5: 18, 6: 26}


def fish_items():
    rows = []
    for fid, es, en, zone, *_rest in FISH:
        extra = _rest[-1]
        colour = "primal_magma_ore" if extra.get("lava") else FISH_COLOURS[zone]
        rows.append(food(fid, es, en, colour, heal=FISH_HEAL[zone], stack=32))
    return rows


BAIT_ITEMS = [
    item("worm", "Lombriz", "Worm", color="dirt", bait={"bite": 1}),
    item("cricket", "Grillo", "Cricket", color="dry_grass", bait={"bite": 1.5}),
    item("glow_worm", "Gusano luminoso", "Glow worm", color="glow_lichen", bait={"bite": 2.5}),
    item("fire_grub", "Larva ígnea", "Fire grub", color="primal_magma_ore", bait={"bite": 3}),
]
JUNK_ITEMS = [
    item("old_boot", "Bota vieja", "Old boot", color="terracotta_brown", maxStack=16),
    item("driftwood", "Madera de deriva", "Driftwood", color="birch_wood"),
]
JUNK_RECIPES = [
    ("planks_from_driftwood", "planks", 2, "hand", [("driftwood", 1)]),
    ("leather_from_old_boot", "leather", 1, "workbench", [("old_boot", 2)]),
]

TREASURE = [("silver_coin", 20, 5), ("gold_coin", 6, 1), ("gem_blessing", 5, 1), ("abyssal_pearl", 4, 1),
            ("emerald", 4, 1), ("dungeon_key", 1, 1), ("diving_mask", 2, 1), ("emerald_ring", 1, 1)]
JUNK = [("old_boot", 20, 1), ("driftwood", 25, 2), ("kelp", 20, 2), ("stick", 15, 1), ("bone", 8, 1),
        ("sea_grass", 12, 1)]
BAIT_DROPS = [("dirt", "worm", 0.04), ("grass", "worm", 0.03), ("mud", "worm", 0.08),
              ("tall_grass", "cricket", 0.05), ("dry_tall_grass", "cricket", 0.06),
              ("glow_lichen_placed", "glow_worm", 0.2), ("glow_lichen", "glow_worm", 0.2),
              ("mycelium", "glow_worm", 0.04), ("volcanic_ash", "fire_grub", 0.06),
              ("sulfur_crust", "fire_grub", 0.05)]


def fish_definitions():
    rows = []
    for fid, _es, _en, zone, weight, strength, agility, extra in FISH:
        row = {"id": fid, "zone": zone, "weight": weight, "strength": strength, "agility": agility}
        row.update(extra)
        rows.append(row)
    return rows


# ---- crops: (id, es, en, seed es, seed en, phases, minutes, yield, seeds, regrow, wild) ----
CROPS = [
    ("wheat", "Trigo", "Wheat", "Semillas de trigo", "Wheat seeds", 4, 6, [1, 2], [1, 2], -1,
     {"chance": 0.02, "biomes": ["plains", "windy_steppe"], "blocks": ["grass", "steppe_grass"]}),
    ("carrot", "Zanahorias", "Carrots", "Semillas de zanahoria", "Carrot seeds", 4, 7, [1, 3], [0, 1], -1,
     {"chance": 0.01, "biomes": ["plains", "forest"], "blocks": ["grass"]}),
    ("potato", "Patatas", "Potatoes", "Patatas de siembra", "Seed potatoes", 4, 8, [2, 4], [0, 1], -1,
     {"chance": 0.01, "biomes": ["mountains", "plains"], "blocks": ["grass"]}),
    ("pumpkin", "Calabaza", "Pumpkin", "Pipas de calabaza", "Pumpkin seeds", 5, 12, 1, [1, 2], -1,
     {"chance": 0.01, "biomes": ["autumn_grove"], "blocks": ["grass", "leaf_litter"]}),
    ("grapes", "Vid", "Grapevine", "Pepitas de uva", "Grape seeds", 5, 10, [2, 4], [0, 1], 3,
     {"chance": 0.01, "biomes": ["savanna", "clay_canyon"], "blocks": ["grass", "dry_grass"]}),
    ("cotton", "Algodonero", "Cotton plant", "Semillas de algodón", "Cotton seeds", 4, 8, [1, 3], [1, 2], -1,
     {"chance": 0.01, "biomes": ["savanna", "desert"], "blocks": ["sand", "dry_grass"]}),
]
# The seed of a crop can also be taken from its produce, by hand.
SEED_FROM_PRODUCE = {"wheat": ("tall_grass", 3, 1), "carrot": ("carrot", 1, 2), "potato": ("potato", 1, 1),
                     "pumpkin": ("pumpkin", 1, 4), "grapes": ("grapes", 2, 1), "cotton": ("cotton", 1, 2)}
FARM_RULES = {"hydrateRadius": 4, "minLight": 9, "rainHydrates": True, "dryRate": 0.25, "darkRate": 0.5,
              "updateSeconds": 1,
              "tillable": ["dirt", "grass", "dry_grass", "steppe_grass", "moss_grass", "podzol", "mud"]}


def seed_id(crop):
    return "potato_seeds" if crop == "potato" else crop.rstrip("s") + "_seeds"


def seed_items():
    rows = []
    for cid, _es, _en, ses, sen, *_ in CROPS:
        rows.append(item(seed_id(cid), ses, sen, color="dry_grass", plants=cid))
    return rows


def seed_recipes():
    rows = []
    for cid, *_ in CROPS:
        src, n, out = SEED_FROM_PRODUCE[cid]
        rows.append((seed_id(cid), out, "hand", [(src, n)]))
    return rows


def crop_definitions():
    rows = []
    for cid, es, _en, _ses, _sen, phases, minutes, yld, seeds, regrow, wild in CROPS:
        row = {"id": cid, "name": es, "seed": seed_id(cid), "produce": cid, "phases": phases,
               "minutes": minutes, "yield": yld, "seeds": seeds}
        if regrow >= 0:
            row["regrow"] = regrow
        if cid == "cotton":
            row["soil"] = ["farmland", "sand"]
        row["wild"] = wild
        rows.append(row)
    return rows
