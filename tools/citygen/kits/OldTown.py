"""The old town: warm brick and stone, steep tiled roofs, cobbles, lanterns, a belfry, a domed hall and a castle,
inside a town wall among vineyards."""

from CityKit import *  # noqa: F401,F403

NAME = "OldTown"
PREFIX = "OldTown"
TINTS = ["#e9a47e", "#f2d49a", "#f7ead0", "#efc0a8", "#e2d4b8", "#e6b48c"]
DUST = "#e0cdb0"
FOLDER = "Models/City/OldTown/"


def make(city):
    houses(city)
    bigs(city)
    keys(city)
    parks(city)
    road_pieces(city, {"asphalt": "cobbleRoad", "pavement": "stone", "kerb": "stoneDark", "lamp": "lantern",
                       "pole": "darkSteel", "setts": "cobble", "centre": False,
                       "verge": "stoneDark", "shrub": "deepLeaves", "tree": street_tree(scale=0.7, leaves="deepLeaves", dark="hedge")})
    land(city)


def lot(extra=()):
    parts = [part([4.7, 0.05, 4.7], [0, 0.025, 0], "cobble"),
             part([0.9, 0.5, 0.4], [1.6, 0.25, -2.0], "stoneDark"),
             part([0.8, 0.3, 0.3], [1.6, 0.6, -2.0], "leaves", shape="Sphere", segments=6)]
    return parts + list(extra)


def flower_boxes(width, depth, y, count=2, color="keyRed"):
    first, step = spread(count, width, width / count)
    return [part([0.7, 0.18, 0.25], [first, y, -depth / 2 - 0.12], "darkWood", repeat=[count, 1, 1],
                 step=[step, 0, 0]),
            part([0.6, 0.16, 0.2], [first, y + 0.15, -depth / 2 - 0.12], color, repeat=[count, 1, 1],
                 step=[step, 0, 0])]


def houses(city):
    tints = city.tints
    # A narrow town house of three floors, half-timbered above, under a steep tiled gable.
    w, h, d = 3.0, 5.4, 3.4
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot"),
             part([w + 0.06, 0.16, d + 0.06], [0, 1.9, 0], "darkWood", repeat=[1, 2, 1], step=[0, 1.8, 0]),
             part([0.14, 1.8, d + 0.06], [-1.1, 4.5, 0], "darkWood", repeat=[3, 1, 1], step=[1.1, 0, 0]),
             part([w + 0.06, 1.8, 0.14], [0, 4.5, -1.2], "darkWood", repeat=[1, 1, 3], step=[0, 0, 1.2])]
    whole += windows(w, d, 1.1, (0.55, 0.9), across=(2, 2), floors=3, floor_height=1.8, frame="stone")
    whole += door(0.75, -d / 2, color="darkWood", frame="stone", height=1.6)
    whole += gable(w, d, h, 2.4, "tile", overhang=0.2, along_x=True, rows="tileDark", ridge="tileDarker")
    whole += flower_boxes(w, d, 2.5) + chimney(0.7, 0.8, h + 0.8, 1.6, "brickDark")
    whole += [part([0.9, 0.8, 0.9], [0, h + 0.9, -1.0], "tile", shape="Prism", rotation=[0, 0, 0]),
              part([0.5, 0.45, 0.1], [0, h + 0.75, -1.47], "glass")]
    roof = gable(w, d, h, 2.4, "tile", overhang=0.2, along_x=True)
    city.add("House", Building(city, "House1", "House", (3.2, 5.6, 3.6), whole,
                               house_pieces(w, h, d, roof, [0, h + 1.2, 0], [w, 2.4, d]),
                               rubble_parts(3.0, 3.4, roof="tile", extra="stoneDark"), tints=tints, lot=lot(),
                               top=h + 2.4, dust=city.dust))

    # A brick shop house: an arched shop front with an awning, a dark hipped roof.
    w, h, d = 3.6, 3.8, 3.4
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot"),
             part([w + 0.1, 0.2, d + 0.1], [0, h - 0.1, 0], "stone")]
    whole += windows(w, d, 2.8, (0.6, 0.8), across=(3, 2), frame="stone")
    whole += arched_windows(w, d, 1.0, (1.0, 1.2), across=(2, 0), glass="glass")
    whole += door(0.7, -d / 2, color="harbourGreen", frame="stone", x=0)
    whole += [part([w - 0.2, 0.1, 0.9], [0, 2.15, -d / 2 - 0.4], "harbourGreen", rotation=[-15, 0, 0])]
    whole += hip(w, d, h, 1.6, "tileDark", overhang=0.25, eave="stoneDark", cap="tileDarker")
    roof = hip(w, d, h, 1.6, "tileDark", overhang=0.25)
    city.add("House", Building(city, "House2", "House", (3.6, 4.0, 3.6), whole,
                               house_pieces(w, h, d, roof, [0, h + 0.8, 0], [w, 1.6, d]),
                               rubble_parts(3.6, 3.4, roof="tileDark", extra="brickDark"), tints=tints,
                               lot=lot(flower_boxes(2.0, -3.6, 0.2, 2, "gold")), top=h + 1.6, dust=city.dust))

    # A corner house with a round turret under a pointed slate cap.
    w, h, d = 3.2, 4.2, 3.2
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot")]
    whole += windows(w, d, 1.3, (0.6, 0.9), across=(2, 2), floors=2, floor_height=1.9, frame="stone")
    whole += door(0.7, -d / 2, x=0.5, color="darkWood", frame="stone")
    whole += gable(w, d, h, 1.8, "tile", overhang=0.2, rows="tileDark", ridge="tileDarker")
    whole += [part([1.5, h + 1.0, 1.5], [-1.4, (h + 1.0) / 2, -1.4], "stone", shape="Cylinder", segments=10),
              part([1.8, 2.4, 1.8], [-1.4, h + 2.2, -1.4], "roofSlate", shape="Cone", segments=10),
              part([0.4, 0.7, 1.6], [-1.4, h - 0.2, -1.4], "glass", repeat=[1, 1, 1]),
              part([0.08, 0.7, 0.08], [-1.4, h + 3.6, -1.4], "gold")]
    roof = gable(w, d, h, 1.8, "tile", overhang=0.2)
    city.add("House", Building(city, "House3", "House", (3.6, 4.4, 3.6), whole,
                               house_pieces(w, h, d, roof, [0, h + 0.9, 0], [w, 1.8, d]),
                               rubble_parts(3.2, 3.2, roof="tile", extra="stoneDark"), tints=tints, lot=lot(),
                               top=h + 1.8, dust=city.dust))


def bigs(city):
    # A stone terrace over an arcade, with dormers in its tiled roof.
    w, h, d = 8.2, 9.0, 7.4
    whole = [part([w, h, d], [0, h / 2, 0], "stone", footColor="stoneDark"),
             part([w + 0.12, 0.3, d + 0.12], [0, 3.0, 0], "stoneDark"),
             part([w + 0.2, 0.3, d + 0.2], [0, h, 0], "stoneDark")]
    whole += arched_windows(w, d, 1.2, (1.3, 1.8), across=(4, 4), glass="darkWood")
    whole += windows(w, d, 4.6, (0.8, 1.2), across=(4, 4), floors=2, floor_height=2.6, frame="white")
    whole += flower_boxes(w, d, 3.9, 4)
    whole += gable(w, d, h, 3.0, "tile", overhang=0.3, along_x=True, rows="tileDark", ridge="tileDarker")
    whole += [part([1.0, 1.0, 1.0], [-2.0, h + 1.0, -2.4], "tile", shape="Prism", repeat=[3, 1, 1], step=[2.0, 0, 0]),
              part([0.6, 0.6, 0.1], [-2.0, h + 0.9, -2.92], "glass", repeat=[3, 1, 1], step=[2.0, 0, 0])]
    whole += chimney(3.0, 1.2, h + 1.0, 2.0) + chimney(-3.0, 1.2, h + 1.0, 2.0)
    roof = gable(w, d, h, 3.0, "tile", overhang=0.3, along_x=True)
    pieces = grid_pieces((w, h, d), 0, (2, 2, 2), wall_piece(color="stone"))
    pieces.append(top_piece(roof, [0, h + 1.5, 0], [w, 3.0, d]))
    city.add("Big", Building(city, "BigBuilding1", "BigBuilding", (8.2, 11, 7.6), whole, pieces,
                             rubble_parts(8.2, 7.4, wall="stone", roof="tile", height=1.8), radius=7, top=h + 3.0,
                             dust=city.dust, lot=[part([9.6, 0.05, 9.6], [0, 0.025, 0], "cobble")]))

    # A guild hall of brick with a stepped gable to the street.
    w, h, d = 7.6, 9.0, 7.6
    whole = [part([w, h, d], [0, h / 2, 0], "brick", footColor="brickDark"),
             part([w + 0.1, 0.3, d + 0.1], [0, 3.2, 0], "stone")]
    whole += arched_windows(w, d, 1.5, (1.0, 1.8), across=(3, 3), frame=None)
    whole += arched_windows(w, d, 5.2, (0.9, 2.0), across=(3, 3), frame=None)
    whole += door(1.4, -d / 2, height=2.4, color="darkWood", frame="stone")
    whole += gable(w, d, h, 3.4, "tileDark", overhang=0.1, rows="tileDarker")
    steps = []
    for index, (width, y) in enumerate(((w, h + 0.45), (w * 0.72, h + 1.35), (w * 0.46, h + 2.25),
                                        (w * 0.22, h + 3.15))):
        steps.append(part([width, 0.9, 0.5], [0, y, -d / 2 + 0.25], "brick"))
        steps.append(part([width + 0.1, 0.15, 0.56], [0, y + 0.45, -d / 2 + 0.25], "stone"))
    whole += steps + [part([1.0, 0.12, 1.0], [0, h + 1.6, -d / 2 - 0.02], "clockFace", shape="Disc", segments=10,
                           rotation=[-90, 0, 0])]
    roof = gable(w, d, h, 3.4, "tileDark", overhang=0.1)
    pieces = grid_pieces((w, h, d), 0, (2, 2, 2), wall_piece(color="brick", frame="stone"))
    pieces.append(top_piece(roof, [0, h + 1.7, 0], [w, 3.4, d]))
    pieces.append(top_piece(steps, [0, h + 1.8, -d / 2 + 0.25], [w * 0.7, 3.6, 0.5], "Gable"))
    city.add("Big", Building(city, "BigBuilding2", "BigBuilding", (7.6, 12, 7.6), whole, pieces,
                             rubble_parts(7.6, 7.6, wall="brick", roof="tileDark", height=1.8), radius=7,
                             top=h + 3.4, dust=city.dust, lot=[part([9.6, 0.05, 9.6], [0, 0.025, 0], "cobble")]))


def keys(city):
    dust = city.dust
    # The belfry: a tall stone tower with clocks, open arches for its bells and a dark spire with a gold vane.
    tw = 4.4
    th = 11.0
    whole = [part([7.6, 4.0, 7.6], [0, 2.0, 0], "stoneDark"),
             part([7.8, 0.4, 7.8], [0, 4.0, 0], "stone"),
             part([tw, th, tw], [0, 4 + th / 2, 0], "stone", footColor="stoneDark"),
             part([tw + 0.4, 0.4, tw + 0.4], [0, 4 + th, 0], "stoneDark"),
             part([tw + 0.3, 0.3, tw + 0.3], [0, 8.2, 0], "stoneDark", repeat=[1, 2, 1], step=[0, 3.4, 0])]
    whole += arched_windows(7.6, 7.6, 1.2, (1.2, 1.6), across=(3, 3), glass="darkWood")
    whole += arched_windows(tw, tw, 6.2, (0.6, 1.2), across=(1, 1))
    whole += arched_windows(tw, tw, 12.4, (1.3, 1.8), across=(2, 2), glass="darkSteel")
    whole += clock_faces(tw, 9.9, 0, 2.6, face="clockFace", rim="gold", hands="darkSteel")
    whole += battlements(tw + 0.4, tw + 0.4, 4 + th + 0.2, "stoneDark", merlon=0.6, gap=1.1, height=0.6)
    spire_y = 4 + th + 0.2
    whole += [part([tw - 0.4, 5.0, tw - 0.4], [0, spire_y + 2.5, 0], "roofSlate", taper=[0.04, 0.04]),
              part([0.1, 1.4, 0.1], [0, spire_y + 5.6, 0], "gold"),
              part([0.9, 0.35, 0.06], [0.3, spire_y + 6.0, 0], "gold"),
              part([0.35, 0.35, 0.35], [0, spire_y + 5.2, 0], "gold", shape="Sphere", segments=6)]
    pieces = grid_pieces((7.6, 4.0, 7.6), 0, (2, 1, 2), wall_piece(color="stoneDark", frame=None))
    for index in range(3):
        y = 4 + th / 6 + index * th / 3
        chunk = [part([tw, th / 3, tw], [0, 0, 0], "stone")]
        if index == 2:
            chunk += clock_faces(tw, 9.9 - y, 0, 2.6, faces=("front", "back"))
        pieces.append((f"Tower{index}", chunk, [0, y, 0], [tw, th / 3, tw]))
    pieces.append(("Spire", [part([tw - 0.4, 5.0, tw - 0.4], [0, 0, 0], "roofSlate", taper=[0.04, 0.04])],
                   [0, spire_y + 2.5, 0], [tw - 1.0, 5.0, tw - 1.0]))
    city.add("Key", Building(city, "KeyBelfry", "KeyBuilding", (7.6, 16, 7.6), whole, pieces,
                             rubble_parts(7.6, 7.6, wall="stone", roof="roofSlate", extra="stoneDark", height=2.4),
                             health=12, radius=8, top=4 + th, beacon=spire_y + 6.8, dust=dust))

    # The domed hall: a stone cross of halls round a drum and a great copper dome with a lantern.
    w, h, d = 8.6, 6.4, 8.6
    arm = 3.8
    whole = [part([w, h, arm], [0, h / 2, 0], "stone", footColor="stoneDark"),
             part([arm, h, d], [0, h / 2, 0], "stone", footColor="stoneDark"),
             part([w - arm, h * 0.7, d - arm], [0, h * 0.35, 0], "stone")]
    whole += gable(w, arm, h, 1.6, "tile", overhang=0.1, along_x=True) + gable(arm, d, h, 1.6, "tile", overhang=0.1)
    whole += arched_windows(w, arm, 2.6, (0.8, 2.0), across=(0, 1)) + arched_windows(arm, d, 2.6, (0.8, 2.0),
                                                                                     across=(1, 0))
    whole += [part([1.7, 0.1, 1.7], [0, h - 0.6, -d / 2 - 0.02], "glassLight", shape="Disc", segments=12,
                   rotation=[-90, 0, 0]),
              part([1.9, 0.08, 1.9], [0, h - 0.6, -d / 2 - 0.01], "stoneDark", shape="Disc", segments=12,
                   rotation=[-90, 0, 0])]
    whole += door(1.3, -d / 2, height=2.4, color="darkWood", frame="stoneDark")
    whole += [part([4.4, 2.6, 4.4], [0, h + 1.3, 0], "stone", shape="Cylinder", segments=12),
              part([4.5, 0.3, 4.5], [0, h + 2.6, 0], "stoneDark", shape="Cylinder", segments=12),
              part([0.4, 1.3, 4.5], [0, h + 1.4, 0], "glass", rotation=[0, 0, 0]),
              part([4.5, 1.3, 0.4], [0, h + 1.4, 0], "glass"),
              part([4.8, 4.0, 4.8], [0, h + 2.7, 0], "copper", shape="Dome", segments=14, smooth=True),
              part([0.9, 1.2, 0.9], [0, h + 5.0, 0], "stone", shape="Cylinder", segments=8),
              part([1.1, 0.8, 1.1], [0, h + 5.9, 0], "copper", shape="Dome", segments=8),
              part([0.35, 0.35, 0.35], [0, h + 6.5, 0], "gold", shape="Sphere", segments=6)]
    pieces = grid_pieces((w, h, d), 0, (2, 1, 2), wall_piece(color="stone"))
    pieces.append(("Drum", [part([4.4, 2.6, 4.4], [0, 0, 0], "stone", shape="Cylinder", segments=10)],
                   [0, h + 1.3, 0], [3.8, 2.6, 3.8]))
    pieces.append(("Dome", [part([4.8, 4.0, 4.8], [0, -1.0, 0], "copper", shape="Dome", segments=10)],
                   [0, h + 3.7, 0], [4.0, 2.0, 4.0]))
    city.add("Key", Building(city, "KeyDome", "KeyBuilding", (8.6, 12, 8.6), whole, pieces,
                             rubble_parts(8.6, 8.6, wall="stone", roof="copper", extra="stoneDark", height=2.2),
                             health=12, radius=8, top=h + 4.6, beacon=h + 8.0, dust=dust))

    # The castle keep: a square keep with battlements, round corner towers with red caps and a banner.
    w, h, d = 6.6, 10.0, 6.6
    whole = [part([w, h, d], [0, h / 2, 0], "stone", footColor="stoneDark"),
             part([w + 0.2, 0.3, d + 0.2], [0, h, 0], "stoneDark")]
    whole += battlements(w + 0.2, d + 0.2, h + 0.15, "stone", merlon=0.6, gap=1.1, height=0.7)
    whole += arched_windows(w, d, 5.0, (0.5, 1.0), across=(2, 2), floors=2, floor_height=3.0, glass="darkSteel")
    whole += [part([1.8, 2.8, 0.2], [0, 1.4, -d / 2 - 0.06], "darkWood"),
              part([2.2, 0.3, 0.3], [0, 2.9, -d / 2 - 0.08], "stoneDark")]
    towers = []
    for x in (-w / 2, w / 2):
        for z in (-d / 2, d / 2):
            towers += [part([2.3, h + 2.0, 2.3], [x, (h + 2.0) / 2, z], "stone", shape="Cylinder", segments=10,
                            footColor="stoneDark"),
                       part([2.7, 2.6, 2.7], [x, h + 3.3, z], "tile", shape="Cone", segments=10)]
    whole += towers
    whole += [part([0.12, 4.0, 0.12], [0, h + 2.4, 0], "darkWood"),
              part([1.8, 1.0, 0.06], [0.9, h + 3.8, 0], "keyRed"),
              part([2.4, 1.6, 2.4], [0, h + 0.8, 0], "stone")]
    pieces = grid_pieces((w, h, d), 0, (2, 2, 2), wall_piece(color="stone", window="darkSteel", frame=None))
    for x in (-w / 2, w / 2):
        for z in (-d / 2, d / 2):
            pieces.append(("Turret", [part([2.3, 5.0, 2.3], [0, -1.2, 0], "stone", shape="Cylinder", segments=8),
                                      part([2.7, 2.6, 2.7], [0, 2.6, 0], "tile", shape="Cone", segments=8)],
                           [x, h + 0.2, z], [2.0, 5.0, 2.0]))
    city.add("Key", Building(city, "KeyCastle", "KeyBuilding", (8.4, 13, 8.4), whole, pieces,
                             rubble_parts(8.4, 8.4, wall="stone", roof="tile", extra="stoneDark", height=2.4),
                             health=12, radius=8, top=h + 1.0, beacon=h + 6.0, dust=dust))


def parks(city):
    # The town square: a fountain, cobbles, plane trees and a bench.
    parts = lot() + [
        part([2.4, 0.5, 2.4], [0, 0.25, 0], "stone", shape="Cylinder", segments=10),
        part([2.0, 0.1, 2.0], [0, 0.48, 0], "water", shape="Disc", segments=10),
        part([0.5, 1.2, 0.5], [0, 0.9, 0], "stoneDark", shape="Cylinder", segments=6),
        part([0.9, 0.3, 0.9], [0, 1.5, 0], "stone", shape="Cylinder", segments=8),
        part([0.5, 0.5, 0.5], [0, 1.8, 0], "water", shape="Sphere", segments=6)]
    parts += bench_parts(1.7, 0.2, 90, "darkWood") + lamp_parts(-1.9, 1.9, 2.6, style="lantern")
    model = mesh(FOLDER + "Square", parts)
    tree = mesh(FOLDER + "PlaneTree", tree_parts(0, 0, 1.0, "leaves", "hedge", "stoneDark"))
    write("Templates/City/OldTownSquare", park_template("OldTownSquare", model, [
        ("Tree", tree, [-1.7, 0, -1.7], 1.0), ("Tree", tree, [1.7, 0, -1.7], 0.9), ("Tree", tree, [1.7, 0, 1.8],
                                                                                    1.0)], []))
    city.add_template("Park", "Templates/City/OldTownSquare")
    # A market: stalls under striped canopies.
    parts = lot()
    for x, z, color in ((-1.2, -1.0, "keyRed"), (1.2, -1.0, "harbourBlue"), (-1.2, 1.3, "gold"),
                        (1.2, 1.3, "harbourGreen")):
        parts += [part([1.6, 0.8, 1.0], [x, 0.4, z], "darkWood"),
                  part([1.5, 0.15, 0.9], [x, 0.88, z], "gold" if color != "gold" else "leaves"),
                  part([0.08, 1.9, 0.08], [x - 0.75, 0.95, z - 0.45], "darkWood", repeat=[2, 1, 2],
                       step=[1.5, 0, 0.9]),
                  part([1.9, 0.5, 1.3], [x, 2.05, z], color, shape="Prism", rotation=[0, 90, 0]),
                  part([1.95, 0.12, 0.3], [x, 1.85, z - 0.6], "white")]
    model = mesh(FOLDER + "Market", parts)
    write("Templates/City/OldTownMarket", park_template("OldTownMarket", model, [], []))
    city.add_template("Park", "Templates/City/OldTownMarket")
    city.add_template("Park", parking(city, "cobbleRoad", "stone"))


def land(city):
    """A town wall round the streets, then vineyards, ochre fields, olive groves and cypresses."""
    mesh(FOLDER + "Land", [part([1, 0.02, 1], [0, 0, 0], "#a9bf6a", shape="Plane", slot=0)])
    wall_length = 14.0
    wall = [part([wall_length, 3.2, 1.2], [0, 1.6, 0.6], "stone", slot=0, footColor="stoneDark"),
            part([0.6, 0.6, 0.4], [-wall_length / 2 + 0.6, 3.5, 0.2], "stone", repeat=[12, 1, 1], step=[1.16, 0, 0]),
            part([wall_length, 0.15, 1.3], [0, 3.2, 0.6], "stoneDark")]
    tower = [part([3.2, 5.0, 3.2], [0, 2.5, 0.6], "stone", shape="Cylinder", segments=10, slot=0,
                  footColor="stoneDark"),
             part([3.6, 2.4, 3.6], [0, 6.2, 0.6], "tile", shape="Cone", segments=10),
             part([0.3, 0.8, 0.1], [0, 3.6, -1.0], "darkSteel")]
    mesh(FOLDER + "Wall", wall)
    mesh(FOLDER + "WallTower", tower)
    mesh(FOLDER + "Gate", [
        part([3.4, 6.0, 3.4], [-3.0, 3.0, 0.6], "stone", slot=0), part([3.4, 6.0, 3.4], [3.0, 3.0, 0.6], "stone"),
        part([9.4, 1.6, 3.4], [0, 6.8, 0.6], "stone"), part([3.8, 1.8, 3.8], [-3.0, 7.5, 0.6], "tile",
                                                             shape="Prism"),
        part([3.8, 1.8, 3.8], [3.0, 7.5, 0.6], "tile", shape="Prism")])
    for name, ground, rows in (("Vineyard", "#b8a070", "#5e8a3a"), ("Wheat", "#e2c060", "#cfa84a"),
                               ("Lavender", "#a9b07a", "#8e78b8")):
        mesh(FOLDER + name, [part([10, 0.06, 12], [0, 0.03, 0], ground, slot=0),
                             part([0.45, 0.5 if name == "Vineyard" else 0.3, 11.4], [-4.4, 0.2, 0], rows,
                                  repeat=[9, 1, 1], step=[1.1, 0, 0])])
    cypress = [part([0.9, 4.2, 0.9], [0, 2.4, 0], "pineDark", shape="Capsule", segments=6, slot=0),
               part([0.25, 0.6, 0.25], [0, 0.3, 0], "wood", shape="Cylinder", segments=5)]
    mesh(FOLDER + "Cypresses", cypress + moved(cypress, [1.6, 0, 0.4]) + moved(cypress, [-1.3, 0, 1.1]))
    mesh(FOLDER + "Olives", tree_parts(0, 0, 0.8, "#8fae6a", "#7a9a5a", "darkWood") +
         tree_parts(2.6, 0.4, 0.7, "#8fae6a", "#7a9a5a", "darkWood") +
         tree_parts(1.2, 2.4, 0.75, "#8fae6a", "#7a9a5a", "darkWood"))
    mesh(FOLDER + "Farmhouse", [part([5, 3, 4], [0, 1.5, 0], "#f2d49a", slot=0),
                                part([5.4, 1.6, 4.4], [0, 3.8, 0], "tile", shape="Prism", rotation=[0, 90, 0]),
                                part([2.4, 4.2, 2.4], [3.2, 2.1, 0.6], "#f2d49a"),
                                part([2.8, 1.2, 2.8], [3.2, 4.8, 0.6], "tile", taper=[0.1, 0.1])])
    # The wall stands 3 beyond the ground, which reaches 44 each way from the middle: towers every 14.7 with a
    # stretch of wall between each two, a gate in the south side, and a tower at each corner.
    half, out = 44.0, 3.0
    pieces = []
    for edge in ("North", "East", "West", "South"):
        for index in range(6):
            pieces.append({"edge": edge, "mesh": FOLDER + "Wall", "along": (-half + 14.67 * (index + 0.5)) / half,
                           "out": out})
        for index in range(1, 6):
            if edge == "South" and index == 3:
                continue
            pieces.append({"edge": edge, "mesh": FOLDER + "WallTower", "along": (-half + 14.67 * index) / half,
                           "out": out})
    for edge in ("North", "South"):
        for side in (-1, 1):
            pieces.append({"edge": edge, "mesh": FOLDER + "WallTower", "along": side * (half + out + 0.6) / half,
                           "out": out})
    pieces.append({"edge": "South", "mesh": FOLDER + "Gate", "along": 0, "out": out})
    write("CityGen/Land/OldTown", {
        "ground": "#cdbb9e",
        "plate": {"mesh": FOLDER + "Land", "reach": 160},
        "pieces": pieces,
        "scatter": [
            {"meshes": [rim_trees(FOLDER + "RimTrees", street_tree(scale=0.95, leaves="deepLeaves", dark="hedge"))], "count": 10, "from": -11, "to": -3, "spacing": 9,
             "sides": ["East", "West"]},
            {"meshes": [FOLDER + "Vineyard", FOLDER + "Wheat", FOLDER + "Lavender"], "count": 26, "from": 12,
             "to": 85, "spacing": 15, "scale": [0.9, 1.3]},
            {"meshes": [FOLDER + "Farmhouse"], "count": 5, "from": 14, "to": 70, "spacing": 12},
            {"meshes": [FOLDER + "Cypresses", FOLDER + "Olives"], "count": 46, "from": 7, "to": 85, "spacing": 5,
             "scale": [0.8, 1.3]}]})
