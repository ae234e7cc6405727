"""The harbour: a quay in the sea, painted houses and sheds, warehouses and containers, a lighthouse and a crane."""

import math

from CityKit import *  # noqa: F401,F403

NAME = "Harbour"
PREFIX = "Harbour"
TINTS = ["#ffffff", "#cfe0f2", "#f2cfc4", "#d4ece6", "#fbe7b0", "#c4d2ec"]
DUST = "#d8dde0"
FOLDER = "Models/City/Harbour/"


def make(city):
    houses(city)
    bigs(city)
    keys(city)
    parks(city)
    road_pieces(city, {"asphalt": "asphalt", "pavement": "quay", "kerb": "white", "line": "lineYellow",
                        "verge": "grass", "shrub": "leaves", "tree": street_tree(scale=0.65)})
    land(city)


def bollards(points):
    parts = []
    for x, z in points:
        parts += [part([0.32, 0.5, 0.32], [x, 0.25, z], "darkSteel", shape="Cylinder", segments=6),
                  part([0.42, 0.12, 0.42], [x, 0.52, z], "darkSteel", shape="Cylinder", segments=6)]
    return parts


def crates(x, z, color="pierWood"):
    return [part([0.8, 0.7, 0.8], [x, 0.35, z], color), part([0.7, 0.6, 0.7], [x + 0.1, 1.0, z - 0.05], "rope")]


def barrel(x, z, color="harbourBlue"):
    return [part([0.55, 0.8, 0.55], [x, 0.4, z], color, shape="Cylinder", segments=7)]


def lot(extra=()):
    parts = [part([4.7, 0.05, 4.7], [0, 0.025, 0], "quay"),
             part([4.7, 0.055, 0.12], [0, 0.03, -2.3], "quayEdge", repeat=[1, 1, 2], step=[0, 0, 4.6])]
    parts += bollards([(-1.9, -1.9), (1.9, -1.9)])
    parts += list(extra)
    return parts


def houses(city):
    tints = city.tints
    # A tall harbour house under a steep navy gable, with a round window in the gable end.
    w, h, d = 3.0, 4.4, 3.2
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot"),
             part([w + 0.08, 0.16, d + 0.08], [0, 2.2, 0], "white")]
    whole += windows(w, d, 1.2, (0.6, 0.9), across=(2, 2), floors=2, floor_height=1.95)
    whole += door(0.7, -d / 2, color="navy")
    whole += gable(w, d, h, 2.0, "navy", overhang=0.25, eave="white", rows="navyDark", ridge="white")
    whole += [part([0.7, 0.1, 0.7], [0, h + 0.55, -d / 2 - 0.28], "glassLight", shape="Disc", segments=10,
                   rotation=[-90, 0, 0]),
              part([0.85, 0.08, 0.85], [0, h + 0.55, -d / 2 - 0.26], "white", shape="Disc", segments=10,
                   rotation=[-90, 0, 0])]
    whole += chimney(-0.8, 0.6, h + 0.6, 1.4, "white", "navy")
    roof = gable(w, d, h, 2.0, "navy", overhang=0.25)
    city.add("House", Building(city, "House1", "House", (3.2, 4.4, 3.4), whole,
                               house_pieces(w, h, d, roof, [0, h + 1.0, 0], [w, 2.0, d]),
                               rubble_parts(3.0, 3.2, roof="navy"), tints=tints,
                               lot=lot(crates(1.6, 1.6) + barrel(-1.7, 1.7)), top=h + 2.0, dust=city.dust))

    # A fishing shed of boards, with a wide door, a lean-to and nets hung out to dry.
    w, h, d = 3.8, 2.8, 3.0
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot"),
             part([0.08, h, d + 0.04], [-1.5, h / 2, 0], "darkWood", repeat=[7, 1, 1], step=[0.5, 0, 0]),
             part([1.6, 2.0, 0.1], [0.4, 1.0, -d / 2 - 0.03], "darkWood"),
             part([0.06, 2.0, 0.12], [0.4, 1.0, -d / 2 - 0.05], "white")]
    whole += windows(w, d, 1.7, (0.6, 0.55), across=(0, 2), frame="white")
    whole += gable(w, d, h, 1.3, "harbourRed", overhang=0.25, along_x=True, eave="white", rows="harbourRedDark",
                   ridge="white")
    whole += [part([1.6, 0.05, 1.4], [-1.2, 1.55, -d / 2 - 0.6], "rope", rotation=[-70, 0, 0]),
              part([0.08, 1.8, 0.08], [-1.9, 0.9, -d / 2 - 0.7], "pierWood", mirror=False),
              part([0.08, 1.8, 0.08], [-0.5, 0.9, -d / 2 - 0.7], "pierWood")]
    roof = gable(w, d, h, 1.3, "harbourRed", overhang=0.25, along_x=True)
    city.add("House", Building(city, "House2", "House", (3.8, 3.0, 3.4), whole,
                               house_pieces(w, h, d, roof, [0, h + 0.65, 0], [w, 1.3, d]),
                               rubble_parts(3.8, 3.0, roof="harbourRed", extra="pierWood"), tints=tints,
                               lot=lot(barrel(1.8, 1.8, "harbourRed") + barrel(1.2, 1.9)), top=h + 1.3,
                               dust=city.dust))

    # A harbour café: flat roof, a striped awning and tables on the quay.
    w, h, d = 3.6, 3.2, 3.4
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot"),
             part([w - 0.6, 1.2, d + 0.1], [0, 1.0, 0], "glass")]
    whole += windows(w, d, 2.4, (0.6, 0.55), across=(3, 3))
    whole += flat_roof(w, d, h, "navy", "concrete", parapet=0.35)
    for stripe in range(6):
        whole.append(part([w / 6, 0.1, 1.1], [-w / 2 + w / 12 + stripe * w / 6, 1.95, -d / 2 - 0.45],
                          "harbourBlue" if stripe % 2 == 0 else "white", rotation=[-18, 0, 0]))
    whole += [part([2.0, 0.45, 0.12], [0, h - 0.35, -d / 2 - 0.07], "navy"),
              part([1.6, 0.25, 0.14], [0, h - 0.35, -d / 2 - 0.08], "white")]
    roof = flat_roof(w, d, h, "navy", "concrete", parapet=0.35)
    tables = []
    for x in (-1.3, 1.3):
        tables += [part([0.7, 0.06, 0.7], [x, 0.75, -2.05], "white", shape="Cylinder", segments=8),
                   part([0.1, 0.75, 0.1], [x, 0.38, -2.05], "darkSteel"),
                   part([0.1, 1.8, 0.1], [x, 0.9, -2.05], "white"),
                   part([1.3, 0.35, 1.3], [x, 1.85, -2.05], "harbourRed", shape="Cone", segments=6)]
    city.add("House", Building(city, "House3", "House", (3.6, 3.6, 3.6), whole,
                               house_pieces(w, h, d, roof, [0, h + 0.2, 0], [w, 0.4, d]),
                               rubble_parts(3.6, 3.4, roof="navy"), tints=tints, lot=lot(tables), top=h + 0.4,
                               dust=city.dust))


def bigs(city):
    # A warehouse of red brick under a sawtooth roof, with loading doors and a hoist.
    w, h, d = 8.4, 7.0, 7.6
    whole = [part([w, h, d], [0, h / 2, 0], "brick", footColor="brickDark"),
             part([w + 0.1, 0.3, d + 0.1], [0, h, 0], "white")]
    for x in (-2.6, 0, 2.6):
        whole += [part([2.2, 2.9, 0.12], [x, 1.45, -d / 2 - 0.04], "harbourGreen"),
                  part([2.4, 0.2, 0.16], [x, 3.0, -d / 2 - 0.05], "white")]
    whole += windows(w, d, 5.0, (0.9, 1.2), across=(4, 4), frame="white")
    for z in (-2.5, 0, 2.5):
        whole += [part([w, 1.6, 2.5], [0, h + 0.8, z], "steel", shape="Wedge"),
                  part([w - 0.4, 1.3, 0.1], [0, h + 0.8, z + 1.2], "glassLight")]
    whole += [part([0.3, 0.3, 1.8], [-2.6, 6.2, -d / 2 - 0.8], "darkSteel"),
              part([0.05, 2.2, 0.05], [-2.6, 5.0, -d / 2 - 1.6], "darkSteel"),
              part([0.9, 0.6, 0.9], [-2.6, 3.7, -d / 2 - 1.6], "pierWood")]
    roof = [part([w, 1.6, 2.5], [0, h + 0.8, z], "steel", shape="Wedge") for z in (-2.5, 0, 2.5)]
    pieces = grid_pieces((w, h, d), 0, (2, 2, 2), wall_piece(color="brick", frame="white"))
    pieces.append(top_piece(roof[:2], [0, h + 0.8, -1.25], [w, 1.6, 5.0], "RoofFront"))
    pieces.append(top_piece(roof[2:], [0, h + 0.8, 2.5], [w, 1.6, 2.5], "RoofBack"))
    city.add("Big", Building(city, "BigBuilding1", "BigBuilding", (8.4, 8.6, 7.6), whole, pieces,
                             rubble_parts(8.4, 7.6, wall="brick", roof="steel", height=1.5), radius=7, top=h + 1.6,
                             dust=city.dust,
                             lot=[part([9.6, 0.05, 9.6], [0, 0.025, 0], "quay")] + crates(-4.0, -4.3) +
                             crates(3.8, -4.2, "harbourBlue")))

    # A stack of shipping containers, three high, in the harbour's colours.
    colors = ["harbourRed", "harbourBlue", "harbourOrange", "harbourGreen", "white", "navy"]
    cw, ch, cd = 2.5, 2.5, 6.0
    whole = []
    pieces = []
    index = 0
    for level in range(3):
        for column in range(3):
            if level == 2 and column == 2:
                continue
            x = -cw + column * cw
            color = colors[(level * 3 + column * 2) % len(colors)]
            y = ch / 2 + level * ch
            body = [part([cw - 0.08, ch - 0.08, cd], [0, 0, 0], color),
                    part([0.06, ch - 0.3, cd + 0.04], [-cw / 2 + 0.25, 0, 0], "darkSteel",
                         repeat=[5, 1, 1], step=[0.5, 0, 0]),
                    part([cw - 0.3, ch - 0.3, 0.1], [0, 0, -cd / 2], color)]
            whole += moved(body, [x, y, 0])
            pieces.append((f"Box{color}", body, [x, y, 0], [cw - 0.08, ch - 0.08, cd]))
            index += 1
    whole += [part([0.3, 0.3, 7.2], [3.8, 0.15, 0], "darkSteel", mirror=True)]
    city.add("Big", Building(city, "BigBuilding2", "BigBuilding", (7.5, 7.5, 6.4), whole, pieces,
                             rubble_parts(7.5, 6.4, wall="harbourBlue", roof="harbourRed", extra="steel",
                                          height=1.4), radius=7, top=7.5, dust=city.dust,
                             lot=[part([9.6, 0.05, 9.6], [0, 0.025, 0], "quay"),
                                  part([0.2, 0.06, 9.0], [-4.3, 0.04, 0], "lineYellow", repeat=[2, 1, 1],
                                       step=[8.6, 0, 0])]))


def keys(city):
    dust = city.dust
    # The lighthouse: a keeper's house and a tall tower in red and white bands under a lantern.
    base_w, base_h, base_d = 8.0, 3.6, 5.0
    whole = [part([base_w, base_h, base_d], [0, base_h / 2, -1.6], "white", footColor="foot")]
    whole += moved(windows(base_w, base_d, 1.9, (0.8, 1.0), across=(4, 2)), [0, 0, -1.6])
    whole += moved(gable(base_w, base_d, base_h, 1.6, "navy", along_x=True, rows="navyDark"), [0, 0, -1.6])
    tower_h = 14.0
    whole += [part([4.2, 1.2, 4.2], [0, 0.6, 1.4], "stone", shape="Cylinder", segments=12),
              part([3.6, tower_h, 3.6], [0, 1.2 + tower_h / 2, 1.4], "white", shape="Cylinder", segments=12,
                   taper=[0.7, 0.7], smooth=True, footColor="foot")]
    for band in range(3):
        y = 3.3 + band * 4.3
        scale = 1 - 0.3 * (y - 1.2) / tower_h
        whole.append(part([3.65 * scale, 2.4, 3.65 * scale], [0, y, 1.4], "harbourRed", shape="Cylinder",
                          segments=12, taper=[0.93, 0.93], smooth=True))
    top = 1.2 + tower_h
    whole += [part([3.4, 0.3, 3.4], [0, top, 1.4], "darkSteel", shape="Cylinder", segments=12),
              part([3.2, 0.5, 3.2], [0, top + 0.35, 1.4], "white", shape="Torus", segments=12),
              part([1.9, 1.6, 1.9], [0, top + 1.0, 1.4], "glassLight", shape="Cylinder", segments=10),
              part([1.2, 1.0, 1.2], [0, top + 0.95, 1.4], "lamp", shape="Sphere", segments=8),
              part([2.3, 1.3, 2.3], [0, top + 2.4, 1.4], "harbourRed", shape="Cone", segments=10),
              part([0.3, 0.5, 0.3], [0, top + 3.2, 1.4], "darkSteel", shape="Sphere", segments=6)]
    whole += windows(0.1, 3.0, 6.0, (0.45, 0.8), across=(0, 1), floors=3, floor_height=3.4, frame="white")
    whole = [p for p in whole]
    pieces = [(n, pp, [c[0], c[1], c[2] - 1.6], s) for n, pp, c, s in
              grid_pieces((base_w, base_h, base_d), 0, (2, 1, 2), wall_piece())]
    for index in range(3):
        y0 = 1.2 + index * tower_h / 3
        scale = 1 - 0.3 * (y0 + tower_h / 6 - 1.2) / tower_h
        ring = [part([3.6 * scale, tower_h / 3, 3.6 * scale], [0, 0, 0], "white", shape="Cylinder", segments=10),
                part([3.66 * scale, 2.2, 3.66 * scale], [0, 0.3, 0], "harbourRed", shape="Cylinder", segments=10)]
        pieces.append((f"Tower{index}", ring, [0, y0 + tower_h / 6, 1.4],
                       [2.6 * scale, tower_h / 3, 2.6 * scale]))
    pieces.append(("Lantern", [part([1.9, 1.6, 1.9], [0, -0.6, 0], "glassLight", shape="Cylinder", segments=8),
                               part([2.3, 1.3, 2.3], [0, 0.8, 0], "harbourRed", shape="Cone", segments=8)],
                   [0, top + 1.6, 1.4], [1.9, 2.9, 1.9]))
    city.add("Key", Building(city, "KeyLighthouse", "KeyBuilding", (7.4, 17, 7.4), whole, pieces,
                             rubble_parts(8, 7.4, wall="white", roof="harbourRed", height=2.2), health=12, radius=8,
                             top=top + 1.0, beacon=top + 4.0, dust=dust))

    # The harbour crane: four legs, a machine house and a raised jib, in safety orange.
    leg = 0.7
    span = 6.4
    whole = []
    for x in (-span / 2, span / 2):
        for z in (-span / 2, span / 2):
            whole.append(part([leg, 10.0, leg], [x, 5.0, z], "harbourOrange", footColor="darkSteel"))
    whole += [part([span + leg, 0.6, 0.5], [0, 9.5, -span / 2], "harbourOrange", repeat=[1, 1, 2],
                   step=[0, 0, span]),
              part([0.5, 0.6, span + leg], [-span / 2, 9.5, 0], "harbourOrange", repeat=[2, 1, 1], step=[span, 0, 0]),
              part([span, 0.3, 0.3], [0, 3.5, -span / 2], "harbourOrange", rotation=[0, 0, 38], repeat=[1, 1, 2],
                   step=[0, 0, span]),
              part([span + 1.2, 3.4, span - 1.0], [0, 11.6, 0], "white", footColor="coolSteel"),
              part([span + 1.3, 0.5, span - 0.9], [0, 13.4, 0], "navy"),
              part([1.6, 1.1, 0.1], [span / 2 - 0.4, 11.9, -span / 2 + 0.45], "glass"),
              part([span + 1.24, 0.7, span - 0.96], [0, 11.0, 0], "harbourBlue")]
    jib_angle = 60
    jib_len = 11.0
    jib_base = [0, 12.6, span / 2 - 0.6]
    a = math.radians(jib_angle)
    tip = [0, jib_base[1] + math.sin(a) * jib_len, jib_base[2] + math.cos(a) * jib_len]
    jib_mid = [0, jib_base[1] + math.sin(a) * jib_len / 2, jib_base[2] + math.cos(a) * jib_len / 2]
    whole += [part([0.7, 0.7, jib_len], jib_mid, "harbourOrange", rotation=[-jib_angle, 0, 0]),
              part([0.35, 0.35, jib_len * 0.6], [0, 17.0, -1.0], "darkSteel", rotation=[35, 0, 0]),
              part([0.5, 4.0, 0.5], [0, 15.4, -0.6], "harbourOrange"),
              part([0.06, 5.0, 0.06], [0, tip[1] - 2.5, tip[2]], "darkSteel"),
              part([0.7, 0.5, 0.7], [0, tip[1] - 5.2, tip[2]], "stripe")]
    pieces = []
    for x in (-span / 2, span / 2):
        for z in (-span / 2, span / 2):
            pieces.append(("Leg", [part([leg, 10.0, leg], [0, 0, 0], "harbourOrange")], [x, 5.0, z],
                           [leg, 10.0, leg]))
    house = [part([span + 1.2, 3.4, span - 1.0], [0, 0, 0], "white"),
             part([span + 1.24, 0.7, span - 0.96], [0, -0.6, 0], "harbourBlue")]
    pieces.append(("House", house, [0, 11.6, 0], [span + 1.2, 3.4, span - 1.0]))
    pieces.append(("Jib", [part([0.7, 0.7, jib_len], [0, 0, 0], "harbourOrange")], jib_mid, [0.7, 0.7, jib_len]))
    pieces.append(("Beam", [part([span + leg, 0.6, 0.5], [0, 0, 0], "harbourOrange")], [0, 9.5, -span / 2],
                   [span + leg, 0.6, 0.5]))
    city.add("Key", Building(city, "KeyCrane", "KeyBuilding", (7.4, 14, 7.4), whole, pieces,
                             rubble_parts(7.4, 7.4, wall="harbourOrange", roof="harbourBlue", extra="steel",
                                          height=1.8), health=12, radius=8, top=13.6, beacon=24.0, dust=dust,
                             lot=[part([9.6, 0.05, 9.6], [0, 0.025, 0], "quay"),
                                  part([0.3, 0.08, 9.6], [-span / 2, 0.05, 0], "darkSteel", repeat=[2, 1, 1],
                                       step=[span, 0, 0])]))

    # The fish market: a long hall under a green barrel roof, with a clock gable and a little cupola.
    w, h, d = 8.6, 5.6, 8.0
    whole = [part([w, h, d], [0, h / 2, 0], "stone", footColor="stoneDark"),
             part([w + 0.2, 0.4, d + 0.2], [0, h, 0], "white")]
    whole += arched_windows(w, d, 2.4, (1.1, 1.8), across=(4, 3))
    whole += [part([2.4, 2.8, 0.14], [0, 1.4, -d / 2 - 0.04], "harbourGreen")]
    whole += moved(vault(d + 0.4, w, 0, "copper"), [0, h + 0.2, 0])
    whole = [p for p in whole]
    whole[-1] = part([w, d + 0.4, 4.6], [0, h + 0.2, 0], "copper", shape="Cylinder", segments=14,
                     rotation=[90, 0, 0], smooth=True)
    whole += [part([w + 0.3, 4.4, 0.4], [0, h + 1.5, -d / 2 - 0.1], "stone", taper=[0.55, 1]),
              part([1.8, 0.12, 1.8], [0, h + 1.6, -d / 2 - 0.33], "clockFace", shape="Disc", segments=12,
                   rotation=[-90, 0, 0]),
              part([2.0, 0.1, 2.0], [0, h + 1.6, -d / 2 - 0.31], "gold", shape="Disc", segments=12,
                   rotation=[-90, 0, 0]),
              part([0.08, 0.7, 0.05], [0, h + 1.85, -d / 2 - 0.4], "darkWood"),
              part([1.3, 1.6, 1.3], [0, h + 3.0, 0.6], "white", shape="Cylinder", segments=8),
              part([1.6, 1.4, 1.6], [0, h + 4.3, 0.6], "copper", shape="Dome", segments=8),
              part([0.1, 1.2, 0.1], [0, h + 5.4, 0.6], "gold"),
              part([0.9, 0.3, 0.08], [0.3, h + 5.8, 0.6], "gold")]
    pieces = grid_pieces((w, h, d), 0, (2, 2, 2), wall_piece(color="stone"))
    pieces.append(("Roof", [part([w, d + 0.4, 4.6], [0, 0, 0], "copper", shape="Cylinder", segments=10,
                                 rotation=[90, 0, 0])], [0, h + 0.4, 0], [w, 2.0, d]))
    pieces.append(("Gable", [part([w + 0.3, 4.4, 0.4], [0, 0, 0], "stone", taper=[0.55, 1])],
                   [0, h + 1.5, -d / 2 - 0.1], [w, 3.0, 0.5]))
    city.add("Key", Building(city, "KeyMarket", "KeyBuilding", (8.6, 10, 8.2), whole, pieces,
                             rubble_parts(8.6, 8.0, wall="stone", roof="copper", height=2.0), health=12, radius=8,
                             top=h + 2.4, beacon=h + 7.2, dust=dust))


def parks(city):
    # A quay plaza: an anchor on a plinth, benches, trees in tubs, a flagpole.
    parts = lot() + [
        part([1.6, 0.5, 1.6], [0, 0.25, 0.3], "stone", shape="Cylinder", segments=8),
        part([0.2, 1.8, 0.2], [0, 1.4, 0.3], "darkSteel"),
        part([1.2, 0.2, 0.2], [0, 2.1, 0.3], "darkSteel"),
        part([1.3, 0.35, 0.45], [0, 0.7, 0.3], "darkSteel", shape="Torus", segments=8, rotation=[90, 0, 0]),
        part([0.1, 4.5, 0.1], [1.8, 2.25, 1.8], "white"),
        part([1.1, 0.7, 0.04], [2.35, 4.1, 1.8], "harbourBlue")]
    parts += bench_parts(-1.2, -1.0, 0, "pierWood") + bench_parts(1.2, -1.0, 0, "pierWood")
    model = mesh(FOLDER + "Plaza", parts)
    tub = mesh(FOLDER + "TubTree", [part([0.8, 0.6, 0.8], [0, 0.3, 0], "white", shape="Cylinder", segments=8)] +
               tree_parts(0, 0, 0.7))
    write("Templates/City/HarbourPlaza", park_template("HarbourPlaza", model, [
        ("Tree", tub, [-1.8, 0, 1.8], 1.0), ("Tree", tub, [-1.8, 0, -1.6], 0.9)], []))
    city.add_template("Park", "Templates/City/HarbourPlaza")
    # A boat yard: a boat up on trestles, paint pots, a rack of oars.
    parts = lot() + [
        part([1.4, 0.8, 3.4], [0, 1.1, 0.2], "harbourRed", taper=[0.6, 0.85]),
        part([1.45, 0.25, 3.45], [0, 1.45, 0.2], "white"),
        part([1.2, 0.1, 2.6], [0, 1.55, 0.3], "pierWood"),
        part([0.12, 0.7, 1.6], [0, 0.35, -0.8], "pierWood", repeat=[1, 1, 2], step=[0, 0, 2.0]),
        part([0.06, 1.6, 0.06], [1.7, 0.8, -1.0], "pierWood", repeat=[1, 1, 4], step=[0, 0, 0.3])]
    parts += barrel(-1.6, 1.7, "harbourOrange") + crates(1.6, 1.6)
    model = mesh(FOLDER + "BoatYard", parts)
    write("Templates/City/HarbourBoatYard", park_template("HarbourBoatYard", model, [], []))
    city.add_template("Park", "Templates/City/HarbourBoatYard")
    city.add_template("Park", parking(city, "asphalt", "quay", "lineYellow"))


def boat_parts(hull="harbourRed", cabin="white", length=5.0, sail=False):
    parts = [part([1.8, 0.9, length], [0, 0.1, 0], hull, taper=[0.7, 0.8]),
             part([1.85, 0.2, length + 0.02], [0, 0.5, 0], "white"),
             part([1.5, 0.1, length - 0.6], [0, 0.55, 0], "pierWood"),
             part([0.9, 0.35, 1.0], [0, 0.0, length / 2 + 0.1], hull, shape="Wedge")]
    if sail:
        parts += [part([0.12, 5.0, 0.12], [0, 3.0, 0.3], "white"),
                  part([0.06, 3.8, 2.2], [0, 2.7, -0.8], "white", shape="Wedge", rotation=[0, 180, 0])]
    else:
        parts += [part([1.2, 1.0, 1.5], [0, 1.1, -0.6], cabin), part([1.25, 0.3, 0.1], [0, 1.3, 0.16], "glass"),
                  part([0.1, 1.6, 0.1], [0, 2.0, -1.0], "darkSteel")]
    return parts


def land(city):
    """Sea on three sides of the quay, piers with boats, and the shore behind the town."""
    mesh(FOLDER + "Sea", [part([1, 0.02, 1], [0, 0, 0], "sea", shape="Plane", slot=0)])
    mesh(FOLDER + "Shore", [part([1, 1.2, 60], [0, -0.6, 30], "grass", slot=0),
                            part([1, 0.5, 3], [0, -0.55, 1.5], "sand")])
    mesh(FOLDER + "QuayEdge", [part([1, 0.7, 0.3], [0, -0.35, 0.15], "quayEdge", slot=0),
                               part([1, 0.08, 0.3], [0, 0.04, 0.15], "white")])
    # Along the quay, which reaches 41.5 each way from the middle: bollards, a yellow line and a crane's rails.
    mesh(FOLDER + "QuaySide", [
        part([0.4, 0.55, 0.4], [-39.0, 0.27, 0], "darkSteel", shape="Cylinder", segments=6, slot=0, repeat=[14, 1, 1],
             step=[6.0, 0, 0]),
        part([0.55, 0.14, 0.55], [-39.0, 0.56, 0], "darkSteel", shape="Cylinder", segments=6, repeat=[14, 1, 1],
             step=[6.0, 0, 0]),
        part([83, 0.02, 0.2], [0, 0.012, -1.0], "lineYellow")])
    mesh(FOLDER + "Rails", [part([83, 0.03, 2.2], [0, 0.015, 0], "quayEdge", slot=0),
                            part([83, 0.08, 0.12], [0, 0.04, -0.7], "steel", repeat=[1, 1, 2], step=[0, 0, 1.4])])
    mesh(FOLDER + "Pier", [part([2.4, 0.25, 14], [0, -0.12, 7], "pierWood", slot=0),
                           part([0.3, 1.2, 0.3], [-1.1, -0.6, 1.5], "darkWood", repeat=[2, 1, 5],
                                step=[2.2, 0, 3.0]),
                           part([0.25, 0.5, 0.25], [-1.1, 0.25, 2.5], "darkSteel", repeat=[2, 1, 4],
                                step=[2.2, 0, 3.3])])
    mesh(FOLDER + "Breakwater", [part([3, 1.2, 30], [0, -0.2, 15], "stoneDark", slot=0, taper=[0.6, 1]),
                                 part([1.2, 4, 1.2], [0, 1.5, 30], "white", shape="Cylinder", segments=8),
                                 part([1.25, 1.0, 1.25], [0, 2.5, 30], "harbourGreen", shape="Cylinder",
                                      segments=8),
                                 part([0.8, 0.6, 0.8], [0, 3.8, 30], "lamp", shape="Sphere", segments=6)])
    mesh(FOLDER + "Trawler", boat_parts("harbourRed"))
    mesh(FOLDER + "Launch", boat_parts("navy", "white", 4.0))
    mesh(FOLDER + "Yacht", boat_parts("white", "white", 4.6, sail=True))
    mesh(FOLDER + "Freighter", [
        part([6, 2.6, 30], [0, 0.4, 0], "navy", taper=[0.85, 0.95]),
        part([6.05, 0.6, 30.05], [0, 1.4, 0], "harbourRed"),
        part([5, 4, 5], [0, 3.6, 11], "white"), part([5.05, 0.6, 0.1], [0, 4.6, 8.5], "glass"),
        part([1.4, 2.4, 1.4], [0, 6.6, 12], "harbourOrange", shape="Cylinder", segments=8),
        part([2.4, 2.4, 6], [0, 3.0, -8], "harbourOrange"), part([2.4, 2.4, 6], [-2.5, 3.0, -1], "harbourBlue"),
        part([2.4, 2.4, 6], [2.5, 3.0, -1], "harbourGreen"), part([2.4, 2.4, 6], [0, 5.4, -4], "harbourRed")])
    mesh(FOLDER + "Buoy", [part([0.8, 1.0, 0.8], [0, 0.1, 0], "harbourRed", shape="Cone", segments=6, slot=0),
                           part([0.9, 0.3, 0.9], [0, -0.3, 0], "white", shape="Cylinder", segments=6)])
    mesh(FOLDER + "Waves", [part([3.0, 0.02, 0.25], [0, 0, 0], "foam", slot=0),
                            part([2.0, 0.02, 0.2], [2.2, 0, 1.4], "foam"),
                            part([1.6, 0.02, 0.2], [-1.8, 0, -1.6], "foam")])
    # A pair of brick sheds on the shore: pilasters, a band of windows under the eaves, big green doors under a
    # canopy, a roof light along the ridge and a painted name board.
    shed = [part([14, 6, 9], [0, 3, 0], "brick", slot=0, footColor="brickDark"),
            part([14.4, 2.2, 9.4], [0, 7.1, 0], "steel", shape="Prism", rotation=[0, 90, 0]),
            part([14.5, 0.25, 9.5], [0, 6.05, 0], "white"),
            part([0.5, 6, 9.2], [-6.9, 3, 0], "brickDark", repeat=[5, 1, 1], step=[3.45, 0, 0]),
            part([1.8, 0.8, 9.1], [-5.2, 4.9, 0], "glassLight", repeat=[4, 1, 1], step=[3.45, 0, 0]),
            part([2.4, 3, 0.1], [-3.45, 1.5, -4.52], "harbourGreen", repeat=[3, 1, 1], step=[3.45, 0, 0]),
            part([0.1, 0.1, 0.12], [-3.45, 1.5, -4.6], "white", repeat=[3, 1, 1], step=[3.45, 0, 0]),
            part([11, 0.18, 1.6], [0, 3.4, -5.3], "harbourGreen", rotation=[-12, 0, 0]),
            part([12, 0.3, 1.0], [0, 8.15, 0], "glassLight"),
            part([5, 1.0, 0.12], [0, 5.1, -4.56], "navy"),
            part([4.4, 0.35, 0.14], [0, 5.1, -4.6], "cream")]
    mesh(FOLDER + "Warehouses", shed)
    mesh(FOLDER + "ContainerRow", [
        part([2.4, 2.5, 6], [-2.6 + 2.6 * i, 1.25 + 2.5 * j, 0], c, slot=0)
        for i, j, c in ((0, 0, "harbourRed"), (1, 0, "harbourBlue"), (2, 0, "harbourGreen"), (0, 1, "harbourOrange"),
                        (1, 1, "white"))])
    # Stacks of containers and crates on the quay between the town and the water.
    mesh(FOLDER + "QuayStack", [
        part([2.4, 2.5, 6], [-1.3, 1.25, 0], "harbourBlue", slot=0), part([2.4, 2.5, 6], [1.3, 1.25, 0.4], "harbourRed"),
        part([2.4, 2.5, 6], [-1.3, 3.75, 0.2], "harbourOrange"),
        part([2.45, 0.1, 6.05], [-1.3, 0.3, 0], "white", repeat=[1, 3, 1], step=[0, 1.1, 0]),
        part([0.9, 0.9, 0.9], [3.3, 0.45, -2.0], "wood", repeat=[1, 1, 2], step=[0, 0, 1.0]),
        part([0.9, 0.9, 0.9], [3.3, 1.35, -1.5], "pierWood"),
        part([1.0, 0.6, 1.0], [3.4, 0.3, 2.2], "rope", shape="Cylinder", segments=6)])
    # Low enough to stand between the battle camera and the town: pallets, crates, a coil of rope and painted bays.
    mesh(FOLDER + "QuayCrates", [
        part([9, 0.02, 0.14], [0, 0.012, -2.0], "lineYellow", slot=0, repeat=[1, 1, 2], step=[0, 0, 4.0]),
        part([0.14, 0.02, 4.0], [-4.5, 0.012, 0], "lineYellow", repeat=[4, 1, 1], step=[3.0, 0, 0]),
        part([1.2, 0.15, 1.0], [-3.0, 0.08, -0.6], "pierWood", repeat=[3, 1, 1], step=[1.4, 0, 0]),
        part([0.9, 0.8, 0.9], [-3.0, 0.55, -0.6], "wood", repeat=[3, 1, 1], step=[1.4, 0, 0]),
        part([0.8, 0.6, 0.8], [-2.3, 1.25, -0.6], "harbourOrange"),
        part([1.0, 0.5, 1.0], [2.6, 0.25, 0.4], "rope", shape="Cylinder", segments=6),
        part([0.5, 0.8, 0.5], [3.6, 0.4, -0.8], "harbourBlue", shape="Cylinder", segments=6, repeat=[2, 1, 1],
             step=[0.6, 0, 0])])
    mesh(FOLDER + "ShoreTrees", tree_parts(0, 0, 1.2) + tree_parts(2.5, 1.5, 1.0) + tree_parts(-1.5, 2.5, 0.9))
    sea_sides = ["South", "East", "West"]
    write("CityGen/Land/Harbour", {
        "ground": "#d3cfc4",
        "plate": {"mesh": FOLDER + "Sea", "reach": 170, "height": -0.55},
        "pieces": [
            {"edge": "North", "mesh": FOLDER + "Shore", "spans": True, "out": 0, "scale": [1.6, 1, 1],
             "height": 0.0},
            {"edge": "South", "mesh": FOLDER + "QuayEdge", "spans": True},
            {"edge": "East", "mesh": FOLDER + "QuayEdge", "spans": True},
            {"edge": "West", "mesh": FOLDER + "QuayEdge", "spans": True},
            {"edge": "South", "mesh": FOLDER + "QuaySide", "out": -0.5},
            {"edge": "East", "mesh": FOLDER + "QuaySide", "out": -0.5},
            {"edge": "West", "mesh": FOLDER + "QuaySide", "out": -0.5},
            {"edge": "South", "mesh": FOLDER + "Rails", "out": -3.2},
            {"edge": "East", "mesh": FOLDER + "QuayStack", "along": -0.7, "out": -3.5, "turn": 90},
            {"edge": "East", "mesh": FOLDER + "QuayStack", "along": 0.55, "out": -3.5, "turn": 90},
            {"edge": "West", "mesh": FOLDER + "QuayStack", "along": 0.1, "out": -3.5, "turn": 90},
            {"edge": "South", "mesh": FOLDER + "QuayCrates", "along": -0.55, "out": -6},
            {"edge": "South", "mesh": FOLDER + "QuayCrates", "along": 0.6, "out": -6, "turn": 180},
            {"edge": "West", "mesh": FOLDER + "QuayStack", "along": -0.75, "out": -3.5, "turn": -90},
            {"edge": "South", "mesh": FOLDER + "Pier", "along": -0.65},
            {"edge": "South", "mesh": FOLDER + "Pier", "along": 0.55},
            {"edge": "East", "mesh": FOLDER + "Pier", "along": 0.2},
            {"edge": "West", "mesh": FOLDER + "Pier", "along": -0.4},
            {"edge": "South", "mesh": FOLDER + "Breakwater", "along": 0.95, "out": 6, "turn": -20},
            {"edge": "South", "mesh": FOLDER + "Trawler", "along": -0.45, "out": 6, "height": -0.5, "turn": 90},
            {"edge": "South", "mesh": FOLDER + "Launch", "along": 0.75, "out": 4, "height": -0.5, "turn": -90},
            {"edge": "East", "mesh": FOLDER + "Yacht", "along": 0.4, "out": 8, "height": -0.5, "turn": 90}],
        "scatter": [
            {"meshes": [FOLDER + "Freighter"], "count": 2, "from": 50, "to": 110, "spacing": 40,
             "sides": sea_sides, "height": -0.8},
            {"meshes": [FOLDER + "Trawler", FOLDER + "Launch", FOLDER + "Yacht"], "count": 14, "from": 16, "to": 90,
             "spacing": 10, "sides": sea_sides, "height": -0.5},
            {"meshes": [FOLDER + "Buoy"], "count": 14, "from": 8, "to": 60, "spacing": 8, "sides": sea_sides,
             "height": -0.5},
            {"meshes": [FOLDER + "Waves"], "count": 60, "from": 3, "to": 120, "spacing": 6, "sides": sea_sides,
             "height": -0.52},
            {"meshes": [FOLDER + "Warehouses", FOLDER + "ContainerRow"], "count": 8, "from": 4, "to": 40,
             "spacing": 16, "sides": ["North"]},
            {"meshes": [FOLDER + "ShoreTrees"], "count": 30, "from": 10, "to": 80, "spacing": 6,
             "sides": ["North"]}]})
