"""The desert town: sand and ochre, flat roofs with water tanks, blue doors, palms, a domed palace, a water tower
and a refinery, among dunes and rocks."""

from CityKit import *  # noqa: F401,F403

NAME = "Desert"
PREFIX = "Desert"
TINTS = ["#f6eedd", "#f0d8ac", "#e9c08e", "#f3e2c2", "#e6b98f", "#ffffff"]
DUST = "#e6cf9e"
FOLDER = "Models/City/Desert/"


def make(city):
    houses(city)
    bigs(city)
    keys(city)
    parks(city)
    road_pieces(city, {"asphalt": "desertRoad", "pavement": "sandDark", "kerb": "limeWhite", "drift": "sand",
                        "verge": "ochre", "shrub": "palm", "tree": street_tree("palm", 0.6)})
    land(city)


def lot(extra=(), palm=True):
    parts = [part([4.7, 0.05, 4.7], [0, 0.025, 0], "sandDark"),
             part([4.7, 0.5, 0.25], [0, 0.25, 2.22], "adobe"),
             part([0.25, 0.5, 4.7], [-2.22, 0.25, 0], "adobe", mirror=True)]
    if palm:
        parts += palm_parts(1.8, 1.7, 0.75)
    return parts + list(extra)


def water_tank(x, z, y):
    return [part([0.2, 0.6, 0.2], [x - 0.3, y + 0.3, z], "darkSteel", repeat=[2, 1, 1], step=[0.6, 0, 0]),
            part([0.9, 0.8, 0.9], [x, y + 1.0, z], "white", shape="Cylinder", segments=8),
            part([0.95, 0.12, 0.95], [x, y + 1.45, z], "darkSteel", shape="Cylinder", segments=8)]


def awning(width, y, z, colors=("turquoise", "limeWhite"), depth=1.0, stripes=4):
    parts = []
    for stripe in range(stripes):
        parts.append(part([width / stripes, 0.08, depth], [-width / 2 + width / stripes * (stripe + 0.5), y, z],
                          colors[stripe % 2], rotation=[-14, 0, 0]))
    return parts


def houses(city):
    tints = city.tints
    # A cube house: thick walls, small deep windows, a blue door, a parapet and a water tank on the roof.
    w, h, d = 3.4, 3.0, 3.4
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot")]
    whole += windows(w, d, 1.8, (0.5, 0.6), across=(2, 2), frame="desertBlue", glass="darkSteel")
    whole += door(0.75, -d / 2, color="desertBlue", frame="limeWhite", height=1.7)
    whole += flat_roof(w, d, h, "limeWhite", "adobe", parapet=0.4)
    whole += water_tank(0.8, 0.8, h) + [part([0.7, 0.1, 0.7], [-0.8, h + 0.7, 0.9], "white", shape="Disc",
                                              segments=8, rotation=[-40, 0, 0])]
    roof = flat_roof(w, d, h, "limeWhite", "adobe", parapet=0.4)
    city.add("House", Building(city, "House1", "House", (3.4, 3.4, 3.4), whole,
                               house_pieces(w, h, d, roof, [0, h + 0.2, 0], [w, 0.4, d]),
                               rubble_parts(3.4, 3.4, roof="adobe", extra="sandDark"), tints=tints, lot=lot(),
                               top=h + 0.4, dust=city.dust))

    # A house of two steps: a roof terrace under a striped canopy, an outside stair.
    w, h, d = 3.6, 2.6, 3.4
    up_w, up_h, up_d = 2.0, 2.2, 3.4
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot"),
             part([up_w, up_h, up_d], [w / 2 - up_w / 2, h + up_h / 2, 0], "white", slot=0)]
    whole += windows(w, d, 1.5, (0.5, 0.6), across=(2, 2), frame="turquoise", glass="darkSteel")
    whole += moved(windows(up_w, up_d, 1.2, (0.5, 0.6), across=(1, 2), frame="turquoise", glass="darkSteel"),
                   [w / 2 - up_w / 2, h, 0])
    whole += door(0.7, -d / 2, x=-0.9, color="turquoise", frame="limeWhite", height=1.7)
    whole += [part([w + 0.08, 0.4, d + 0.08], [0, h + 0.2, 0], "limeWhite"),
              part([up_w + 0.1, 0.35, up_d + 0.1], [w / 2 - up_w / 2, h + up_h + 0.17, 0], "limeWhite"),
              part([0.9, h, 1.8], [-w / 2 - 0.4, h / 2, 0.6], "white", shape="Wedge", rotation=[0, 180, 0]),
              part([0.06, 1.5, 0.06], [-1.5, h + 0.75, -1.5], "darkWood", repeat=[2, 1, 2], step=[1.2, 0, 3.0]),
              part([1.4, 0.06, 3.2], [-0.9, h + 1.5, 0], "ochre")]
    roof = [part([w + 0.08, 0.4, d + 0.08], [0, h + 0.2, 0], "limeWhite"),
            part([up_w, up_h, up_d], [w / 2 - up_w / 2, h + up_h / 2, 0], "white", slot=0)]
    city.add("House", Building(city, "House2", "House", (3.6, 4.8, 3.4), whole,
                               house_pieces(w, h, d, roof, [0.4, h + 1.1, 0], [2.0, 2.2, d]),
                               rubble_parts(3.6, 3.4, roof="ochre", extra="sandDark"), tints=tints,
                               lot=lot(palm=False) + palm_parts(1.9, -1.8, 0.7), top=h + up_h + 0.4,
                               dust=city.dust))

    # A domed house with arched windows and a turquoise door.
    w, h, d = 3.2, 2.8, 3.2
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot"),
             part([w + 0.1, 0.3, d + 0.1], [0, h, 0], "limeWhite"),
             part([2.8, 2.2, 2.8], [0, h + 0.15, 0], "limeWhite", shape="Dome", segments=10, smooth=True),
             part([0.3, 0.4, 0.3], [0, h + 2.4, 0], "turquoise", shape="Sphere", segments=6)]
    whole += arched_windows(w, d, 1.4, (0.55, 0.7), across=(2, 2), glass="darkSteel")
    whole += door(0.7, -d / 2, color="turquoise", frame="limeWhite", height=1.7)
    roof = [part([2.8, 2.2, 2.8], [0, h + 0.15, 0], "limeWhite", shape="Dome", segments=8)]
    city.add("House", Building(city, "House3", "House", (3.2, 4.0, 3.2), whole,
                               house_pieces(w, h, d, roof, [0, h + 0.8, 0], [2.4, 1.6, 2.4]),
                               rubble_parts(3.2, 3.2, roof="limeWhite", extra="sandDark"), tints=tints,
                               lot=lot(), top=h + 2.2, dust=city.dust))


def bigs(city):
    # A terraced block: three stepped storeys with arched windows, awnings and roof terraces.
    whole = []
    steps = ((8.2, 3.6, 7.6, 0.0), (6.2, 3.2, 6.0, 0.6), (4.0, 3.0, 4.2, 1.2))
    y = 0.0
    for width, height, depth, shift in steps:
        whole += [part([width, height, depth], [0, y + height / 2, shift], "adobe", footColor="sandDark"),
                  part([width + 0.1, 0.35, depth + 0.1], [0, y + height + 0.17, shift], "limeWhite")]
        whole += moved(arched_windows(width, depth, 1.2, (0.7, 1.0), across=(max(2, int(width / 2)),
                                                                            max(2, int(depth / 2))),
                                      glass="darkSteel"), [0, y, shift])
        y += height
    whole += awning(6.0, 2.8, -3.8 - 0.5, ("ochre", "limeWhite"), stripes=6)
    whole += [part([0.06, 1.4, 0.06], [-2.4, 3.6 + 0.7, -2.4], "darkWood", repeat=[2, 1, 1], step=[4.8, 0, 0]),
              part([5.0, 0.06, 1.6], [0, 3.6 + 1.4, -2.2], "turquoise")]
    whole += water_tank(1.0, 1.5, y)
    pieces = grid_pieces((8.2, 3.6, 7.6), 0, (2, 1, 2), wall_piece(color="adobe", window="darkSteel", frame=None))
    pieces.append(top_piece([part([6.2, 3.2, 6.0], [0, 5.2, 0.6], "adobe")], [0, 5.2, 0.6], [6.2, 3.2, 6.0],
                            "Middle"))
    pieces.append(top_piece([part([4.0, 3.0, 4.2], [0, 8.3, 1.2], "adobe")], [0, 8.3, 1.2], [4.0, 3.0, 4.2], "Top"))
    city.add("Big", Building(city, "BigBuilding1", "BigBuilding", (8.2, 10, 7.6), whole, pieces,
                             rubble_parts(8.2, 7.6, wall="adobe", roof="limeWhite", extra="sandDark", height=1.6),
                             radius=7, top=y + 0.4, dust=city.dust,
                             lot=[part([9.6, 0.05, 9.6], [0, 0.025, 0], "sandDark")] + palm_parts(-4.2, -4.2, 0.8)))

    # A covered bazaar: a square hall under four small domes, with bright awnings round it.
    w, h, d = 8.0, 4.6, 8.0
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=1, footColor="foot"),
             part([w + 0.12, 0.4, d + 0.12], [0, h, 0], "ochre")]
    whole += arched_windows(w, d, 1.0, (1.1, 1.4), across=(3, 3), glass="darkWood")
    for x in (-2.0, 2.0):
        for z in (-2.0, 2.0):
            whole += [part([3.0, 0.5, 3.0], [x, h + 0.45, z], "limeWhite", shape="Cylinder", segments=10),
                      part([3.0, 2.2, 3.0], [x, h + 0.7, z], "white", shape="Dome", segments=10, smooth=True),
                      part([0.25, 0.5, 0.25], [x, h + 1.9, z], "gold")]
    for side, colors in ((-1, ("keyRed", "gold")), (1, ("turquoise", "limeWhite"))):
        whole += moved(awning(w - 1, 2.6, 0, colors, stripes=7), [0, 0, side * (d / 2 + 0.5)])
    roof = [part([3.0, 2.2, 3.0], [x, h + 0.7, z], "white", shape="Dome", segments=8) for x in (-2.0, 2.0)
            for z in (-2.0, 2.0)]
    pieces = grid_pieces((w, h, d), 0, (2, 1, 2), wall_piece(color="white", window="darkWood", frame=None))
    for index, p in enumerate(roof):
        pieces.append(top_piece([p], [p["position"][0], h + 1.25, p["position"][2]], [2.6, 1.1, 2.6], "Dome"))
    city.add("Big", Building(city, "BigBuilding2", "BigBuilding", (8.0, 7.0, 8.0), whole, pieces,
                             rubble_parts(8.0, 8.0, wall="white", roof="ochre", extra="sandDark", height=1.5),
                             radius=7, top=h + 2.0, dust=city.dust,
                             lot=[part([9.6, 0.05, 9.6], [0, 0.025, 0], "sandDark")]))


def keys(city):
    dust = city.dust
    # The palace: a white arcaded hall, a great gold dome on a turquoise drum, and corner pavilions.
    w, h, d = 8.6, 6.0, 8.6
    whole = [part([w, h, d], [0, h / 2, 0], "limeWhite", footColor="sandDark"),
             part([w + 0.2, 0.5, d + 0.2], [0, h + 0.1, 0], "ochre")]
    whole += arched_windows(w, d, 1.2, (1.0, 1.8), across=(4, 4), glass="turquoise")
    whole += arched_windows(w, d, 4.1, (0.6, 0.8), across=(4, 4), glass="darkSteel")
    whole += [part([2.4, 3.2, 0.2], [0, 1.6, -d / 2 - 0.05], "gold"),
              part([1.8, 2.8, 0.24], [0, 1.4, -d / 2 - 0.06], "darkWood")]
    whole += [part([4.6, 2.0, 4.6], [0, h + 1.2, 0], "turquoise", shape="Cylinder", segments=12),
              part([4.8, 0.3, 4.8], [0, h + 2.2, 0], "limeWhite", shape="Cylinder", segments=12),
              part([5.4, 4.4, 5.4], [0, h + 4.2, 0], "gold", shape="Sphere", segments=14, smooth=True),
              part([1.2, 2.4, 1.2], [0, h + 7.2, 0], "gold", shape="Cone", segments=10),
              part([0.3, 0.3, 0.3], [0, h + 8.5, 0], "gold", shape="Sphere", segments=6)]
    for x in (-w / 2 + 0.9, w / 2 - 0.9):
        for z in (-d / 2 + 0.9, d / 2 - 0.9):
            whole += [part([1.8, 1.8, 1.8], [x, h + 1.0, z], "limeWhite"),
                      part([1.8, 1.4, 1.8], [x, h + 1.9, z], "turquoise", shape="Dome", segments=8)]
    pieces = grid_pieces((w, h, d), 0, (2, 2, 2), wall_piece(color="limeWhite", window="turquoise", frame=None))
    pieces.append(("Drum", [part([4.6, 2.0, 4.6], [0, 0, 0], "turquoise", shape="Cylinder", segments=10)],
                   [0, h + 1.2, 0], [4.0, 2.0, 4.0]))
    pieces.append(("Dome", [part([5.4, 4.4, 5.4], [0, 0, 0], "gold", shape="Sphere", segments=10)],
                   [0, h + 4.2, 0], [4.2, 4.2, 4.2]))
    city.add("Key", Building(city, "KeyPalace", "KeyBuilding", (8.6, 14, 8.6), whole, pieces,
                             rubble_parts(8.6, 8.6, wall="limeWhite", roof="gold", extra="sandDark", height=2.2),
                             health=12, radius=8, top=h + 6.0, beacon=h + 9.6, dust=dust))

    # The water tower: a red and white tank on four legs over a pump house.
    whole = [part([6.6, 3.2, 6.6], [0, 1.6, 0], "adobe", footColor="sandDark"),
             part([6.8, 0.3, 6.8], [0, 3.2, 0], "limeWhite")]
    whole += windows(6.6, 6.6, 1.8, (0.7, 0.8), across=(2, 2), frame="limeWhite", glass="darkSteel")
    whole += door(1.2, -3.3, height=2.2, color="desertBlue", frame="limeWhite")
    for x in (-2.0, 2.0):
        for z in (-2.0, 2.0):
            whole.append(part([0.5, 11.0, 0.5], [x * 0.8, 3.2 + 5.5, z * 0.8], "steel",
                              rotation=[z * 2.0, 0, -x * 2.0]))
    whole += [part([4.6, 0.2, 0.2], [0, 7.5, -1.6], "steel", repeat=[1, 2, 2], step=[0, 3.5, 3.2]),
              part([0.2, 0.2, 4.6], [-1.6, 7.5, 0], "steel", repeat=[2, 2, 1], step=[3.2, 3.5, 0]),
              part([6.4, 5.4, 6.4], [0, 16.6, 0], "white", shape="Sphere", segments=14, smooth=True),
              part([6.5, 1.2, 6.5], [0, 16.6, 0], "keyRed", shape="Cylinder", segments=14, smooth=True),
              part([1.2, 1.0, 1.2], [0, 19.5, 0], "keyRed", shape="Cone", segments=8),
              part([0.2, 10, 0.2], [2.4, 8.2, 0], "darkSteel"),
              part([6.8, 0.3, 6.8], [0, 14.2, 0], "darkSteel", shape="Torus", segments=12)]
    pieces = grid_pieces((6.6, 3.2, 6.6), 0, (2, 1, 2), wall_piece(color="adobe", window="darkSteel", frame=None))
    for x in (-2.0, 2.0):
        for z in (-2.0, 2.0):
            pieces.append(("Leg", [part([0.5, 11.0, 0.5], [0, 0, 0], "steel")], [x * 0.8, 8.7, z * 0.8],
                           [0.5, 11.0, 0.5]))
    pieces.append(("TankLow", [part([6.4, 2.7, 6.4], [0, 0, 0], "white", shape="Cylinder", segments=10),
                               part([6.5, 1.2, 6.5], [0, 0.75, 0], "keyRed", shape="Cylinder", segments=10)],
                   [0, 15.3, 0], [5.4, 2.7, 5.4]))
    pieces.append(("TankHigh", [part([6.4, 2.7, 6.4], [0, 0, 0], "white", shape="Dome", segments=10)],
                   [0, 18.0, 0], [5.0, 2.7, 5.0]))
    city.add("Key", Building(city, "KeyWaterTower", "KeyBuilding", (6.8, 19, 6.8), whole, pieces,
                             rubble_parts(6.8, 6.8, wall="white", roof="keyRed", extra="sandDark", height=2.0),
                             health=12, radius=8, top=19.0, beacon=21.4, dust=dust))

    # The refinery: white tanks, a tall banded column, pipes and a flare stack.
    whole = [part([8.4, 0.3, 8.4], [0, 0.15, 0], "concrete")]
    tanks = [(-2.2, -2.0, 3.6, 4.0), (2.2, -2.2, 3.2, 3.4), (-2.3, 2.3, 3.0, 3.0)]
    for x, z, size, height in tanks:
        whole += [part([size, height, size], [x, 0.3 + height / 2, z], "white", shape="Cylinder", segments=12,
                       smooth=True, footColor="coolSteel"),
                  part([size + 0.05, 0.35, size + 0.05], [x, 0.3 + height * 0.7, z], "ochre", shape="Cylinder",
                       segments=12),
                  part([size, 0.6, size], [x, 0.3 + height + 0.3, z], "white", shape="Dome", segments=12)]
    whole += [part([1.6, 14.0, 1.6], [2.2, 7.3, 2.2], "coolSteel", shape="Cylinder", segments=10,
                   footColor="darkSteel"),
              part([2.0, 0.3, 2.0], [2.2, 4.0, 2.2], "ochre", shape="Cylinder", segments=10, repeat=[1, 4, 1],
                   step=[0, 3.0, 0]),
              part([0.6, 4.0, 0.6], [3.2, 15.8, 3.2], "darkSteel", shape="Cylinder", segments=6),
              part([0.5, 0.5, 8.0], [0, 4.2, 0], "steel", repeat=[1, 1, 1]),
              part([8.0, 0.4, 0.4], [0, 3.2, 0.2], "steel"),
              part([0.4, 4.5, 0.4], [-4.0, 2.3, 0.2], "steel"),
              part([0.5, 3.6, 0.5], [-4.0, 2.0, -4.0], "keyRed", shape="Cylinder", segments=6),
              part([0.5, 18.0, 0.5], [3.6, 9.0, 3.7], "darkSteel", shape="Cylinder", segments=6,
                   taper=[0.6, 0.6]),
              part([0.8, 0.5, 0.8], [3.6, 18.1, 3.7], "keyRed", shape="Cylinder", segments=6)]
    pieces = []
    for index, (x, z, size, height) in enumerate(tanks):
        pieces.append((f"Tank{index}", [part([size, height, size], [0, 0, 0], "white", shape="Cylinder",
                                             segments=10),
                                        part([size + 0.05, 0.35, size + 0.05], [0, height * 0.2, 0], "ochre",
                                             shape="Cylinder", segments=10)],
                       [x, 0.3 + height / 2, z], [size * 0.8, height, size * 0.8]))
    for index in range(2):
        pieces.append(("Column", [part([1.6, 7.0, 1.6], [0, 0, 0], "coolSteel", shape="Cylinder", segments=8),
                                  part([2.0, 0.3, 2.0], [0, 1.0, 0], "ochre", shape="Cylinder", segments=8)],
                       [2.2, 3.8 + 7.0 * index, 2.2], [1.6, 7.0, 1.6]))
    pieces.append(("Flare", [part([0.5, 9.0, 0.5], [0, 0, 0], "darkSteel", shape="Cylinder", segments=6)],
                   [3.6, 4.5, 3.7], [0.5, 9.0, 0.5]))
    pieces.append(("FlareTop", [part([0.4, 9.0, 0.4], [0, 0, 0], "darkSteel", shape="Cylinder", segments=6)],
                   [3.6, 13.5, 3.7], [0.4, 9.0, 0.4]))
    refinery = Building(city, "KeyRefinery", "KeyBuilding", (8.4, 14.6, 8.4), whole, pieces,
                        rubble_parts(8.4, 8.4, wall="white", roof="ochre", extra="darkSteel", height=2.0),
                        health=12, radius=8, top=4.2, beacon=21.0, dust=dust)
    refinery.extras = [{"name": "Flame", "position": [3.6, 18.6, 3.7], "components": [
        {"type": "ParticleSystem", "loop": True, "rate": 10, "lifetime": [0.4, 0.7], "speed": [1.5, 2.5],
         "size": [0.8, 1.3], "shape": {"radius": 0.2, "angle": 8},
         "materials": [{"blending": "Additive", "lit": False, "softEdge": 1}],
         "look": {"sizeOverLife": [[0, 0.6], [0.5, 1], [1, 0.2]],
                  "colorOverLife": [[0, "#fff0a0"], [0.4, "#ff9a30"], [1, "#d0402000"]]}}]}]
    refinery.disable = ["Flame"]
    city.add("Key", refinery)


def parks(city):
    # An oasis: a pool of turquoise water among palms, with a low wall round it.
    parts = lot(palm=False) + [
        part([3.2, 0.12, 2.6], [-0.3, 0.06, 0.2], "turquoise", shape="Disc", segments=12),
        part([3.6, 0.1, 3.0], [-0.3, 0.05, 0.2], "limeWhite", shape="Disc", segments=12)]
    parts += bench_parts(1.6, -1.5, 0, "darkWood") + bush_parts(-1.9, -1.9, 0.6, "palm")
    model = mesh(FOLDER + "Oasis", parts)
    palm = mesh(FOLDER + "Palm", palm_parts(0, 0, 1.0))
    write("Templates/City/DesertOasis", park_template("DesertOasis", model, [
        ("Tree", palm, [-1.9, 0, 1.6], 1.0), ("Tree", palm, [1.8, 0, 1.5], 0.85), ("Tree", palm, [-1.8, 0, -1.0],
                                                                                   0.9)], []))
    city.add_template("Park", "Templates/City/DesertOasis")
    # A market of rugs and stalls under bright canopies.
    parts = lot(palm=False)
    for x, z, colors in ((-1.2, -1.1, ("keyRed", "gold")), (1.2, -1.1, ("turquoise", "limeWhite")),
                         (0, 1.3, ("desertBlue", "limeWhite"))):
        parts += [part([1.6, 0.7, 1.0], [x, 0.35, z], "darkWood"),
                  part([1.4, 0.2, 0.8], [x, 0.8, z], "ochre"),
                  part([0.06, 1.9, 0.06], [x - 0.75, 0.95, z - 0.45], "darkWood", repeat=[2, 1, 2],
                       step=[1.5, 0, 0.9])]
        parts += moved(awning(1.9, 1.95, 0, colors, depth=1.3, stripes=4), [x, 0, z])
    parts += [part([1.4, 0.03, 0.9], [1.3, 0.04, 1.5], "keyRed"), part([1.0, 0.035, 0.6], [1.3, 0.05, 1.5], "gold")]
    model = mesh(FOLDER + "Souk", parts)
    write("Templates/City/DesertSouk", park_template("DesertSouk", model, [
        ("Tree", "Models/City/Desert/Palm", [-1.9, 0, 1.9], 0.8)], []))
    city.add_template("Park", "Templates/City/DesertSouk")
    city.add_template("Park", parking(city, "desertRoad", "sandDark"))


def land(city):
    """Dunes and flat sand, rocks and mesas, palm groves and a few mud huts."""
    mesh(FOLDER + "Land", [part([1, 0.02, 1], [0, 0, 0], "sand", shape="Plane", slot=0)])
    mesh(FOLDER + "Dune", [part([14, 3.0, 9], [0, -0.4, 0], "sand", shape="Sphere", segments=10, smooth=True, slot=0),
                           part([8, 2.2, 6], [3.5, -0.2, 2.0], "sandDark", shape="Sphere", segments=8, smooth=True)])
    mesh(FOLDER + "Dunes", [part([22, 4.5, 12], [0, -0.8, 0], "sandDark", shape="Sphere", segments=12, smooth=True,
                                 slot=0),
                            part([12, 3.4, 9], [-8, -0.6, 5], "sand", shape="Sphere", segments=10, smooth=True)])
    mesh(FOLDER + "Mesa", [part([9, 5, 7], [0, 2.5, 0], "ochre", slot=0, taper=[0.75, 0.7], footColor="sandDark"),
                           part([6, 2.5, 4.5], [1.0, 6.2, 0.3], "ochre", taper=[0.8, 0.8]),
                           part([3, 1.6, 2.4], [-5.5, 0.8, 2.0], "adobe", taper=[0.6, 0.6])])
    mesh(FOLDER + "Rocks", [part([2.4, 1.4, 2.0], [0, 0.5, 0], "adobe", shape="Sphere", segments=6, slot=0),
                            part([1.4, 1.0, 1.6], [1.6, 0.3, 0.6], "ochre", shape="Sphere", segments=5)])
    mesh(FOLDER + "PalmGrove", palm_parts(0, 0, 1.2, 6) + palm_parts(2.6, 1.2, 1.0, -10) +
         palm_parts(-1.6, 2.4, 1.1, 12) + [part([4.0, 0.06, 3.0], [0.6, 0.03, 1.2], "palmDark", shape="Disc",
                                                segments=10)])
    mesh(FOLDER + "Huts", [part([3, 2.2, 3], [0, 1.1, 0], "adobe", slot=0), part([3.2, 0.3, 3.2], [0, 2.3, 0], "ochre"),
                           part([2.4, 1.8, 2.4], [3.0, 0.9, 1.0], "adobe"),
                           part([2.6, 1.3, 2.6], [3.0, 1.8, 1.0], "adobe", shape="Dome", segments=8),
                           part([0.7, 1.2, 0.1], [0, 0.6, -1.52], "desertBlue")])
    mesh(FOLDER + "Ripples", [part([4, 0.05, 0.25], [0, 0.02, -0.6], "sandDark", slot=0, repeat=[1, 1, 4],
                                   step=[0.3, 0, 0.45])])
    mesh(FOLDER + "Stones", [part([0.9, 0.35, 0.7], [0, 0.1, 0], "adobe", shape="Sphere", segments=5, slot=0),
                             part([0.6, 0.3, 0.5], [0.7, 0.08, 0.3], "ochre", shape="Sphere", segments=5)])
    write("CityGen/Land/Desert", {
        "ground": "#e6cb92",
        "plate": {"mesh": FOLDER + "Land", "reach": 170},
        "scatter": [
            {"meshes": [rim_trees(FOLDER + "RimTrees", street_tree("palm", 0.9), "palmTrunk")], "count": 10, "from": -11, "to": -3, "spacing": 9,
             "sides": ["East", "West"]},
            {"meshes": [FOLDER + "Ripples"], "count": 24, "from": -12, "to": -1.5, "spacing": 5},
            {"meshes": [FOLDER + "Stones"], "count": 20, "from": -2.0, "to": -0.4, "spacing": 4},
            {"meshes": [FOLDER + "Mesa"], "count": 6, "from": 40, "to": 110, "spacing": 18, "scale": [1.2, 2.2]},
            {"meshes": [FOLDER + "Dunes", FOLDER + "Dune"], "count": 40, "from": 6, "to": 100, "spacing": 14,
             "scale": [0.8, 1.4]},
            {"meshes": [FOLDER + "Huts"], "count": 4, "from": 6, "to": 40, "spacing": 10},
            {"meshes": [FOLDER + "PalmGrove"], "count": 16, "from": 2, "to": 70, "spacing": 7, "scale": [0.8, 1.2]},
            {"meshes": [FOLDER + "Rocks"], "count": 30, "from": 2, "to": 90, "spacing": 4, "scale": [0.7, 1.6]}]})
