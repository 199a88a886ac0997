#!/usr/bin/env python3
"""Writes the data folder's races, creatures, faction members and villagers with their English.

    python3 scripts/content/make_creatures.py

- races/: the ten races, each read twice: as a creature file (body style, parts, appearance
  options) by the model side and for its modifiers and traits by the rules side;
- models/meta/female.json: the female part list of every race (its own head);
- mobs/: wolves, camels, the sand basilisk, the animals of the built-in models, the unique
  monsters and the wild creatures of every biome (bestiary.py); factions/: bandits, kobolds and the city guard; villagers/: the plain villager of
  every race, the human specialists of the five building kinds and the well guide;
- lang/en/: the English of every file at the same path.

The models these files name are built-in models or .vox files painted by the program
tools/content_models (paint_content_models), which writes them under mods/models/. The
game ships no skin: mods/skins/ is the player's. Parts stand on the feet's soles at y = 0 and face +z; a head turns about its
neck. The files are byte-for-byte the same on every run.

Standard library only.
"""

import collections
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
MODS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "mods")
O = collections.OrderedDict

def dump(obj):
    """Two-space JSON with short lists and small flat objects on one line."""
    s = json.dumps(obj, indent=2, ensure_ascii=False)
    # Lists of plain numbers or strings on one line.
    def join(m):
        inner = re.sub(r'\s+', ' ', m.group(1)).strip()
        return '[' + inner + ']'
    s = re.sub(r'\[((?:\s*(?:-?[\d.]+|"[^"\n]*"),?)+\s*)\]', join, s)
    # Small flat objects (parts, choices, loot) on one line.
    def obj1(m):
        body = m.group(1)
        if '{' in body or '[' in body and ']' not in body:
            return m.group(0)
        inner = re.sub(r'\s*\n\s*', ' ', body).strip()
        if len(inner) > 110:
            return m.group(0)
        return '{' + inner + '}'
    for _ in range(3):
        s = re.sub(r'\{([^{}]*)\}', obj1, s)
    return s + '\n'

def write(rel, obj):
    path = os.path.join(MODS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(dump(obj))

def half(v):
    h = v / 2
    return int(h) if h == int(h) else h

# ---- Biped part lists.
def biped(head, hs, hcore, body, bs, hand, s, foot, fs, drop=0, tail=None):
    """Head pivot at its neck (bottom of the face block), the rest centred."""
    fw, fh, fd = fs
    bw, bh, bd = bs
    bodyBottom = fh + 0.5
    bodyAt = bodyBottom + bh / 2
    bodyTop = bodyBottom + bh
    handX = bw / 2 + s[0] / 2 + 0.5
    handY = bodyBottom + bh * 0.4
    footX = fw / 2 + 0.5
    parts = [
        O(bone="body", model=body, at=[0, bodyAt, 0]),
        O(bone="head", parent="body", model=head, pivot=[half(hs[0]), drop, half(hcore)], at=[0, bodyTop, 0]),
        O(bone="hand_r", parent="body", model=hand, at=[-handX, handY, 0.5]),
        O(bone="hand_l", parent="body", model=hand, mirror=True, at=[handX, handY, 0.5]),
        O(bone="foot_r", parent="body", model=foot, at=[-footX, fh / 2, 0]),
        O(bone="foot_l", parent="body", model=foot, mirror=True, at=[footX, fh / 2, 0]),
    ]
    if tail:
        model, ts = tail
        parts.append(O(bone="tail", parent="body", model=model, pivot=[half(ts[0]), half(ts[1]), ts[2]],
                       at=[0, bodyBottom + 1, -bd / 2 + 0.5]))
    for p in parts:
        p['at'] = [int(v) if v == int(v) else v for v in p['at']]
    return parts

RACES = O()
# id: head model, head size, head core depth, drop, body size, hand size, foot size, voxelSize, movement
RACES['human'] = ('human', (10, 10, 9), 9, 0, (9, 6, 6), (3, 3, 3), (4, 3, 5), 0.09, (0.6, 1.8))
RACES['elf'] = ('elf', (12, 10, 9), 9, 0, (9, 7, 6), (3, 3, 3), (3, 3, 5), 0.09, (0.6, 1.9))
RACES['dwarf'] = ('dwarf', (10, 12, 10), 9, 2, (11, 6, 7), (3, 3, 3), (4, 3, 5), 0.08, (0.7, 1.45))
RACES['orc'] = ('orc', (11, 11, 11), 10, 0, (11, 7, 7), (4, 4, 4), (4, 3, 6), 0.095, (0.75, 2.0))
RACES['goblin'] = ('goblin', (16, 8, 10), 9, 0, (7, 6, 5), (2, 2, 2), (3, 2, 5), 0.08, (0.5, 1.2))
RACES['golem'] = ('golem', (10, 9, 9), 9, 0, (12, 8, 8), (4, 4, 4), (5, 3, 6), 0.1, (0.9, 2.1))
RACES['sylva'] = ('sylva', (10, 12, 9), 9, 0, (9, 7, 6), (3, 3, 3), (4, 3, 5), 0.09, (0.6, 1.9))
RACES['avian'] = ('avian', (9, 11, 12), 9, 0, (9, 6, 6), (3, 3, 3), (4, 3, 5), 0.085, (0.6, 1.7))
RACES['frogman'] = ('frogman', (12, 8, 10), 10, 0, (9, 6, 7), (3, 3, 3), (5, 2, 7), 0.09, (0.7, 1.5))
RACES['undead'] = ('undead', (10, 10, 9), 9, 0, (9, 6, 6), (3, 3, 3), (4, 3, 5), 0.09, (0.6, 1.8))

def race_parts(rid, female=False):
    folder, hs, core, drop, bs, s, fs, vs, mv = RACES[rid]
    head = folder + ('/head_f' if female else '/head')
    return biped(head, hs, core, folder + '/body', bs, folder + '/hand', s, folder + '/foot', fs, drop)

def choice(name, colour): return O(name=name, color=colour)
def option(oid, name, indices, choices): return O(id=oid, name=name, indices=indices, choices=[choice(*c) for c in choices])

SKIN = option('skin', 'Piel', [1, 2], [('Clara', 'F2C29B'), ('Morena', 'C68A5E'), ('Oscura', '7A4E32'), ('Pálida', 'F6DCC8')])
HAIR = option('hair', 'Pelo', [3, 4], [('Castaño', '6B3E26'), ('Rubio', 'E0C060'), ('Negro', '242424'), ('Pelirrojo', 'A8441E'), ('Canoso', 'B8B8B8')])
SHIRT = option('shirt', 'Camisa', [8, 9], [('Azul', '3F6FB5'), ('Roja', 'A83A32'), ('Verde', '3F8A4A'), ('Parda', '7A5A3A')])
SKIN_EN = O(id='skin', name='Skin', choices=[O(name='Light'), O(name='Tan'), O(name='Dark'), O(name='Pale')])
HAIR_EN = O(id='hair', name='Hair', choices=[O(name=n) for n in ['Brown', 'Blond', 'Black', 'Red', 'Grey']])
SHIRT_EN = O(id='shirt', name='Shirt', choices=[O(name=n) for n in ['Blue', 'Red', 'Green', 'Brown']])

def opt_pair(oid, name, nameEn, indices, choices):
    es = option(oid, name, indices, [(c[0], c[2]) for c in choices])
    en = O(id=oid, name=nameEn, choices=[O(name=c[1]) for c in choices])
    return es, en

def own_first(shared, shared_en, name, name_en, colour):
    """The shared option with the part's own colour as its first choice, the shared choice of
    that name left out: the first choice keeps the model's colours, so it must name them."""
    kept = [(c, e) for c, e in zip(shared['choices'], shared_en['choices']) if c['name'] != name]
    es = O(shared)
    es['choices'] = [choice(name, colour)] + [c for c, _ in kept]
    en = O(shared_en)
    en['choices'] = [O(name=name_en)] + [e for _, e in kept]
    return es, en

APPEAR = O()
APPEAR['human'] = [(SKIN, SKIN_EN), (HAIR, HAIR_EN), (SHIRT, SHIRT_EN)]
APPEAR['elf'] = [own_first(HAIR, HAIR_EN, 'Rubio', 'Blond', 'E8D27A'), opt_pair('tunic', 'Túnica', 'Tunic', [8, 9], [('Verde', 'Green', '3F8A4A'), ('Gris', 'Grey', '7A8480'), ('Azul', 'Blue', '3A5A8A')])]
APPEAR['dwarf'] = [opt_pair('beard', 'Barba', 'Beard', [3, 4], [('Cobriza', 'Copper', 'A04A22'), ('Negra', 'Black', '2A2420'), ('Rubia', 'Blond', 'D8B058'), ('Blanca', 'White', 'E0DCD4')]), own_first(SHIRT, SHIRT_EN, 'Parda', 'Brown', '8A5A2E')]
APPEAR['orc'] = [opt_pair('skin', 'Piel', 'Skin', [1, 2], [('Verde', 'Green', '6E9A48'), ('Gris', 'Grey', '7A8070'), ('Parda', 'Brown', '8A6A44')]), own_first(SHIRT, SHIRT_EN, 'Parda', 'Brown', '6A4A2A')]
APPEAR['goblin'] = [opt_pair('skin', 'Piel', 'Skin', [1, 2], [('Verde', 'Green', '8DB84A'), ('Amarilla', 'Yellow', 'B8B84A'), ('Gris', 'Grey', '8A9A80')]), own_first(SHIRT, SHIRT_EN, 'Parda', 'Brown', '7A5A3A')]
APPEAR['golem'] = [opt_pair('stone', 'Piedra', 'Stone', [1, 2], [('Granito', 'Granite', '8C8C88'), ('Arenisca', 'Sandstone', 'C8A878'), ('Basalto', 'Basalt', '4A4A50')]), opt_pair('glow', 'Brillo', 'Glow', [19, 5], [('Celeste', 'Sky blue', '60E8FF'), ('Ámbar', 'Amber', 'FFB040'), ('Verde', 'Green', '80FF80')])]
APPEAR['sylva'] = [opt_pair('leaves', 'Hojas', 'Leaves', [3, 4], [('Primavera', 'Spring', '4AA04A'), ('Otoño', 'Autumn', 'C87A2A'), ('Invierno', 'Winter', '7A9A8A')]), opt_pair('flowers', 'Flores', 'Flowers', [17, 18], [('Rosas', 'Pink', 'F08AB0'), ('Blancas', 'White', 'F4F0E0'), ('Azules', 'Blue', '6A8AF0')])]
APPEAR['avian'] = [opt_pair('feathers', 'Plumas', 'Feathers', [1, 2], [('Azul', 'Blue', '5A8AC8'), ('Roja', 'Red', 'C8483A'), ('Parda', 'Brown', '8A6A4A'), ('Blanca', 'White', 'E8E8E0')]), opt_pair('crest', 'Cresta', 'Crest', [3, 4], [('Azul marino', 'Navy', '2A4A8A'), ('Dorada', 'Golden', 'D8A830'), ('Negra', 'Black', '242424')])]
APPEAR['frogman'] = [opt_pair('skin', 'Piel', 'Skin', [1, 2], [('Verde', 'Green', '5DBB3A'), ('Azulada', 'Bluish', '3AA0BB'), ('Parda', 'Brown', '8A7A3A')])]
APPEAR['undead'] = [opt_pair('robe', 'Túnica', 'Robe', [8, 9], [('Violeta', 'Violet', '5A4A6A'), ('Gris', 'Grey', '5A5A5A'), ('Granate', 'Maroon', '6A2A2A')])]

DESC = {
 'human': ('Gente de todas partes que aprende rápido de cuanto hace.', 'Folk from everywhere who learn quickly from all they do.'),
 'elf': ('Habitantes de los bosques, certeros con el arco y sanados por la espesura.', 'Forest dwellers, sure with the bow and healed by the woods.'),
 'dwarf': ('Mineros y herreros de las montañas, recios y de aliento largo.', 'Miners and smiths of the mountains, sturdy and long of breath.'),
 'orc': ('Guerreros de las estepas a los que la batalla da fuerzas.', 'Warriors of the steppes whom battle gives strength.'),
 'goblin': ('Pequeños, ágiles y traviesos; la noche es suya.', 'Small, nimble and mischievous; the night is theirs.'),
 'golem': ('Piedra despierta que no necesita respirar.', 'Awakened stone that has no need to breathe.'),
 'sylva': ('Gente del bosque hecha de corteza y hojas.', 'Forest folk made of bark and leaves.'),
 'avian': ('Gente alada que no teme a las caídas.', 'Winged folk who fear no fall.'),
 'frogman': ('Anfibios que nadan y saltan como nadie.', 'Amphibians who swim and jump like no one else.'),
 'undead': ('Quienes volvieron de la tumba; la noche les sienta bien.', 'Those who came back from the grave; the night suits them.'),
}
NAME_EN = {'human': 'Human', 'elf': 'Elf', 'dwarf': 'Dwarf', 'orc': 'Orc', 'goblin': 'Goblin', 'golem': 'Golem', 'sylva': 'Sylva', 'avian': 'Avian', 'frogman': 'Frogman', 'undead': 'Undead'}

# The rules side of each race: its Spanish name, the five modifiers and its traits.
RULES = {
    'human': ('Humano', O(health=1.0, damage=1.0, armor=1.0, regen=1.0, speed=1.0), O(xpBonus=0.1)),
    'elf': ('Elfo', O(health=0.9, damage=1.05, armor=0.9, regen=1.1, speed=1.1), O(rangedCooldown=0.15, floraRegen=0.5)),
    'dwarf': ('Enano', O(health=1.2, damage=1.05, armor=1.2, regen=1.0, speed=0.9), O(nightVigor=0.1, breathHold=0.5)),
    'orc': ('Orco', O(health=1.25, damage=1.15, armor=1.05, regen=0.9, speed=0.95), O(battleThirst=0.5)),
    'goblin': ('Goblin', O(health=0.8, damage=0.95, armor=0.85, regen=1.1, speed=1.2), O(jumpBoost=0.3, nightVigor=0.15)),
    'golem': ('Gólem', O(health=1.5, damage=1.1, armor=1.4, regen=0.7, speed=0.8), O(breathHold=5)),
    'sylva': ('Sylva', O(health=1.0, damage=0.95, armor=0.95, regen=1.3, speed=1.0), O(floraRegen=1.0)),
    'avian': ('Aviano', O(health=0.85, damage=1.0, armor=0.8, regen=1.0, speed=1.15), O(fallImmune=True, jumpBoost=0.5)),
    'frogman': ('Hombre rana', O(health=1.0, damage=0.95, armor=0.9, regen=1.05, speed=1.0), O(swimSpeed=1.0, jumpBoost=0.8, breathHold=3)),
    'undead': ('No muerto', O(health=1.1, damage=1.05, armor=1.0, regen=0.6, speed=0.95), O(nightVigor=0.3, breathHold=10)),
}

female = O(races=O())
for rid in RACES:
    name, modifiers, traits = RULES[rid]
    folder, hs, core, drop, bs, s, fs, vs, mv = RACES[rid]
    new = O()
    new['id'] = rid
    new['name'] = name
    new['description'] = DESC[rid][0]
    new['style'] = 'biped'
    new['voxelSize'] = vs
    new['movement'] = O(speed=4, width=mv[0], height=mv[1])
    new['modifiers'] = modifiers
    new['traits'] = traits
    new['appearance'] = [a[0] for a in APPEAR[rid]]
    new['parts'] = race_parts(rid)
    write('races/%s.json' % rid, new)
    en = O(name=NAME_EN[rid], description=DESC[rid][1], appearance=[a[1] for a in APPEAR[rid]])
    write('lang/en/races/%s.json' % rid, en)
    female['races'][rid] = O(parts=race_parts(rid, True))
write('models/meta/female.json', female)

# ---------------- Creatures.
def quad(body, bat, head, hpiv, hat, leg, lpiv, legs, tail=None, extra=()):
    parts = [O(bone="body", model=body, at=bat), O(bone="head", parent="body", model=head, pivot=hpiv, at=hat)]
    for bone, at in legs:
        p = O(bone=bone, parent="body", model=leg, pivot=lpiv, at=at)
        if bone.endswith('_l'):
            # A left leg is the right one mirrored; pivot and at stay last, as on every part.
            p['mirror'] = True
            p.move_to_end('pivot')
            p.move_to_end('at')
        parts.append(p)
    if tail:
        model, piv, at = tail
        parts.append(O(bone="tail", parent="body", model=model, pivot=piv, at=at))
    parts.extend(extra)
    return parts

def legs4(x, y, zf, zb):
    return [('foot_r', [-x, y, zf]), ('foot_l', [x, y, zf]), ('foot_back_r', [-x, y, zb]), ('foot_back_l', [x, y, zb])]

def creature(cid, name, desc, style, vs, movement, parts, **rest):
    c = O(id=cid, name=name, description=desc, style=style, voxelSize=vs, movement=movement)
    order = ['temper', 'stats', 'loot', 'unique', 'boss', 'tame', 'tags', 'behavior', 'spawn', 'anim', 'halo', 'npc', 'abilities', 'faction', 'appearance']
    for k in order:
        if k in rest:
            c[k] = rest[k]
    c['parts'] = parts
    if 'variantsOnly' in rest: c['variantsOnly'] = rest['variantsOnly']
    if 'variants' in rest: c['variants'] = rest['variants']
    return c

def loot(*entries): return [O(item=i, min=a, max=b, chance=c) for i, a, b, c in entries]
def stats(h, d, lvl, armor=0):
    s = O(health=h, armor=armor, damage=d, regen=0, level=lvl)
    return s

def put(folder, c, en_name, en_desc, en_title=None):
    write('%s/%s.json' % (folder, c['id']), c)
    en = O(name=en_name, description=en_desc)
    if en_title:
        en['boss'] = O(title=en_title)
    write('lang/en/%s/%s.json' % (folder, c['id']), en)

wolf_parts = quad('mobs/wolf_body', [0, 9, 0], 'mobs/wolf_head', [3.5, 3, 2], [0, 12, 7],
                  'mobs/wolf_leg', [1.5, 6, 1.5], legs4(2.5, 6, 5, -5),
                  tail=('mobs/wolf_tail', [1.5, 1.5, 8], [0, 12, -7]))
put('mobs', creature('wolf', 'Lobo', 'Caza en manada por los bosques fríos. Con carne cruda se le puede domar.', 'quadruped', 0.07,
    O(speed=5, width=0.7, height=0.9), wolf_parts, temper='defensive', stats=stats(45, 7, 4),
    loot=loot(('leather', 1, 2, 0.8), ('raw_meat', 1, 2, 0.9)), tame=O(food='raw_meat', bites=3),
    tags=['animal', 'wolf'], spawn=O(count=3, group=3, biomes=['forest', 'pine_taiga', 'snowy', 'autumn_grove']),
    anim=O(idle='wolf')), 'Wolf', 'Hunts in packs through the cold forests. Raw meat can tame it.')

put('mobs', creature('dire_wolf', 'Lobo terrible', 'Un lobo enorme de ojos encendidos que sale de noche por la tundra.', 'quadruped', 0.1,
    O(speed=5.5, width=1.0, height=1.3), wolf_parts, temper='hostile', stats=stats(140, 18, 20, 4),
    loot=loot(('leather', 2, 3, 1), ('raw_meat', 1, 3, 1)), tags=['animal', 'wolf'],
    spawn=O(count=2, group=2, farFromStart=True, hours=[19, 6], biomes=['snowy', 'pine_taiga', 'permafrost_wastes']),
    anim=O(idle='wolf'), variantsOnly=True,
    variants=[O([('1', '3A3A40'), ('2', '1E1E24'), ('3', '6A6A70'), ('5', 'FF3020')]),
              O([('1', '4A3A30'), ('2', '2A1E18'), ('3', '7A6A5A'), ('5', 'FF7020')])]),
    'Dire wolf', 'A huge wolf with burning eyes that comes out at night across the tundra.')

camel_parts = quad('mobs/camel_body', [0, 18.5, 0], 'mobs/camel_head', [3, 0, 1.5], [0, 19, 7],
                   'mobs/camel_leg', [1.5, 14, 1.5], legs4(3, 14, 6, -6),
                   tail=('mobs/camel_tail', [1, 7, 1], [0, 21, -8]),
                   extra=[O(bone="extra", parent="body", saddle=True, model='mobs/camel_saddle', pivot=[5, 0, 4], at=[0, 24.5, 0])])
put('mobs', creature('camel', 'Camello', 'Paciente animal del desierto. Domado con trigo, se deja montar.', 'quadruped', 0.075,
    O(speed=4.5, width=1.2, height=2.2), camel_parts, temper='passive', stats=stats(60, 4, 6),
    loot=loot(('leather', 1, 3, 0.9), ('raw_meat', 1, 2, 0.8)),
    tame=O(food='wheat', bites=3, mount=O(speed=2.4, jump=1, seat=1.9)),
    tags=['animal', 'mount'], spawn=O(count=2, group=2, biomes=['desert', 'savanna', 'mystic_oasis'])),
    'Camel', 'A patient desert animal. Tamed with wheat, it lets itself be ridden.')

armour = O(bone="extra", parent="body", model='mobs/camel_armour', pivot=[6, 0, 8.5], at=[0, 11.5, 0])
put('mobs', creature('armored_camel', 'Camello acorazado', 'Un camello de guerra con placas de hierro; escapó de alguna caravana y aún obedece al trigo.', 'quadruped', 0.08,
    O(speed=4, width=1.3, height=2.3), camel_parts + [armour], temper='defensive', stats=stats(130, 10, 18, 8),
    loot=loot(('leather', 2, 3, 1), ('raw_meat', 1, 2, 0.8)),
    tame=O(food='wheat', bites=5, mount=O(speed=2.0, jump=0.8, seat=2.0)),
    tags=['animal', 'mount'], spawn=O(count=1, group=1, farFromStart=True, biomes=['desert', 'glass_desert', 'clay_canyon']),
    variantsOnly=True, variants=[O([('1', 'A88048'), ('2', '80602E')]), O([('1', 'D8B888'), ('7', 'B0883A'), ('8', '806020')])]),
    'Armoured camel', 'A war camel with iron plates; it fled some caravan and still obeys wheat.')

basilisk_legs = legs4(6, 4, 5, -5) + [('foot_mid_r', [-6, 4, 0]), ('foot_mid_l', [6, 4, 0])]
basilisk_parts = quad('mobs/basilisk_body', [0, 6.5, 0], 'mobs/basilisk_head', [4, 2, 1], [0, 7, 8],
                      'mobs/basilisk_leg', [1.5, 4, 1.5], basilisk_legs,
                      tail=('mobs/basilisk_tail', [2, 1.5, 14], [0, 5, -8]))
put('mobs', creature('sand_basilisk', 'Basilisco de arena', 'Lagarto de seis patas que acecha bajo las dunas; su mirada ciega un instante.', 'quadruped', 0.09,
    O(speed=4, width=1.2, height=0.9), basilisk_parts, temper='hostile', stats=stats(90, 14, 15, 6),
    loot=loot(('leather', 1, 3, 1)), tags=['monster', 'reptile'],
    spawn=O(count=2, group=1, farFromStart=True, biomes=['desert', 'glass_desert']), anim=O(gait='amble'),
    abilities=O(onHit=O(type='blind', seconds=2, chance=0.2))),
    'Sand basilisk', 'A six-legged lizard that lurks under the dunes; its gaze blinds for a moment.')

boar_parts = quad('mobs/boar_body', [0, 8.5, 0], 'mobs/boar_head', [4, 4, 0], [0, 9, 7],
                  'mobs/boar_foot', [1.5, 4, 1.5], legs4(3, 4, 4.5, -4.5),
                  tail=('mobs/boar_tail', [0.5, 1.5, 3], [0, 11, -7]))
put('mobs', creature('boar', 'Jabalí', 'Embiste si se le molesta; su carne es buena.', 'quadruped', 0.08,
    O(speed=4, width=0.8, height=0.9), boar_parts, temper='defensive', stats=stats(40, 6, 3),
    loot=loot(('raw_meat', 1, 3, 1), ('leather', 1, 1, 0.5)), tags=['animal'],
    spawn=O(count=2, group=2, biomes=['forest', 'plains', 'autumn_grove'])),
    'Boar', 'It charges when bothered; its meat is good.')

put('mobs', creature('slime', 'Limo', 'Una masa verde que salta hacia quien se acerque.', 'hopper', 0.08,
    O(speed=2.5, width=0.9, height=0.7), [O(bone="body", model='mobs/slime', at=[0, 4.5, 0])],
    temper='hostile', stats=stats(25, 4, 2), loot=loot(('plant_fiber', 1, 2, 0.6)), tags=['monster'],
    spawn=O(count=3, group=2, biomes=['swamp', 'toxic_bog', 'mangrove_bayou'])),
    'Slime', 'A green mass that hops towards whoever comes near.')

sheep_parts = quad('animals/sheep_body', [0, 8, 0], 'animals/sheep_head', [3.5, 3, 0], [0, 9, 5.5],
                   'animals/sheep_leg', [1, 5, 1], legs4(3, 5, 4, -4))
put('mobs', creature('sheep', 'Oveja', 'Pasta tranquila en los prados.', 'quadruped', 0.08,
    O(speed=2.5, width=0.8, height=0.9), sheep_parts, temper='passive', stats=stats(20, 0, 1),
    loot=loot(('raw_meat', 1, 2, 1)), tags=['animal'], spawn=O(count=3, group=3, biomes=['plains', 'flower_meadow', 'windy_steppe'])),
    'Sheep', 'It grazes quietly in the meadows.')

bunny_parts = [O(bone="body", model='animals/bunny_body', at=[0, 2.5, 0]),
               O(bone="head", parent="body", model='animals/bunny_head', pivot=[2.5, 0, 2.5], at=[0, 3.5, 3]),
               O(bone="tail", parent="body", model='animals/bunny_tail', pivot=[1, 1, 2], at=[0, 3, -3.5])]
put('mobs', creature('bunny', 'Conejo', 'Salta entre la hierba y huye a la menor señal.', 'hopper', 0.06,
    O(speed=5, width=0.4, height=0.5), bunny_parts, temper='passive', stats=stats(8, 0, 1),
    loot=loot(('raw_meat', 1, 1, 0.7)), tags=['animal'], spawn=O(count=2, group=2, biomes=['plains', 'forest', 'flower_meadow'])),
    'Bunny', 'It hops through the grass and flees at the slightest sign.')

# ---------------- Factions.
HUMAN = RACES['human']
def human_parts(head='human/head', body='human/body'):
    return biped(head, HUMAN[1], 9, body, HUMAN[4], 'human/hand', HUMAN[5], 'human/foot', HUMAN[6])

def faction(fid, role, pose, roam, right=None, left=None, ranged=None, rng=None):
    f = O(id=fid, role=role, pose=pose)
    if right: f['right'] = O(model=right[0], grip=right[1])
    if left: f['left'] = O(model=left[0], grip=left[1])
    if ranged:
        f['ranged'] = ranged
        if rng: f['range'] = rng
    f['roam'] = roam
    return f

bandit_parts = human_parts('bandits/head', 'bandits/body')
bandit_spawn = O(count=2, group=3, biomes=['plains', 'savanna', 'windy_steppe', 'clay_canyon'])
bandit_variants = [O(), O([('8', '4A3A28'), ('9', '33281C')]), O([('8', '2A3440'), ('9', '1E242E'), ('17', '2A6A3A')])]
put('factions', creature('bandits_warrior', 'Bandido', 'Asalta a los viajeros por los caminos con una espada corta.', 'biped', 0.09,
    O(speed=3.6, width=0.6, height=1.8), bandit_parts, temper='hostile', stats=stats(60, 9, 8, 2),
    loot=loot(('copper_coin', 2, 8, 0.8), ('leather', 1, 1, 0.3)), tags=['humanoid', 'bandit'], spawn=bandit_spawn,
    faction=faction('bandits', 'warrior', 'slash', True, right=('weapons/short_sword', [1, 0, 1])), variants=bandit_variants),
    'Bandit', 'Robs travellers on the roads with a short sword.')
put('factions', creature('bandits_shooter', 'Bandido arquero', 'Dispara flechas desde lejos mientras sus compañeros se acercan.', 'biped', 0.09,
    O(speed=3.4, width=0.6, height=1.8), bandit_parts, temper='hostile', stats=stats(45, 8, 8, 1),
    loot=loot(('copper_coin', 2, 6, 0.8), ('stick', 1, 3, 0.4)), tags=['humanoid', 'bandit'], spawn=bandit_spawn,
    faction=faction('bandits', 'shooter', 'bow', True, right=('weapons/short_bow', [0, 0, 6]), ranged='arrow', rng=18),
    variants=bandit_variants), 'Bandit archer', 'Shoots arrows from afar while the others close in.')
put('factions', creature('bandits_leader', 'Jefe de los bandidos', 'Manda la banda desde su campamento y pega fuerte con su garrote.', 'biped', 0.1,
    O(speed=3.4, width=0.7, height=2.0), bandit_parts, temper='hostile', stats=stats(220, 18, 16, 6),
    loot=loot(('silver_coin', 1, 3, 1), ('copper_coin', 5, 15, 1)), tags=['humanoid', 'bandit'],
    faction=faction('bandits', 'leader', 'heavy', False, right=('items/ogre_club', [4, 4, 3])),
    variants=[O([('8', '5A1A1A'), ('9', '3A1010'), ('17', '1A1A1A')])], variantsOnly=True),
    'Bandit chief', 'Leads the band from its camp and hits hard with a club.')

KOBOLD_HEAD = (8, 9, 11)
kobold_parts = biped('kobolds/head', KOBOLD_HEAD, 7, 'kobolds/body', (7, 6, 5), 'kobolds/hand', (2, 2, 3),
                     'kobolds/foot', (3, 2, 4), tail=('kobolds/tail', (2, 2, 7)))
kobold_spawn = O(count=3, group=3, caves=['limestone', 'fault', 'geode'])
put('factions', creature('kobolds_shooter', 'Kóbold cerbatanero', 'Sopla dardos desde las galerías de las minas.', 'biped', 0.07,
    O(speed=3.8, width=0.5, height=1.1), kobold_parts, temper='hostile', stats=stats(30, 6, 6),
    loot=loot(('copper_coin', 1, 4, 0.6)), tags=['humanoid', 'kobold'], spawn=kobold_spawn,
    faction=faction('kobolds', 'shooter', 'gun', True, right=('items/blowgun', [1, 1, 4]), ranged='dart', rng=14)),
    'Kobold blowgunner', 'Blows darts from the galleries of the mines.')
put('factions', creature('kobolds_caster', 'Kóbold chamán', 'Lanza bolas de fuego con un bastón robado.', 'biped', 0.07,
    O(speed=3.4, width=0.5, height=1.1), kobold_parts, temper='hostile', stats=stats(35, 10, 9),
    loot=loot(('copper_coin', 2, 5, 0.7), ('fire_spirit', 1, 1, 0.05)), tags=['humanoid', 'kobold'], spawn=kobold_spawn,
    faction=faction('kobolds', 'caster', 'staff', True, right=('weapons/fire_staff', [2, 2, 6]), ranged='fire', rng=16),
    variants=[O([('8', '8A4AA0'), ('9', '6A3280')])], variantsOnly=True),
    'Kobold shaman', 'Hurls fireballs with a stolen staff.')

put('factions', creature('city_guard', 'Guardia de la ciudad', 'Vigila las calles y los puestos de guardia; castiga a quien comete delitos.', 'biped', 0.09,
    O(speed=3.8, width=0.6, height=1.8), human_parts(), temper='defensive', stats=stats(180, 16, 30, 10),
    tags=['humanoid', 'guard'],
    faction=faction('city_guards', 'warrior', 'thrust', False, right=('weapons/guard_spear', [1, 0, 6]), left=('items/kite_shield', [5, 5, 1])),
    variants=[O([('8', '3A4A7A'), ('9', '2A3458'), ('12', '5A5E6A')]), O([('8', '7A2A2A'), ('9', '581E1E'), ('12', '5A5E6A')])], variantsOnly=True),
    'City guard', 'Watches the streets and the guard posts; punishes whoever commits a crime.')

# ---------------- Villagers.
VILLAGER_NAMES = {
 'human': ('Aldeano humano', 'Human villager'), 'elf': ('Aldeano elfo', 'Elf villager'), 'dwarf': ('Aldeano enano', 'Dwarf villager'),
 'orc': ('Aldeano orco', 'Orc villager'), 'goblin': ('Aldeano goblin', 'Goblin villager'), 'golem': ('Aldeano gólem', 'Golem villager'),
 'sylva': ('Aldeano sylva', 'Sylva villager'), 'avian': ('Aldeano aviano', 'Avian villager'),
 'frogman': ('Aldeano hombre rana', 'Frogman villager'), 'undead': ('Aldeano no muerto', 'Undead villager'),
}
# Clothes of the shared palette layout: shirt (8, 9) and trousers (12).
CLOTHES = [O(), O([('8', 'A83A32'), ('9', '7A2A24')]), O([('8', '3F8A4A'), ('9', '2C6436'), ('12', '5A4A32')]),
           O([('8', 'C8B070'), ('9', '9A8450'), ('12', '3A3A42')])]
FROG_CLOTHES = [O(), O([('9', '3A5ABA')]), O([('9', 'BA5A3A')])]  # the frogman's belt

def villager(vid, name, desc, race, variants, faction_role='villager', npc=None, stats_=None):
    folder, hs, core, drop, bs, s, fs, vs, mv = RACES[race]
    c = creature(vid, name, desc, 'biped', vs, O(speed=2.5, width=mv[0], height=mv[1]), race_parts(race),
                 temper='passive', stats=stats_ or stats(40, 3, 5), tags=['villager'],
                 faction=faction('villagers', faction_role, 'none', False), variants=variants)
    if npc:
        c['npc'] = npc
        c.move_to_end('faction'); c.move_to_end('parts'); c.move_to_end('variants')
    return c

for race, (es, en) in VILLAGER_NAMES.items():
    variants = FROG_CLOTHES if race == 'frogman' else CLOTHES
    put('villagers', villager('villager_' + race, es, 'Vive en las aldeas de su pueblo y sale a trabajar de día.', race, variants),
        en, 'Lives in the villages of its people and goes out to work by day.')

SPECIALISTS = [
 ('smith', 'Herrero humano', 'Human smith', 'Trabaja el hierro en la herrería de la aldea.', 'Works iron in the village smithy.',
  [O([('8', '4A3A2A'), ('9', '33281C')])]),
 ('innkeeper', 'Posadero humano', 'Human innkeeper', 'Atiende la taberna y sabe todo lo que pasa en la aldea.', 'Runs the tavern and knows all that happens in the village.',
  [O([('8', 'E8E4D8'), ('9', 'B8B4A8')])]),
 ('healer', 'Sanadora humana', 'Human healer', 'Cuida de los heridos en el templo.', 'Tends the wounded in the temple.',
  [O([('8', 'F0F0F0'), ('9', 'C0C8C0'), ('12', 'E0E0E0')])]),
 ('merchant', 'Mercader humano', 'Human merchant', 'Vende y compra en su puesto del mercado.', 'Buys and sells at a market stall.',
  [O([('8', '6A3A8A'), ('9', '4A2866'), ('16', 'E8C840')])]),
 ('stablemaster', 'Mozo de cuadra humano', 'Human stablemaster', 'Cuida de los animales del establo.', 'Looks after the animals of the stable.',
  [O([('8', '6A7A3A'), ('9', '4A5A28')])]),
]
for suffix, es, en, desc_es, desc_en, variants in SPECIALISTS:
    put('villagers', villager('villager_human_' + suffix, es, desc_es, 'human', variants, stats_=stats(50, 4, 8)), en, desc_en)

# The temple, tavern and stable of every other race have their own keeper, dressed as the
# human one (the frogman wears only the belt of its palette).
RACE_KEEPERS = [('healer', 'Sanador'), ('innkeeper', 'Posadero'), ('stablemaster', 'Mozo de cuadra')]
for race, (es, en) in VILLAGER_NAMES.items():
    if race == 'human':
        continue
    adjective = es[len('Aldeano '):]
    for suffix, title in RACE_KEEPERS:
        _, _, human_en, desc_es, desc_en, human_variants = next(k for k in SPECIALISTS if k[0] == suffix)
        variants = [O([('9', human_variants[0]['9'])])] if race == 'frogman' else human_variants
        put('villagers', villager('villager_' + race + '_' + suffix, title + ' ' + adjective, desc_es, race, variants,
                                  stats_=stats(50, 4, 8)),
            en.replace(' villager', '') + ' ' + human_en.split(' ', 1)[1], desc_en)

guide = creature('village_guide', 'Guía', 'Espera junto al pozo de cada aldea y aconseja a los viajeros.', 'biped', 0.09,
                 O(speed=2.2, width=0.6, height=1.8), human_parts(), temper='passive', stats=stats(100, 0, 10),
                 tags=['villager', 'guide'], spawn=O(count=0), npc=O(kind='guide', unique=True, invulnerable=True),
                 variants=[O([('8', '2A5A8A'), ('9', '1E4066'), ('3', 'B8B8B8'), ('4', '8A8A8A')])], variantsOnly=True)
put('villagers', guide, 'Guide', 'Waits by the well of every village and gives travellers advice.')

# ---------------- Unique monsters (they appear only through their "unique" rules).
put('mobs', creature('basilisk_matriarch', 'Matriarca basilisco', 'La madre de los basiliscos duerme bajo las dunas y despierta si se remueve su arena.', 'quadruped', 0.16,
    O(speed=4.5, width=2.2, height=1.6), basilisk_parts, temper='hostile', stats=stats(1800, 55, 45, 30),
    loot=loot(('leather', 4, 8, 1), ('gem_soul', 1, 1, 0.3)),
    unique=O(biomes=['desert', 'glass_desert'], hours=[20, 5], weather='dry', chance=0.2,
             trigger=O(on='break', what=['sand', 'sandstone'], count=30, minutes=10)),
    tags=['monster', 'reptile', 'unique'], spawn=O(count=0), anim=O(gait='amble'),
    abilities=O(onHit=O(type='blind', seconds=3, chance=0.3)), boss=O(title='Reina de las Dunas', scale=1.6),
    variantsOnly=True, variants=[O([('1', '8A4A3A'), ('2', '5A2A20'), ('3', 'C89A70'), ('7', 'F0C040'), ('8', 'B08020')])]),
    'Basilisk matriarch', 'The mother of the basilisks sleeps under the dunes and wakes if her sand is stirred.',
    'Queen of the Dunes')

put('mobs', creature('ancestral_wolf', 'Lobo ancestral', 'El espíritu del primer lobo; acude a una ofrenda en un altar en las noches de nieve.', 'quadruped', 0.13,
    O(speed=6, width=1.3, height=1.7), wolf_parts, temper='hostile', stats=stats(1200, 40, 35, 15),
    loot=loot(('leather', 3, 6, 1), ('gem_blessing', 1, 1, 0.4)),
    unique=O(biomes=['snowy', 'permafrost_wastes'], hours=[22, 4], weather='wet',
             trigger=O(on='altar', what=['gem_soul']), cosmic=True),
    tags=['animal', 'wolf', 'unique'], spawn=O(count=0), anim=O(idle='wolf', trail='frost'),
    halo=O(color='A0D8FF', size=1.2, pulse=0.8), boss=O(title='Espíritu de la Primera Manada', scale=1.5),
    variantsOnly=True, variants=[O([('1', 'D8E8F4'), ('2', '9AB0C8'), ('3', 'F4F8FF'), ('5', '60C8FF')])]),
    'Ancestral wolf', 'The spirit of the first wolf; it answers an offering on an altar on snowy nights.',
    'Spirit of the First Pack')

# ---------------- The wild creatures that people every biome (scripts/content/bestiary.py).
import sys  # noqa: E402
import bestiary  # noqa: E402
builds = bestiary.write_all(sys.modules[__name__])

# ---------------- The other unique monsters: one for every danger tier up to the fifth and for
# each of the main biomes, woken by every kind of trigger, built from the bestiary's parts.
def unique_monster(cid, name, desc, style, vs, movement, parts, title, scale, unique, en, **rest):
    rest.setdefault('temper', 'hostile')
    rest.setdefault('spawn', O(count=0))
    c = creature(cid, name, desc, style, vs, movement, parts, unique=unique, boss=O(title=title, scale=scale), **rest)
    put('mobs', c, *en)

unique_monster('tusk_king', 'Rey Colmillo', 'Un jabalí viejo como los encinares; de día recorre los prados y los bosques mansos.',
    'quadruped', 0.12, O(speed=4.5, width=1.2, height=1.3), boar_parts, 'Señor de los Encinares', 2.0,
    O(biomes=['plains', 'forest'], hours=[6, 20], chance=0.25),
    ('Tusk King', 'A boar as old as the oak woods; by day it roams the meadows and the gentle forests.', 'Lord of the Oak Woods'),
    stats=stats(260, 14, 9, 4), loot=loot(('raw_meat', 3, 6, 1), ('leather', 2, 4, 1), ('fang', 1, 2, 0.6)),
    tags=['animal', 'unique'], variantsOnly=True,
    variants=[O([('1', '5A3A28'), ('2', '3A2418'), ('3', 'E8E0C8')])])

unique_monster('mire_mother', 'Madre del Lodazal', 'La vieja reina de los cocodrilos duerme en el fango de pantanos y ríos; los estallidos la sacan del agua.',
    'quadruped', 0.16, O(speed=3.5, width=2.0, height=1.4), builds['lizard'], 'Reina del Fango', 1.8,
    O(biomes=['swamp', 'river'], weather='wet',
      trigger=O(on='explode', count=3, minutes=5)),
    ('Mire Mother', 'The old queen of the crocodiles sleeps in the mud of swamps and rivers; blasts drive her out of the water.', 'Queen of the Mud'),
    stats=stats(950, 34, 30, 12), loot=loot(('scale', 4, 8, 1), ('fang', 2, 3, 1), ('gem_blessing', 1, 1, 0.3)),
    tags=['animal', 'reptile', 'unique'], anim=O(gait='amble'), variantsOnly=True,
    variants=[O([('1', '3A5A2A'), ('2', '1E3A1A'), ('3', 'B0A870'), ('5', 'FF9020'), ('7', '2A4A1A'), ('8', '1A2A10')])])

unique_monster('savanna_warlord', 'Caudillo de la Sabana', 'Un huargo canoso que guía a las jaurías de la sabana y la estepa en las tardes secas.',
    'quadruped', 0.13, O(speed=6, width=1.3, height=1.6), wolf_parts, 'Azote de las Caravanas', 1.7,
    O(biomes=['savanna', 'windy_steppe'], hours=[14, 21], weather='dry', chance=0.2),
    ('Savanna Warlord', 'A grizzled warg that leads the packs of the savanna and the steppe on dry evenings.', 'Scourge of the Caravans'),
    stats=stats(1500, 48, 60, 8), loot=loot(('leather', 3, 6, 1), ('fang', 2, 4, 1), ('gem_blessing', 1, 1, 0.4)),
    tags=['animal', 'wolf', 'unique'], anim=O(gait='trot_bound'), variantsOnly=True,
    variants=[O([('1', '8A7A5A'), ('2', '5A4A30'), ('3', 'C8B890'), ('5', 'FFB020')])])

unique_monster('emerald_stalker', 'Acechadora Esmeralda', 'Una tigresa de piel verdosa que sólo caza en las noches de lluvia de la selva.',
    'quadruped', 0.13, O(speed=7, width=1.3, height=1.4), builds['cat'], 'Sombra de la Espesura', 1.7,
    O(biomes=['jungle', 'bamboo_sanctuary'], hours=[19, 6], weather='wet', chance=0.2),
    ('Emerald Stalker', 'A tigress with greenish fur that hunts only on the rainy nights of the jungle.', 'Shadow of the Thicket'),
    stats=stats(2600, 72, 95, 10), loot=loot(('leather', 3, 6, 1), ('fang', 2, 4, 1), ('gem_soul', 1, 1, 0.3)),
    tags=['animal', 'unique'], anim=O(gait='bound'), variantsOnly=True,
    variants=[O([('1', '3A8A4A'), ('2', '3A8A4A'), ('3', 'D8F0D0'), ('7', '102A14'), ('10', '3A8A4A')])])

unique_monster('ember_tyrant', 'Tirano de Ascuas', 'Un gólem de magma antiguo; acude cuando la lava de las montañas se traga azufre o espíritus de fuego.',
    'biped', 0.16, O(speed=2.6, width=1.4, height=3.2), builds['walker']('golem'), 'Corazón del Volcán', 1.6,
    O(biomes=['mountains', 'volcanic_ridge'],
      trigger=O(on='throw', what=['sulfur', 'fire_spirit'], count=3, minutes=10)),
    ('Ember Tyrant', 'An ancient magma golem; it comes when the lava of the mountains swallows sulfur or fire spirits.', 'Heart of the Volcano'),
    stats=stats(5200, 110, 150, 40), loot=loot(('obsidian', 3, 6, 1), ('fire_spirit', 1, 2, 0.8), ('gem_chaos', 1, 1, 0.2)),
    tags=['construct', 'fire', 'unique'], halo=O(color='FF5010', size=1.8, pulse=0.9), variantsOnly=True,
    variants=[O([('1', '3A2A22'), ('2', '1A1210'), ('3', 'FF8020'), ('4', 'D04010'), ('5', 'FFE060'), ('19', 'FF9030')])])

unique_monster('tempest_roc', 'Roc del Ojo de la Tormenta', 'El padre de los rocs vuela sobre el mar y la costa cuando truena; una ofrenda de viento lo llama.',
    'flyer', 0.36, O(speed=9, width=3.0, height=2.8, type='air', flyHeight=[12, 40]), builds['roc'], 'Señor del Trueno', 1.3,
    O(biomes=['ocean', 'beach'], weather='wet',
      trigger=O(on='altar', what=['wind_spirit']), cosmic=True),
    ('Tempest Roc', 'The father of the rocs flies over the sea and the coast when it thunders; an offering of wind calls it.', 'Lord of Thunder'),
    stats=stats(9000, 160, 260, 25), loot=loot(('feather', 6, 10, 1), ('wind_spirit', 1, 3, 1), ('gem_chaos', 1, 1, 0.4)),
    tags=['bird', 'monster', 'unique'], anim=O(flapRate=2.2, flapAngle=1.1, flight='roc'),
    halo=O(color='80E0FF', size=2.0, pulse=1.4),
    variants=[O([('1', '3A4A6A'), ('2', '24304A'), ('3', 'E8F0FF'), ('7', 'A0F0FF')])])

# ---------------- The carriage's draught horse: drawn in the team of the road carriage, never
# met in the wild. It borrows the deer's long-legged build, broader, in a bay coat.
put('mobs', creature('horse', 'Caballo', 'Caballo de tiro de las diligencias; tira del coche de posta en posta.', 'quadruped', 0.1,
    builds['mv'](5, 1.1, 1.8), builds['deer'], temper='passive', stats=stats(60, 0, 5),
    tags=['animal'], spawn=O(count=0), anim=O(gait='bound'), variantsOnly=True,
    variants=[builds['colours']((1, '7A4A28'), (2, '3A2414'), (3, '5A3620'), (6, '7A4A28'))]),
    'Horse', 'A draught horse of the carriages; it pulls the coach from post to post.')

# ---------------- The walking bosses: no dungeon kind of their own, so the boss engine fights
# them from the generic list of the attack choice. They never spawn by themselves; the cheats
# (/invocar) and the developer keys bring them. Their models come from make_boss_models.py.
def walking_boss(c, en_name, en_desc, en_title, en_says):
    write('mobs/%s.json' % c['id'], c)
    en = O(name=en_name, description=en_desc, boss=O(title=en_title))
    if en_says:
        en['boss']['phases'] = [O(say=say) for say in en_says]
    write('lang/en/mobs/%s.json' % c['id'], en)

def attack(move, **keys):
    """One boss attack: its move, then the keys in the order given ("start" stands for the
    "from" key, a word Python keeps for itself)."""
    a = O(move=move)
    for key, value in keys.items():
        a['from' if key == 'start' else key] = value
    return a

# Torvald, the dead knight that the dungeons a new pack makes in the mod editor end with: it
# fights with the dungeon animations of its name, calls up crypt skeletons, rushes and slams.
torvald_parts = race_parts('undead')
torvald_hand = next(p for p in torvald_parts if p['bone'] == 'hand_r')['at']
torvald_parts.append(O(bone='extra', parent='hand_r', model='weapons/steel_sword', pivot=[2, 2, 1],
                       at=[torvald_hand[0], round(torvald_hand[1] - 1, 2), 1.5], rot=[-30, 0, 0]))
walking_boss(creature('torvald', 'Torvald el Caído',
    'Un caballero muerto que no soltó la espada; manda a los esqueletos de la cripta que guarda.',
    'biped', 0.1, O(speed=3.0, width=0.8, height=2.0), torvald_parts,
    temper='hostile', stats=stats(700, 13, 5, 6),
    loot=loot(('bone', 2, 5, 1), ('copper_coin', 8, 20, 1), ('silver_coin', 1, 2, 0.6)),
    boss=O(title='Caballero de la cripta', scale=1.4, radius=40,
           phases=[O(below=0.5, damage=1.2, speed=1.1, say='Torvald alza la espada: ¡en pie, huesos de la cripta!')],
           attacks=[attack('muster', windup=1.0, summon=['crypt_skeleton'], count=3, seconds=1.4),
                    attack('double_swipe', windup=0.55, damage=1.1, cooldown=1.6, recover=0.7),
                    attack('slam', windup=0.9, damage=1.4, radius=4, cooldown=7)]),
    tags=['undead', 'monster'], spawn=O(count=0), anim=O(heartVariant=2, dungeon='torvald'),
    # The second variant is its heart block, the hotter look it fights in (add_boss_heart_looks.py).
    variantsOnly=True, variants=[O([('1', 'D8D4C0'), ('2', 'B8B4A0'), ('3', 'D8D4C0'), ('4', 'B8B4A0'), ('8', '4A4A5A'),
                                    ('9', '2A2A3A'), ('12', '3A3A4A')]),
                                 O([('1', 'E4C28B'), ('2', 'CBA873'), ('3', 'FCD1B7'), ('4', '82532D'), ('5', 'FFBC48'),
                                    ('6', '734424'), ('7', '865833'), ('8', 'AA7067'), ('9', '986152'), ('12', '926449'),
                                    ('13', '925E3C'), ('14', '835030'), ('15', '925C38'), ('16', 'CE9454'),
                                    ('17', 'FFE3B4'), ('18', 'CE7C5B'), ('19', 'FF683C')])]),
    'Torvald the Fallen', 'A dead knight who never let go of his sword; he commands the skeletons of the crypt he guards.',
    'Knight of the Crypt',
    ['Torvald raises his sword: rise, bones of the crypt!'])

# The alpha warg leads a pack: it stalks, pounces and swipes, calls wolves and wargs once in
# every phase, breathes frost from its second phase and gives its freezing howl in the third.
walking_boss(creature('boss_huargo_alfa', 'Huargo alfa',
    'El huargo que guía a todas las jaurías del norte; sus aullidos traen lobos y su aliento hiela los pies.',
    'quadruped', 0.1, O(speed=6.5, width=1.3, height=1.8),
    builds['beast']('huargo_alfa', (11, 11, 20), (9, 7, 7, 5, 0), (4, 9), (4, 12)),
    temper='hostile', stats=stats(1600, 34, 28, 10),
    loot=loot(('leather', 4, 7, 1), ('fang', 2, 4, 1), ('raw_meat', 2, 5, 1), ('ice_spirit', 1, 1, 0.5),
              ('gem_blessing', 1, 1, 0.3)),
    boss=O(title='Señor de la Jauría Blanca', scale=1.6, radius=56,
           phases=[O(below=0.6, damage=1.15, speed=1.1, say='El huargo alfa aúlla y la escarcha le eriza el lomo.'),
                   O(below=0.3, damage=1.3, armor=1.2, speed=1.2,
                     say='Herido, el huargo alfa enseña los colmillos: el frío muerde más que ellos.')],
           attacks=[attack('swipe', windup=0.4, damage=1.0, cooldown=1.2),
                    attack('pounce', windup=0.5, damage=1.4, min=5, max=14, speed=1.5, cooldown=5),
                    attack('howl', windup=0.8, seconds=2, cooldown=30, summon=['wolf', 'warg']),
                    attack('stalk', min=6, max=12, cooldown=6, seconds=3),
                    attack('dodge', damage=0.8, radius=5, cooldown=4, chance=0.35),
                    attack('breath', start=1, windup=0.8, damage=0.9, radius=8, stun=1.5, cooldown=10, angle=50),
                    attack('frost_howl', start=2, windup=0.6, radius=16, seconds=2.5, slowSeconds=4)]),
    tags=['animal', 'wolf'], spawn=O(count=0), anim=O(idle='wolf', gait='trot_bound', trail='frost', mouth=[0, -1, 9])),
    'Alpha warg', 'The warg that leads every pack of the north; its howls bring wolves and its breath freezes feet.',
    'Lord of the White Pack',
    ['The alpha warg howls and frost bristles along its back.',
     'Wounded, the alpha warg bares its fangs: the cold bites harder than they do.'])

# The wall-breaker ogre opens with a roar, then swings its maul twice and steps back, slams the
# ground, charges from afar (stunned for a moment when it meets a wall) and fells the trees and
# tears down the walls in its way.
OGRE_HEAD, OGRE_BODY, OGRE_HAND, OGRE_FOOT = (12, 11, 11), (15, 10, 10), (5, 5, 5), (5, 3, 7)
ogro_parts = biped('mobs/ogro_head', OGRE_HEAD, 10, 'mobs/ogro_body', OGRE_BODY, 'mobs/ogro_hand', OGRE_HAND,
                   'mobs/ogro_foot', OGRE_FOOT)
ogro_hand = next(p for p in ogro_parts if p['bone'] == 'hand_r')['at']
ogro_parts.append(O(bone='extra', parent='hand_r', model='mobs/ogro_maza', pivot=[4, 4, 1],
                    at=[ogro_hand[0], ogro_hand[1] - 1, 1.5], rot=[-30, 0, 0]))
walking_boss(creature('boss_ogro_rompemuros', 'Ogro rompemuros',
    'Un ogro enorme que derriba murallas y árboles a mazazos; cuando embiste, ni la piedra lo para.',
    'biped', 0.125, O(speed=3.2, width=1.4, height=3.0), ogro_parts,
    temper='hostile', stats=stats(2400, 42, 32, 14),
    loot=loot(('leather', 2, 4, 1), ('silver_coin', 2, 5, 1), ('copper_coin', 10, 25, 1), ('bone', 1, 3, 0.6),
              ('gem_soul', 1, 1, 0.25)),
    boss=O(title='Azote de las Murallas', scale=1.4, radius=48,
           phases=[O(below=0.4, damage=1.25, speed=1.15, say='El ogro ruge de rabia y aporrea el suelo con la maza.')],
           ravage=True,
           attacks=[attack('roar', windup=0.9, radius=18, seconds=1.6, slowSeconds=3),
                    attack('double_swipe', windup=0.55, damage=1.1, cooldown=1.6, recover=0.9),
                    attack('slam', windup=0.9, damage=1.5, radius=4.5, cooldown=7),
                    attack('charge', windup=1.1, damage=1.6, min=6, max=22, speed=1.8, stun=1.5, cooldown=10)]),
    tags=['monster'], spawn=O(count=0)),
    'Wall-breaker ogre', 'A huge ogre that knocks down walls and trees with its maul; when it charges, not even stone stops it.',
    'Scourge of the Walls',
    ['The ogre roars with rage and pounds the ground with its maul.'])
