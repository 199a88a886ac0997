"""Items that are not block items nor tier pieces, by theme file, with their recipes.

Each item is written as it goes in the items file, with "en" holding its English name for the
language overlay (the writer takes it out). Recipes are (result, count, station, ingredients)
with ingredients as [(item, count)]; their id is the result's id unless a row gives its own.
"""

def item(id_, es, en, **keys):
    row = {"id": id_, "name": es}
    row.update(keys)
    row["en"] = en
    return row


def food(id_, es, en, color, heal=0, mana=0, stamina=0, seconds=0, stats=None, effects=None, stack=None,
         permanent=None, **keys):
    f = {}
    if heal:
        f["heal"] = heal
    if mana:
        f["mana"] = mana
    if stamina:
        f["stamina"] = stamina
    if seconds:
        f["seconds"] = seconds
    if stats:
        f["stats"] = stats
    if effects:
        f["effects"] = effects
    if permanent:
        f["permanent"] = permanent
    row = item(id_, es, en, color=color, food=f, **keys)
    if stack:
        row["maxStack"] = stack
    return row


ITEM_FILES = {}
RECIPES = {}

# The sculpt forge names its eight materials itself (in Spanish); their English.
FORGE_MATERIAL_ENGLISH = {
    "Hierro": "Iron", "Madera": "Wood", "Acero": "Steel", "Oro": "Gold",
    "Espíritu de Fuego": "Fire Spirit", "Espíritu de Hielo": "Ice Spirit", "Espíritu de Viento": "Wind Spirit",
    "Espíritu de Veneno": "Poison Spirit",
}

# ---- materials.json: coins, ingots, crafting and forge materials, jewels ----
ITEM_FILES["materials"] = [
    item("copper_coin", "Moneda de cobre", "Copper coin", color="copper_ore", maxStack=999),
    item("silver_coin", "Moneda de plata", "Silver coin", color="silver_ore", maxStack=999),
    item("gold_coin", "Moneda de oro", "Gold coin", color="gold_ore", maxStack=999),
    item("stick", "Palo", "Stick", color="planks", model="materials/stick"),
    item("plant_fiber", "Fibra vegetal", "Plant fibre", color="tall_grass", model="materials/plant_fiber"),
    item("rope", "Cuerda", "Rope", color="thatch", model="materials/rope"),
    item("leather", "Cuero", "Leather", color="terracotta_brown", model="materials/leather"),
    item("raw_meat", "Carne cruda", "Raw meat", color="flower_red", model="materials/raw_meat",
         food={"heal": 2}),
    # What the wild creatures leave besides meat and leather.
    item("feather", "Pluma", "Feather", color="flower_white"),
    item("scale", "Escama", "Scale", color="turquoise"),
    item("chitin", "Quitina", "Chitin", color="terracotta_brown"),
    item("fang", "Colmillo", "Fang", color="milky_quartz"),
    item("copper_ingot", "Lingote de cobre", "Copper ingot", color="copper_ore"),
    item("iron_ingot", "Lingote de hierro", "Iron ingot", color="iron_ore", model="materials/iron_ingot"),
    item("steel_ingot", "Lingote de acero", "Steel ingot", color="iron_ore", model="materials/iron_ingot"),
    item("titanium_ingot", "Lingote de titanio", "Titanium ingot", color="titanium_ore"),
    item("mithril_ingot", "Lingote de mithril", "Mithril ingot", color="mithril_ore"),
    item("adamantite_ingot", "Lingote de adamantita", "Adamantite ingot", color="adamantite"),
    item("iron_velk", "Cubito de hierro", "Iron cube", color="iron_ore"),
    item("wood_velk", "Cubito de madera", "Wood cube", color="planks"),
    item("steel_velk", "Cubito de acero", "Steel cube", color="dark_stone"),
    item("gold_velk", "Cubito de oro", "Gold cube", color="gold_ore"),
    item("fire_spirit", "Espíritu de Fuego", "Fire spirit", color="fire_ruby"),
    item("ice_spirit", "Espíritu de Hielo", "Ice spirit", color="glacial_sapphire"),
    item("wind_spirit", "Espíritu de Viento", "Wind spirit", color="aerolite"),
    item("poison_spirit", "Espíritu de Veneno", "Poison spirit", color="green_vitriol"),
    item("gem_blessing", "Bendición", "Blessing", color="crystal", jewel=1),
    item("gem_soul", "Alma", "Soul", color="shadow_crystal", jewel=2),
    item("gem_chaos", "Caos", "Chaos", color="void_glow", jewel=3),
]
RECIPES["materials"] = [
    ("stick", 4, "hand", [("planks", 1)]),
    ("plant_fiber", 1, "hand", [("tall_grass", 2)]),
    ("plant_fiber_from_cotton", "plant_fiber", 3, "hand", [("cotton", 1)]),
    ("rope", 1, "loom", [("plant_fiber", 3)]),
    ("leather", 1, "barrel", [("raw_meat", 2), ("saltpeter", 1)]),
    ("copper_ingot", 1, "forge", [("copper_ore", 2), ("coal_ore", 1)]),
    ("iron_ingot", 1, "forge", [("iron_ore", 2), ("coal_ore", 1)]),
    ("steel_ingot", 1, "forge", [("iron_ore", 2), ("coal_ore", 2)]),
    ("titanium_ingot", 1, "runic_forge", [("titanium_ore", 2), ("coal_ore", 2)]),
    ("mithril_ingot", 1, "elven_forge", [("mithril_ore", 2), ("electrum", 1)]),
    ("adamantite_ingot", 1, "titan_anvil", [("adamantite", 2), ("basalt_heart", 1)]),
    ("iron_velk", 4, "forge", [("iron_ore", 1)]),
    ("wood_velk", 4, "workbench", [("planks", 1)]),
    ("steel_velk", 4, "anvil", [("steel_ingot", 1)]),
    ("gold_velk", 4, "forge", [("gold_ore", 1)]),
    ("fire_spirit", 2, "alchemy_cauldron", [("fire_ruby", 1), ("sulfur", 1)]),
    ("ice_spirit", 2, "alchemy_cauldron", [("eternal_ice", 1), ("crystal", 1)]),
    ("wind_spirit", 2, "alchemy_cauldron", [("aerolite", 1), ("flower_white", 1)]),
    ("poison_spirit", 2, "alchemy_cauldron", [("green_vitriol", 1), ("mushroom_red", 1)]),
    ("gem_blessing", 1, "anvil", [("crystal", 2), ("gold_ore", 1)]),
    ("gem_soul", 1, "elven_forge", [("shadow_crystal", 1), ("emerald", 2), ("gem_blessing", 1)]),
    ("gem_chaos", 1, "creation_altar", [("void_matter", 1), ("chronolite", 1), ("gem_soul", 1)]),
]

# ---- equipment/sets.json: the bonus of a complete set (the armour tiers add theirs) ----
SETS = [
    {"id": "dragon", "name": "Set del Dragón", "en": "Dragon set", "pieces": 3,
     "bonus": {"damage": 0.15, "resistFire": 0.3},
     "effects": [{"on": "hurt", "type": "thorns", "value": 200}]},
]

# ---- tools.json: buckets, rods, key, whistle, map ----
ITEM_FILES["tools"] = [
    item("bucket", "Cubo", "Bucket", category="tool", color="iron_bars", maxStack=16),
    item("water_bucket", "Cubo de agua", "Water bucket", category="tool", color="water", maxStack=1),
    item("dungeon_key", "Llave de calavera", "Skull key", color="bone", maxStack=8),
    item("pet_whistle", "Silbato de mascota", "Pet whistle", color="bone", maxStack=1),
    item("dv_map", "Mapa de Dark Velk", "Dark Velk map", color="terracotta_cream", maxStack=1),
    item("wooden_rod", "Caña de madera", "Wooden fishing rod", category="tool", color="planks", maxStack=1,
         rod={"tension": 80, "window": 0.8}),
    item("copper_rod", "Caña de cobre", "Copper fishing rod", category="tool", color="copper_ore", maxStack=1,
         rod={"tension": 140, "window": 0.9, "lure": 0.5, "treasure": 0.02}),
    item("steel_rod", "Caña de acero", "Steel fishing rod", category="tool", color="iron_ore", maxStack=1,
         rod={"tension": 260, "window": 1.0, "lure": 1, "treasure": 0.04, "castSpeed": 1.2}),
    item("mithril_rod", "Caña de mithril", "Mithril fishing rod", category="tool", color="mithril_ore",
         maxStack=1, rod={"tension": 600, "window": 1.2, "lure": 2, "treasure": 0.08, "castSpeed": 1.5}),
    item("magma_rod", "Caña de magma", "Magma fishing rod", category="tool", color="primal_magma_ore",
         maxStack=1, rod={"tension": 900, "window": 1.0, "lure": 1.5, "treasure": 0.05, "lava": True}),
    item("compass", "Brújula", "Compass", color="magnetite", maxStack=1, info="position"),
    item("altimeter", "Altímetro", "Altimeter", color="brass_grate", maxStack=1, info="altitude"),
    item("pocket_clock", "Reloj de bolsillo", "Pocket watch", color="gold_ore", maxStack=1, info="time"),
    item("pedometer", "Podómetro", "Pedometer", color="copper_ore", maxStack=1, info="distance"),
]
RECIPES["tools"] = [
    ("bucket", 1, "forge", [("copper_ingot", 3)]),
    ("pet_whistle", 1, "workbench", [("bone", 1), ("copper_ingot", 1)]),
    ("dv_map", 1, "loom", [("leather", 2), ("lapis", 1), ("compass", 1)]),
    ("wooden_rod", 1, "workbench", [("stick", 3), ("rope", 2)]),
    ("copper_rod", 1, "workbench", [("stick", 2), ("copper_ingot", 2), ("rope", 2)]),
    ("steel_rod", 1, "anvil", [("steel_ingot", 3), ("rope", 2)]),
    ("mithril_rod", 1, "elven_forge", [("mithril_ingot", 3), ("rope", 2)]),
    ("magma_rod", 1, "titan_anvil", [("adamantite_ingot", 2), ("primal_magma_ore", 2), ("rope", 2)]),
    ("compass", 1, "workbench", [("magnetite", 1), ("copper_ingot", 2), ("glass", 1)]),
    ("altimeter", 1, "anvil", [("steel_ingot", 2), ("glass", 1), ("crystal", 1)]),
    ("pocket_clock", 1, "anvil", [("gold_ore", 2), ("glass", 1), ("steel_ingot", 1)]),
    ("pedometer", 1, "workbench", [("copper_ingot", 2), ("leather", 1), ("glass", 1)]),
]

# ---- equipment.json: dragon set, wings, glider, shields, bags, jewels ----
def equip(id_, es, en, slot, color, stats, **keys):
    e = {"slot": slot}
    e.update(stats)
    return item(id_, es, en, category="equipment", color=color, equip=e, **keys)


ITEM_FILES["equipment"] = [
    equip("dragon_helmet", "Yelmo del Dragón", "Dragon helm", "helmet", "fire_ruby",
          {"armor": 70, "health": 160, "resistFire": 0.25, "set": "dragon"}, level=420,
          model="armor/dragon_helmet"),
    equip("dragon_chest", "Coraza del Dragón", "Dragon cuirass", "chest", "fire_ruby",
          {"armor": 115, "health": 320, "resistFire": 0.3, "set": "dragon"}, level=420,
          model="armor/dragon_chest"),
    equip("dragon_boots", "Botas del Dragón", "Dragon boots", "boots", "fire_ruby",
          {"armor": 50, "health": 120, "moveSpeed": 0.1, "set": "dragon"}, level=420,
          model="armor/dragon_boots"),
    equip("dragon_shield", "Escudo del Dragón", "Dragon shield", "offhand", "fire_ruby",
          {"armor": 60, "block": 0.75, "blockArc": 140, "resistFire": 0.2}, level=420,
          model="armor/dragon_shield",
          effects=[{"type": "thorns", "value": 120}, {"type": "guardRanged", "value": 0.3}]),
    equip("archangel_wings", "Alas del Arcángel", "Archangel wings", "wings", "celestial_leaves",
          {"glideFall": 1.2, "glideSpeed": 2.4, "fly": 1, "resistHoly": 0.3}, level=450,
          model="armor/archangel_wings"),
    equip("dragon_wings", "Alas del Dragón", "Dragon wings", "wings", "fire_ruby",
          {"glideFall": 1.8, "glideSpeed": 2.0, "resistFire": 0.2}, level=380, model="armor/dragon_wings"),
    equip("feather_wings", "Alas de plumas", "Feathered wings", "wings", "cloth_cream",
          {"glideFall": 3.5, "glideSpeed": 1.2}, level=40, model="armor/cloth_wings"),
    equip("hang_glider", "Ala delta", "Hang glider", "wings", "cloth_cream",
          {"hangGlider": {"ratio": 4, "speed": 12, "maxSpeed": 30, "stamina": 2}}, level=8,
          model="armor/cloth_wings"),
    equip("wooden_shield", "Escudo redondo", "Round shield", "offhand", "planks",
          {"armor": 3, "block": 0.4}, level=4, model="items/round_shield"),
    equip("steel_shield", "Escudo de cometa", "Kite shield", "offhand", "iron_ore",
          {"armor": 14, "block": 0.55, "blockArc": 130}, level=28, model="items/kite_shield"),
    equip("leather_backpack", "Mochila de cuero", "Leather backpack", "back", "terracotta_brown", {},
          backpack=18),
    equip("traveler_backpack", "Mochila de viajero", "Traveller's backpack", "back", "cloth_blue", {},
          backpack=36),
    equip("great_backpack", "Gran mochila", "Great backpack", "back", "cloth_red", {}, backpack=54),
    equip("leather_pouch", "Bolsa de cuero", "Leather pouch", "belt", "terracotta_brown", {}, pouch=9),
    equip("miner_pouch", "Bolsa de minero", "Miner's pouch", "belt", "coal_ore", {}, pouch=18),
    equip("deep_pouch", "Bolsa sin fondo", "Bottomless pouch", "belt", "void_glow", {}, pouch=27),
    equip("copper_ring", "Anillo de cobre", "Copper ring", "ring", "copper_ore", {"health": 8}, level=10),
    equip("emerald_ring", "Anillo de esmeralda", "Emerald ring", "ring", "emerald",
          {"regen": 2, "critChance": 0.05}, level=70),
    equip("winter_vigor_pendant", "Colgante del vigor invernal", "Winter vigour pendant", "amulet",
          "glacial_sapphire", {"health": 30, "resistIce": 0.35, "staminaRegen": 0.5}, level=90),
    equip("miner_lamp", "Casco de minero", "Miner's helmet", "helmet", "lantern",
          {"armor": 4, "light": 10, "mineSpeed": 0.15}, level=12),
    equip("diving_mask", "Máscara de buceo", "Diving mask", "helmet", "glass",
          {"armor": 2, "waterVision": 60, "airTime": 60, "swimSpeed": 0.3}, level=15),
]
RECIPES["equipment"] = [
    ("dragon_helmet", 1, "creation_altar", [("draconic_fossil", 4), ("fire_ruby", 4), ("cosmic_ether", 6)]),
    ("dragon_chest", 1, "creation_altar", [("draconic_fossil", 6), ("fire_ruby", 6), ("cosmic_ether", 10)]),
    ("dragon_boots", 1, "creation_altar", [("draconic_fossil", 3), ("fire_ruby", 3), ("cosmic_ether", 5)]),
    ("dragon_shield", 1, "creation_altar", [("draconic_fossil", 4), ("fire_ruby", 4), ("cosmic_ether", 8)]),
    ("archangel_wings", 1, "creation_altar",
     [("celestial_fulgurite", 6), ("solar_prism", 4), ("feather_wings", 1), ("gem_chaos", 1)]),
    ("dragon_wings", 1, "titan_anvil", [("draconic_fossil", 6), ("leather", 10), ("feather_wings", 1)]),
    ("feather_wings", 1, "loom", [("cloth_cream", 8), ("hang_glider", 1), ("aerolite", 2)]),
    ("hang_glider", 1, "loom", [("cloth_cream", 6), ("stick", 6), ("rope", 2)]),
    ("wooden_shield", 1, "workbench", [("planks", 6), ("copper_ingot", 1)]),
    ("steel_shield", 1, "anvil", [("steel_ingot", 6), ("planks", 2)]),
    ("leather_backpack", 1, "loom", [("leather", 6), ("rope", 2)]),
    ("traveler_backpack", 1, "loom", [("leather", 8), ("cloth_blue", 6), ("leather_backpack", 1)]),
    ("great_backpack", 1, "loom", [("leather", 12), ("cloth_red", 8), ("traveler_backpack", 1), ("mithril_ingot", 2)]),
    ("leather_pouch", 1, "loom", [("leather", 3), ("rope", 1)]),
    ("miner_pouch", 1, "loom", [("leather", 5), ("steel_ingot", 1), ("leather_pouch", 1)]),
    ("deep_pouch", 1, "creation_altar", [("void_matter", 2), ("leather", 6), ("miner_pouch", 1)]),
    ("copper_ring", 1, "workbench", [("copper_ingot", 2)]),
    ("emerald_ring", 1, "runic_forge", [("emerald", 2), ("titanium_ingot", 1)]),
    ("winter_vigor_pendant", 1, "elven_forge", [("glacial_sapphire", 2), ("mithril_ingot", 1), ("leather", 2)]),
    ("miner_lamp", 1, "workbench", [("copper_ingot", 3), ("lantern", 1)]),
    ("diving_mask", 1, "workbench", [("glass", 2), ("leather", 2), ("kelp", 4)]),
]

# ---- food.json: produce, cooked food and drinks (made at the four kitchen stations) ----
ITEM_FILES["food"] = [
    food("cooked_meat", "Carne asada", "Roast meat", "terracotta_brown", heal=12, stamina=10),
    food("grilled_fish", "Pescado a la brasa", "Grilled fish", "terracotta_orange", heal=10, stamina=8),
    food("roasted_mushroom", "Seta asada", "Roasted mushroom", "mushroom_brown", heal=5),
    food("baked_potato", "Patata asada", "Baked potato", "terracotta_cream", heal=7, stamina=5),
    food("vegetable_soup", "Sopa de verduras", "Vegetable soup", "terracotta_orange", heal=16, stamina=20,
         seconds=120, stats={"regen": 1}),
    food("fish_soup", "Sopa de pescado", "Fish soup", "terracotta_cream", heal=20, stamina=15, seconds=120,
         stats={"swimSpeed": 0.2}),
    food("mushroom_broth", "Caldo de setas", "Mushroom broth", "mushroom_red", heal=10, mana=20, seconds=90,
         stats={"manaRegen": 1}),
    food("meat_stew", "Guiso de carne", "Meat stew", "terracotta_brown", heal=30, stamina=30, seconds=180,
         stats={"health": 20}),
    food("pumpkin_soup", "Crema de calabaza", "Pumpkin soup", "terracotta_orange", heal=18, seconds=120,
         stats={"resistIce": 0.1}),
    food("bread", "Pan", "Bread", "sandstone", heal=9, stamina=10),
    food("berry_pie", "Tarta de bayas", "Berry pie", "berries", heal=14, stamina=12),
    food("pumpkin_pie", "Pastel de calabaza", "Pumpkin pie", "terracotta_orange", heal=18, stamina=15),
    food("meat_pie", "Empanada de carne", "Meat pie", "terracotta_brown", heal=24, stamina=20, seconds=120,
         stats={"damage": 0.05}),
    food("beer", "Cerveza", "Beer", "terracotta_cream", stamina=25, seconds=120, stats={"health": 10},
         stack=16),
    food("wine", "Vino", "Wine", "flower_pink", mana=15, seconds=120, stats={"critChance": 0.03}, stack=16),
    food("berry_juice", "Zumo de bayas", "Berry juice", "berries", heal=6, stamina=15, stack=16),
    food("carrot", "Zanahoria", "Carrot", "terracotta_orange", heal=3),
    food("potato", "Patata", "Potato", "terracotta_cream", heal=2),
    food("pumpkin", "Calabaza", "Pumpkin", "terracotta_orange", heal=3),
    food("grapes", "Uvas", "Grapes", "flower_pink", heal=3, stamina=2),
    item("wheat", "Trigo", "Wheat", color="dry_grass"),
    item("cotton", "Algodón", "Cotton", color="cloth_cream"),
]
RECIPES["food"] = [
    ("cooked_meat", 1, "campfire", [("raw_meat", 1)]),
    ("grilled_fish", 1, "campfire", [("trout", 1)]),
    ("grilled_fish_from_carp", "grilled_fish", 1, "campfire", [("carp", 1)]),
    ("grilled_fish_from_perch", "grilled_fish", 1, "campfire", [("perch", 1)]),
    ("roasted_mushroom", 1, "campfire", [("mushroom_brown", 1)]),
    ("baked_potato", 1, "campfire", [("potato", 1)]),
    ("vegetable_soup", 1, "cooking_pot", [("carrot", 2), ("potato", 2), ("water_bucket", 1)]),
    ("fish_soup", 1, "cooking_pot", [("salmon", 1), ("potato", 1), ("carrot", 1)]),
    ("mushroom_broth", 1, "cooking_pot", [("mushroom_red", 1), ("mushroom_brown", 2)]),
    ("meat_stew", 1, "cooking_pot", [("raw_meat", 2), ("carrot", 1), ("potato", 2)]),
    ("pumpkin_soup", 2, "cooking_pot", [("pumpkin", 1), ("carrot", 1)]),
    ("bread", 1, "oven", [("wheat", 3)]),
    ("berry_pie", 1, "oven", [("berries", 4), ("wheat", 2)]),
    ("pumpkin_pie", 1, "oven", [("pumpkin", 1), ("wheat", 2)]),
    ("meat_pie", 1, "oven", [("raw_meat", 2), ("wheat", 2), ("potato", 1)]),
    ("beer", 2, "barrel", [("wheat", 4)]),
    ("wine", 2, "barrel", [("grapes", 5)]),
    ("berry_juice", 1, "barrel", [("berries", 4)]),
    ("heart_fruit", 1, "cooking_pot", [("berries", 3), ("fire_ruby", 1)]),
]

# ---- drinks_and_fruits.json: the heart fruit, cooked in the pot from berries and a fire ruby ----
ITEM_FILES["drinks_and_fruits"] = [
    food("heart_fruit", "Fruta del corazón", "Heart fruit", "fire_ruby", heal=12, permanent={"health": 5}),
]

# ---- potions.json: drinks brewed at the alchemy cauldron ----
ITEM_FILES["potions"] = [
    item("flask_empty", "Frasco vacío", "Empty flask", color="glass", maxStack=16),
    food("flask_sap", "Frasco de savia", "Sap flask", "amber", heal=35, stack=8),
    food("healing_potion", "Poción de curación", "Healing potion", "flower_red", heal=60, stack=16),
    food("greater_healing_potion", "Poción de curación mayor", "Greater healing potion", "fire_ruby",
         heal=200, stack=16),
    food("mana_potion", "Poción de maná", "Mana potion", "flower_blue", mana=60, stack=16),
    food("stamina_tonic", "Tónico de vigor", "Stamina tonic", "flower_yellow", stamina=80, seconds=60,
         stats={"staminaRegen": 1}, stack=16),
    food("swiftness_potion", "Poción de rapidez", "Swiftness potion", "turquoise", seconds=90,
         stats={"moveSpeed": 0.25}, stack=16),
    food("fire_elixir", "Elixir ígneo", "Fire elixir", "fire_ruby", seconds=180,
         stats={"resistFire": 0.5}, stack=16),
    food("frost_elixir", "Elixir gélido", "Frost elixir", "glacial_sapphire", seconds=180,
         stats={"resistIce": 0.5}, stack=16),
    food("water_breathing_potion", "Poción de branquias", "Water breathing potion", "sea_lantern", seconds=240,
         stats={"waterBreathing": 1, "waterVision": 80}, stack=16),
    food("night_eye_potion", "Poción de ojo nocturno", "Night eye potion", "glow_cap", seconds=300,
         stats={"light": 12}, stack=16),
    food("vigor_elixir", "Elixir del vigor", "Vigour elixir", "gold_ore", heal=20,
         permanent={"health": 5}, stack=4),
]
RECIPES["potions"] = [
    ("flask_empty", 3, "workbench", [("glass", 2)]),
    ("flask_sap", 1, "alchemy_cauldron", [("flask_empty", 1), ("amber", 1), ("leaves", 2)]),
    ("healing_potion", 1, "alchemy_cauldron", [("flask_empty", 1), ("berries", 2), ("flower_red", 1)]),
    ("greater_healing_potion", 1, "alchemy_cauldron",
     [("flask_empty", 1), ("healing_potion", 1), ("fire_ruby", 1)]),
    ("mana_potion", 1, "alchemy_cauldron", [("flask_empty", 1), ("crystal", 1), ("flower_blue", 1)]),
    ("stamina_tonic", 1, "alchemy_cauldron", [("flask_empty", 1), ("flower_yellow", 2), ("wheat", 1)]),
    ("swiftness_potion", 1, "alchemy_cauldron", [("flask_empty", 1), ("turquoise", 1), ("bamboo", 2)]),
    ("fire_elixir", 1, "alchemy_cauldron", [("flask_empty", 1), ("sulfur", 1), ("magma_eel", 1)]),
    ("frost_elixir", 1, "alchemy_cauldron", [("flask_empty", 1), ("fossil_ice", 1), ("ice_spirit", 1)]),
    ("water_breathing_potion", 1, "alchemy_cauldron", [("flask_empty", 1), ("kelp", 3), ("pufferfish", 1)]),
    ("night_eye_potion", 1, "alchemy_cauldron", [("flask_empty", 1), ("glow_cap", 2), ("carrot", 1)]),
    ("vigor_elixir", 1, "alchemy_cauldron", [("flask_empty", 1), ("gem_blessing", 1), ("golden_leaves", 4)]),
]

# ---- weapons.json: weapons outside the tiers, drawn with the built-in models ----
ITEM_FILES["weapons"] = [
    item("blowgun", "Cerbatana", "Blowgun", category="weapon", color="bamboo", maxStack=1, level=6,
         model="items/blowgun",
         weapon={"type": "bow", "damage": 4, "cooldown": 0.9, "projectileSpeed": 36, "gravity": 6},
         effects=[{"type": "poison", "chance": 0.5, "value": 0.03, "seconds": 5}]),
    item("ogre_club", "Garrote de ogro", "Ogre club", category="weapon", color="dark_wood", maxStack=1, level=45,
         model="items/ogre_club",
         weapon={"type": "melee", "style": "heavy", "damage": 30, "secondaryDamage": 55, "cooldown": 1.2,
                 "reach": 3, "arc": 120},
         effects=[{"type": "knockback", "value": 6}, {"on": "crit", "type": "stun", "seconds": 1}]),
    item("rifle", "Fusil rúnico", "Runic rifle", category="weapon", color="titanium_ore", maxStack=1, level=260,
         model="weapons/rifle",
         weapon={"type": "hitscan", "damage": 110, "cooldown": 1.1, "reach": 2.5}),
    item("rocket_launcher", "Lanzador de meteoros", "Meteor launcher", category="weapon", color="primal_magma_ore",
         maxStack=1, level=420, model="weapons/rocket_launcher",
         weapon={"type": "rocket", "damage": 240, "cooldown": 2.5, "craterRadius": 3, "projectileSpeed": 45,
                 "gravity": 4}),
]
RECIPES["weapons"] = [
    ("blowgun", 1, "workbench", [("bamboo", 3), ("rope", 1)]),
    ("ogre_club", 1, "workbench", [("dark_log", 3), ("steel_ingot", 2)]),
    ("rifle", 1, "titan_anvil", [("adamantite_ingot", 4), ("mithril_ingot", 2), ("planks", 2), ("stormite", 1)]),
    ("rocket_launcher", 1, "creation_altar", [("cosmic_ether", 4), ("adamantite_ingot", 4), ("sulfur", 4),
                                              ("primal_magma_ore", 2)]),
]

# ---- boats.json: the boats set on the water from the inventory ----
ITEM_FILES["boats"] = [
    item("rowing_boat", "Barca de remos", "Rowing boat", category="tool", color="planks", maxStack=1, vehicle="boat"),
    item("paddle_boat", "Piragua", "Canoe", category="tool", color="planks", maxStack=1, vehicle="paddle_boat"),
    item("sail_boat", "Velero", "Sailing boat", category="tool", color="cloth_cream", maxStack=1,
         vehicle="sail_boat"),
    item("steamer", "Vapor de ruedas", "Paddle steamer", category="tool", color="iron_bars", maxStack=1,
         vehicle="steamer"),
]
RECIPES["boats"] = [
    ("rowing_boat", 1, "workbench", [("planks", 8), ("stick", 2)]),
    ("paddle_boat", 1, "workbench", [("planks", 5), ("stick", 1), ("rope", 1)]),
    ("sail_boat", 1, "workbench", [("planks", 10), ("cloth_cream", 3), ("rope", 3)]),
    ("steamer", 1, "anvil", [("planks", 12), ("steel_ingot", 6), ("copper_ingot", 4), ("bucket", 1)]),
]
