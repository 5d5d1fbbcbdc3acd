"""The modelling kit that every model of the game is made with. Runs inside Blender (see scripts/art).

Everything is in game coordinates: x right, y up, z forward, angles in degrees applied z, x, y. Colours are display
(sRGB) values, written "#rrggbb". Shapes are values: every operation returns a new mesh.

    post = cylinder(0.1, 3, "#335544").taper(0.6)
    lamp = post + sphere(0.3, "#ffeeaa").glow().at(0, 3.2, 0)
    write_glb(RESOURCES / "Props/props.glb", [Node("Lamp", occlude(lamp, ground=0))])
"""

from .colour import mix, rgb, shade, to_hex
from .files import RESOURCES, ROOT, Element, comment, write_if_changed, write_xml
from .gltf import Node, write_glb
from .light import Occluders, occlude
from .mesh import Face, Mesh, join, rotation
from .shapes import (arc, blob, box, cone, cylinder, disc, extrude, grid, lathe, loft, polygon, rounded_rectangle,
                     sphere, star, text, torus, tube)
from .studio import to_blender
