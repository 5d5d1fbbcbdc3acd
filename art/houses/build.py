"""Builds the houses. With arguments, only those: scripts/art houses:Park,Arctic"""

import sys

from houses import arctic, export, future, islands, park, wild_west

houses = [module.design() for module in (park, future, wild_west, arctic, islands)]
wanted = sys.argv[sys.argv.index("--") + 1 :]
export.write_shared(houses)
for number, house in enumerate(houses):
    if not wanted or house.theme in wanted:
        export.write_house(house, number)
