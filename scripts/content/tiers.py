"""The eight material tiers of tools, weapons and armour.

Every tier makes a pickaxe, an axe, a hoe, a sword, a bow, a staff and four armour pieces at
one station. The six metal tiers are made at the station of their merchant zone (workbench 1,
anvil 2, runic forge 3, elven forge 4, titan anvil 5, creation altar 6); wood and stone at the
workbench. Numbers rise with the tier; picks climb through the mining grades 0 to 6.
"""

from dataclasses import dataclass, field


@dataclass
class Tier:
    key: str            # id prefix of the tools and weapons
    armour: str         # id prefix of the armour
    material: str       # item the pieces are made of
    station: str
    es: object          # "de madera", or the adjective by gender and number
    en: str             # "Wooden"
    armour_es: object   # "de cuero", or as `es`
    armour_en: str      # "Leather"
    colour: str         # block that colours the icons
    level: int
    grade: int
    interval: float     # pick and axe mining interval
    damage: float       # sword damage; bow and staff derive from it
    armour_points: int  # chest armour; the other pieces derive from it
    health: int         # chest health bonus
    area: int = 1       # pick area
    pick_chain: int = 0
    axe_chain: int = 0
    till: int = 1
    staff_gem: str = ""
    staff_spells: tuple = ("", "")
    armour_material: str = ""  # armour's own material when it is not `material`
    extra: list = field(default_factory=list)  # [(item, count)] added to every armour recipe
    sword_effects: list = field(default_factory=list)
    armour_set: tuple = ()  # (Spanish name, English name, bonus stats) of the armour's set
    bow_effects: list = field(default_factory=list)


COSMIC = {"m": "cósmico", "f": "cósmica", "fpl": "cósmicas"}

TIERS = [
    Tier("wooden", "leather", "planks", "workbench", "de madera", "Wooden", "de cuero", "Leather", "planks",
         level=1, grade=0, interval=0.5, damage=4, armour_points=3, health=0,
         staff_gem="flower_blue", staff_spells=("thorn_volley", "bloom"), armour_material="leather"),
    Tier("stone", "stone", "stone", "workbench", "de piedra", "Stone", "de piedra", "Stone", "stone",
         level=4, grade=1, interval=0.42, damage=6, armour_points=5, health=5,
         staff_gem="amber", staff_spells=("ember_spray", "fire_whirl"), extra=[("leather", 1)]),
    Tier("copper", "copper", "copper_ingot", "workbench", "de cobre", "Copper", "de cobre", "Copper", "copper_ore",
         level=10, grade=2, interval=0.36, damage=9, armour_points=8, health=10,
         staff_gem="crystal", staff_spells=("fireball", "fire_whirl")),
    Tier("steel", "steel", "steel_ingot", "anvil", "de acero", "Steel", "de acero", "Steel", "iron_ore",
         level=28, grade=3, interval=0.3, damage=16, armour_points=14, health=25, axe_chain=16, till=3,
         staff_gem="lapis", staff_spells=("ice_bolt", "ice_nova")),
    Tier("titanium", "titanium", "titanium_ingot", "runic_forge", "de titanio", "Titanium", "de titanio",
         "Titanium", "titanium_ore", level=70, grade=4, interval=0.25, damage=30, armour_points=24, health=50,
         pick_chain=8, axe_chain=32, till=3,
         staff_gem="topaz", staff_spells=("chain_lightning", "ball_lightning"),
         sword_effects=[{"type": "bleed", "chance": 0.25, "value": 0.04, "seconds": 3}]),
    Tier("mithril", "mithril", "mithril_ingot", "elven_forge", "de mithril", "Mithril", "de mithril", "Mithril",
         "mithril_ore", level=140, grade=5, interval=0.2, damage=55, armour_points=40, health=100, area=3,
         pick_chain=16, axe_chain=48, till=5,
         staff_gem="glacial_sapphire", staff_spells=("frost_lance", "blizzard"),
         sword_effects=[{"type": "slow", "chance": 0.3, "value": 0.6, "seconds": 2}],
         armour_set=("Conjunto de mithril", "Mithril set", {"moveSpeed": 0.1, "dodge": 0.05}),
         bow_effects=[{"type": "armorPierce", "value": 0.15}]),
    Tier("adamantite", "adamantite", "adamantite_ingot", "titan_anvil", "de adamantita", "Adamantite",
         "de adamantita", "Adamantite", "adamantite", level=250, grade=6, interval=0.16, damage=95,
         armour_points=65, health=180, area=3, pick_chain=24, axe_chain=64, till=5,
         staff_gem="shadow_crystal", staff_spells=("meteor", "shadow_vortex"),
         sword_effects=[{"type": "burn", "chance": 0.3, "value": 0.05, "seconds": 4}],
         armour_set=("Conjunto de adamantita", "Adamantite set", {"armor": 40, "resistFire": 0.15}),
         bow_effects=[{"type": "armorPierce", "value": 0.25}]),
    Tier("cosmic", "cosmic", "cosmic_ether", "creation_altar", COSMIC, "Cosmic", COSMIC, "Cosmic",
         "cosmic_ether", level=400, grade=6, interval=0.12, damage=160, armour_points=100, health=300, area=5,
         pick_chain=32, axe_chain=96, till=5,
         staff_gem="solar_prism", staff_spells=("star_fall", "time_stop"),
         armour_set=("Conjunto cósmico", "Cosmic set", {"health": 150, "regen": 5, "resistShadow": 0.2}),
         sword_effects=[{"type": "lifesteal", "value": 0.08},
                        {"on": "crit", "type": "spell", "spell": "star_fall", "chance": 0.5, "value": 400}],
         bow_effects=[{"type": "armorPierce", "value": 0.35}, {"type": "bonusVs", "tag": "undead", "value": 0.3}]),
]

# Spanish and English names of the pieces; "{}" takes the tier's words.
# The third field is the Spanish noun's gender and number, for tiers named by an adjective.
TOOL_NAMES = {
    "pickaxe": ("Pico {}", "{} pickaxe", "m"),
    "axe": ("Hacha {}", "{} axe", "f"),
    "hoe": ("Azada {}", "{} hoe", "f"),
    "sword": ("Espada {}", "{} sword", "f"),
    "bow": ("Arco {}", "{} bow", "m"),
    "staff": ("Bastón {}", "{} staff", "m"),
}
ARMOUR_NAMES = {
    "helmet": ("Casco {}", "{} helmet", "m"),
    "chest": ("Peto {}", "{} chestplate", "m"),
    "legs": ("Grebas {}", "{} greaves", "fpl"),
    "boots": ("Botas {}", "{} boots", "fpl"),
}

# Built-in models that fit a tier's piece.
TIER_MODELS = {
    "wooden_pickaxe": "tools/wooden_pickaxe",
    "stone_pickaxe": "tools/stone_pickaxe",
    "copper_staff": "weapons/fire_staff",
    "steel_helmet": "armor/iron_helmet",
    "steel_chest": "armor/iron_chest",
    "steel_boots": "armor/iron_boots",
}

# What each armour piece takes of the material, and its share of the chest's armour.
ARMOUR_PIECES = {"helmet": (5, 0.6), "chest": (8, 1.0), "legs": (7, 0.8), "boots": (4, 0.45)}

# Blocks a pick breaks fast (and in an area or a chain); blocks an axe breaks fast; a hoe's.
PICK_FAST = ["stone", "dark_stone", "cobblestone", "mossy_stone", "sandstone", "basalt", "limestone",
             "slate", "calcite", "brimstone", "void_stone", "storm_rock", "monolith", "gravel"]
AXE_FAST = ["wood", "birch_wood", "birch_mark", "pine_wood", "acacia_wood", "jungle_wood", "maple_wood",
            "mangrove_wood", "dark_wood", "palm_wood", "charred_wood", "primordial_wood", "celestial_wood",
            "mushroom_stem", "planks", "birch_planks", "mangrove_planks", "leaves", "birch_leaves",
            "pine_leaves", "acacia_leaves", "jungle_leaves", "maple_leaves", "golden_leaves",
            "mangrove_leaves", "dark_leaves", "palm_leaves", "primordial_leaves", "celestial_leaves",
            "bamboo", "cactus"]
HOE_FAST = ["dirt", "grass", "dry_grass", "steppe_grass", "moss_grass", "podzol", "mud", "farmland",
            "tall_grass", "dry_tall_grass", "leaf_litter"]
