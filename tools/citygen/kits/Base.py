"""The player's camp: tents round a parade ground, sandbags, crates, a helicopter on its pad, vehicles, a watchtower,
a fence and a flag, in fields and woods."""

from CityKit import *  # noqa: F401,F403

FOLDER = "Models/City/Base/"


def prop(name, parts, collider=None, layer="Prop", shadow=True):
    """A template of one model; a solid one keeps squads and the camera's floor away."""
    model = mesh(FOLDER + name, parts)
    components = [{"type": "MeshRenderer", "mesh": model}]
    if not shadow:
        components[0]["castsShadow"] = False
    if collider:
        size, center = collider
        components.append({"type": "BoxCollider", "size": size, "center": center})
    write("Templates/City/" + name, {"name": name, "layer": layer, "components": components})
    return "Templates/City/" + name


def sandbag_row(length, rows=2):
    count = max(2, int(length / 0.9))
    first, step = spread(count, length, length / count)
    parts = []
    for row in range(rows):
        shift = step / 2 if row % 2 else 0
        parts.append(part([0.34, step * 0.98, 0.6], [first + shift, 0.17 + row * 0.32, 0], "sandbag", shape="Capsule",
                          segments=6, rotation=[0, 0, 90], repeat=[count - (row % 2), 1, 1], step=[step, 0, 0]))
    return parts


def make():
    # Models and templates of the camp.
    tent = prop("Tent", [
        part([3.4, 1.9, 4.4], [0, 1.05, 0], "olive", shape="Prism", slot=0),
        part([3.0, 0.5, 4.2], [0, 0.25, 0], "olive"),
        part([0.16, 0.12, 4.6], [0, 2.02, 0], "oliveDark"),
        part([0.06, 1.0, 4.2], [0.9, 1.05, 0], "oliveDark", rotation=[0, 0, 29], mirror=True),
        part([1.2, 1.6, 0.06], [0, 0.8, -2.2], "oliveDark", taper=[0.4, 1]),
        part([0.6, 1.2, 0.04], [0.35, 0.6, -2.24], "khaki", rotation=[0, -30, 0]),
        part([0.08, 2.4, 0.08], [0, 1.2, -2.3], "darkWood", repeat=[1, 1, 2], step=[0, 0, 4.6]),
        part([0.04, 1.4, 0.04], [0, 1.6, -2.9], "khaki", rotation=[-40, 0, 0], repeat=[1, 1, 1])],
        ([3.2, 2.1, 4.4], [0, 1.05, 0]), layer="Building")
    big_tent = prop("CommandTent", [
        part([5.0, 2.0, 6.0], [0, 1.0, 0], "khaki", slot=0),
        part([5.4, 1.6, 6.4], [0, 2.8, 0], "olive", shape="Prism"),
        part([1.4, 1.7, 0.08], [0, 0.85, -3.02], "oliveDark"),
        part([0.8, 0.6, 0.08], [-1.6, 1.3, -3.02], "glass", mirror=True),
        part([0.08, 2.2, 0.08], [1.6, 4.5, 1.8], "darkSteel"),
        part([1.0, 0.6, 0.06], [1.6, 5.0, 1.8], "coolSteel", shape="Disc", segments=8, rotation=[60, 0, 0])],
        ([5.0, 3.6, 6.0], [0, 1.8, 0]), layer="Building")
    sandbags = prop("Sandbags", sandbag_row(4.0, 3), ([4.0, 1.0, 0.7], [0, 0.5, 0]))
    crate = prop("Crate", [part([1, 1, 1], [0, 0.5, 0], "#8c7a4a", bevel=0.06, slot=0),
                           part([1.02, 0.12, 1.02], [0, 0.5, 0], "darkWood"),
                           part([0.5, 0.3, 0.02], [0, 0.5, -0.51], "khaki")], ([1, 1, 1], [0, 0.5, 0]))
    crates = prop("CrateStack", [
        part([1.2, 1.0, 1.2], [-0.7, 0.5, 0], "#8c7a4a", slot=0), part([1.2, 1.0, 1.2], [0.6, 0.5, 0.1], "#7d6d42"),
        part([1.1, 0.9, 1.1], [0, 1.45, 0.05], "#8c7a4a"), part([0.5, 0.3, 0.02], [-0.7, 0.5, -0.61], "khaki"),
        part([1.6, 0.7, 0.9], [0.3, 0.35, -1.3], "oliveDark", bevel=0.1)],
        ([2.6, 1.9, 2.4], [0, 0.95, -0.3]))
    barrels = prop("Barrels", [
        part([0.6, 0.9, 0.6], [-0.35, 0.45, 0], "oliveDark", shape="Cylinder", segments=8, slot=0),
        part([0.6, 0.9, 0.6], [0.35, 0.45, 0.1], "olive", shape="Cylinder", segments=8),
        part([0.6, 0.9, 0.6], [0, 0.45, 0.6], "danger", shape="Cylinder", segments=8),
        part([0.62, 0.08, 0.62], [-0.35, 0.7, 0], "darkSteel", shape="Cylinder", segments=8, repeat=[2, 1, 1],
             step=[0.7, 0, 0.1])], ([1.4, 0.9, 1.4], [0, 0.45, 0.2]))
    helipad = prop("Helipad", [
        part([7, 0.1, 7], [0, 0.05, 0], "concrete", shape="Disc", segments=16, slot=0),
        part([7.3, 0.08, 7.3], [0, 0.04, 0], "white", shape="Disc", segments=16),
        part([6.2, 0.02, 6.2], [0, 0.11, 0], "darkSteel", shape="Disc", segments=16),
        part([5.6, 0.03, 5.6], [0, 0.12, 0], "concrete", shape="Disc", segments=16),
        part([0.5, 0.02, 2.6], [-0.7, 0.14, 0], "stripe", mirror=True),
        part([1.4, 0.02, 0.5], [0, 0.14, 0], "stripe"),
        part([0.25, 0.2, 0.25], [3.2, 0.1, 0], "lamp", shape="Sphere", segments=6, mirror=True),
        part([0.25, 0.2, 0.25], [0, 0.1, 3.2], "lamp", shape="Sphere", segments=6, repeat=[1, 1, 2],
             step=[0, 0, -6.4])], layer="Ground", shadow=False)
    write("Templates/City/ParkedHelicopter", {
        "name": "ParkedHelicopter", "layer": "Prop",
        "components": [{"type": "BoxCollider", "size": [2.2, 3.2, 6.0], "center": [0, 1.6, 0]}],
        "children": [{"name": "Body", "position": [0, 1.42, 0],
                      "components": [{"type": "MeshRenderer", "mesh": "Models/Defenders/HelicopterBody"}],
                      "children": [
                          {"name": "Rotor", "position": [0, 0.95, 0.2], "rotation": [0, 30, 0],
                           "components": [{"type": "MeshRenderer", "mesh": "Models/Defenders/Rotor"}]},
                          {"name": "TailRotor", "position": [0.12, 0.6, -3.9],
                           "components": [{"type": "MeshRenderer", "mesh": "Models/Defenders/TailRotor"}]}]}]})
    jeep = prop("Jeep", [
        part([1.7, 0.7, 3.2], [0, 0.75, 0], "olive", bevel=0.1, slot=0),
        part([1.6, 0.6, 1.2], [0, 1.35, 0.2], "oliveDark", taper=[0.95, 0.8]),
        part([1.55, 0.5, 0.08], [0, 1.35, -0.45], "glass"),
        part([1.3, 0.25, 0.9], [0, 1.25, 1.2], "khaki"),
        part([0.7, 0.7, 0.4], [0.8, 0.45, -1.05], "tyre", shape="Cylinder", segments=8, rotation=[0, 0, 90],
             mirror=True, repeat=[1, 1, 2], step=[0, 0, 2.1]),
        part([0.6, 0.6, 0.25], [0, 1.1, 1.65], "tyre", shape="Cylinder", segments=8, rotation=[90, 0, 0]),
        part([0.3, 0.15, 0.05], [0.55, 0.9, -1.62], "lamp", mirror=True),
        part([0.4, 0.3, 0.02], [0, 1.12, -0.2], "white", shape="Disc", segments=5, rotation=[0, 0, 0])],
        ([1.8, 1.7, 3.4], [0, 0.85, 0]))
    truck = prop("Truck", [
        part([2.2, 1.6, 2.0], [0, 1.5, -2.2], "olive", bevel=0.1, slot=0),
        part([2.1, 0.7, 0.08], [0, 1.8, -3.22], "glass"),
        part([2.3, 0.5, 6.4], [0, 0.75, 0], "oliveDark"),
        part([2.3, 2.2, 4.2], [0, 2.1, 1.1], "camo", shape="Capsule", segments=8, rotation=[90, 0, 0]),
        part([2.35, 1.2, 4.2], [0, 1.6, 1.1], "camo"),
        part([0.9, 0.9, 0.4], [1.0, 0.5, -2.3], "tyre", shape="Cylinder", segments=8, rotation=[0, 0, 90],
             mirror=True, repeat=[1, 1, 3], step=[0, 0, 1.9]),
        part([0.3, 0.2, 0.05], [0.7, 1.0, -3.22], "lamp", mirror=True)],
        ([2.4, 3.2, 6.6], [0, 1.6, 0]))
    tower = prop("Watchtower", [
        part([0.25, 5.0, 0.25], [-1.1, 2.5, -1.1], "darkWood", slot=0, repeat=[2, 1, 2], step=[2.2, 0, 2.2]),
        part([2.8, 0.2, 2.8], [0, 5.0, 0], "wood"),
        part([2.8, 0.9, 0.1], [0, 5.55, -1.35], "wood", repeat=[1, 1, 2], step=[0, 0, 2.7]),
        part([0.1, 0.9, 2.8], [-1.35, 5.55, 0], "wood", mirror=True),
        part([3.4, 1.0, 3.4], [0, 7.2, 0], "olive", taper=[0.1, 0.1]),
        part([0.1, 1.2, 0.1], [-1.3, 6.4, -1.3], "darkWood", repeat=[2, 1, 2], step=[2.6, 0, 2.6]),
        part([0.5, 0.4, 0.6], [0.8, 6.3, -1.2], "steel"),
        part([0.4, 0.3, 0.1], [0.8, 6.3, -1.52], "lamp"),
        part([0.15, 4.4, 0.15], [0.6, 2.4, -1.6], "darkWood", rotation=[-15, 0, 0]),
        part([0.8, 0.06, 0.15], [0.6, 1.2, -1.9], "darkWood", repeat=[1, 5, 1], step=[0, 0.9, 0.24])],
        ([2.6, 5.0, 2.6], [0, 2.5, 0]))
    fence = prop("Fence", [
        part([0.12, 2.0, 0.12], [-3.0, 1.0, 0], "steel", slot=0, repeat=[2, 1, 1], step=[6.0, 0, 0]),
        part([6.0, 1.8, 0.02], [0, 1.0, 0], "coolSteel"),
        part([6.0, 0.06, 0.06], [0, 2.0, 0], "steel", repeat=[1, 2, 1], step=[0, -1.8, 0]),
        part([6.0, 0.12, 0.2], [0, 2.2, 0], "darkSteel")])
    flag = prop("Flag", [
        part([1.4, 0.4, 1.4], [0, 0.2, 0], "concrete", shape="Cylinder", segments=8, slot=0),
        part([0.15, 7, 0.15], [0, 3.5, 0], "steel", shape="Cylinder", segments=6),
        part([2.0, 1.2, 0.05], [1.05, 6.3, 0], "#3f6fd0", rotation=[0, 8, 0]),
        part([0.6, 0.5, 0.07], [1.05, 6.3, 0], "gold", shape="Disc", segments=5, rotation=[-90, 0, 0])],
        ([0.5, 7, 0.5], [0, 3.5, 0]))
    net = prop("CamoNet", [
        part([0.12, 2.4, 0.12], [-2.0, 1.2, -1.6], "darkWood", slot=0, repeat=[2, 1, 2], step=[4.0, 0, 3.2]),
        part([5.0, 0.6, 4.2], [0, 2.5, 0], "camo", taper=[0.6, 0.6]),
        part([2.0, 0.65, 1.5], [-0.8, 2.6, 0.4], "oliveDark", taper=[0.5, 0.5]),
        part([1.6, 0.62, 1.2], [1.2, 2.55, -0.6], "khaki", taper=[0.5, 0.5])], shadow=True)
    light = prop("Floodlight", [
        part([0.14, 4.0, 0.14], [0, 2.0, 0], "darkSteel", shape="Cylinder", segments=5, slot=0),
        part([1.0, 0.5, 0.3], [0, 4.1, 0], "darkSteel", rotation=[20, 0, 0]),
        part([0.8, 0.35, 0.1], [0, 4.1, -0.17], "lamp", rotation=[20, 0, 0])])
    radar = prop("Radar", [
        part([1.8, 1.6, 1.8], [0, 0.8, 0], "olive", slot=0),
        part([0.3, 1.2, 0.3], [0, 2.2, 0], "steel", shape="Cylinder", segments=6),
        part([2.6, 0.5, 2.6], [0, 3.0, 0.3], "coolSteel", shape="Dome", segments=10, rotation=[-70, 0, 0]),
        part([0.1, 0.9, 0.1], [0, 3.2, -0.3], "darkSteel", rotation=[-70, 0, 0])], ([1.8, 1.6, 1.8], [0, 0.8, 0]))

    ground = prop("CampGround", [
        part([14, 0.03, 22], [0, 0.015, 4.0], "khaki", slot=0),
        part([14.4, 0.08, 0.25], [0, 0.04, -7.1], "white", repeat=[1, 1, 2], step=[0, 0, 22.2]),
        part([0.25, 0.08, 22], [-7.1, 0.04, 4.0], "white", mirror=True),
        part([4.0, 0.03, 11], [0, 0.016, -13.5], "dirt"),
        part([3.4, 0.031, 3.4], [0, 0.02, 6.5], "concrete", shape="Disc", segments=10)], layer="Ground",
        shadow=False)
    tufts = prop("Tufts", [
        part([0.5, 0.4, 0.5], [0, 0.15, 0], "hedge", shape="Cone", segments=5, slot=0),
        part([0.4, 0.3, 0.4], [0.5, 0.1, 0.3], "leaves", shape="Cone", segments=5),
        part([0.35, 0.3, 0.35], [-0.4, 0.1, 0.4], "hedge", shape="Cone", segments=5)], shadow=False)
    gate = prop("Gate", [
        part([1.6, 2.4, 1.6], [-3.2, 1.2, 0], "olive", slot=0),
        part([1.8, 0.2, 1.8], [-3.2, 2.5, 0], "oliveDark"),
        part([1.0, 0.6, 0.06], [-3.2, 1.6, -0.82], "glass"),
        part([0.4, 1.1, 0.4], [-2.0, 0.55, 0], "danger"),
        part([4.2, 0.14, 0.14], [0.1, 1.0, 0], "white"),
        part([0.5, 0.16, 0.16], [-1.2, 1.0, 0], "danger", repeat=[4, 1, 1], step=[1.0, 0, 0])],
        ([1.6, 2.4, 1.6], [-3.2, 1.2, 0]))

    things = []

    def put(template, x, z, angle=0):
        things.append({"template": template, "position": [x, 0, z], "angle": angle})

    # The parade ground at the middle: the flag, the helicopter on its pad before the camera.
    put(ground, 0, 0)
    put(helipad, 0, -3)
    put("Templates/City/ParkedHelicopter", 0, -3.0, 160)
    put(flag, 0, 6.5)
    # Two rows of tents facing the parade ground, the command tent behind the flag.
    for index, z in enumerate((-4.0, 1.5, 7.0)):
        put(tent, -8.2, z, 90)
        put(tent, 8.2, z, 270)
    put(big_tent, 0, 13.5)
    put(net, -6.0, 13.5)
    put(jeep, -6.2, 13.2, 20)
    put(truck, 6.8, 13.8, 180)
    put(radar, 11.5, 10.0, 200)
    # Sandbags round the pad and at the gate, crates and barrels by the tents.
    put(sandbags, -4.8, -8.3, 15)
    put(sandbags, 4.8, -8.3, -15)
    put(sandbags, -12.0, -10.5, 0)
    put(sandbags, 12.0, -10.5, 0)
    for x, z, angle in ((-4.6, 3.8, 10), (4.8, 9.6, -20), (-11.6, 4.2, 90), (11.2, -1.0, 0)):
        put(crates, x, z, angle)
    for x, z in ((-4.4, 10.2), (4.6, 2.0), (11.6, 6.0)):
        put(barrels, x, z)
    for x, z, angle in ((-3.0, 8.8, 0), (3.6, 5.2, 30), (-11.8, -5.5, 45)):
        put(crate, x, z, angle)
    put(tower, -13.0, 16.0, 0)
    put(tower, 12.5, 16.5, 0)
    for x, z in ((-12.5, -8.0), (12.5, 18.0), (-15.5, 8.0), (15.5, 2.0)):
        put(light, x, z, 180 if z < 0 else 0)
    for x, z in ((-5.5, -6.5), (6.0, -5.8), (-10.5, 10.5), (10.0, 4.0), (-15.0, -2.0), (15.5, -7.5), (3.5, 11.0),
                 (-8.0, -11.5), (9.0, -13.0), (-16.0, 14.0)):
        put(tufts, x, z, (x * 37) % 360)
    put(gate, 0.8, -19.0)
    # The fence round the camp, open at the gate to the south.
    half = 19.0
    for index in range(7):
        x = -half + 3.0 + index * 6.0 - 0.85
        put(fence, x, half)
        if index not in (3,):
            put(fence, x, -half)
        put(fence, half, x, 90)
        put(fence, -half, x, 90)

    folder = FOLDER
    mesh(folder + "Land", [part([1, 0.02, 1], [0, 0, 0], "grass", shape="Plane", slot=0)])
    mesh(folder + "Woods", tree_parts(0, 0, 1.3, "hedge", "deepLeaves") + tree_parts(2.4, 1.0, 1.0) +
         tree_parts(-1.6, 2.0, 1.1, "hedge") + pine_parts(1.0, -2.2, 1.0))
    mesh(folder + "Track", [part([3.0, 0.03, 14], [0, 0.015, 7], "dirt", slot=0)])
    write("CityGen/Land/Base", {
        "plate": {"mesh": folder + "Land", "reach": 160},
        "pieces": [{"edge": "South", "mesh": folder + "Track", "out": 0, "scale": [1, 1, 4]}],
        "scatter": [
            {"meshes": ["Models/City/Suburb/FieldWheat", "Models/City/Suburb/FieldGreens"], "count": 12, "from": 14,
             "to": 80, "spacing": 15, "scale": [0.9, 1.3]},
            {"meshes": [folder + "Woods"], "count": 60, "from": 2, "to": 80, "spacing": 5.5, "scale": [0.8, 1.3]}]})
    write("CityGen/PlayerBase", {"seed": 7, "size": [40, 40], "ground": "#c9b88f", "land": "Land/Base",
                                 "camera": {"position": [0, 22, -24], "rotation": [40, 0, 0], "fieldOfView": 45},
                                 "things": things})
