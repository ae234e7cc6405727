"""The suburb: fresh green lawns, hedges, pastel walls under red and slate roofs, fields round it."""

from CityKit import *  # noqa: F401,F403

NAME = "Suburb"
PREFIX = ""
TINTS = ["#ffffff", "#fff0e0", "#e4efff", "#eefbe4", "#fff6d6", "#ffe6ea"]
DUST = "#e4dccb"


def make(city):
    suburb(city)
    suburb_parks(city)
    road_pieces(city, {"asphalt": "asphalt", "pavement": "paving", "kerb": "white", "verge": "lawn",
                        "tree": street_tree()})
    suburb_land(city)


def suburb_lot(tree=True):
    parts = [part([4.7, 0.05, 4.7], [0, 0.025, 0], "lawn"),
             part([0.9, 0.06, 1.3], [0, 0.03, -1.85], "paving")]
    parts += hedge_ring(2.3, 0.45, "hedge", gap_front=1.0)
    # Flower beds either side of the path, inside the front hedge.
    parts += [part([1.1, 0.16, 0.32], [-1.3, 0.08, -1.9], "darkWood"),
              part([1.0, 0.22, 0.26], [-1.3, 0.16, -1.9], "flowerPink"),
              part([1.1, 0.16, 0.32], [1.3, 0.08, -1.9], "darkWood"),
              part([1.0, 0.22, 0.26], [1.3, 0.16, -1.9], "flowerYellow")]
    if tree:
        parts += bush_parts(1.75, 1.75, 0.9, "leaves") + bush_parts(-1.8, 1.7, 0.7, "deepLeaves")
    return parts


def suburb(city):
    tints = city.tints
    # A cottage: one storey under a red gable, a chimney, a porch.
    w, h, d = 3.4, 2.7, 3.2
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot")]
    whole += windows(w, d, 1.45, (0.7, 0.8), across=(2, 2))
    whole += door(0.75, -d / 2)
    whole += gable(w, d, h, 1.5, "roofRed", overhang=0.3, eave="white", rows="roofRedDark", ridge="roofRedDark")
    whole += chimney(0.9, 0.7, h + 0.3, 1.5)
    whole += [part([1.3, 0.1, 0.7], [0, 1.75, -d / 2 - 0.35], "roofRed")]
    roof = gable(w, d, h, 1.5, "roofRed", overhang=0.3, rows="roofRedDark") + chimney(0.9, 0.7, h + 0.3, 1.5)
    pieces = grid_pieces((w, h, d), 0, (2, 1, 2), wall_piece())
    pieces.append(top_piece(roof, [0, h + 0.75, 0], [w, 1.5, d]))
    city.add("House", Building(city, "House1", "House", (3.6, 3.2, 3.6), whole, pieces,
                               rubble_parts(3.4, 3.2, roof="roofRed"), tints=tints, lot=suburb_lot(),
                               top=h + 1.5, dust=city.dust))

    # A two-storey house under a slate hip roof, with a porch roof over the door.
    w, h, d = 3.2, 4.2, 3.2
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot")]
    whole += windows(w, d, 1.3, (0.65, 0.8), across=(2, 2), floors=2, floor_height=1.9)
    whole += door(0.75, -d / 2, color="roofSlate")
    whole += hip(w, d, h, 1.4, "roofSlate", overhang=0.3, eave="white", cap="roofSlateDark")
    whole += [part([w + 0.08, 0.14, d + 0.08], [0, 2.2, 0], "white"),
              part([1.5, 0.12, 0.8], [0, 1.7, -d / 2 - 0.4], "roofSlate"),
              part([0.12, 1.7, 0.12], [0.65, 0.85, -d / 2 - 0.72], "white", mirror=True)]
    roof = hip(w, d, h, 1.4, "roofSlate", overhang=0.3)
    pieces = grid_pieces((w, h, d), 0, (2, 1, 2), wall_piece())
    pieces.append(top_piece(roof, [0, h + 0.7, 0], [w, 1.4, d]))
    city.add("House", Building(city, "House2", "House", (3.4, 4.4, 3.4), whole, pieces,
                               rubble_parts(3.2, 3.2, roof="roofSlate"), tints=tints, lot=suburb_lot(),
                               top=h + 1.4, dust=city.dust))

    # A bungalow with a garage under a long brown roof.
    w, h, d = 3.8, 2.5, 2.8
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot")]
    whole += windows(2.2, d, 1.4, (0.8, 0.75), across=(2, 1))
    whole = moved(whole, [-0.5, 0, 0]) + [part([1.45, h - 0.2, d], [1.2, (h - 0.2) / 2, 0], "white", slot=0,
                                               footColor="foot")]
    whole += door(0.7, -d / 2, x=-0.7, color="hedge")
    whole += [part([1.1, 1.7, 0.1], [1.2, 0.85, -d / 2 - 0.02], "kerb"),
              part([1.1, 0.06, 0.12], [1.2, 0.4, -d / 2 - 0.06], "concrete", repeat=[1, 4, 1], step=[0, 0.38, 0])]
    whole += gable(w, d, h, 1.1, "roofBrown", overhang=0.3, along_x=True, eave="white", rows="roofBrownDark",
                   ridge="roofBrownDark")
    roof = gable(w, d, h, 1.1, "roofBrown", overhang=0.3, along_x=True)
    pieces = grid_pieces((w, h, d), 0, (2, 1, 2), wall_piece())
    pieces.append(top_piece(roof, [0, h + 0.55, 0], [w, 1.1, d]))
    city.add("House", Building(city, "House3", "House", (3.8, 3.0, 3.8), whole, pieces,
                               rubble_parts(3.6, 2.8, roof="roofBrown"), tints=tints,
                               lot=suburb_lot(tree=False) + bush_parts(1.9, 1.9, 0.8, "leaves"),
                               top=h + 1.1, dust=city.dust))

    # A block of flats: balconies, a shop floor with an awning, a flat roof with a shed and a tank.
    w, h, d = 8.0, 13.0, 8.0
    whole = [part([w, h, d], [0, h / 2, 0], "cream", slot=1, footColor="foot"),
             part([w + 0.1, 3.0, d + 0.1], [0, 1.5, 0], "roofSlate"),
             part([w - 0.8, 1.7, d + 0.2], [0, 1.3, 0], "glass"),
             part([w + 0.2, 1.7, d - 0.8], [0, 1.3, 0], "glass"),
             part([w + 0.9, 0.12, 1.0], [0, 2.7, -d / 2 - 0.4], "roofRed", rotation=[-12, 0, 0]),
             part([w + 0.9, 0.12, 1.0], [0, 2.7, d / 2 + 0.4], "roofRed", rotation=[12, 0, 0])]
    whole += windows(w, d, 4.6, (1.0, 1.1), across=(4, 4), floors=4, floor_height=2.5)
    whole += [part([1.5, 0.12, 0.8], [-2.0, 3.95, -d / 2 - 0.4], "white", repeat=[2, 4, 1], step=[4.0, 2.5, 0]),
              part([1.5, 0.5, 0.06], [-2.0, 4.25, -d / 2 - 0.78], "white", repeat=[2, 4, 1], step=[4.0, 2.5, 0])]
    whole += flat_roof(w, d, h, "white", "concrete", parapet=0.4)
    whole += [part([2.2, 1.6, 1.8], [1.6, h + 0.8, 1.4], "white"),
              part([1.2, 1.4, 1.2], [-2.0, h + 1.3, -1.6], "steel", shape="Cylinder", segments=8),
              part([1.3, 0.25, 1.3], [-2.0, h + 2.1, -1.6], "darkSteel", shape="Cone", segments=8)]
    roof = flat_roof(w, d, h, "white", "concrete", parapet=0.4) + [part([2.2, 1.6, 1.8], [1.6, h + 0.8, 1.4], "white")]
    pieces = grid_pieces((w, h, d), 0, (2, 2, 2), wall_piece(color="cream"))
    pieces.append(top_piece(roof, [0, h + 0.5, 0], [w, 1.0, d]))
    city.add("Big", Building(city, "BigBuilding1", "BigBuilding", (8, 14, 8), whole, pieces,
                             rubble_parts(8, 8, wall="cream", roof="roofSlate", height=1.6), radius=7, top=h + 0.5,
                             dust=city.dust))

    # A shopping hall: glass front, striped awnings, a sign on the roof.
    w, h, d = 8.2, 7.0, 7.4
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=1, footColor="foot"),
             part([w + 0.1, 0.5, d + 0.1], [0, h - 0.25, 0], "roofRed"),
             part([w - 1.0, 2.4, d + 0.12], [0, 1.3, 0], "glass"),
             part([w + 0.12, 2.4, d - 1.4], [0, 1.3, 0], "glass"),
             part([0.12, 2.4, d + 0.14], [-2.0, 1.3, 0], "white", repeat=[3, 1, 1], step=[2.0, 0, 0])]
    for stripe in range(6):
        whole.append(part([w / 6, 0.12, 1.2], [-w / 2 + w / 12 + stripe * w / 6, 2.85, -d / 2 - 0.5],
                          "roofRed" if stripe % 2 == 0 else "white", rotation=[-15, 0, 0]))
    whole += windows(w, d, 4.6, (1.4, 1.0), across=(4, 3), frame=None, glass="glassLight")
    whole += flat_roof(w, d, h, "white", "concrete", parapet=0.3)
    whole += [part([4.4, 1.3, 0.3], [0, h + 1.1, -1.2], "roofRed"),
              part([3.8, 0.7, 0.34], [0, h + 1.1, -1.2], "white"),
              part([0.2, 0.8, 0.2], [1.6, h + 0.4, -1.2], "darkSteel", mirror=True),
              part([1.6, 0.7, 1.6], [2.4, h + 0.35, 2.0], "steel")]
    roof = flat_roof(w, d, h, "white", "concrete", parapet=0.3) + [part([4.4, 1.3, 0.3], [0, h + 1.1, -1.2], "roofRed")]
    pieces = grid_pieces((w, h, d), 0, (2, 1, 2), wall_piece(color="white"))
    pieces.append(top_piece(roof, [0, h + 0.6, 0], [w, 1.2, d]))
    city.add("Big", Building(city, "BigBuilding2", "BigBuilding", (7.5, 7.6, 7.5), whole, pieces,
                             rubble_parts(8, 7.4, wall="white", roof="roofRed", height=1.4), radius=7, top=h + 0.6,
                             dust=city.dust,
                             lot=[part([9.6, 0.05, 9.6], [0, 0.025, 0], "paving"),
                                  part([0.12, 0.06, 1.6], [-4.2, 0.05, -4.3], "line", repeat=[8, 1, 1],
                                       step=[1.2, 0, 0])]))

    suburb_keys(city)


def suburb_keys(city):
    dust = city.dust
    # The town hall's clock tower: a brick hall with a tall tower, clock faces and a green spire.
    hall_w, hall_h, hall_d = 8.4, 5.5, 6.4
    tw, th = 3.6, 9.0
    whole = [part([hall_w, hall_h, hall_d], [0, hall_h / 2, -0.6], "brick", footColor="brickDark"),
             part([hall_w + 0.2, 0.35, hall_d + 0.2], [0, hall_h, -0.6], "stone")]
    whole += moved(windows(hall_w, hall_d, 2.8, (0.9, 1.8), across=(4, 3), frame="stone"), [0, 0, -0.6])
    whole += moved(gable(hall_w, hall_d, hall_h + 0.2, 1.8, "roofSlate", overhang=0.2, along_x=True,
                         rows="roofSlateDark", ridge="roofSlateDark"), [0, 0, -0.6])
    whole += [part([tw, th, tw], [0, hall_h + th / 2, 1.2], "brick", footColor="brickDark"),
              part([tw + 0.3, 0.4, tw + 0.3], [0, hall_h + th, 1.2], "stone"),
              part([tw + 0.3, 0.4, tw + 0.3], [0, hall_h + 1.0, 1.2], "stone")]
    clock_y = hall_h + th - 2.0
    whole += clock_faces(tw, clock_y, 1.2, 2.5)
    whole += windows(tw, tw, hall_h + 3.2, (0.7, 1.6), across=(1, 1), frame="stone")
    spire_y = hall_h + th + 0.2
    whole += [part([tw + 0.4, 4.6, tw + 0.4], [0, spire_y + 2.3, 1.2], "verdigris", taper=[0.05, 0.05]),
              part([0.12, 1.2, 0.12], [0, spire_y + 5.1, 1.2], "gold")]
    body = (hall_w, hall_h, hall_d)
    pieces = [(n, p, [c[0], c[1], c[2] - 0.6], s) for n, p, c, s in
              grid_pieces(body, 0, (2, 1, 2), wall_piece(color="brick", frame="stone"))]
    tower = [part([tw, th / 2, tw], [0, 0, 0], "brick")]
    pieces.append(("Tower", tower, [0, hall_h + th / 4, 1.2], [tw, th / 2, tw]))
    pieces.append(("TowerTop", [part([tw, th / 2, tw], [0, 0, 0], "brick")] + clock_faces(tw, 0.8, 0, 2.5),
                   [0, hall_h + 3 * th / 4, 1.2], [tw, th / 2, tw]))
    pieces.append(("Spire", [part([tw + 0.4, 4.6, tw + 0.4], [0, 0, 0], "verdigris", taper=[0.05, 0.05])],
                   [0, spire_y + 2.3, 1.2], [tw, 4.6, tw]))
    city.add("Key", Building(city, "KeyTower", "KeyBuilding", (8.2, 17, 7.6), whole, pieces,
                             rubble_parts(8.4, 7.6, wall="brick", roof="verdigris", height=2.2), health=12, radius=8,
                             top=hall_h + th, beacon=spire_y + 6.0, dust=dust))

    # A domed hall: columns along its front, a drum and a teal dome with a lantern.
    w, h, d = 8.6, 7.0, 8.6
    whole = [part([w, h, d], [0, h / 2, 0], "cream", footColor="stoneDark"),
             part([w + 0.4, 0.6, d + 0.4], [0, h + 0.3, 0], "white"),
             part([w + 0.4, 0.5, d + 0.4], [0, 0.25, 0], "stone")]
    whole += windows(w, d, 3.6, (0.9, 2.4), across=(3, 3), frame="white")
    whole += [part([0.55, h - 0.6, 0.55], [-3.6, (h - 0.6) / 2 + 0.5, -d / 2 - 0.6], "white", shape="Cylinder",
                   segments=8, repeat=[5, 1, 1], step=[1.8, 0, 0]),
              part([w + 0.3, 0.5, 1.6], [0, h - 0.1, -d / 2 - 0.5], "white"),
              part([1.2, 1.2, w + 0.3], [0, h + 0.9, -d / 2 - 0.5], "white", shape="Prism", rotation=[0, 90, 0])]
    whole += [part([6.0, 1.6, 6.0], [0, h + 1.4, 0], "white", shape="Cylinder", segments=12),
              part([0.5, 0.9, 0.1], [0, h + 1.4, -3.0], "glass", repeat=[1, 1, 1]),
              part([6.4, 5.0, 6.4], [0, h + 2.2, 0], "hallTeal", shape="Dome", segments=14, smooth=True),
              part([1.0, 1.4, 1.0], [0, h + 5.4, 0], "white", shape="Cylinder", segments=8),
              part([1.2, 0.9, 1.2], [0, h + 6.4, 0], "gold", shape="Cone", segments=8)]
    pieces = grid_pieces((w, h, d), 0, (2, 2, 2), wall_piece(color="cream", frame="white"))
    pieces.append(("Dome", [part([6.4, 5.0, 6.4], [0, -1.25, 0], "hallTeal", shape="Dome", segments=10)],
                   [0, h + 3.4, 0], [5.6, 2.6, 5.6]))
    pieces.append(("Drum", [part([6.0, 1.6, 6.0], [0, 0, 0], "white", shape="Cylinder", segments=10)],
                   [0, h + 1.4, 0], [5.2, 1.6, 5.2]))
    city.add("Key", Building(city, "KeyHall", "KeyBuilding", (8.6, 12, 8.6), whole, pieces,
                             rubble_parts(8.6, 8.6, wall="cream", roof="hallTeal", height=2.0), health=12, radius=8,
                             top=h + 5.0, beacon=h + 7.6, dust=dust))

    # A power plant: a blue turbine hall, two striped chimneys and a cooling tower.
    w, h, d = 8.4, 7.0, 5.2
    whole = [part([w, h, d], [0, h / 2, -1.4], "plantBlue", footColor="darkSteel"),
             part([w + 0.1, 0.3, d + 0.1], [0, h, -1.4], "white"),
             part([w + 0.12, 0.5, d + 0.12], [0, 4.4, -1.4], "white"),
             part([w - 1.0, 1.2, d + 0.14], [0, 5.5, -1.4], "glassLight"),
             part([2.6, 3.2, 0.14], [-2.2, 1.6, -1.4 - d / 2 - 0.04], "steel")]
    whole += gable(w, d, h, 1.0, "steel", overhang=0.1, along_x=True)
    whole = [p if p.get("shape") != "Prism" else dict(p, position=[p["position"][0], p["position"][1],
                                                                   p["position"][2] - 1.4]) for p in whole]
    for x in (2.6, 0.8):
        whole += [part([1.3, 14.0, 1.3], [x, 7.0, 2.6], "white", shape="Cylinder", segments=10, taper=[0.8, 0.8]),
                  part([1.22, 1.4, 1.22], [x, 12.3, 2.6], "danger", shape="Cylinder", segments=10,
                       repeat=[1, 2, 1], step=[0, -3.2, 0]),
                  part([1.2, 0.5, 1.2], [x, 13.8, 2.6], "darkSteel", shape="Cylinder", segments=10)]
    whole += [part([3.4, 7.5, 3.4], [-2.6, 3.75, 2.5], "concrete", shape="Cylinder", segments=14, taper=[0.72, 0.72],
                   smooth=True, footColor="stoneDark"),
              part([2.5, 0.3, 2.5], [-2.6, 7.55, 2.5], "darkSteel", shape="Disc", segments=14)]
    pieces = grid_pieces((w, h, d), 0, (2, 2, 2), wall_piece(color="plantBlue", frame="white"))
    pieces = [(n, p, [c[0], c[1], c[2] - 1.4], s) for n, p, c, s in pieces]
    for index, x in enumerate((2.6, 0.8)):
        pieces.append(("Chimney", [part([1.2, 7.0, 1.2], [0, 0, 0], "white", shape="Cylinder", segments=8),
                                   part([1.25, 1.4, 1.25], [0, 1.8, 0], "danger", shape="Cylinder", segments=8)],
                       [x, 10.5, 2.6], [1.2, 7.0, 1.2]))
    pieces.append(("Cooler", [part([3.4, 7.5, 3.4], [0, 0, 0], "concrete", shape="Cylinder", segments=10,
                                   taper=[0.72, 0.72])], [-2.6, 3.75, 2.5], [2.8, 7.5, 2.8]))
    city.add("Key", Building(city, "KeyPlant", "KeyBuilding", (8.4, 14, 8.0), whole, pieces,
                             rubble_parts(8.4, 8.0, wall="plantBlue", roof="danger", height=2.0), health=12, radius=8,
                             top=h + 1.0, beacon=16.0, dust=dust))


def suburb_parks(city):
    # A garden: lawn, paths, trees, a pond, benches and a kiosk.
    parts = [part([4.7, 0.06, 4.7], [0, 0.03, 0], "lawn"),
             part([1.1, 0.07, 4.7], [0, 0.035, 0], "paving"),
             part([4.7, 0.07, 1.1], [0, 0.035, 0], "paving"),
             part([1.7, 0.08, 1.3], [-1.3, 0.05, 1.35], "water", shape="Disc", segments=10),
             part([1.9, 0.06, 1.5], [-1.3, 0.04, 1.35], "stone", shape="Disc", segments=10),
             # A fountain where the paths cross: a round basin, a column and a bowl spilling over.
             part([1.5, 0.35, 1.5], [0, 0.17, 0], "stone", shape="Cylinder", segments=10),
             part([1.25, 0.06, 1.25], [0, 0.34, 0], "water", shape="Disc", segments=10),
             part([0.22, 0.8, 0.22], [0, 0.7, 0], "stone", shape="Cylinder", segments=6),
             part([0.7, 0.22, 0.7], [0, 1.1, 0], "stone", shape="Cylinder", segments=8, taper=[1, 0.5]),
             part([0.5, 0.35, 0.5], [0, 1.3, 0], "glassLight", shape="Dome", segments=8)]
    parts += bench_parts(1.4, 0.8, 0) + bush_parts(1.9, 1.9, 0.8) + bush_parts(-1.9, -0.8, 0.7, "deepLeaves")
    model = mesh("Models/City/Suburb/Park", parts)
    tree = "Models/City/Tree"
    mesh(tree, tree_parts(0, 0))
    write("Templates/City/Park", park_template("Park", model, [
        ("Tree", tree, [-1.5, 0, -1.4], 1.0), ("Tree", tree, [1.6, 0, 1.8], 0.9)],
        [("Kiosk", "Templates/City/Kiosk", [1.5, 0.1, -1.4], 30)]))
    city.add_template("Park", "Templates/City/Park")
    # A playground: sand pit, a slide and swings.
    parts = [part([4.7, 0.06, 4.7], [0, 0.03, 0], "lawn"),
             part([2.4, 0.08, 2.4], [0.8, 0.04, 0.8], "sand"),
             part([0.12, 1.8, 0.12], [0.2, 0.9, 0.4], "harbourRed", mirror=False),
             part([0.12, 1.8, 0.12], [1.6, 0.9, 0.4], "harbourRed"),
             part([1.6, 0.12, 0.12], [0.9, 1.8, 0.4], "harbourRed"),
             part([0.5, 0.1, 0.3], [0.6, 0.7, 0.4], "darkSteel", repeat=[2, 1, 1], step=[0.6, 0, 0]),
             part([0.8, 1.4, 0.8], [1.3, 0.7, 1.8], "gold"),
             part([0.6, 0.1, 1.9], [1.3, 0.75, 0.75], "harbourBlue", rotation=[-35, 0, 0]),
             part([0.9, 0.06, 4.7], [-1.6, 0.035, 0], "paving")]
    parts += bench_parts(-1.6, -1.2, 90)
    model = mesh("Models/City/Suburb/Playground", parts)
    write("Templates/City/Playground", park_template("Playground", model, [
        ("Tree", tree, [-1.7, 0, 1.7], 0.9), ("Tree", tree, [1.7, 0, -1.6], 0.8)], []))
    city.add_template("Park", "Templates/City/Playground")
    city.add_template("Park", parking(city, "asphalt", "paving"))


def suburb_land(city):
    """Meadows, fields in stripes, hedgerows, copses and a farm or two."""
    folder = "Models/City/Suburb/"
    mesh(folder + "Land", [part([1, 0.02, 1], [0, 0, 0], "grass", shape="Plane", slot=0)])
    for name, ground, rows in (("Wheat", "#e6c867", "#d4b04f"), ("Greens", "#7fbf5a", "#5e9e45"),
                               ("Ploughed", "#b9906a", "#9d7758"), ("Rape", "#f0dc5a", "#dcc440")):
        mesh(folder + "Field" + name, [
            part([9, 0.08, 13], [0, 0.04, 0], ground, slot=0),
            part([0.5, 0.1, 12.4], [-3.9, 0.07, 0], rows, repeat=[9, 1, 1], step=[0.975, 0, 0])])
    mesh(folder + "Copse", tree_parts(0, 0, 1.3) + tree_parts(2.2, 1.2, 1.0) + tree_parts(0.8, -2.0, 1.1, "hedge"))
    mesh(folder + "Hedgerow", [part([10, 1.0, 0.9], [0, 0.5, 0], "hedge", slot=0),
                               part([1.2, 1.1, 1.1], [-3.5, 0.9, 0], "deepLeaves", shape="Sphere", segments=6,
                                    repeat=[3, 1, 1], step=[3.5, 0, 0])])
    mesh(folder + "Farm", [
        part([4, 3, 6], [0, 1.5, 0], "roofRed", slot=0), part([4.4, 1.8, 6.4], [0, 3.9, 0], "white", shape="Prism"),
        part([1.6, 2.2, 0.1], [0, 1.1, -3.02], "white"),
        part([2, 6, 2], [3.4, 3, 1.5], "steel", shape="Cylinder", segments=10),
        part([2.1, 1.0, 2.1], [3.4, 6.5, 1.5], "roofSlate", shape="Dome", segments=10),
        part([9, 0.06, 9], [1, 0.03, 0], "dirt")])
    mesh(folder + "Pasture", [part([0.12, 1, 0.12], [-5, 0.5, -4], "wood", repeat=[6, 1, 2], step=[2, 0, 8]),
                              part([10, 0.12, 0.08], [0, 0.8, -4], "white", repeat=[1, 2, 2], step=[0, -0.35, 8]),
                              part([0.12, 1, 0.12], [-5, 0.5, -2], "wood", repeat=[2, 1, 3], step=[10, 0, 2]),
                              part([0.08, 0.12, 8], [-5, 0.8, 0], "white", repeat=[2, 2, 1], step=[10, -0.35, 0]),
                              part([1.2, 0.8, 0.6], [-1, 0.7, 0], "white", repeat=[2, 1, 1], step=[2.5, 0, 1.5]),
                              part([0.5, 0.5, 0.5], [-1, 1.0, -0.5], "darkWood", repeat=[2, 1, 1], step=[2.5, 0, 1.5])])
    mesh(folder + "EdgeHedge", [part([1, 0.8, 0.7], [0, 0.4, -0.45], "hedge", slot=0),
                                part([1, 0.12, 0.5], [0, 0.86, -0.45], "deepLeaves")])
    mesh(folder + "FlowerBed", [part([2.6, 0.05, 1.4], [0, 0.03, 0], "dirt", shape="Disc", segments=10, slot=0),
                                part([0.3, 0.14, 0.3], [-0.8, 0.07, -0.2], "keyRed", shape="Sphere", segments=5,
                                     repeat=[4, 1, 2], step=[0.55, 0, 0.45]),
                                part([0.28, 0.12, 0.28], [-0.55, 0.08, 0.0], "gold", shape="Sphere", segments=5,
                                     repeat=[3, 1, 1], step=[0.55, 0, 0])])
    write("CityGen/Land/Suburb", {
        "ground": "#94cf6e",
        "plate": {"mesh": folder + "Land", "reach": 160},
        "pieces": [{"edge": edge, "mesh": folder + "EdgeHedge", "spans": True, "scale": [1.02, 1, 1]}
                   for edge in ("North", "South", "East", "West")],
        "scatter": [
            {"meshes": [rim_trees(folder + "RimTrees", street_tree(scale=1.0))], "count": 10, "from": -11, "to": -3, "spacing": 9,
             "sides": ["East", "West"]},
            {"meshes": [folder + "FlowerBed"], "count": 14, "from": -12, "to": -2.5, "spacing": 5,
             "sides": ["East", "West"]},
            {"meshes": [folder + "Field" + name for name in ("Wheat", "Greens", "Ploughed", "Rape")], "count": 26,
             "from": 8, "to": 80, "spacing": 15, "scale": [0.9, 1.3]},
            {"meshes": [folder + "Farm", folder + "Pasture"], "count": 6, "from": 6, "to": 60, "spacing": 13},
            {"meshes": [folder + "Hedgerow"], "count": 12, "from": 2, "to": 50, "spacing": 8},
            {"meshes": [folder + "Copse"], "count": 50, "from": 1.5, "to": 80, "spacing": 4.5, "scale": [0.8, 1.3]}]})
