"""Builds the world: `scripts/art world`, or only some of it, as in `scripts/art world:Park,Portals`."""

import importlib
import re
import sys

from world import portals, templates


def build_environment(theme):
    module = re.sub(r"(?<!^)([A-Z])", r"_\1", theme).lower()
    environment = importlib.import_module(f"world.environments.{module}").ENVIRONMENT
    templates.write_pack(environment.pack)
    return templates.write_environment(environment)


def main(names):
    templates.write_shared()
    faults = []
    for name in names or templates.THEMES + ["Portals"]:
        if name == "Portals":
            portals.write()
        else:
            faults += build_environment(name)
    if faults:
        sys.exit("\n".join(faults))


main(sys.argv[sys.argv.index("--") + 1 :])
