#!/usr/bin/env python3
"""Writes the cities' look: the palette, the models under assets/Models/City, the building, park and street
templates under assets/Templates/City, each city's list of them and the land round it under assets/CityGen, the
player's camp, and the effects of a bursting building under assets/Templates/Effects.

Each city has its own kit in kits/, named after it (Templates/City/HarbourHouse1, Models/City/Harbour/House1); the
suburb's templates keep the plain names. Run it after changing a kit, then run citygen, and commit what both write.
"""

import pathlib
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "kits"))

import Base  # noqa: E402
import CityKit  # noqa: E402
import Desert  # noqa: E402
import Harbour  # noqa: E402
import OldTown  # noqa: E402
import Snow  # noqa: E402
import Suburb  # noqa: E402

KITS = [Suburb, Harbour, OldTown, Desert, Snow]


def main():
    for name in [kit.NAME for kit in KITS] + ["Base"]:
        folder = CityKit.ASSETS / "Models/City" / name
        if folder.exists():
            shutil.rmtree(folder)
    CityKit.write(CityKit.PALETTE, {"type": "Palette", "colors": CityKit.COLORS})
    CityKit.mesh("Models/City/Ground", [CityKit.part([1, 1, 1], [0, 0, 0], "white", shape="Plane", slot=0)])
    CityKit.effects()
    for kit in KITS:
        city = CityKit.City(kit.NAME, kit.PREFIX, kit.TINTS, kit.DUST)
        kit.make(city)
        city.write_holder()
    Base.make()
    print(f"wrote {len(CityKit.WRITTEN)} files")


if __name__ == "__main__":
    sys.exit(main())
