"""The wild creatures of mobs/ that make every generated biome live: beasts, birds and bats,
insects, slimes, the walking dead, golems and giants, fish, and the cave dwellers of each
stratum. make_creatures.py calls write_all with itself as the helper module.

Far biomes hold stronger hostiles: the base level rises ring by ring from the start
(flower meadows 1-5, pine taiga and clay canyons up to 20, the bamboo and the bayou 21-25,
the fungal canopy and the glaciers about 30, the bogs and spire forests about 40, the
infernal core and the void about 50, the world's edge 58), on top of the zone level the
world gives. Night hunters carry "hours" across midnight; herds, packs and swarms carry
their "count" and "group".

Models: the built-in ones where they fit (slime, sheep, bunny, boar, the insects, the orbs),
the race models for the walking creatures, and the parts painted by tools/content_models
(beasts by shape, birds and bats, fish, shelled crawlers, the giants' club).
"""


def write_all(h):
    O, put, creature, loot, stats = h.O, h.put, h.creature, h.loot, h.stats

    def colours(*pairs):
        return O((str(k), v) for k, v in pairs)

    def add(cid, name, desc, style, vs, movement, parts, en_name, en_desc, **rest):
        if 'variants' in rest:
            rest['variants'] = [colours(*v) for v in rest['variants']]
        put('mobs', creature(cid, name, desc, style, vs, movement, parts, **rest), en_name, en_desc)

    # ---- Part lists.
    def beast(kind, body, head, leg, tail):
        """The painted four-legged build: body (x, y, z), head (x, skull top, skull depth,
        snout, horns), leg (side, height), tail (side, length); legs stand at y 0."""
        bx, by, bz = body
        hx, top, _skull, _snout, _horns = head
        side, legY = leg
        tside, tlen = tail
        bodyTop = legY - 1 + by
        lx, lz = bx / 2 - side / 2, bz / 2 - 2
        return h.quad('mobs/%s_body' % kind, [0, h.half(2 * (legY - 1) + by), 0],
                      'mobs/%s_head' % kind, [h.half(hx), h.half(top), 2], [0, bodyTop - 1, h.half(bz)],
                      'mobs/%s_leg' % kind, [h.half(side), legY, h.half(side)], h.legs4(num(lx), legY, num(lz), num(-lz)),
                      tail=('mobs/%s_tail' % kind, [h.half(tside), h.half(tside), tlen], [0, bodyTop - 1, -h.half(bz)]))

    def num(v):
        return int(v) if v == int(v) else v

    wolf = beast('wolf', (8, 8, 14), (7, 6, 6, 4, 0), (3, 6), (3, 8))
    bear = beast('bear', (12, 11, 18), (9, 7, 6, 3, 0), (4, 7), (3, 3))
    deer = beast('deer', (7, 8, 13), (6, 5, 5, 4, 5), (2, 12), (2, 3))
    cat = beast('cat', (8, 7, 16), (7, 6, 6, 2, 0), (3, 7), (2, 12))
    goat = beast('goat', (8, 8, 12), (6, 5, 5, 3, 3), (2, 8), (2, 2))
    basilisk_legs = h.legs4(6, 4, 5, -5) + [('foot_mid_r', [-6, 4, 0]), ('foot_mid_l', [6, 4, 0])]
    lizard = h.quad('mobs/basilisk_body', [0, 6.5, 0], 'mobs/basilisk_head', [4, 2, 1], [0, 7, 8],
                    'mobs/basilisk_leg', [1.5, 4, 1.5], basilisk_legs,
                    tail=('mobs/basilisk_tail', [2, 1.5, 14], [0, 5, -8]))

    def pair(bone, model, pivot, at, parent='body'):
        """A right part and its mirrored left twin."""
        right = O(bone=bone + '_r', parent=parent, model=model, pivot=pivot, at=at)
        left = O(bone=bone + '_l', parent=parent, model=model, mirror=True, pivot=pivot,
                 at=[num(-at[0])] + at[1:])
        return [right, left]

    def bird(kind, body, head, wing, tail, legY, legs=True):
        """A flyer standing on its legs: body (x, y, z), head side, wing (x, y, z), tail (x, z)."""
        bx, by, bz = body
        wx, wy, wz = wing
        mid = legY - 1 + by / 2
        parts = [O(bone='body', model='mobs/%s_body' % kind, at=[0, num(mid), 0]),
                 O(bone='head', parent='body', model='mobs/%s_head' % kind, pivot=[h.half(head), 0, h.half(head)],
                   at=[0, legY - 2 + by, h.half(bz) - 1])]
        parts += pair('wing', 'mobs/%s_wing' % kind, [wx, h.half(wy), h.half(wz)],
                      [num(-bx / 2 + 0.5), num(round(legY - 1 + by * 0.7, 1)), 0.5])
        if tail:
            tx, tz = tail
            parts.append(O(bone='tail', parent='body', model='mobs/%s_tail' % kind, pivot=[h.half(tx), 0.5, tz],
                           at=[0, num(mid), num(-bz / 2 + 1)]))
        if legs:
            w = 2 if legY > 4 else 1
            parts += pair('foot', 'mobs/%s_leg' % kind, [h.half(w), legY, h.half(w)], [num(-bx / 4), legY, 0])
        return parts

    songbird = bird('bird', (6, 5, 9), 5, (10, 1, 7), (5, 5), 3)
    roc = bird('roc', (10, 9, 14), 7, (18, 2, 10), (9, 8), 6)
    bat = bird('bat', (5, 5, 6), 4, (9, 1, 6), None, 2, legs=False)

    def fish(kind, body, crown, tail, fin):
        """A swimmer: body (x, y, z) with `crown` cells of fin or lure on top, tail (y, z), fin (x, z)."""
        bx, by, bz = body
        ty, tz = tail
        fx, fz = fin
        parts = [O(bone='body', model='mobs/%s_body' % kind, at=[0, h.half(by + crown), 0]),
                 O(bone='tail', parent='body', model='mobs/%s_tail' % kind, pivot=[0.5, h.half(ty), tz],
                   at=[0, h.half(by), -h.half(bz)])]
        parts += pair('wing', 'mobs/%s_fin' % kind, [fx, 0.5, h.half(fz)],
                      [-h.half(bx), num(round(by / 3, 1)), num(round(bz / 5, 1))])
        return parts

    minnow = fish('fish', (4, 5, 10), 0, (5, 4), (3, 3))
    shark_parts = fish('shark', (6, 7, 20), 4, (9, 6), (4, 4))
    eel = fish('eel', (3, 3, 22), 0, (3, 3), (2, 2))
    angler = fish('angler', (8, 7, 10), 3, (5, 3), (3, 3))

    def six_legs(model, pivot, x, y, z):
        legs = []
        for name, dz in (('foot', z), ('foot_mid', 0), ('foot_back', -z)):
            legs.append(O(bone=name + '_r', parent='body', model=model, pivot=pivot, at=[-x, y, dz]))
            legs.append(O(bone=name + '_l', parent='body', model=model, mirror=True, pivot=pivot, at=[x, y, dz]))
        return legs

    # The built-in ant's leg reaches out to +x, so its right legs are the mirrored ones.
    def ant_legs(x, y, z):
        legs = []
        for name, dz in (('foot', z), ('foot_mid', 0), ('foot_back', -z)):
            legs.append(O(bone=name + '_r', parent='body', model='insects/ant_leg', mirror=True, pivot=[0, 3, 0.5],
                          at=[-x, y, dz]))
            legs.append(O(bone=name + '_l', parent='body', model='insects/ant_leg', pivot=[0, 3, 0.5], at=[x, y, dz]))
        return legs

    crawler = ([O(bone='body', model='insects/ant_thorax', at=[0, 3, 0]),
                O(bone='head', parent='body', model='insects/ant_head', pivot=[2, 1, 0], at=[0, 3, 2]),
                O(bone='tail', parent='body', model='insects/ant_abdomen', pivot=[2.5, 2, 6], at=[0, 3.5, -2])]
               + ant_legs(1.5, 3, 1.5))
    scorpion_parts = crawler + pair('hand', 'mobs/crab_claw', [1.5, 1.5, 0], [-2, 2.5, 4])
    crab = ([O(bone='body', model='mobs/crab_shell', at=[0, 3, 0])]
            + six_legs('mobs/centipede_leg', [4, 3, 0.5], 4.5, 3, 2)
            + pair('hand', 'mobs/crab_claw', [1.5, 1.5, 0], [-3.5, 2.5, 4]))

    def centipede(segments):
        """Head end, `segments` links trailing along -z, a pair of legs per link, feelers, pincers."""
        parts = [O(bone='body', model='mobs/centipede_segment', at=[0, 2, 0]),
                 O(bone='head', parent='body', model='mobs/centipede_head', pivot=[3, 0, 0], at=[0, 0, 3])]
        links = ['body']
        for i in range(1, segments + 1):
            parts.append(O(bone='segment_%d' % i, parent=links[-1], model='mobs/centipede_segment', at=[0, 2, -6 * i]))
            links.append('segment_%d' % i)
        for j, link in enumerate(links):
            parts.append(O(bone='leg_r_%d' % j, parent=link, model='mobs/centipede_leg', pivot=[4, 3, 0.5],
                           at=[-3, 2, -6 * j]))
            parts.append(O(bone='leg_l_%d' % j, parent=link, model='mobs/centipede_leg', mirror=True,
                           pivot=[4, 3, 0.5], at=[3, 2, -6 * j]))
        parts.append(O(bone='antenna_r', parent='head', model='mobs/centipede_feeler', pivot=[0.5, 0, 0],
                       at=[-1.5, 3, 7]))
        parts.append(O(bone='antenna_l', parent='head', model='mobs/centipede_feeler', mirror=True,
                       pivot=[0.5, 0, 0], at=[1.5, 3, 7]))
        parts.append(O(bone='tail', parent=links[-1], model='mobs/centipede_tail', pivot=[3, 1.5, 6],
                       at=[0, 1.5, -6 * segments - 3]))
        return parts

    slime = [O(bone='body', model='mobs/slime', at=[0, 4.5, 0])]
    flutter = [O(bone='body', model='insects/butterfly_body', at=[0, 2, 0])] + \
        pair('wing', 'insects/butterfly_wing', [0, 0.5, 4], [1, 2.5, 0.5])
    buzz = [O(bone='body', model='insects/bee_body', at=[0, 1.5, 0])] + \
        pair('wing', 'insects/bee_wing', [0, 0.5, 1.5], [1, 3, 1])
    glow = [O(bone='body', model='insects/firefly_body', at=[0, 1.5, 0])] + \
        pair('wing', 'insects/firefly_wing', [0, 0.5, 2], [1, 3, 0.5])

    def orb(model):
        return [O(bone='body', model=model, at=[0, 3.5, 0])]

    def walker(race, extra=()):
        return h.race_parts(race) + list(extra)

    def club(race):
        """A club raised in the right hand."""
        hand = next(p for p in h.race_parts(race) if p['bone'] == 'hand_r')
        at = hand['at']
        return [O(bone='extra', parent='hand_r', model='mobs/club', pivot=[2.5, 2.5, 1],
                  at=[at[0], num(at[1] - 1), 1.5], rot=[-30, 0, 0])]

    def mv(speed, width, height, **more):
        m = O(speed=speed, width=width, height=height)
        m.update(more)
        return m

    def spawn(count, group, biomes=None, caves=None, hours=None, far=False):
        s = O(count=count, group=group)
        if far:
            s['farFromStart'] = True
        if hours:
            s['hours'] = hours
        if biomes:
            s['biomes'] = biomes
        if caves:
            s['caves'] = caves
        return s

    NIGHT = [19, 6]

    # ---------------- Beasts of the woods, the hills and the cold.
    add('bear', 'Oso pardo', 'Pesca en los ríos y busca miel; si se le acorrala, golpea con zarpas enormes.', 'quadruped', 0.09,
        mv(4, 1.2, 1.4), bear, 'Brown bear', 'It fishes the rivers and looks for honey; cornered, it strikes with huge paws.',
        temper='defensive', stats=stats(120, 12, 8, 2), loot=loot(('raw_meat', 2, 4, 1), ('leather', 1, 3, 1), ('fang', 0, 1, 0.3)),
        tags=['animal'], spawn=spawn(1, 1, ['forest', 'pine_taiga', 'mountains', 'autumn_grove', 'primordial_forest']),
        anim=O(gait='amble', idle='bear'))
    add('polar_bear', 'Oso polar', 'Caza sobre el hielo y no teme a nada que camine por él.', 'quadruped', 0.1,
        mv(4.5, 1.3, 1.5), bear, 'Polar bear', 'It hunts on the ice and fears nothing that walks on it.',
        temper='hostile', stats=stats(380, 36, 32, 6), loot=loot(('raw_meat', 2, 5, 1), ('leather', 2, 4, 1), ('fang', 1, 2, 0.5)),
        tags=['animal'], spawn=spawn(1, 1, ['snowy', 'blue_glacier', 'permafrost_wastes'], far=True), anim=O(gait='amble', idle='bear'),
        variantsOnly=True, variants=[((1, 'F0F0EC'), (2, 'D0D0CC'), (3, 'FFFFFF'))])
    add('deer', 'Ciervo', 'Pace en los claros y salta lejos al menor ruido.', 'quadruped', 0.08,
        mv(6, 0.8, 1.6), deer, 'Deer', 'It grazes in the clearings and bounds away at the slightest noise.',
        temper='passive', stats=stats(35, 0, 3), loot=loot(('raw_meat', 1, 3, 1), ('leather', 1, 2, 0.8)),
        tags=['animal'], spawn=spawn(2, 3, ['plains', 'forest', 'flower_meadow', 'autumn_grove', 'pine_taiga', 'river',
                                            'primordial_forest', 'crystal_spire_forest', 'celestial_glade']),
        anim=O(gait='bound'), variants=[((1, 'C8C0B0'), (2, '8A8478'), (3, 'FFFFFF'), (6, 'F0E8C0'))])
    add('mountain_goat', 'Cabra montés', 'Trepa por las peñas donde nadie la sigue.', 'quadruped', 0.08,
        mv(4.5, 0.8, 1.1), goat, 'Mountain goat', 'It climbs the crags where nobody follows.',
        temper='passive', stats=stats(40, 3, 5), loot=loot(('raw_meat', 1, 2, 1), ('leather', 1, 2, 0.7)),
        tags=['animal'], spawn=spawn(2, 3, ['mountains', 'snowy', 'windy_steppe', 'clay_canyon', 'cloud_highlands',
                                            'blue_glacier', 'thunder_spire_peaks', 'floating_sky_islands']),
        variants=[((1, '8A6A4A'), (2, '6A4A30'), (3, 'C8B090'))])
    add('jackal', 'Chacal', 'Sale de noche en jauría a rondar los campamentos del desierto.', 'quadruped', 0.065,
        mv(5.5, 0.7, 0.8), wolf, 'Jackal', 'It comes out at night in packs to prowl round the desert camps.',
        temper='hostile', stats=stats(30, 5, 4), loot=loot(('raw_meat', 1, 1, 0.8), ('leather', 0, 1, 0.5)),
        tags=['animal'], spawn=spawn(3, 3, ['desert', 'savanna', 'mystic_oasis'], hours=[18, 6]), anim=O(idle='wolf'),
        variantsOnly=True, variants=[((1, 'C8A060'), (2, '8A6A3A'), (3, 'E8D8B0'), (5, 'F0C020'))])
    add('warg', 'Huargo', 'Una bestia lobuna del tamaño de un poni que caza en manada por la estepa.', 'quadruped', 0.1,
        mv(6, 1.0, 1.3), wolf, 'Warg', 'A wolfish beast the size of a pony that hunts in packs across the steppe.',
        temper='hostile', stats=stats(230, 24, 23, 3), loot=loot(('raw_meat', 1, 3, 1), ('leather', 1, 2, 1), ('fang', 1, 2, 0.4)),
        tags=['animal'], spawn=spawn(3, 4, ['windy_steppe', 'savanna'], far=True), anim=O(gait='trot_bound'),
        variantsOnly=True, variants=[((1, '4A4038'), (2, '2A2420'), (3, '8A7A6A'), (5, 'F0E020'))])
    add('tiger', 'Tigre', 'Acecha entre las cañas de bambú y la maleza de la selva.', 'quadruped', 0.1,
        mv(6, 1.1, 1.2), cat, 'Tiger', 'It stalks among the bamboo canes and the jungle undergrowth.',
        temper='hostile', stats=stats(250, 28, 24, 2), loot=loot(('raw_meat', 2, 3, 1), ('leather', 2, 3, 1), ('fang', 1, 2, 0.5)),
        tags=['animal'], spawn=spawn(1, 1, ['bamboo_sanctuary', 'jungle'], far=True), anim=O(gait='bound'),
        variantsOnly=True, variants=[((1, 'E08020'), (2, 'E08020'), (3, 'F4ECDC'), (7, '1A1410'), (10, 'E08020'))])
    add('snow_leopard', 'Leopardo de las nieves', 'Salta de roca en roca por las tierras altas, entre las nubes.', 'quadruped', 0.09,
        mv(6, 1.0, 1.0), cat, 'Snow leopard', 'It leaps from rock to rock across the highlands, among the clouds.',
        temper='hostile', stats=stats(340, 32, 30, 2), loot=loot(('raw_meat', 1, 2, 1), ('leather', 2, 3, 1), ('fang', 1, 1, 0.5)),
        tags=['animal'], spawn=spawn(1, 1, ['cloud_highlands', 'mountains'], far=True), anim=O(gait='bound'),
        variantsOnly=True, variants=[((1, 'D8D8D0'), (2, '5A5A60'), (3, 'F4F4F0'), (5, '60A0D0'), (7, 'D8D8D0'), (10, 'D8D8D0'))])
    add('shadow_leopard', 'Leopardo de sombra', 'Un felino negro como la plaga que lo crió; sólo se ven sus ojos de noche.', 'quadruped', 0.1,
        mv(6.5, 1.1, 1.1), cat, 'Shadow leopard', 'A cat as black as the blight that bred it; at night only its eyes show.',
        temper='hostile', stats=stats(540, 46, 39, 4), loot=loot(('leather', 2, 3, 1), ('fang', 1, 2, 0.6), ('shadow_crystal', 1, 1, 0.2)),
        tags=['animal', 'monster'], spawn=spawn(1, 1, ['shadowblight'], hours=[18, 6]), anim=O(gait='bound'),
        variantsOnly=True, variants=[((1, '2A2030'), (2, '4A3A5A'), (3, '3A3040'), (5, 'C060FF'), (7, '2A2030'), (10, '2A2030'))])
    add('infernal_hound', 'Perro infernal', 'Corre en jauría entre los ríos de lava; su aliento quema.', 'quadruped', 0.1,
        mv(6.5, 1.0, 1.2), wolf, 'Hellhound', 'It runs in packs among the lava rivers; its breath burns.',
        temper='hostile', stats=stats(880, 56, 48, 6), loot=loot(('fang', 1, 2, 0.8), ('fire_spirit', 1, 1, 0.2), ('gem_soul', 1, 1, 0.02)),
        tags=['monster', 'fire'], spawn=spawn(2, 3, ['infernal_core']), anim=O(gait='trot_bound'),
        halo=O(color='FF5020', size=0.8, pulse=1.2),
        variantsOnly=True, variants=[((1, '3A1A14'), (2, '1A0A08'), (3, 'C04010'), (5, 'FFD040'), (6, 'FF8030'))])
    add('mire_crocodile', 'Cocodrilo del lodazal', 'Espera sumergido en el agua turbia con los ojos a flor de agua.', 'quadruped', 0.1,
        mv(3.5, 1.3, 0.9, swimmer=True), lizard, 'Mire crocodile', 'It waits under the murky water with only its eyes showing.',
        temper='hostile', stats=stats(280, 26, 25, 8), loot=loot(('raw_meat', 1, 3, 1), ('scale', 1, 3, 1), ('fang', 0, 1, 0.4)),
        tags=['animal', 'reptile'], spawn=spawn(1, 1, ['swamp', 'mangrove_bayou', 'river'], far=True), anim=O(gait='amble'),
        variantsOnly=True, variants=[((1, '4A6A3A'), (2, '2A4A2A'), (3, 'A8A870'), (5, 'F0D020'), (7, '3A5A2A'), (8, '2A3A1A'))])
    add('magma_salamander', 'Salamandra de magma', 'Se baña en la lava y deja huellas ardientes sobre la ceniza.', 'quadruped', 0.09,
        mv(4, 1.2, 0.9), lizard, 'Magma salamander', 'It bathes in lava and leaves burning tracks on the ash.',
        temper='hostile', stats=stats(400, 38, 33, 8), loot=loot(('scale', 1, 3, 1), ('sulfur', 1, 2, 0.5), ('fire_spirit', 1, 1, 0.1)),
        tags=['monster', 'reptile'], spawn=spawn(1, 2, ['volcanic_ridge', 'ash_wasteland'], caves=['magma']), anim=O(gait='amble'),
        halo=O(color='FF6020', size=0.6, pulse=0.8),
        variantsOnly=True, variants=[((1, '2A1A18'), (2, '1A0E0C'), (3, 'E05010'), (5, 'FFE040'), (7, 'FF7020'), (8, 'C03010'))])

    # ---------------- The walking dead: they rise at night.
    add('zombie', 'Zombi', 'Un muerto que camina de noche y se arrastra hacia la luz de las casas.', 'biped', 0.09,
        mv(2.6, 0.6, 1.8), walker('undead'), 'Zombie', 'A dead man who walks by night and drags himself towards the lights of houses.',
        temper='hostile', stats=stats(40, 6, 3), loot=loot(('raw_meat', 0, 1, 0.4), ('bone', 0, 1, 0.3)),
        tags=['undead', 'monster'], spawn=spawn(3, 2, ['plains', 'forest', 'swamp', 'beach', 'flower_meadow', 'autumn_grove', 'jungle'],
                                                hours=NIGHT),
        variantsOnly=True, variants=[((1, '7A9A6A'), (2, '5A7A4A'), (8, '4A5A6A'), (9, '3A4450'), (12, '4A3A2A')),
                                     ((1, '8A9A7A'), (2, '6A7A5A'), (8, '6A4A3A'), (9, '4A3428'), (12, '3A3A42'))])
    add('skeleton', 'Esqueleto', 'Huesos que no quieren descansar; vagan de noche por las tierras secas y frías.', 'biped', 0.09,
        mv(3, 0.6, 1.8), walker('undead'), 'Skeleton', 'Bones that will not rest; they roam the dry and cold lands by night.',
        temper='hostile', stats=stats(45, 7, 5), loot=loot(('bone', 1, 2, 0.8)),
        tags=['undead', 'monster'], spawn=spawn(2, 2, ['desert', 'savanna', 'mountains', 'snowy', 'clay_canyon'], hours=NIGHT),
        variantsOnly=True, variants=[((1, 'E8E4D0'), (2, 'C8C4B0'), (3, 'E8E4D0'), (4, 'C8C4B0'), (8, '6A6A6A'), (9, '4A4A4A'), (12, '5A5A5A'))])
    # The bones that guard the crypts: they never rise in the open, only with a horde.
    add('crypt_skeleton', 'Esqueleto de la cripta', 'Un esqueleto con restos de armadura que guarda las criptas bajo tierra.', 'biped', 0.09,
        mv(3, 0.6, 1.8), walker('undead'), 'Crypt skeleton', 'A skeleton in scraps of armour that guards the crypts underground.',
        temper='hostile', stats=stats(60, 8, 6, 2), loot=loot(('bone', 1, 2, 0.8), ('copper_coin', 0, 2, 0.5)),
        tags=['undead', 'monster'], spawn=O(count=0),
        variantsOnly=True, variants=[((1, 'DCD8C4'), (2, 'BCB8A4'), (3, 'DCD8C4'), (4, 'BCB8A4'), (8, '5A5E66'), (9, '3A3E46'), (12, '4A4E56'))])
    add('mummy', 'Momia', 'Vendas viejas sobre un rey olvidado; despierta cuando cae el sol sobre el oasis.', 'biped', 0.09,
        mv(2.6, 0.6, 1.8), walker('undead'), 'Mummy', 'Old bandages over a forgotten king; it wakes when the sun sets on the oasis.',
        temper='hostile', stats=stats(330, 30, 30, 6), loot=loot(('plant_fiber', 1, 3, 1), ('bone', 0, 2, 0.5), ('mirage_crystal', 1, 1, 0.1)),
        tags=['undead', 'monster'], spawn=spawn(2, 1, ['mystic_oasis', 'desert'], hours=[20, 5], far=True),
        variantsOnly=True, variants=[((1, 'D8C8A0'), (2, 'B8A880'), (3, 'D8C8A0'), (4, 'B8A880'), (8, 'E0D0A8'), (9, 'C0B088'),
                                      (12, 'D8C8A0'), (13, 'B8A880'), (14, '9A8A68'))])
    add('ghoul', 'Necrófago', 'Ronda las ciénagas del bosque oscuro en busca de carne muerta.', 'biped', 0.09,
        mv(3.6, 0.6, 1.7), walker('undead'), 'Ghoul', 'It prowls the marshes of the dark wood looking for dead flesh.',
        temper='hostile', stats=stats(350, 34, 31, 4), loot=loot(('bone', 1, 2, 0.7), ('fang', 0, 1, 0.4)),
        tags=['undead', 'monster'], spawn=spawn(2, 2, ['darkwood_mire', 'swamp'], hours=NIGHT, far=True),
        variantsOnly=True, variants=[((1, '8A8A9A'), (2, '6A6A7A'), (8, '3A3A40'), (9, '2A2A30'), (19, 'FF3020'))])
    add('plague_walker', 'Caminante de la plaga', 'Un cuerpo hinchado de lodo venenoso que vaga por el pantano tóxico.', 'biped', 0.1,
        mv(2.4, 0.7, 2.0), walker('undead'), 'Plague walker', 'A body swollen with poisonous mud that wanders the toxic bog.',
        temper='hostile', stats=stats(520, 40, 38, 6), loot=loot(('bone', 1, 2, 0.6), ('poison_spirit', 1, 1, 0.15)),
        tags=['undead', 'monster'], spawn=spawn(2, 2, ['toxic_bog']),
        variantsOnly=True, variants=[((1, '8AA04A'), (2, '6A8030'), (8, '5A5A3A'), (9, '3A3A24'), (19, 'A0FF40'))])
    add('titan_skeleton', 'Esqueleto titánico', 'Los huesos de un guerrero de los titanes, que aún guarda su cementerio.', 'biped', 0.14,
        mv(3.2, 0.9, 2.8), walker('undead'), 'Titan skeleton', 'The bones of a warrior of the titans, still guarding its graveyard.',
        temper='hostile', stats=stats(900, 58, 49, 14), loot=loot(('bone', 2, 4, 1), ('titan_ivory', 1, 1, 0.2), ('gem_soul', 1, 1, 0.02)),
        tags=['undead', 'monster'], spawn=spawn(2, 1, ['titans_graveyard', 'glass_desert']),
        variantsOnly=True, variants=[((1, 'F0E8D0'), (2, 'C8C0A8'), (3, 'F0E8D0'), (4, 'C8C0A8'), (8, '4A3A2A'), (9, '2A2018'),
                                      (11, 'E0C050'), (19, '60E8FF'))])
    add('void_wraith', 'Espectro del vacío', 'Una sombra que se desprendió del vacío; su roce hiela el alma.', 'biped', 0.09,
        mv(3.8, 0.6, 1.9), walker('undead'), 'Void wraith', 'A shadow that broke away from the void; its touch chills the soul.',
        temper='hostile', stats=stats(950, 60, 50, 8), loot=loot(('void_matter', 1, 2, 0.5), ('gem_chaos', 1, 1, 0.02)),
        tags=['monster'], spawn=spawn(2, 2, ['void_tear_wastes', 'worlds_edge'], caves=['void']),
        abilities=O(onHit=O(type='invert', seconds=3, chance=0.2)), halo=O(color='A040FF', size=1.0, pulse=0.6),
        variantsOnly=True, variants=[((1, '3A2A4A'), (2, '2A1A3A'), (3, '1A1024'), (4, '100818'), (8, '2A1A3A'), (9, '1A1024'),
                                      (12, '1A1024'), (19, 'C060FF'))])

    # ---------------- Ogres, golems, the frost giant and the grove's keeper.
    add('ogre', 'Ogro', 'Vive solo entre las peñas y aplasta con su garrote a quien se acerque.', 'biped', 0.14,
        mv(3.0, 1.1, 2.9), walker('orc', club('orc')), 'Ogre', 'It lives alone among the crags and crushes whoever comes near with its club.',
        temper='hostile', stats=stats(160, 20, 12, 4), loot=loot(('leather', 1, 3, 1), ('copper_coin', 2, 10, 0.6), ('bone', 0, 1, 0.3)),
        tags=['monster'], spawn=spawn(1, 1, ['clay_canyon', 'mountains', 'pine_taiga'], far=True))
    add('stone_golem', 'Gólem de piedra', 'Una roca que despertó; no molesta a quien pasa, pero no olvida un golpe.', 'biped', 0.1,
        mv(2.2, 0.9, 2.1), walker('golem'), 'Stone golem', 'A rock that woke; it leaves passers-by alone but never forgets a blow.',
        temper='defensive', stats=stats(220, 16, 10, 12), loot=loot(('cobblestone', 2, 5, 1), ('iron_ore', 0, 2, 0.4)),
        tags=['construct'], spawn=spawn(1, 1, ['mountains', 'cloud_highlands'], caves=['fault']))
    add('crystal_golem', 'Gólem de cristal', 'Crece de las agujas de cristal y brilla con la luz que guarda dentro.', 'biped', 0.11,
        mv(2.4, 1.0, 2.3), walker('golem'), 'Crystal golem', 'It grows out of the crystal spires and shines with the light it holds inside.',
        temper='hostile', stats=stats(650, 44, 41, 20), loot=loot(('crystal', 1, 3, 1), ('spire_crystal_cyan', 0, 1, 0.3)),
        tags=['construct'], spawn=spawn(1, 1, ['crystal_spire_forest'], caves=['geode']), halo=O(color='80F0FF', size=1.0, pulse=0.5),
        variantsOnly=True, variants=[((1, '9AE0F0'), (2, '60B0D0'), (3, 'C0F0FF'), (4, '80D0E8'), (5, '80FFFF'), (19, '80FFFF'))])
    add('magma_golem', 'Gólem de magma', 'Roca fundida que anda; donde pisa, la piedra se vuelve lava.', 'biped', 0.12,
        mv(2.4, 1.1, 2.5), walker('golem'), 'Magma golem', 'Molten rock that walks; where it treads, the stone turns to lava.',
        temper='hostile', stats=stats(1150, 64, 52, 30), loot=loot(('obsidian', 1, 3, 1), ('primal_magma_ore', 0, 1, 0.2), ('fire_spirit', 1, 1, 0.2)),
        tags=['construct', 'fire'], spawn=spawn(1, 1, ['infernal_core'], caves=['magma']), halo=O(color='FF6020', size=1.4, pulse=0.9),
        variantsOnly=True, variants=[((1, '2A2220'), (2, '1A1412'), (3, 'FF6020'), (4, 'C03010'), (5, 'FFC040'), (19, 'FF7020'))])
    add('frost_jotunn', 'Jotun de escarcha', 'Un gigante de hielo que recorre solo los yermos helados, garrote en mano.', 'biped', 0.18,
        mv(2.8, 1.4, 3.8), walker('orc', club('orc')), 'Frost jotunn', 'An ice giant that walks the frozen wastes alone, club in hand.',
        temper='hostile', stats=stats(700, 56, 44, 14), loot=loot(('blue_ice', 2, 5, 1), ('ice_spirit', 1, 1, 0.3), ('gem_soul', 1, 1, 0.02)),
        tags=['monster', 'giant'], spawn=spawn(1, 1, ['permafrost_wastes'], far=True), anim=O(trail='frost', giant='jotunn'),
        variantsOnly=True, variants=[((1, '9FC8E8'), (2, '7AA0C8'), (3, 'E8F4FF'), (4, 'C0D8F0'), (8, '5A7A9A'), (9, '3A5A7A'),
                                      (10, '4A5A6A'), (12, '4A5A6A'), (13, '3A4A5A'), (14, '2A3A4A'))])
    add('grove_guardian', 'Guardián del bosque', 'Un viejo espíritu de corteza que cuida los bosques antiguos y a sus criaturas.', 'biped', 0.13,
        mv(2.4, 1.0, 2.6), walker('sylva'), 'Grove guardian', 'An old spirit of bark that keeps the ancient woods and their creatures.',
        temper='defensive', stats=stats(300, 18, 20, 8), loot=loot(('wood_log', 2, 4, 1), ('plant_fiber', 1, 3, 0.6)),
        tags=['spirit'], spawn=spawn(1, 1, ['primordial_forest', 'celestial_glade', 'fungal_canopy', 'bamboo_sanctuary']),
        variants=[((3, 'C87A2A'), (4, '8A4A1A'), (17, 'F4F0E0'))])

    # ---------------- Slimes of the cold, the fire and the spores.
    add('frost_slime', 'Limo de escarcha', 'Una masa helada que salta por los glaciares y las cuevas de hielo.', 'hopper', 0.08,
        mv(2.5, 0.9, 0.7), slime, 'Frost slime', 'A frozen mass that hops across the glaciers and the ice caves.',
        temper='hostile', stats=stats(40, 6, 6), loot=loot(('snow', 1, 2, 0.6), ('ice_spirit', 1, 1, 0.02)),
        tags=['monster'], spawn=spawn(3, 2, ['snowy', 'blue_glacier'], caves=['glacial']),
        variantsOnly=True, variants=[((1, 'A0D8F0'), (2, '70B0D0'), (3, 'F0FCFF'))])
    add('magma_slime', 'Limo de magma', 'Un grumo de roca fundida que salta de charco en charco de lava.', 'hopper', 0.09,
        mv(2.5, 1.0, 0.8), slime, 'Magma slime', 'A lump of molten rock that hops from pool to pool of lava.',
        temper='hostile', stats=stats(60, 10, 9, 2), loot=loot(('sulfur', 1, 2, 0.5), ('fire_spirit', 1, 1, 0.03)),
        tags=['monster', 'fire'], spawn=spawn(3, 2, ['volcanic_ridge', 'infernal_core'], caves=['magma']),
        halo=O(color='FF7020', size=0.6, pulse=1.0),
        variantsOnly=True, variants=[((1, 'E05010'), (2, 'A03008'), (3, 'FFD060'), (4, '2A0A04'))])
    add('spore_slime', 'Limo de esporas', 'Suelta una nube de esporas cada vez que cae al suelo.', 'hopper', 0.11,
        mv(2.5, 1.2, 1.0), slime, 'Spore slime', 'It lets out a cloud of spores every time it lands.',
        temper='hostile', stats=stats(320, 26, 30, 2), loot=loot(('mushroom_cap_purple', 1, 2, 0.6), ('glow_cap', 0, 1, 0.3)),
        tags=['monster'], spawn=spawn(3, 2, ['fungal_canopy'], caves=['fungal']),
        variantsOnly=True, variants=[((1, '9A5AC8'), (2, '6A3A90'), (3, 'E0C0FF'))])

    # ---------------- Crawlers: spiders, scorpions, ants, crabs, the great centipede.
    add('cave_spider', 'Araña de las cuevas', 'Teje en las grutas de caliza y sale de noche a cazar al bosque.', 'insect', 0.12,
        mv(4.5, 1.0, 0.6), crawler, 'Cave spider', 'It weaves in the limestone grottoes and comes out at night to hunt in the woods.',
        temper='hostile', stats=stats(35, 6, 4), loot=loot(('plant_fiber', 1, 2, 0.7), ('chitin', 0, 1, 0.4)),
        tags=['spider'], spawn=spawn(2, 2, ['forest', 'jungle', 'autumn_grove', 'darkwood_mire'], caves=['limestone'], hours=NIGHT),
        variantsOnly=True, variants=[((1, '2A2A30'), (2, '4A4A58'), (3, '1A1A20'), (4, 'E02020'))])
    add('desert_scorpion', 'Escorpión del desierto', 'Se entierra en la arena y pica al que lo pisa.', 'insect', 0.1,
        mv(4, 0.9, 0.5), scorpion_parts, 'Desert scorpion', 'It buries itself in the sand and stings whoever treads on it.',
        temper='hostile', stats=stats(38, 7, 5, 2), loot=loot(('chitin', 1, 2, 0.8)),
        tags=['arachnid'], spawn=spawn(2, 1, ['desert', 'savanna', 'clay_canyon', 'glass_desert']),
        variantsOnly=True, variants=[((1, 'C8A060'), (2, 'E0C080'), (3, '8A6A3A'), (4, '1A1410'), (6, '6A4A20'))])
    add('soldier_ant', 'Hormiga soldado', 'Marchan en fila entre el hormiguero y la comida; defienden a la colonia.', 'insect', 0.1,
        mv(3.5, 0.7, 0.5), crawler, 'Soldier ant', 'They march in file between the nest and the food and defend their colony.',
        temper='defensive', stats=stats(18, 4, 3, 1), loot=loot(('chitin', 0, 1, 0.5)),
        tags=['insect'], behavior='trail', spawn=spawn(4, 5, ['plains', 'savanna', 'jungle']),
        variantsOnly=True, variants=[((1, 'A03020'), (2, 'C85A40'), (3, '2A1008'))])
    add('shore_crab', 'Cangrejo de playa', 'Corre de lado por la arena y pellizca los tobillos.', 'insect', 0.07,
        mv(3, 0.7, 0.4), crab, 'Shore crab', 'It scuttles sideways over the sand and pinches ankles.',
        temper='defensive', stats=stats(20, 3, 2, 2), loot=loot(('raw_meat', 0, 1, 0.6), ('chitin', 0, 1, 0.5)),
        tags=['animal'], spawn=spawn(2, 3, ['beach', 'mangrove_bayou', 'river']),
        variantsOnly=True, variants=[((1, 'C8502A'), (2, '8A2A18'), (3, 'E8B890'), (4, 'C8502A'), (6, '5A1A10')),
                                     ((1, '3A6AA0'), (2, '1A3A6A'), (3, 'D8E0E8'), (4, '3A6AA0'), (6, '1A2A40'))])
    add('great_centipede', 'Ciempiés gigante', 'Largo como un carro; serpentea entre la ceniza y la maleza y sale de las grietas.', 'insect', 0.12,
        mv(5, 1.2, 0.7), centipede(6), 'Great centipede', 'As long as a cart; it winds through ash and undergrowth and comes out of the cracks.',
        temper='hostile', stats=stats(600, 48, 40, 12), loot=loot(('chitin', 2, 4, 1), ('poison_spirit', 1, 1, 0.1)),
        tags=['insect'], spawn=spawn(1, 1, ['ash_wasteland', 'primordial_forest'], caves=['fault']), anim=O(crawl='centipede'),
        variants=[((1, '3A3A30'), (2, '1A1A14'), (3, '8A5A3A'), (4, 'C86A2A'))])

    # ---------------- Flying insects.
    add('butterfly', 'Mariposa', 'Revolotea de flor en flor en los prados soleados.', 'flyer', 0.05,
        mv(2, 0.3, 0.3, type='air', flyHeight=[0.5, 2.5]), flutter, 'Butterfly', 'It flutters from flower to flower in the sunny meadows.',
        temper='passive', stats=stats(4, 0, 1), tags=['insect'], behavior='flowers',
        spawn=spawn(3, 2, ['flower_meadow', 'plains', 'forest', 'jungle', 'autumn_grove', 'bamboo_sanctuary', 'crystal_spire_forest',
                           'celestial_glade']),
        anim=O(flapRate=10, flapAngle=1.2), variants=[((1, '3A8AE0'), (6, '2A5AB0')), ((1, 'F0D030'), (6, 'C8A020'))])
    add('void_moth', 'Polilla del vacío', 'Vuela hacia la luz que no existe más allá del borde del mundo.', 'flyer', 0.07,
        mv(2.5, 0.4, 0.4, type='air', flyHeight=[0.8, 4]), flutter, 'Void moth', 'It flies towards the light that does not exist beyond the edge of the world.',
        temper='passive', stats=stats(30, 0, 40), loot=loot(('void_glow', 0, 1, 0.3)), tags=['insect'], behavior='hover',
        spawn=spawn(3, 2, ['void_tear_wastes', 'worlds_edge', 'shadowblight']), anim=O(flapRate=8, flapAngle=1.2),
        halo=O(color='A060FF', size=0.4, pulse=1.5),
        variantsOnly=True, variants=[((1, '6A3AA0'), (2, '1A1024'), (3, 'C080FF'), (4, '2A1A3A'), (6, '4A2A80'))])
    add('bee', 'Abeja', 'Liba las flores del prado; pica si se toca su colmena.', 'flyer', 0.05,
        mv(3, 0.3, 0.3, type='air', flyHeight=[0.5, 2]), buzz, 'Bee', 'It sips the meadow flowers; it stings if its hive is touched.',
        temper='defensive', stats=stats(6, 3, 1), tags=['insect'], behavior='flowers',
        spawn=spawn(2, 3, ['flower_meadow', 'plains', 'autumn_grove']), anim=O(flapRate=30, flapAngle=0.8))
    add('jungle_wasp', 'Avispa de la selva', 'Grande como un puño y de aguijón largo; ataca en enjambre.', 'flyer', 0.08,
        mv(4, 0.4, 0.4, type='air', flyHeight=[0.8, 3]), buzz, 'Jungle wasp', 'As big as a fist with a long sting; it attacks in swarms.',
        temper='hostile', stats=stats(10, 4, 3), loot=loot(('chitin', 0, 1, 0.3)), tags=['insect'],
        spawn=spawn(3, 3, ['jungle', 'savanna']), anim=O(flapRate=30, flapAngle=0.8),
        variantsOnly=True, variants=[((1, 'E0A020'), (2, '1A1A14'), (5, '3A2A10'), (6, '2A2A1A'))])
    add('glowfly', 'Luciérnaga', 'Enciende su luz verde sobre las aguas quietas cuando oscurece.', 'flyer', 0.05,
        mv(1.5, 0.3, 0.3, type='air', flyHeight=[0.5, 3]), glow, 'Firefly', 'It lights its green glow over still water when night falls.',
        temper='passive', stats=stats(4, 0, 1), tags=['insect'], behavior='hover',
        spawn=spawn(4, 3, ['swamp', 'darkwood_mire', 'fungal_canopy', 'mangrove_bayou', 'toxic_bog'], hours=[20, 5]),
        anim=O(flapRate=20, flapAngle=0.8), halo=O(color='C8F050', size=0.3, pulse=2))

    # ---------------- Birds, bats and the lights that drift.
    add('gull', 'Gaviota', 'Planea sobre la costa y los ríos chillando por un pescado.', 'flyer', 0.06,
        mv(5, 0.5, 0.5, type='air', flyHeight=[3, 12]), songbird, 'Gull', 'It glides over the coast and the rivers, screeching for a fish.',
        temper='passive', stats=stats(10, 0, 1), loot=loot(('feather', 1, 2, 0.8)), tags=['animal', 'bird'],
        spawn=spawn(3, 3, ['beach', 'river', 'mangrove_bayou', 'ocean']), anim=O(flapRate=6, flapAngle=0.9),
        variantsOnly=True, variants=[((1, 'E8ECF0'), (2, 'A0A8B0'), (3, 'FFFFFF'), (4, 'E8C040'), (6, 'E8A040'), (7, '2A2A2A'))])
    add('crow', 'Cuervo', 'Grazna desde las ramas y sigue a los viajeros esperando sus sobras.', 'flyer', 0.06,
        mv(5, 0.5, 0.5, type='air', flyHeight=[3, 14]), songbird, 'Crow', 'It caws from the branches and follows travellers hoping for their scraps.',
        temper='defensive', stats=stats(14, 3, 2), loot=loot(('feather', 1, 2, 0.8)), tags=['animal', 'bird'],
        spawn=spawn(2, 3, ['plains', 'forest', 'swamp', 'autumn_grove', 'pine_taiga', 'darkwood_mire', 'toxic_bog', 'shadowblight',
                           'titans_graveyard']),
        anim=O(flapRate=7, flapAngle=1))
    add('eagle', 'Águila', 'Vigila desde lo alto de las montañas y baja en picado sobre su presa.', 'flyer', 0.08,
        mv(7, 0.7, 0.6, type='air', flyHeight=[8, 30]), songbird, 'Eagle', 'It keeps watch from high over the mountains and swoops down on its prey.',
        temper='defensive', stats=stats(40, 8, 8), loot=loot(('feather', 1, 3, 1)), tags=['animal', 'bird'],
        spawn=spawn(1, 1, ['mountains', 'snowy', 'windy_steppe', 'clay_canyon', 'cloud_highlands', 'blue_glacier',
                           'permafrost_wastes']),
        anim=O(flapRate=4, flapAngle=0.8),
        variantsOnly=True, variants=[((1, '6A4A2A'), (2, '4A321A'), (3, '8A6A4A'), (4, 'E8C040'), (6, 'E8C040'), (7, 'F0F0F0'))])
    add('vulture', 'Buitre', 'Da vueltas sobre las tierras secas esperando a que algo muera.', 'flyer', 0.08,
        mv(5, 0.7, 0.6, type='air', flyHeight=[10, 30]), songbird, 'Vulture', 'It circles over the dry lands waiting for something to die.',
        temper='passive', stats=stats(30, 0, 6), loot=loot(('feather', 1, 3, 1), ('bone', 0, 1, 0.2)), tags=['animal', 'bird'],
        spawn=spawn(2, 2, ['desert', 'savanna', 'clay_canyon', 'ash_wasteland', 'glass_desert', 'titans_graveyard']),
        anim=O(flapRate=3, flapAngle=0.7),
        variantsOnly=True, variants=[((1, '3A3030'), (2, '2A2020'), (3, 'C8A8A0'), (4, 'B0A080'), (7, '1A1414'))])
    add('parrot', 'Guacamayo', 'Chilla en las copas de la selva con plumas de todos los colores.', 'flyer', 0.06,
        mv(4.5, 0.5, 0.5, type='air', flyHeight=[2, 10]), songbird, 'Macaw', 'It screeches in the jungle canopy in feathers of every colour.',
        temper='passive', stats=stats(10, 0, 3), loot=loot(('feather', 1, 2, 1)), tags=['animal', 'bird'],
        spawn=spawn(2, 3, ['jungle', 'bamboo_sanctuary', 'mystic_oasis', 'primordial_forest', 'mangrove_bayou']),
        anim=O(flapRate=9, flapAngle=1),
        variantsOnly=True, variants=[((1, 'D82A20'), (2, '2A5AC8'), (3, 'F0C020'), (4, '2A2A2A'), (7, '2A8A3A')),
                                     ((1, '2A6AD8'), (2, '1A3A8A'), (3, 'F0C020'), (4, '2A2A2A'), (7, '2A8A3A'))])
    add('phoenix', 'Fénix', 'Un ave de fuego que anida en los volcanes; quien la hiere arde con ella.', 'flyer', 0.1,
        mv(6, 1.2, 1.0, type='air', flyHeight=[6, 20]), roc, 'Phoenix', 'A bird of fire that nests in the volcanoes; whoever wounds it burns with it.',
        temper='defensive', stats=stats(260, 22, 34, 4), loot=loot(('feather', 2, 4, 1), ('fire_spirit', 1, 1, 0.3)), tags=['bird', 'fire'],
        spawn=spawn(1, 1, ['volcanic_ridge', 'infernal_core']), anim=O(flapRate=5, flapAngle=0.9),
        halo=O(color='FF8030', size=1.6, pulse=1.0),
        variantsOnly=True, variants=[((1, 'F06020'), (2, 'C03010'), (3, 'FFC040'), (4, 'FFE080'), (5, 'FFFFFF'), (6, 'C03010'),
                                      (7, 'FFE040'))])
    add('storm_roc', 'Roc de la tormenta', 'Un ave inmensa que cabalga los rayos sobre los picos; se posa en las cumbres para vigilar.', 'flyer', 0.3,
        mv(8, 3.0, 2.6, type='air', flyHeight=[12, 35]), roc, 'Storm roc', 'An immense bird that rides the lightning over the peaks; it perches on the summits to keep watch.',
        temper='hostile', stats=stats(1100, 62, 52, 10), loot=loot(('feather', 4, 8, 1), ('wind_spirit', 1, 1, 0.3), ('gem_soul', 1, 1, 0.03)),
        tags=['bird', 'monster'], spawn=spawn(1, 1, ['thunder_spire_peaks', 'floating_sky_islands']),
        anim=O(flapRate=2.5, flapAngle=1.1, flight='roc'),
        variants=[((1, '5A6A80'), (2, '3A4A60'), (3, 'D8E0F0'), (7, '80E0FF'))])
    add('cave_bat', 'Murciélago', 'Cuelga del techo de las cuevas y sale en bandadas al anochecer.', 'flyer', 0.06,
        mv(6, 0.4, 0.4, type='air', flyHeight=[1.5, 6]), bat, 'Bat', 'It hangs from cave ceilings and comes out in flocks at dusk.',
        temper='defensive', stats=stats(12, 3, 3), loot=loot(('leather', 0, 1, 0.3)), tags=['animal'],
        spawn=spawn(3, 4, ['forest', 'swamp', 'jungle', 'darkwood_mire', 'fungal_canopy'], caves=['limestone', 'glacial'],
                    hours=[19, 5]),
        anim=O(flapRate=14, flapAngle=1.2))
    add('wisp', 'Fuego fatuo', 'Una luz que baila en el claro celeste y atrae a los viajeros hacia la espesura.', 'flyer', 0.08,
        mv(3, 0.5, 0.5, type='air', flyHeight=[0.8, 3]), orb('fx/orb_lightning'), 'Will-o\'-wisp', 'A light that dances in the celestial glade and lures travellers into the thicket.',
        temper='hostile', stats=stats(820, 50, 48), loot=loot(('gem_blessing', 1, 1, 0.03), ('star_grass', 0, 1, 0.3)),
        tags=['spirit'], behavior='hover', spawn=spawn(2, 2, ['celestial_glade']), halo=O(color='C0E0FF', size=1.2, pulse=1.5))
    add('void_wisp', 'Fuego fatuo del vacío', 'Una chispa violeta del otro lado del borde; se apaga y vuelve a encenderse.', 'flyer', 0.1,
        mv(4, 0.6, 0.6, type='air', flyHeight=[1, 5]), orb('fx/orb_shadow'), 'Void wisp', 'A violet spark from beyond the edge; it goes out and lights again.',
        temper='hostile', stats=stats(1500, 70, 58), loot=loot(('void_glow', 1, 2, 0.6), ('gem_chaos', 1, 1, 0.05)),
        tags=['spirit'], behavior='hover', spawn=spawn(2, 2, ['worlds_edge']), halo=O(color='C060FF', size=1.5, pulse=2))

    # ---------------- Fish.
    add('trout', 'Trucha', 'Remonta los ríos y descansa en los remansos de agua clara.', 'swim', 0.06,
        mv(3, 0.4, 0.3, type='water', depthMin=0.5, depthMax=3), minnow, 'Trout', 'It swims up the rivers and rests in pools of clear water.',
        temper='passive', stats=stats(8, 0, 1), loot=loot(('trout', 1, 1, 1)), tags=['animal', 'fish'],
        spawn=spawn(3, 3, ['river', 'swamp', 'mystic_oasis', 'fungal_canopy']), anim=O(flapRate=6),
        variants=[((1, '8A9A7A'), (2, '5A6A5A'), (3, 'F0D8D0'))])
    add('reef_fish', 'Pez de arrecife', 'Nada en bancos de colores entre los corales de la costa.', 'swim', 0.05,
        mv(3, 0.4, 0.3, type='water', depthMin=1, depthMax=10), minnow, 'Reef fish', 'It swims in bright shoals among the corals of the coast.',
        temper='passive', stats=stats(8, 0, 2), loot=loot(('perch', 1, 1, 0.8)), tags=['animal', 'fish'],
        spawn=spawn(3, 5, ['ocean', 'beach', 'mangrove_bayou', 'floating_sky_islands', 'worlds_edge']), anim=O(flapRate=8),
        variantsOnly=True, variants=[((1, 'F08020'), (2, 'FFFFFF'), (3, 'F8C090'), (4, 'F08020')),
                                     ((1, '2A7AE0'), (2, 'F0E020'), (3, 'A0D0FF'), (4, 'F0E020')),
                                     ((1, 'F0E020'), (2, '2A2A2A'), (3, 'FFF0A0'), (4, '2A2A2A'))])
    add('shark', 'Tiburón', 'Patrulla el mar abierto y huele la sangre desde muy lejos.', 'swim', 0.1,
        mv(5, 1.2, 1.0, type='water', depthMin=3, depthMax=24), shark_parts, 'Shark', 'It patrols the open sea and smells blood from far away.',
        temper='hostile', stats=stats(220, 24, 22, 2), loot=loot(('raw_meat', 2, 4, 1), ('fang', 1, 3, 0.7)), tags=['animal', 'fish'],
        spawn=spawn(1, 1, ['ocean', 'deep_ocean', 'floating_sky_islands', 'worlds_edge'], far=True), anim=O(flapRate=3))
    add('bog_eel', 'Anguila de ciénaga', 'Se esconde en el fango del fondo y muerde lo que se le acerca.', 'swim', 0.06,
        mv(3.5, 0.5, 0.3, type='water', depthMin=0.5, depthMax=2.5), eel, 'Bog eel', 'It hides in the mud on the bottom and bites whatever comes near.',
        temper='hostile', stats=stats(30, 7, 7), loot=loot(('eel', 1, 1, 0.8)), tags=['animal', 'fish'],
        spawn=spawn(2, 2, ['swamp', 'toxic_bog', 'darkwood_mire', 'mangrove_bayou']), anim=O(flapRate=5))
    add('glowfin', 'Pez luminoso', 'Brilla con luz propia en las aguas oscuras bajo los hongos gigantes.', 'swim', 0.06,
        mv(2.5, 0.4, 0.3, type='water', depthMin=0.5, depthMax=3), minnow, 'Glowfin', 'It shines with its own light in the dark waters under the giant mushrooms.',
        temper='passive', stats=stats(12, 0, 14), loot=loot(('glowfin', 1, 1, 1)), tags=['animal', 'fish'],
        spawn=spawn(3, 3, ['fungal_canopy', 'darkwood_mire', 'mystic_oasis']), anim=O(flapRate=5),
        halo=O(color='60FFE0', size=0.5, pulse=1.0),
        variantsOnly=True, variants=[((1, '40C0B0'), (2, '208070'), (3, 'A0FFE0'), (4, '60FFE0'))])
    add('abyss_angler', 'Rape abisal', 'En la negrura de la fosa sólo se ve su farolillo; detrás esperan los dientes.', 'swim', 0.12,
        mv(3, 1.0, 0.9, type='water', depthMin=20, depthMax=140), angler, 'Abyssal angler', 'In the blackness of the trench only its little lantern shows; behind it wait the teeth.',
        temper='hostile', stats=stats(620, 50, 42, 6), loot=loot(('anglerfish', 1, 1, 1), ('abyssal_pearl', 1, 1, 0.1)),
        tags=['animal', 'fish'], spawn=spawn(1, 1, ['abyssal_trench']), anim=O(flapRate=3),
        halo=O(color='80FFE0', size=0.5, pulse=1.2))

    # The builds the unique monsters and the walking bosses of make_creatures.py borrow.
    return O(bear=bear, cat=cat, deer=deer, roc=roc, lizard=lizard, walker=walker, club=club, mv=mv, colours=colours,
             beast=beast)
