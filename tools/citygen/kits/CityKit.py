"""The pieces that MakeBuildings.py builds the cities' kits from: the palette, parts, roofs, windows, plants,
streets, the template of a building that breaks, and the effects of its fall."""

import json
import math
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parents[3] / "assets"
PALETTE = "Models/City/Palette"

# One palette for every city: the shared colours first, then each city's accents.
COLORS = {
    # Shared.
    "white": "#f7f4ea",
    "cream": "#ffe2a0",
    "foot": "#c4beb6",
    "glass": "#4d7fb8",
    "glassLight": "#9ccbec",
    "frame": "#f7f4ea",
    "wood": "#8a5c3f",
    "darkWood": "#5b4030",
    "asphalt": "#5d6470",
    "line": "#f2efe4",
    "lineYellow": "#f2c744",
    "kerb": "#d9d4c8",
    "grass": "#8fcb6b",
    "leaves": "#62b455",
    "deepLeaves": "#3c8f55",
    "hedge": "#4f9e52",
    "tyre": "#363a45",
    "concrete": "#a9a6a0",
    "steel": "#7d8794",
    "darkSteel": "#4a5260",
    "lamp": "#fff1b8",
    "keyRed": "#e0413a",
    "gold": "#f3c440",
    "danger": "#d8402f",
    "stripe": "#f7d23a",
    "water": "#4aa3d8",
    "sky": "#b9e0f2",
    # The suburb: fresh greens, red and slate roofs, gardens.
    "lawn": "#9ad26f",
    "roofRed": "#d9634c",
    "roofSlate": "#6f7fa8",
    "roofBrown": "#a8674a",
    "roofRedDark": "#b84f3b",
    "roofSlateDark": "#56648c",
    "roofBrownDark": "#88523b",
    "navyDark": "#233c5e",
    "harbourRedDark": "#a6402f",
    "tileDarker": "#74342a",
    "paving": "#dcd6c8",
    "clockFace": "#fbf6e6",
    "verdigris": "#5fae9a",
    "hallTeal": "#3f9f9a",
    "plantBlue": "#4f78b8",
    # The harbour: quays, sea blues, painted sheds and containers.
    "sea": "#3f8fc4",
    "seaDeep": "#2e6f9e",
    "foam": "#dff2f7",
    "quay": "#bcc1c4",
    "quayEdge": "#8f969c",
    "navy": "#2f4f7a",
    "harbourRed": "#c9503e",
    "harbourBlue": "#3f7fbf",
    "harbourOrange": "#e0913a",
    "harbourGreen": "#4f9a6a",
    "pierWood": "#8a6a4f",
    "rope": "#d9c79a",
    # The old town: warm brick, stone, dark tiles.
    "brick": "#c9825b",
    "brickDark": "#a65f44",
    "stone": "#dccbaa",
    "stoneDark": "#b09f80",
    "tile": "#b5533c",
    "tileDark": "#8f3f30",
    "cobble": "#b3a290",
    "cobbleRoad": "#968677",
    "copper": "#5fae9a",
    # The desert: sand, ochre, white, turquoise.
    "sand": "#e9d29f",
    "sandDark": "#d6b77a",
    "ochre": "#d49a4f",
    "adobe": "#e3b985",
    "limeWhite": "#f6eedd",
    "desertBlue": "#2f7fb5",
    "turquoise": "#3fb3b0",
    "palm": "#5d9e4a",
    "palmDark": "#477f3a",
    "palmTrunk": "#9a7650",
    "desertRoad": "#938879",
    # The snow town: white roofs, painted wood, cool blues, pines.
    "snow": "#f1f5fa",
    "snowShade": "#d5e0ec",
    "ice": "#bfe0f2",
    "pine": "#2f6b57",
    "pineDark": "#24564a",
    "woodRed": "#b4483c",
    "woodBlue": "#4f72a8",
    "woodYellow": "#d9a640",
    "logWood": "#7d5a3f",
    "coolSteel": "#8fa3b8",
    "snowRoad": "#8d97a6",
    "rut": "#6c7686",
    "flowerPink": "#ef7fa8",
    "flowerYellow": "#f5cf48",
    "flowerBlue": "#7f9ae8",
    # The base: olive, khaki, sandbags.
    "olive": "#6e7f4e",
    "oliveDark": "#4f5d37",
    "khaki": "#b9a77a",
    "sandbag": "#cdb98a",
    "dirt": "#c9b88f",
    "camo": "#7b8a55",
}

WRITTEN = []


# ---------------------------------------------------------------------------------------------------------------
# Writing


def number(value):
    value = round(float(value), 3)
    if value == 0:
        return 0
    return int(value) if value == int(value) else value


def clean(value):
    if isinstance(value, float):
        return number(value)
    if isinstance(value, (list, tuple)):
        return [clean(item) for item in value]
    if isinstance(value, dict):
        return {key: clean(item) for key, item in value.items()}
    return value


def dump(value, depth=0):
    """Indented by one space, with whatever fits on a line kept on one."""
    text = json.dumps(value, separators=(", ", ": "))
    if len(text) + depth < 118 or not isinstance(value, (dict, list)) or not value:
        return text
    inner = " " * (depth + 1)
    if isinstance(value, dict):
        items = [f"{inner}{json.dumps(key)}: {dump(item, depth + 1)}" for key, item in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * depth + "}"
    items = [inner + dump(item, depth + 1) for item in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * depth + "]"


def write(path, value):
    file = ASSETS / (path + ".json")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(dump(clean(value)) + "\n")
    WRITTEN.append(file)


# ---------------------------------------------------------------------------------------------------------------
# Parts


def part(size, position, color, shape=None, slot=1, **extra):
    """A shaped primitive; slot 0 is the walls, which a building's `RandomVisual` tints, slot 1 all the rest."""
    made = {}
    if shape:
        made["shape"] = shape
    made["size"] = list(size)
    made["position"] = list(position)
    for key in ("rotation", "bevel", "taper", "segments", "smooth", "repeat", "step", "mirror", "footColor"):
        if key in extra:
            made[key] = extra.pop(key)
    made["color"] = color
    if slot:
        made["slot"] = slot
    if extra:
        raise ValueError(f"unknown part fields {list(extra)}")
    return made


def moved(parts, offset):
    """The parts, shifted by the offset."""
    out = []
    for each in parts:
        copy = dict(each)
        copy["position"] = [a + b for a, b in zip(each["position"], offset)]
        out.append(copy)
    return out


def mesh(path, parts):
    write(path, {"type": "Mesh", "palette": PALETTE, "parts": parts})
    return path


def spread(count, length, gap):
    """Where `count` things `gap` apart sit, centred on a length; gives the first and the step."""
    if count <= 1:
        return 0.0, 0.0
    return -gap * (count - 1) / 2, gap


def windows(width, depth, y, size, across=(2, 2), floors=1, floor_height=3.0, frame="frame", glass="glass",
            gap=None, skip_front=False, sill=True):
    """Windows on all four faces: each is one box through the building, so that it shows on both faces it meets.
    `across` counts windows along x (on the front and back) and along z (on the sides)."""
    w, h = size
    parts = []
    for axis, count, span, through in ((0, across[0], width, depth), (2, across[1], depth, width)):
        if count <= 0:
            continue
        step_gap = gap if gap else span / count
        first, step = spread(count, span, step_gap)
        for kind, grow, color in (("frame", 0.18, frame), ("glass", 0.0, glass)):
            if kind == "frame" and not frame:
                continue
            thick = through + (0.06 if kind == "frame" else 0.1)
            if axis == 0:
                box = [w + grow, h + grow, thick]
                position = [first, y, 0]
                repeat = [count, floors, 1]
                stepv = [step, floor_height, 0]
            else:
                box = [thick, h + grow, w + grow]
                position = [0, y, first]
                repeat = [1, floors, count]
                stepv = [0, floor_height, step]
            extra = {}
            if count > 1 or floors > 1:
                extra = {"repeat": repeat, "step": stepv}
            parts.append(part(box, position, color, **extra))
        if sill and frame:
            pass
    return parts


def door(width, z, height=1.5, color="wood", x=0.0, frame="frame", facing=-1):
    """A door on the face at z (the front faces -z)."""
    parts = []
    if frame:
        parts.append(part([width + 0.24, height + 0.12, 0.08], [x, (height + 0.12) / 2, z + facing * 0.03], frame))
    parts.append(part([width, height, 0.12], [x, height / 2, z + facing * 0.05], color))
    return parts


def gable(width, depth, y, rise, color, overhang=0.3, along_x=False, eave=None, rows=None, ridge=None):
    """A gabled roof on a body of that width and depth whose top is at y; its ridge runs along z, or x. `rows` lays
    courses of tiles in that colour down both slopes, and `ridge` caps the ridge."""
    size = [width + 2 * overhang, rise, depth + 2 * overhang]
    rotation = None
    if along_x:
        size = [depth + 2 * overhang, rise, width + 2 * overhang]
        rotation = [0, 90, 0]
    extra = {"rotation": rotation} if rotation else {}
    parts = [part(size, [0, y + rise / 2, 0], color, shape="Prism", **extra)]
    if eave:
        parts.append(part([width + 0.1, 0.16, depth + 0.1], [0, y + 0.08, 0], eave))
    half = (depth if along_x else width) / 2 + overhang
    length = (width if along_x else depth) + 2 * overhang
    slope = math.degrees(math.atan2(rise, half))
    lift = 0.03
    for side in (-1, 1):
        if not rows:
            break
        for share in (0.12, 0.42, 0.72):
            across = side * (half * (1 - share) + lift * math.sin(math.radians(slope)))
            up = y + rise * share + lift * math.cos(math.radians(slope))
            if along_x:
                parts.append(part([length, 0.05, 0.16], [0, up, across], rows, rotation=[side * slope, 0, 0]))
            else:
                parts.append(part([0.16, 0.05, length], [across, up, 0], rows, rotation=[0, 0, -side * slope]))
    if ridge:
        cap = [length + 0.04, 0.16, 0.24] if along_x else [0.24, 0.16, length + 0.04]
        parts.append(part(cap, [0, y + rise, 0], ridge))
    return parts


def hip(width, depth, y, rise, color, overhang=0.3, ridge=0.45, eave=None, cap=None):
    """A hipped roof; `eave` runs a fascia round its foot and `cap` a lighter band up top, which give the slopes
    an edge and some shade."""
    parts = [part([width + 2 * overhang, rise, depth + 2 * overhang], [0, y + rise / 2, 0], color,
                  taper=[ridge if width >= depth else 0.05, 0.05 if width >= depth else ridge])]
    if eave:
        parts.append(part([width + 2 * overhang + 0.06, 0.14, depth + 2 * overhang + 0.06], [0, y + 0.07, 0], eave))
    if cap:
        top = 0.35
        parts.append(part([(width + 2 * overhang) * (1 - (1 - (ridge if width >= depth else 0.05)) * (1 - top)) + 0.04,
                           0.1, (depth + 2 * overhang) * (1 - (1 - (0.05 if width >= depth else ridge)) * (1 - top)) + 0.04],
                          [0, y + rise * (1 - top), 0], cap))
    return parts


def flat_roof(width, depth, y, rim, top, parapet=0.3, inset=0.25):
    return [part([width + 0.1, parapet, depth + 0.1], [0, y + parapet / 2, 0], rim),
            part([width - 2 * inset, 0.04, depth - 2 * inset], [0, y + parapet + 0.0, 0], top)]


# Turns that make a disc, which faces up, face -z, +z, -x and +x.
FACINGS = {"front": ([-90, 0, 0], (0, -1)), "back": ([90, 0, 0], (0, 1)), "left": ([0, 0, 90], (-1, 0)),
           "right": ([0, 0, -90], (1, 0))}


def clock_faces(width, y, z, size, faces=("front", "back", "left", "right"), face="clockFace", rim="gold",
                hands="darkWood"):
    """Round clocks on the faces of a square tower of that width centred at z."""
    parts = []
    for name in faces:
        rotation, (sx, sz) = FACINGS[name]
        out = width / 2
        parts.append(part([size + 0.25, 0.1, size + 0.25], [sx * (out + 0.04), y, z + sz * (out + 0.04)], rim,
                          shape="Disc", segments=14, rotation=rotation))
        parts.append(part([size, 0.1, size], [sx * (out + 0.07), y, z + sz * (out + 0.07)], face, shape="Disc",
                          segments=14, rotation=rotation))
        hand = out + 0.1
        if sz:
            parts.append(part([0.1, size * 0.36, 0.05], [0, y + size * 0.16, z + sz * hand], hands))
            parts.append(part([size * 0.28, 0.1, 0.05], [size * 0.12, y, z + sz * hand], hands))
        else:
            parts.append(part([0.05, size * 0.36, 0.1], [sx * hand, y + size * 0.16, z], hands))
            parts.append(part([0.05, 0.1, size * 0.28], [sx * hand, y, z + size * 0.12], hands))
    return parts


def chimney(x, z, y, height=1.2, color="brickDark", cap="darkSteel"):
    return [part([0.45, height, 0.45], [x, y + height / 2, z], color),
            part([0.55, 0.1, 0.55], [x, y + height, z], cap)]


def arched_windows(width, depth, y, size, across=(2, 2), floors=1, floor_height=3.0, glass="glass", frame=None):
    """Like `windows`, each with a round top."""
    w, h = size
    parts = windows(width, depth, y, size, across, floors, floor_height, frame=frame, glass=glass)
    for axis, count, span, through in ((0, across[0], width, depth), (2, across[1], depth, width)):
        if count <= 0:
            continue
        first, step = spread(count, span, span / count)
        length = through + 0.1
        if axis == 0:
            box, position, rotation = [w, length, w], [first, y + h / 2, 0], [90, 0, 0]
            repeat, stepv = [count, floors, 1], [step, floor_height, 0]
        else:
            box, position, rotation = [w, length, w], [0, y + h / 2, first], [0, 0, 90]
            repeat, stepv = [1, floors, count], [0, floor_height, step]
        extra = {"repeat": repeat, "step": stepv} if count > 1 or floors > 1 else {}
        parts.append(part(box, position, glass, shape="Cylinder", segments=8, rotation=rotation, **extra))
    return parts


def vault(length, width, y, color, along_x=True, rise=None, segments=12):
    """A barrel roof whose springing line is at y: half a cylinder, lying along x or z."""
    rise = rise if rise is not None else width / 2
    if along_x:
        return [part([rise * 2, length, width], [0, y, 0], color, shape="Cylinder", segments=segments,
                     rotation=[0, 0, 90], smooth=True)]
    return [part([width, length, rise * 2], [0, y, 0], color, shape="Cylinder", segments=segments,
                 rotation=[90, 0, 0], smooth=True)]


def battlements(width, depth, y, color, merlon=0.5, gap=1.0, height=0.6, thick=0.4):
    """Merlons round the top of a square wall."""
    nx = max(1, int(width / gap))
    nz = max(1, int(depth / gap))
    fx, sx = spread(nx, width, width / nx)
    fz, sz = spread(nz, depth, depth / nz)
    return [part([merlon, height, thick], [fx, y + height / 2, -depth / 2 + thick / 2], color, repeat=[nx, 1, 2],
                 step=[sx, 0, depth - thick]),
            part([thick, height, merlon], [-width / 2 + thick / 2, y + height / 2, fz], color, repeat=[2, 1, nz],
                 step=[width - thick, 0, sz])]


def bands(diameter, y0, height, count, gap, color, segments=10, taper=None):
    """Rings round a round tower."""
    extra = {"taper": taper} if taper else {}
    return [part([diameter, height, diameter], [0, y0, 0], color, shape="Cylinder", segments=segments,
                 repeat=[1, count, 1], step=[0, gap, 0], **extra)]


def house_pieces(width, height, depth, roof, roof_center, roof_size, wall=None):
    """Four quarters of wall and the roof: how a small house breaks."""
    pieces = grid_pieces((width, height, depth), 0, (2, 1, 2), wall or wall_piece())
    pieces.append(top_piece(roof, roof_center, roof_size))
    return pieces


# ---------------------------------------------------------------------------------------------------------------
# Plants and small things, shared by lots, parks and the land round the cities


def tree_parts(x, z, scale=1.0, leaves="leaves", dark="deepLeaves", trunk="wood"):
    s = scale
    return [part([0.3 * s, 1.4 * s, 0.3 * s], [x, 0.7 * s, z], trunk, shape="Cylinder", segments=6),
            part([1.8 * s, 1.6 * s, 1.8 * s], [x, 2.1 * s, z], leaves, shape="Sphere", segments=8),
            part([1.1 * s, 1.0 * s, 1.1 * s], [x + 0.4 * s, 2.8 * s, z + 0.2 * s], dark, shape="Sphere", segments=7)]


def pine_parts(x, z, scale=1.0, snowy=False):
    s = scale
    parts = [part([0.3 * s, 1.0 * s, 0.3 * s], [x, 0.5 * s, z], "logWood", shape="Cylinder", segments=5)]
    for level, (width, height, y) in enumerate(((2.0, 1.8, 1.5), (1.5, 1.5, 2.5), (1.0, 1.3, 3.4))):
        parts.append(part([width * s, height * s, width * s], [x, y * s, z], "pine" if level != 1 else "pineDark",
                          shape="Cone", segments=7))
        if snowy:
            parts.append(part([width * 0.55 * s, height * 0.42 * s, width * 0.55 * s],
                              [x, (y + height * 0.3) * s, z], "snow", shape="Cone", segments=7))
    return parts


def palm_parts(x, z, scale=1.0, lean=8):
    s = scale
    parts = [part([0.28 * s, 3.4 * s, 0.28 * s], [x, 1.7 * s, z], "palmTrunk", shape="Cylinder", segments=6,
                  taper=[0.7, 0.7], rotation=[0, 0, lean])]
    top = [x - math.sin(math.radians(lean)) * 3.4 * s, 3.4 * s, z]
    for index, angle in enumerate(range(0, 360, 72)):
        a = math.radians(angle)
        parts.append(part([0.55 * s, 0.12 * s, 1.9 * s],
                          [top[0] + math.sin(a) * 0.8 * s, top[1] - 0.15 * s, top[2] + math.cos(a) * 0.8 * s],
                          "palm" if index % 2 else "palmDark", rotation=[18, angle, 0]))
    parts.append(part([0.5 * s, 0.4 * s, 0.5 * s], [top[0], top[1], top[2]], "palmTrunk", shape="Sphere", segments=6))
    return parts


def street_tree(kind="round", scale=0.75, leaves="leaves", dark="deepLeaves"):
    """The trees that line a city's streets, as a function of where one stands; kept to few faces, there being one
    on every straight pavement."""
    s = scale

    def round_tree(x, z):
        return [part([0.22 * s, 1.3 * s, 0.22 * s], [x, 0.65 * s, z], "wood", shape="Cylinder", segments=5),
                part([1.6 * s, 1.5 * s, 1.6 * s], [x, 2.0 * s, z], leaves, shape="Sphere", segments=6),
                part([0.9 * s, 0.8 * s, 0.9 * s], [x + 0.3 * s, 2.6 * s, z - 0.2 * s], dark, shape="Sphere",
                     segments=5)]

    if kind == "palm":
        return lambda x, z: palm_parts(x, z, scale, lean=6)
    if kind == "pine":
        return lambda x, z: pine_parts(x, z, scale, snowy=True)
    return round_tree


def rim_trees(path, tree, bench="wood"):
    """A clump of trees with a bench under them, for the strip of ground between a city's blocks and its edge."""
    return mesh(path, tree(0, 0) + tree(1.9, 1.2) + tree(-1.4, 1.7) + bench_parts(0.3, -1.3, 0, bench))


def bush_parts(x, z, scale=1.0, color="hedge"):
    return [part([1.0 * scale, 0.7 * scale, 1.0 * scale], [x, 0.3 * scale, z], color, shape="Sphere", segments=7)]


def hedge_ring(half, height=0.5, color="hedge", gap_front=1.2):
    """A hedge round a square lot, with a gap at the front (-z) for the path."""
    t = 0.35
    side = (2 * half - gap_front) / 2
    return [part([t, height, 2 * half], [-half + t / 2, height / 2, 0], color, mirror=True),
            part([2 * half, height, t], [0, height / 2, half - t / 2], color),
            part([side, height, t], [-(gap_front / 2 + side / 2), height / 2, -half + t / 2], color, mirror=True)]


def lamp_parts(x, z, height=3.0, pole="darkSteel", head="lamp", style="modern", facing=0):
    if style == "lantern":
        return [part([0.12, height, 0.12], [x, height / 2, z], pole, shape="Cylinder", segments=5),
                part([0.34, 0.42, 0.34], [x, height + 0.2, z], head),
                part([0.46, 0.12, 0.46], [x, height + 0.45, z], pole, shape="Cone", segments=4,
                     rotation=[0, 45, 0])]
    reach = 0.5
    dx = math.sin(math.radians(facing)) * reach
    dz = math.cos(math.radians(facing)) * reach
    return [part([0.12, height, 0.12], [x, height / 2, z], pole, shape="Cylinder", segments=5),
            part([0.1, 0.1, reach + 0.1] if abs(dz) > abs(dx) else [reach + 0.1, 0.1, 0.1],
                 [x + dx / 2, height, z + dz / 2], pole),
            part([0.28, 0.12, 0.4] if abs(dz) > abs(dx) else [0.4, 0.12, 0.28], [x + dx, height - 0.06, z + dz],
                 head)]


def bench_parts(x, z, angle=0, color="wood"):
    return [part([1.3, 0.12, 0.45], [x, 0.45, z], color, rotation=[0, angle, 0]),
            part([1.3, 0.4, 0.1], [x - 0.2 * math.sin(math.radians(angle)), 0.7, z - 0.2 * math.cos(math.radians(angle))],
                 color, rotation=[0, angle, 0])]


# ---------------------------------------------------------------------------------------------------------------
# Buildings and their templates


def fire_child(y, scale=1.0):
    return {"name": "Fire", "template": "Templates/Effects/BuildingFire", "active": False, "position": [0, y, 0],
            "scale": [scale, scale, scale]}


def beacon_child(y):
    return {"name": "Beacon", "template": "Templates/Effects/KeyBeacon", "position": [0, y, 0]}


class Building:
    """A building of a city's kit: what it looks like whole, the pieces it breaks into and how it stands."""

    def __init__(self, city, name, kind, collider, whole, pieces, rubble, *, tints=None, lot=None, health=1,
                 radius=4, top=None, beacon=None, dust="#d9d2c4", template=None):
        self.city = city
        self.name = name
        self.kind = kind
        self.collider = collider
        self.whole = whole
        self.pieces = pieces
        self.rubble = rubble
        self.tints = tints
        self.lot = lot
        self.health = health
        self.radius = radius
        self.top = top if top is not None else collider[1]
        self.beacon = beacon
        self.dust = dust
        self.template = template or (name if city.prefix == "" else city.prefix + name)
        # More children, and those that a key building puts out when it falls besides its beacon.
        self.extras = []
        self.disable = []

    def write(self):
        folder = f"Models/City/{self.city.name}/"
        whole = mesh(folder + self.name, self.whole)
        children_parts = []
        piece_meshes = {}
        paths = []
        for index, (piece_name, parts, center, size) in enumerate(self.pieces):
            if piece_name not in piece_meshes:
                piece_meshes[piece_name] = mesh(folder + self.name + piece_name, parts)
            name = f"P{index}"
            paths.append(f"Parts/{name}#RigidBody")
            children_parts.append({
                "name": name, "layer": "Debris", "position": center,
                "components": [{"type": "MeshRenderer", "mesh": piece_meshes[piece_name]},
                               {"type": "BoxCollider", "size": size},
                               {"type": "RigidBody", "kinematic": True, "mass": 1},
                               {"type": "ExplosiveBounceAffector"}]})
        rubble = mesh(folder + self.name + "Rubble", self.rubble)
        footprint = max(self.collider[0], self.collider[2])
        children_parts.append({"name": "Rubble", "components": [
            {"type": "MeshRenderer", "mesh": rubble, "castsShadow": False}]})
        children_parts.append(burst_child(self, footprint))

        kind_component = {"type": self.kind, "health": "#Health", "explosiveSpawner": "#ExplosiveSpawner",
                          "burnFX": "Fire", "_civilianExplosionTemplate": "Templates/City/Civilians",
                          "_destroyable": ["Model#PhysicsDemolition"]}
        if self.kind == "KeyBuilding":
            kind_component["IsKeyBuilding"] = True
            kind_component["_disableObjects"] = ["Beacon"] + self.disable
        components = [
            {"type": "RigidBody", "kinematic": True},
            kind_component,
            {"type": "Health", "maxHealth": self.health, "currentHealth": self.health},
            {"type": "ExplosiveSpawner", "explosiveRadius": self.radius},
            {"type": "BoxCollider", "size": list(self.collider), "center": [0, self.collider[1] / 2, 0]}]
        if self.tints:
            components.append({"type": "RandomVisual", "_onAwake": True,
                               "_materials": [{"type": "Material", "color": tint} for tint in self.tints]})
        children = [{"name": "Model", "components": [
            {"type": "PhysicsDemolition", "_originalObject": "Whole", "_partsContent": "Parts",
             "_partsOfObjects": paths, "_colliderForDeactivate": ["..#BoxCollider"]}],
            "children": [
                {"name": "Whole", "components": [{"type": "MeshRenderer", "mesh": whole}]},
                {"name": "Parts", "active": False, "layer": "Debris", "children": children_parts}]}]
        if self.lot:
            children.append({"name": "Lot", "components": [
                {"type": "MeshRenderer", "mesh": mesh(folder + self.name + "Lot", self.lot), "castsShadow": False}]})
        children.append(fire_child(self.top, 1.0 if footprint < 5 else 1.8))
        if self.beacon is not None:
            children.append(beacon_child(self.beacon))
        children += self.extras
        layer = "KeyBuilding" if self.kind == "KeyBuilding" else "Building"
        write("Templates/City/" + self.template,
              {"name": self.template, "tag": "Building", "layer": layer, "components": components,
               "children": children})
        return "Templates/City/" + self.template


def burst_child(building, footprint):
    scale = 1.0 if footprint < 5 else (1.7 if building.kind != "KeyBuilding" else 2.0)
    return {"name": "Burst", "template": "Templates/Effects/BuildingBurst", "position": [0, 0.2, 0],
            "scale": [scale, scale, scale],
            "children": [{"name": "Dust", "components": [{"type": "ParticleSystem", "colors": [building.dust]}]}]}


def grid_pieces(body_size, body_y, counts, wall_parts, name="Piece"):
    """Splits a box body into counts (x, y, z) of pieces of one mesh, each centred on its place."""
    w, h, d = body_size
    nx, ny, nz = counts
    size = [w / nx, h / ny, d / nz]
    pieces = []
    for j in range(ny):
        for k in range(nz):
            for i in range(nx):
                center = [-w / 2 + size[0] * (i + 0.5), body_y + size[1] * (j + 0.5), -d / 2 + size[2] * (k + 0.5)]
                pieces.append((name, wall_parts(size), center, size))
    return pieces


def wall_piece(color="white", window="glass", frame="frame", foot=None):
    """A chunk of wall with a window through it both ways."""
    def make(size):
        w, h, d = size
        parts = [part(size, [0, 0, 0], color, slot=0, bevel=0.04, **({"footColor": foot} if foot else {}))]
        ww, wh = min(0.7, w * 0.4), min(0.8, h * 0.35)
        if frame:
            parts.append(part([ww + 0.16, wh + 0.16, d + 0.06], [0, 0.1, 0], frame))
            parts.append(part([w + 0.06, wh + 0.16, ww + 0.16], [0, 0.1, 0], frame))
        parts.append(part([ww, wh, d + 0.1], [0, 0.1, 0], window))
        parts.append(part([w + 0.1, wh, ww], [0, 0.1, 0], window))
        return parts
    return make


def top_piece(parts, center, size, name="Roof"):
    """A piece made of parts given where they stand in the building, moved about its own centre."""
    return (name, moved(parts, [-c for c in center]), center, size)


def rubble_parts(width, depth, wall="white", roof="roofRed", extra="concrete", height=0.9):
    """A low heap where the building stood: dust and broken stuff, chunks of its walls and roof, a bent beam or
    two sticking out."""
    w, d, h = width, depth, height
    parts = [part([w * 0.95, h, d * 0.95], [0, 0, 0], extra, shape="Dome", segments=8),
             part([w * 0.6, h * 0.8, d * 0.55], [w * 0.08, h * 0.35, -d * 0.05], "foot", shape="Dome", segments=6)]
    chunks = ((0.22, 0.30, -0.18, 25, 14, wall), (-0.25, 0.18, 0.2, -35, -20, roof), (0.05, 0.45, 0.28, 60, 8, wall),
              (-0.12, 0.25, -0.3, 10, -28, roof), (0.3, 0.15, 0.24, -70, 30, wall), (-0.32, 0.1, -0.1, 40, 18, extra))
    for index, (x, y, z, turn, tilt, color) in enumerate(chunks):
        size = (0.16 + 0.05 * (index % 3)) * min(w, d)
        parts.append(part([size, size * 0.55, size * 0.8], [w * x, h * y + size * 0.15, d * z], color,
                          slot=0 if color == wall else 1, rotation=[tilt, turn, tilt * 0.5]))
    parts += [part([0.12, 0.12, min(w, d) * 0.45], [-w * 0.08, h * 0.5, d * 0.05], "darkSteel", rotation=[35, 30, 0]),
              part([0.12, 0.12, min(w, d) * 0.35], [w * 0.15, h * 0.45, -d * 0.15], "darkWood",
                   rotation=[-28, -50, 10])]
    return parts


class City:
    def __init__(self, name, prefix, tints, dust):
        self.name = name
        self.prefix = prefix
        self.tints = tints
        self.dust = dust
        self.templates = {"House": [], "Big": [], "Key": [], "Park": [], "Trap": ["Templates/City/FuelTanks"]}

    def add(self, cell, building):
        self.templates[cell].append(building.write())

    def add_template(self, cell, path):
        self.templates[cell].append(path)

    def write_holder(self):
        setups = [{"type": "CityGen/Cells/" + cell, "templates": paths}
                  for cell, paths in self.templates.items() if paths]
        write(f"CityGen/{self.name}", {"type": "CellTemplatesHolder", "_templatesSetup": setups})


def parking(city, surface, kerb, line="line"):
    """A car park: marked bays with two cars in them, which belong to the street's traffic."""
    parts = [part([4.8, 0.06, 4.8], [0, 0.03, 0], surface),
             part([4.8, 0.12, 0.3], [0, 0.06, -2.25], kerb), part([4.8, 0.12, 0.3], [0, 0.06, 2.25], kerb),
             part([0.1, 0.065, 2.2], [-2.2, 0.035, -0.9], line, repeat=[5, 1, 1], step=[1.1, 0, 0]),
             part([0.1, 0.065, 1.2], [-2.2, 0.035, 1.5], line, repeat=[5, 1, 1], step=[1.1, 0, 0])]
    model = mesh(f"Models/City/{city.name}/Parking", parts)
    name = city.prefix + "Parking"
    write("Templates/City/" + name, {
        "name": name, "layer": "Ground",
        "components": [{"type": "Props"}, {"type": "MeshRenderer", "mesh": model, "castsShadow": False}],
        "children": [{"name": "Car1", "template": "Templates/City/Car", "position": [-1.1, 0.06, -0.6]},
                     {"name": "Car2", "template": "Templates/City/CarRed", "position": [1.1, 0.06, -0.2]}]})
    return "Templates/City/" + name


def park_template(name, model, trees, children):
    out = []
    for tree_name, tree_mesh, position, scale in trees:
        out.append({"name": tree_name, "layer": "Prop", "position": position, "scale": [scale, scale, scale],
                    "components": [{"type": "MeshRenderer", "mesh": tree_mesh},
                                   {"type": "CapsuleCollider", "radius": 0.3, "height": 3, "center": [0, 1.5, 0]}]})
    for child_name, template, position, angle in children:
        out.append({"name": child_name, "template": template, "position": position, "rotation": [0, angle, 0]})
    return {"name": name, "layer": "Ground",
            "components": [{"type": "Props"}, {"type": "MeshRenderer", "mesh": model, "castsShadow": False}],
            "children": out}


# ---------------------------------------------------------------------------------------------------------------
# Streets: one kit per city, each piece joining +z at rotation 0


def road_pieces(city, style):
    """The five pieces of street, with the city's surface, kerbs, markings and lamps."""
    asphalt = style["asphalt"]
    pave = style["pavement"]
    kerb = style.get("kerb", "kerb")
    line = style.get("line", "line")
    lamp = style.get("lamp", "modern")
    pole = style.get("pole", "darkSteel")
    snow = "snow" if style.get("snow") else None
    # Wide pavements keep the carriageway to two narrow lanes, so that the blocks, not the asphalt, fill the view;
    # a verge down each straight pavement carries a row of the city's street trees.
    width = 1.05
    half = 2.5
    edge = half - width / 2
    verge = style.get("verge")
    street_tree = style.get("tree")

    setts = style.get("setts")
    drift = style.get("drift")
    centre = style.get("centre", True)

    def surface():
        parts = [part([5, 0.06, 5], [0, 0.03, 0], asphalt, slot=0)]
        if setts:
            # Rows of setts: lighter lines across the way, and along it between them.
            parts.append(part([2 * (half - width), 0.064, 0.07], [0, 0.033, -2.0], setts, repeat=[1, 1, 9],
                              step=[0, 0, 0.5]))
        return parts

    def pavement_x(side, length=5.0, z=0.0):
        parts = [part([width, 0.12, length], [side * edge, 0.06, z], pave),
                 part([0.14, 0.14, length], [side * (half - width), 0.07, z], kerb)]
        if snow or drift:
            parts.append(part([0.45, 0.1, length * 0.9], [side * (half - width - 0.2), 0.07, z], snow or drift,
                              shape="Dome", segments=6))
        return parts

    def pavement_z(side, length=5.0, x=0.0):
        parts = [part([length, 0.12, width], [x, 0.06, side * edge], pave),
                 part([length, 0.14, 0.14], [x, 0.07, side * (half - width)], kerb)]
        if snow or drift:
            parts.append(part([length * 0.9, 0.1, 0.45], [x, 0.07, side * (half - width - 0.2)], snow or drift,
                              shape="Dome", segments=6))
        return parts

    def avenue(side):
        """A verge along the pavement on that side with a street tree in it."""
        x = side * (half - width + 0.42)
        parts = []
        if verge:
            parts.append(part([0.5, 0.13, 4.2], [x, 0.065, 0], verge))
        if street_tree:
            parts += street_tree(x, 1.2 * side)
        return parts

    shrub = style.get("shrub", "hedge")

    def corner(sx, sz):
        """A square of pavement at a junction, with a planter of shrubs on it."""
        parts = [part([width, 0.12, width], [sx * edge, 0.06, sz * edge], pave)]
        if verge:
            at = [sx * (edge + 0.12), 0, sz * (edge + 0.12)]
            parts += [part([0.62, 0.3, 0.62], [at[0], 0.15, at[2]], kerb),
                      part([0.62, 0.5, 0.62], [at[0], 0.42, at[2]], shrub, shape="Sphere", segments=6)]
        return parts

    def lamp_at(x, z, facing):
        return lamp_parts(x, z, height=2.6, pole=pole, style=lamp, facing=facing)

    ruts = style.get("ruts")

    def dashes(along_z=True, count=3):
        if ruts:
            # Packed snow: two wheel ruts down each lane in place of painted lines.
            return [part([0.22, 0.064, 5], [-1.05, 0.034, 0], ruts, repeat=[4, 1, 1], step=[0.7, 0, 0])]
        if not centre:
            return []
        if along_z:
            return [part([0.16, 0.065, 0.9], [0, 0.035, -1.6], line, repeat=[1, 1, count], step=[0, 0, 1.6])]
        return [part([0.9, 0.065, 0.16], [-1.6, 0.035, 0], line, repeat=[count, 1, 1], step=[1.6, 0, 0])]

    def zebra(side_z):
        """Stripes across the way into the crossing from that side."""
        return [part([0.4, 0.065, 0.9], [-1.2, 0.036, side_z * 1.6], "line", repeat=[5, 1, 1], step=[0.6, 0, 0])]

    straight = surface() + pavement_x(-1) + pavement_x(1) + dashes() + avenue(-1) + avenue(1) + \
        lamp_at(-(half - width + 0.2), -1.3, 90)
    cross = surface() + corner(-1, -1) + corner(1, -1) + corner(-1, 1) + corner(1, 1) + zebra(1) + zebra(-1)
    tee = surface() + pavement_z(-1) + corner(-1, 1) + corner(1, 1) + lamp_at(0, -edge, 0)
    bend = surface() + pavement_x(1) + pavement_z(-1) + corner(-1, 1) + lamp_at(edge, -edge, -45)
    ended = surface() + pavement_x(-1) + pavement_x(1) + pavement_z(-1, 5 - 2 * width) + \
        [part([0.16, 0.065, 0.9], [0, 0.035, 1.6], line)] + lamp_at(0, -edge, 0)
    names = {"RoadStraight": straight, "RoadCross": cross, "RoadT": tee, "RoadCorner": bend, "RoadEnded": ended}
    setups = {}
    for name, parts in names.items():
        model = mesh(f"Models/City/{city.name}/{name}", parts)
        template = city.prefix + name
        write("Templates/City/" + template, {
            "name": template, "tag": "Road", "layer": "Road",
            "components": [{"type": "Road"}, {"type": "MeshRenderer", "mesh": model, "castsShadow": False},
                           {"type": "BoxCollider", "size": [5, 0.06, 5], "center": [0, 0.03, 0]}]})
        setups[name] = "Templates/City/" + template
    return setups


# ---------------------------------------------------------------------------------------------------------------
# Effects of a building that bursts or burns


def effects():
    write("Templates/Effects/BuildingBurst", {
        "name": "BuildingBurst",
        "components": [{"type": "StartTrigger", "Action": "#PlaySoundAction"},
                       {"type": "PlaySoundAction", "_clipName": "Collapse"}],
        "children": [
            {"name": "Flash", "position": [0, 1.2, 0], "components": [
                {"type": "ParticleSystem", "duration": 0.6, "bursts": [{"time": 0, "count": 10}],
                 "lifetime": [0.35, 0.6], "speed": [3, 6], "drag": 4, "size": [2.2, 3.4],
                 "shape": {"kind": "Sphere", "radius": 1},
                 "materials": [{"blending": "Additive", "lit": False, "softEdge": 1}],
                 "look": {"sizeOverLife": [[0, 0.5], [1, 1.2]],
                          "colorOverLife": [[0, "#fff2b0"], [0.35, "#ff8a30"], [1, "#80301000"]]}}]},
            {"name": "Dust", "components": [
                {"type": "ParticleSystem", "duration": 3, "bursts": [{"time": 0, "count": 18}, {"time": 0.25, "count": 10}],
                 "lifetime": [1.8, 2.8], "speed": [3, 7], "drag": 2.0, "size": [2.6, 4.2], "spin": [-40, 40],
                 "colors": ["#d9d2c4"], "acceleration": [0, 0.7, 0],
                 "shape": {"kind": "Ring", "radius": 1.6, "angle": 14},
                 "materials": [{"blending": "Translucent", "softEdge": 1}],
                 "look": {"sizeOverLife": [[0, 0.4], [0.35, 1], [1, 1.4]],
                          "colorOverLife": [[0, "#ffffff"], [0.6, "#ffffffd0"], [1, "#ffffff00"]]}}]},
            {"name": "Chunks", "position": [0, 1.5, 0], "components": [
                {"type": "ParticleSystem", "duration": 2.5, "bursts": [{"time": 0, "count": 14}],
                 "lifetime": [1.2, 2], "speed": [6, 11], "size": [0.25, 0.6], "spin": [200, 500],
                 "colors": ["#a9a6a0", "#8a5c3f", "#d8d2c4", "#6a6e78"], "acceleration": [0, -20, 0], "floor": 0.2,
                 "bounce": 0.35, "shape": {"kind": "Cone", "angle": 40, "radius": 1},
                 "look": {"form": "Mesh", "mesh": "Models/Primitives/Box", "sizeOverLife": [[0.8, 1], [1, 0]]}}]},
            {"name": "Flames", "position": [0, 0.5, 0], "components": [
                {"type": "ParticleSystem", "duration": 5, "rate": 7, "lifetime": [0.5, 0.8], "speed": [1.4, 2.2],
                 "size": [0.9, 1.4], "shape": {"kind": "Sphere", "radius": 1.2},
                 "materials": [{"blending": "Additive", "lit": False, "softEdge": 1}],
                 "look": {"sizeOverLife": [[0, 0.6], [0.4, 1], [1, 0.2]],
                          "colorOverLife": [[0, "#fff0a0"], [0.4, "#ff8a2a"], [1, "#c0302000"]]}}]},
            {"name": "Smoke", "position": [0, 1.2, 0], "components": [
                {"type": "ParticleSystem", "duration": 7, "rate": 3, "lifetime": [2, 2.8], "speed": [1.6, 2.4],
                 "size": [1.2, 2.0], "spin": [-60, 60], "acceleration": [0.5, 0, 0],
                 "shape": {"kind": "Sphere", "radius": 1.0},
                 "look": {"form": "Mesh", "sizeOverLife": [[0, 0.3], [0.5, 1], [1, 0.2]],
                          "colorOverLife": [[0, "#5c5660"], [1, "#c9c6cf"]]}}]}]})
    write("Templates/Effects/BuildingFire", {
        "name": "BuildingFire",
        "children": [
            {"name": "Flames", "components": [
                {"type": "ParticleSystem", "loop": True, "rate": 9, "lifetime": [0.6, 0.9], "speed": [1.6, 2.6],
                 "size": [1.0, 1.6], "shape": {"radius": 0.9, "angle": 10},
                 "materials": [{"blending": "Additive", "lit": False, "softEdge": 1}],
                 "look": {"sizeOverLife": [[0, 0.6], [0.4, 1], [1, 0.2]],
                          "colorOverLife": [[0, "#fff0a0"], [0.4, "#ff8a2a"], [1, "#c0302000"]]}}]},
            {"name": "Smoke", "position": [0, 0.8, 0], "components": [
                {"type": "ParticleSystem", "loop": True, "rate": 4, "lifetime": [2, 2.8], "speed": [2, 3],
                 "size": [1.4, 2.2], "spin": [-60, 60], "acceleration": [0.6, 0, 0],
                 "shape": {"radius": 0.8, "angle": 12},
                 "look": {"form": "Mesh", "sizeOverLife": [[0, 0.3], [0.5, 1], [1, 0.2]],
                          "colorOverLife": [[0, "#ffb03a"], [0.2, "#5c5660"], [1, "#c9c6cf"]]}}]}]})
    write("Templates/Effects/KeyBeacon", {
        "name": "KeyBeacon",
        "components": [{"type": "MeshRenderer", "mesh": "Models/City/Beacon", "castsShadow": False}],
        "children": [{"name": "Glow", "position": [0, 3.2, 0], "components": [
            {"type": "ParticleSystem", "loop": True, "rate": 3, "lifetime": 1.2, "speed": 0.2, "size": [1.6, 2],
             "materials": [{"blending": "Additive", "lit": False, "softEdge": 1}],
             "look": {"colorOverLife": [[0, "#ff403000"], [0.3, "#ff4030"], [1, "#ff403000"]]}}]}]})
