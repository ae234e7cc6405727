"""The snow town: painted wooden chalets under white roofs, pines, cool blues, an observatory, a radio mast and an
ice hall, in snowfields under mountains."""

from CityKit import *  # noqa: F401,F403

NAME = "Snow"
PREFIX = "Snow"
TINTS = ["#c0503f", "#5a7fb3", "#d9a640", "#8f6a4c", "#e8e4da", "#4f8a6a"]
DUST = "#eef3f8"
FOLDER = "Models/City/Snow/"


def make(city):
    houses(city)
    bigs(city)
    keys(city)
    parks(city)
    road_pieces(city, {"asphalt": "snowRoad", "pavement": "snowShade", "kerb": "coolSteel", "snow": True, "ruts": "rut",
                        "verge": "snow", "shrub": "pineDark", "tree": street_tree("pine", 0.6)})
    land(city)


def lot(extra=(), pine=True):
    parts = [part([4.7, 0.05, 4.7], [0, 0.025, 0], "snow"),
             part([1.6, 0.4, 0.9], [-1.6, 0.1, 1.8], "snowShade", shape="Sphere", segments=6),
             part([0.9, 0.06, 1.2], [0, 0.03, -1.9], "coolSteel")]
    if pine:
        parts += pine_parts(1.8, 1.7, 0.6, snowy=True)
    return parts + list(extra)


def snowy_gable(width, depth, y, rise, overhang=0.35, along_x=False):
    """A gabled roof under snow: dark eaves beneath a white cover."""
    return (gable(width, depth, y, rise, "darkWood", overhang=overhang, along_x=along_x) +
            moved(gable(width, depth, y, rise * 0.92, "snow", overhang=overhang - 0.05, along_x=along_x,
                        rows="snowShade"), [0, 0.16, 0]))


def houses(city):
    tints = city.tints
    # A chalet of painted boards with white frames, a balcony and a snowy roof.
    w, h, d = 3.4, 3.0, 3.2
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot"),
             part([w + 0.08, 0.5, d + 0.08], [0, 0.25, 0], "stoneDark")]
    whole += windows(w, d, 1.6, (0.6, 0.8), across=(2, 2), frame="white", glass="glass")
    whole += door(0.7, -d / 2, color="darkWood", frame="white", height=1.6)
    whole += snowy_gable(w, d, h, 1.8, along_x=True)
    whole += [part([w - 0.4, 0.1, 0.7], [0, 2.4, -d / 2 - 0.35], "darkWood"),
              part([w - 0.4, 0.5, 0.06], [0, 2.7, -d / 2 - 0.68], "white"),
              part([0.5, 1.6, 0.5], [0.9, h + 1.2, 0.6], "stoneDark"),
              part([0.62, 0.2, 0.62], [0.9, h + 2.05, 0.6], "snow")]
    roof = snowy_gable(w, d, h, 1.8, along_x=True)
    city.add("House", Building(city, "House1", "House", (3.4, 3.4, 3.4), whole,
                               house_pieces(w, h, d, roof, [0, h + 0.9, 0], [w, 1.8, d]),
                               rubble_parts(3.4, 3.2, roof="snow", extra="snowShade"), tints=tints, lot=lot(),
                               top=h + 1.9, dust=city.dust))

    # An A-frame cabin: a steep white roof down to the ground, a glazed gable end.
    w, h, d = 3.4, 4.4, 3.4
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, shape="Prism", footColor="foot"),
             part([w + 0.5, h + 0.2, d - 0.2], [0, (h + 0.2) / 2, 0], "snow", shape="Prism"),
             part([w + 0.6, h * 0.96, d - 0.3], [0, h * 0.48 - 0.05, 0], "darkWood", shape="Prism"),
             part([1.4, 1.6, 0.1], [0, 1.3, -d / 2 - 0.02], "glass", taper=[0.4, 1]),
             part([0.7, 1.3, 0.12], [0, 0.65, -d / 2 - 0.04], "darkWood"),
             part([0.4, 1.0, 0.4], [-0.8, h - 0.5, 0.8], "stoneDark"),
             part([0.5, 0.15, 0.5], [-0.8, h + 0.05, 0.8], "snow")]
    roof = [part([w + 0.5, h * 0.5, d - 0.2], [0, 0, 0], "snow", shape="Prism")]
    pieces = grid_pieces((w, h * 0.5, d), 0, (2, 1, 2), wall_piece(frame="white"))
    pieces.append(("Roof", roof, [0, h * 0.75, 0], [w * 0.6, h * 0.5, d]))
    city.add("House", Building(city, "House2", "House", (3.4, 4.4, 3.4), whole, pieces,
                               rubble_parts(3.4, 3.4, roof="snow", extra="snowShade"), tints=tints, lot=lot(),
                               top=h, dust=city.dust))

    # A log house of two floors under a snowy hipped roof.
    w, h, d = 3.2, 4.0, 3.2
    whole = [part([w, h, d], [0, h / 2, 0], "white", slot=0, footColor="foot"),
             part([w + 0.1, 0.1, d + 0.1], [0, 0.4, 0], "darkWood", repeat=[1, 8, 1], step=[0, 0.48, 0])]
    whole += windows(w, d, 1.3, (0.6, 0.75), across=(2, 2), floors=2, floor_height=1.8, frame="white")
    whole += door(0.7, -d / 2, color="woodRed", frame="white", height=1.6)
    whole += hip(w, d, h, 1.4, "darkWood", overhang=0.35)
    whole += moved(hip(w, d, h, 1.3, "snow", overhang=0.3), [0, 0.15, 0])
    roof = hip(w, d, h, 1.4, "snow", overhang=0.35)
    city.add("House", Building(city, "House3", "House", (3.4, 4.2, 3.4), whole,
                               house_pieces(w, h, d, roof, [0, h + 0.7, 0], [w, 1.4, d]),
                               rubble_parts(3.2, 3.2, roof="snow", extra="snowShade"), tints=tints,
                               lot=lot(pine=False) + pine_parts(-1.8, -1.8, 0.55, snowy=True), top=h + 1.5,
                               dust=city.dust))


def bigs(city):
    # A mountain hotel: a stone floor, wooden floors with balconies, a great snowy roof and chimneys.
    w, h, d = 8.2, 9.0, 7.4
    whole = [part([w, h, d], [0, h / 2, 0], "woodRed", footColor="darkWood"),
             part([w + 0.1, 3.0, d + 0.1], [0, 1.5, 0], "stoneDark")]
    whole += windows(w, d, 1.5, (1.0, 1.0), across=(4, 3), frame="white")
    whole += windows(w, d, 4.4, (0.9, 1.1), across=(4, 3), floors=2, floor_height=2.6, frame="white")
    whole += [part([w - 1.0, 0.12, 0.8], [0, 3.6, -d / 2 - 0.4], "darkWood", repeat=[1, 2, 1], step=[0, 2.6, 0]),
              part([w - 1.0, 0.5, 0.06], [0, 3.9, -d / 2 - 0.78], "white", repeat=[1, 2, 1], step=[0, 2.6, 0])]
    whole += snowy_gable(w, d, h, 3.2, overhang=0.5, along_x=True)
    whole += [part([0.8, 2.4, 0.8], [x, h + 1.8, 1.6], "stoneDark") for x in (-2.8, 2.8)]
    whole += [part([0.95, 0.25, 0.95], [x, h + 3.05, 1.6], "snow") for x in (-2.8, 2.8)]
    whole += [part([2.6, 0.5, 0.12], [0, h + 1.0, -d / 2 - 0.3], "woodYellow")]
    roof = snowy_gable(w, d, h, 3.2, overhang=0.5, along_x=True)
    pieces = grid_pieces((w, h, d), 0, (2, 2, 2), wall_piece(color="woodRed"))
    pieces.append(top_piece(roof, [0, h + 1.6, 0], [w, 3.2, d]))
    city.add("Big", Building(city, "BigBuilding1", "BigBuilding", (8.2, 12, 7.6), whole, pieces,
                             rubble_parts(8.2, 7.4, wall="woodRed", roof="snow", extra="snowShade", height=1.8),
                             radius=7, top=h + 3.2, dust=city.dust,
                             lot=[part([9.6, 0.05, 9.6], [0, 0.025, 0], "snow")] + pine_parts(-4.1, -4.1, 0.7, True)))

    # A block of flats in cool blue panels with a flat snowy roof.
    w, h, d = 7.6, 10.4, 7.6
    whole = [part([w, h, d], [0, h / 2, 0], "woodBlue", footColor="navy"),
             part([w + 0.06, 0.25, d + 0.06], [0, 2.8, 0], "white", repeat=[1, 3, 1], step=[0, 2.6, 0])]
    whole += windows(w, d, 1.6, (1.1, 1.2), across=(3, 3), floors=4, floor_height=2.6, frame="white")
    whole += flat_roof(w, d, h, "white", "snow", parapet=0.5)
    whole += [part([2.0, 1.4, 1.6], [1.6, h + 0.7, 1.6], "white"),
              part([2.2, 0.3, 1.8], [1.6, h + 1.5, 1.6], "snow")]
    roof = flat_roof(w, d, h, "white", "snow", parapet=0.5)
    pieces = grid_pieces((w, h, d), 0, (2, 2, 2), wall_piece(color="woodBlue"))
    pieces.append(top_piece(roof, [0, h + 0.25, 0], [w, 0.5, d]))
    city.add("Big", Building(city, "BigBuilding2", "BigBuilding", (7.6, 11, 7.6), whole, pieces,
                             rubble_parts(7.6, 7.6, wall="woodBlue", roof="snow", extra="snowShade", height=1.6),
                             radius=7, top=h + 0.5, dust=city.dust,
                             lot=[part([9.6, 0.05, 9.6], [0, 0.025, 0], "snowShade")]))


def keys(city):
    dust = city.dust
    # The observatory: a white dome with its slit open to the sky, on a round tower over a stone hall.
    whole = [part([8.4, 4.0, 8.4], [0, 2.0, 0], "stoneDark", footColor="darkSteel"),
             part([8.6, 0.35, 8.6], [0, 4.0, 0], "snow")]
    whole += windows(8.4, 8.4, 2.2, (0.9, 1.3), across=(3, 3), frame="white")
    whole += [part([6.0, 5.0, 6.0], [0, 6.5, 0], "white", shape="Cylinder", segments=14, smooth=True,
                   footColor="snowShade"),
              part([6.1, 0.4, 6.1], [0, 9.0, 0], "woodBlue", shape="Cylinder", segments=14),
              part([6.2, 5.6, 6.2], [0, 9.2, 0], "white", shape="Dome", segments=14, smooth=True),
              part([1.2, 3.0, 0.5], [0, 10.8, -2.4], "navy", rotation=[-40, 0, 0]),
              part([0.7, 0.7, 4.0], [0, 11.6, -1.6], "coolSteel", shape="Cylinder", segments=8,
                   rotation=[-50, 0, 0]),
              part([0.6, 0.8, 0.1], [1.6, 6.5, -3.0], "glass", repeat=[1, 1, 1])]
    whole += door(1.4, -4.2, height=2.4, color="woodBlue", frame="white")
    pieces = grid_pieces((8.4, 4.0, 8.4), 0, (2, 1, 2), wall_piece(color="stoneDark"))
    pieces.append(("Tower", [part([6.0, 5.0, 6.0], [0, 0, 0], "white", shape="Cylinder", segments=10)],
                   [0, 6.5, 0], [5.0, 5.0, 5.0]))
    pieces.append(("Dome", [part([6.2, 5.6, 6.2], [0, -1.4, 0], "white", shape="Dome", segments=10)],
                   [0, 10.6, 0], [5.0, 2.8, 5.0]))
    city.add("Key", Building(city, "KeyObservatory", "KeyBuilding", (8.4, 12, 8.4), whole, pieces,
                             rubble_parts(8.4, 8.4, wall="white", roof="woodBlue", extra="snowShade", height=2.2),
                             health=12, radius=8, top=12.0, beacon=14.6, dust=dust))

    # The radio mast: a slim concrete shaft, a round cabin high up and an aerial in red and white.
    whole = [part([7.0, 3.4, 5.0], [0, 1.7, -1.6], "coolSteel", footColor="darkSteel"),
             part([7.2, 0.3, 5.2], [0, 3.4, -1.6], "snow"),
             part([2.6, 1.2, 2.6], [0, 0.6, 1.8], "stoneDark", shape="Cylinder", segments=10),
             part([1.8, 12.0, 1.8], [0, 6.6, 1.8], "white", shape="Cylinder", segments=10, taper=[0.7, 0.7],
                  smooth=True, footColor="snowShade"),
             part([4.6, 1.6, 4.6], [0, 12.4, 1.8], "woodBlue", shape="Cylinder", segments=14),
             part([4.7, 0.7, 4.7], [0, 12.4, 1.8], "glassLight", shape="Cylinder", segments=14),
             part([4.8, 0.3, 4.8], [0, 13.3, 1.8], "snow", shape="Cylinder", segments=14),
             part([0.5, 5.0, 0.5], [0, 16.0, 1.8], "keyRed", shape="Cylinder", segments=6),
             part([0.52, 0.8, 0.52], [0, 15.0, 1.8], "white", shape="Cylinder", segments=6, repeat=[1, 2, 1],
                  step=[0, 1.9, 0]),
             part([0.3, 0.3, 0.3], [0, 18.6, 1.8], "lamp", shape="Sphere", segments=6)]
    whole += moved(windows(7.0, 5.0, 1.9, (0.9, 1.0), across=(3, 2), frame="white"), [0, 0, -1.6])
    pieces = [(n, p, [c[0], c[1], c[2] - 1.6], s) for n, p, c, s in
              grid_pieces((7.0, 3.4, 5.0), 0, (2, 1, 2), wall_piece(color="coolSteel"))]
    for index in range(3):
        pieces.append((f"Shaft{index}", [part([1.6, 4.0, 1.6], [0, 0, 0], "white", shape="Cylinder", segments=8)],
                       [0, 2.6 + index * 4.0, 1.8], [1.4, 4.0, 1.4]))
    pieces.append(("Cabin", [part([4.6, 1.6, 4.6], [0, 0, 0], "woodBlue", shape="Cylinder", segments=10),
                             part([4.7, 0.7, 4.7], [0, 0, 0], "glassLight", shape="Cylinder", segments=10)],
                   [0, 12.4, 1.8], [3.6, 1.6, 3.6]))
    pieces.append(("Aerial", [part([0.5, 5.0, 0.5], [0, 0, 0], "keyRed", shape="Cylinder", segments=6)],
                   [0, 16.0, 1.8], [0.5, 5.0, 0.5]))
    city.add("Key", Building(city, "KeyMast", "KeyBuilding", (7.0, 16, 7.4), whole, pieces,
                             rubble_parts(7.0, 7.4, wall="white", roof="woodBlue", extra="snowShade", height=2.0),
                             health=12, radius=8, top=13.4, beacon=19.6, dust=dust))

    # The ice hall: a long arena under an ice-blue barrel roof, a glass front and a scoreboard.
    w, h, d = 8.6, 4.6, 8.2
    whole = [part([w, h, d], [0, h / 2, 0], "white", footColor="snowShade"),
             part([w - 1.2, 2.6, d + 0.1], [0, 1.8, 0], "glassLight"),
             part([0.14, 2.6, d + 0.14], [-2.6, 1.8, 0], "white", repeat=[5, 1, 1], step=[1.3, 0, 0]),
             part([w + 0.1, 0.5, d + 0.1], [0, h, 0], "woodBlue"),
             part([w, d + 0.3, 6.0], [0, h + 0.2, 0], "ice", shape="Cylinder", segments=14, rotation=[90, 0, 0],
                  smooth=True),
             part([0.2, 0.3, d + 0.4], [-2.8, h + 2.2, 0], "white", repeat=[5, 1, 1], step=[1.4, 0, 0]),
             part([2.8, 1.4, 0.3], [0, h + 3.4, -2.0], "navy"),
             part([2.4, 0.9, 0.34], [0, h + 3.4, -2.0], "woodYellow"),
             part([0.2, 1.4, 0.2], [1.0, h + 2.4, -2.0], "darkSteel", mirror=True)]
    pieces = grid_pieces((w, h, d), 0, (2, 1, 2), wall_piece(color="white", window="glassLight"))
    pieces.append(("RoofFront", [part([w, d / 2, 6.0], [0, 0, 0], "ice", shape="Cylinder", segments=10,
                                      rotation=[90, 0, 0])], [0, h + 1.0, -d / 4], [w, 2.2, d / 2]))
    pieces.append(("RoofBack", [part([w, d / 2, 6.0], [0, 0, 0], "ice", shape="Cylinder", segments=10,
                                     rotation=[90, 0, 0])], [0, h + 1.0, d / 4], [w, 2.2, d / 2]))
    city.add("Key", Building(city, "KeyIceHall", "KeyBuilding", (8.6, 10, 8.6), whole, pieces,
                             rubble_parts(8.6, 8.2, wall="white", roof="ice", extra="snowShade", height=2.0),
                             health=12, radius=8, top=h + 3.0, beacon=h + 5.6, dust=dust))


def parks(city):
    # A winter garden: pines, a snowman and a bench under snow.
    parts = lot(pine=False) + [
        part([1.1, 1.0, 1.1], [0.9, 0.5, 0.6], "snow", shape="Sphere", segments=8),
        part([0.8, 0.75, 0.8], [0.9, 1.25, 0.6], "snow", shape="Sphere", segments=8),
        part([0.55, 0.55, 0.55], [0.9, 1.85, 0.6], "snow", shape="Sphere", segments=8),
        part([0.1, 0.1, 0.35], [0.9, 1.85, 0.35], "harbourOrange", shape="Cone", rotation=[-90, 0, 0]),
        part([0.5, 0.12, 0.5], [0.9, 2.1, 0.6], "navy", shape="Cylinder", segments=6),
        part([0.75, 0.12, 0.15], [0.9, 1.55, 0.33], "keyRed")]
    parts += bench_parts(-1.4, -1.5, 0, "darkWood") + lamp_parts(1.9, -1.9, 2.8)
    model = mesh(FOLDER + "Garden", parts)
    pine = mesh(FOLDER + "Pine", pine_parts(0, 0, 1.0, snowy=True))
    write("Templates/City/SnowGarden", park_template("SnowGarden", model, [
        ("Tree", pine, [-1.7, 0, 1.6], 1.0), ("Tree", pine, [1.8, 0, 1.8], 0.8), ("Tree", pine, [-1.9, 0, -0.2],
                                                                                   0.7)], []))
    city.add_template("Park", "Templates/City/SnowGarden")
    # A skating rink: ice inside low boards, with pines at the corners.
    parts = lot(pine=False) + [
        part([3.8, 0.08, 3.2], [0, 0.06, 0], "ice"),
        part([4.0, 0.35, 0.12], [0, 0.2, -1.66], "woodBlue", repeat=[1, 1, 2], step=[0, 0, 3.32]),
        part([0.12, 0.35, 3.4], [-1.96, 0.2, 0], "woodBlue", mirror=True),
        part([0.8, 0.02, 0.08], [0, 0.1, 0], "keyRed"), part([0.9, 0.02, 0.9], [0, 0.1, 0], "white", shape="Disc",
                                                               segments=10)]
    model = mesh(FOLDER + "Rink", parts)
    write("Templates/City/SnowRink", park_template("SnowRink", model, [
        ("Tree", "Models/City/Snow/Pine", [2.1, 0, 2.1], 0.6)], []))
    city.add_template("Park", "Templates/City/SnowRink")
    city.add_template("Park", parking(city, "snowRoad", "snowShade"))


def land(city):
    """Snowfields, pine woods, a frozen lake, cabins and mountains along the sky."""
    mesh(FOLDER + "Land", [part([1, 0.02, 1], [0, 0, 0], "snow", shape="Plane", slot=0)])
    mesh(FOLDER + "Woods", pine_parts(0, 0, 1.4, True) + pine_parts(2.4, 1.0, 1.1, True) +
         pine_parts(-1.8, 1.8, 1.2, True) + pine_parts(0.8, -2.2, 0.9, True))
    mesh(FOLDER + "Drift", [part([6, 1.2, 4], [0, -0.2, 0], "snowShade", shape="Sphere", segments=8, smooth=True,
                                 slot=0),
                            part([4, 0.9, 3], [2.2, -0.1, 1.2], "snow", shape="Sphere", segments=8, smooth=True)])
    mesh(FOLDER + "Lake", [part([18, 0.04, 12], [0, 0.02, 0], "ice", shape="Disc", segments=16, slot=0),
                           part([19, 0.03, 13], [0, 0.01, 0], "snowShade", shape="Disc", segments=16)])
    mesh(FOLDER + "Cabin", [part([3.6, 2.4, 3], [0, 1.2, 0], "woodRed", slot=0),
                            part([4.2, 1.8, 3.6], [0, 3.3, 0], "snow", shape="Prism", rotation=[0, 90, 0]),
                            part([0.7, 0.8, 0.1], [0.8, 1.3, -1.52], "lamp")])
    mesh(FOLDER + "Mountain", [part([60, 34, 50], [0, 17, 0], "coolSteel", shape="Cone", segments=7, slot=0,
                                    footColor="pineDark"),
                               part([25, 14.5, 21], [0.5, 27.2, 0.3], "snow", shape="Cone", segments=7),
                               part([40, 22, 36], [-22, 11, 8], "coolSteel", shape="Cone", segments=6,
                                    footColor="pineDark"),
                               part([16, 8.5, 14.4], [-21.6, 18.2, 8.2], "snow", shape="Cone", segments=6)])
    mesh(FOLDER + "SnowFence", [part([0.1, 1.0, 0.1], [-0.5, 0.5, -0.4], "logWood", slot=0),
                                part([1, 0.1, 0.06], [0, 0.75, -0.4], "woodRed", repeat=[1, 2, 1],
                                     step=[0, -0.4, 0]),
                                part([1, 0.35, 0.8], [0, 0.0, -0.6], "snowShade", shape="Sphere", segments=6)])
    mesh(FOLDER + "Tracks", [part([0.35, 0.02, 9], [-0.8, 0.012, 0], "snowShade", repeat=[2, 1, 1], step=[1.6, 0, 0],
                                  slot=0)])
    mesh(FOLDER + "LowDrift", [part([3, 0.4, 1.8], [0, 0, 0], "snow", shape="Sphere", segments=6, slot=0),
                               part([2, 0.3, 1.2], [0.8, 0, 0.5], "snowShade", shape="Sphere", segments=6)])
    fence = [{"edge": edge, "mesh": FOLDER + "SnowFence", "along": (index + 0.5) / 21 * 2 - 1, "out": -0.2}
             for edge in ("North", "South", "East", "West") for index in range(21) if index % 4 != 3]
    write("CityGen/Land/Snow", {
        "ground": "#eef3f8",
        "plate": {"mesh": FOLDER + "Land", "reach": 170},
        "pieces": fence,
        "scatter": [
            {"meshes": [rim_trees(FOLDER + "RimTrees", street_tree("pine", 0.9), "logWood")], "count": 10, "from": -11, "to": -3, "spacing": 9,
             "sides": ["East", "West"]},
            {"meshes": [FOLDER + "Tracks"], "count": 8, "from": -12, "to": -3, "spacing": 8,
             "sides": ["East", "West", "North"]},
            {"meshes": [FOLDER + "LowDrift"], "count": 16, "from": -4, "to": -1, "spacing": 4},
            {"meshes": [FOLDER + "Mountain"], "count": 7, "from": 95, "to": 140, "spacing": 45,
             "scale": [0.8, 1.4]},
            {"meshes": [FOLDER + "Lake"], "count": 3, "from": 20, "to": 70, "spacing": 22},
            {"meshes": [FOLDER + "Cabin"], "count": 5, "from": 6, "to": 50, "spacing": 8},
            {"meshes": [FOLDER + "Woods"], "count": 60, "from": 2, "to": 90, "spacing": 6, "scale": [0.8, 1.4]},
            {"meshes": [FOLDER + "Drift"], "count": 26, "from": 1, "to": 80, "spacing": 5, "scale": [0.7, 1.5]}]})
