"""The skeleton that all characters share, and the figure: meshes bound to it.

At rest a character stands on the origin and faces +z, with the arms held away from the body. Every joint is unrotated
at rest, so a bone's axes are the model's."""

from mathutils import Matrix, Vector

from kit import Mesh, Node, join, occlude
from kit.gltf import Document, to_gltf_vector

from .forms import smoothstep

SIDES = (("L", -1), ("R", 1))
ARM_REST_DEGREES = 55  # from hanging straight down
SHOULDER, UPPER_ARM = Vector((0.135, 0.615, 0)), 0.125
HEAD_CENTRE = Vector((0, 0.905, 0.01))
EYE_HEIGHT = HEAD_CENTRE.y - 0.015


def on_arm(mesh):
    """Takes a mesh that hangs from the origin to the right arm's place."""
    return mesh.turn(z=ARM_REST_DEGREES).at(*SHOULDER)


def along_arm(distance):
    return on_arm(Mesh([(0, -distance, 0)])).points[0]


def _bones():
    bones = {
        "Root": (None, (0, 0, 0)),
        "Hips": ("Root", (0, 0.39, 0)),
        "Chest": ("Hips", (0, 0.48, 0)),
        "Head": ("Chest", (0, 0.68, 0)),
        "Eyes": ("Head", (0, EYE_HEIGHT, 0.2)),
        "Hair": ("Head", (0, 1.05, -0.22)),
        "Cloak": ("Chest", (0, 0.65, -0.11)),
        "CloakTip": ("Cloak", (0, 0.42, -0.19)),
        "Tail": ("Hips", (0, 0.39, -0.11)),
        "TailTip": ("Tail", (0, 0.39, -0.3)),
    }
    paired = {
        "Ear": ("Head", (0.19, 1.07, 0)),
        "Wing": ("Chest", (0.03, 0.57, -0.13)),
        "Arm": ("Chest", SHOULDER),
        "Forearm": ("Arm", along_arm(UPPER_ARM)),
        "Thigh": ("Hips", (0.078, 0.36, 0)),
        "Shin": ("Thigh", (0.082, 0.22, 0)),
        "Foot": ("Shin", (0.086, 0.09, 0)),
    }
    for side, sign in SIDES:
        for name, (parent, (x, y, z)) in paired.items():
            bones[name + side] = (parent + side if parent in paired else parent, (x * sign, y, z))
    return {name: (parent, Vector(place)) for name, (parent, place) in bones.items()}


BONES = _bones()  # name: (parent, place at rest); parents come first


def rest_offset(bone):
    parent, place = BONES[bone]
    return place - BONES[parent][1] if parent else place.copy()


def skin_matrices(local):
    """From each bone's (position, rotation, scale) to the matrix that moves the points bound to it."""
    world = {None: Matrix()}
    for name, (parent, _) in BONES.items():
        world[name] = world[parent] @ Matrix.LocRotScale(*local[name])
    return {name: world[name] @ Matrix.Translation(-place) for name, (_, place) in BONES.items()}


def add_skeleton(document):
    """Returns each bone's node number."""

    def node(name):
        return Node(name, position=tuple(rest_offset(name)), children=[node(n) for n in BONES if BONES[n][0] == name])

    document.add_node(node("Root"))
    return {entry["name"]: number for number, entry in enumerate(document.json["nodes"])}


# A binding is a bone's name, or a function from a point to {bone: weight}. "Arm" and the like mean the point's own side.


def blend(first, second, start, end):
    """Binds to `first` at the point `start` and, smoothly, to `second` at the point `end`."""
    start, span = Vector(start), Vector(end) - Vector(start)

    def weights(point):
        share = smoothstep((point - start).dot(span) / span.length_squared)
        return {first: 1 - share, **{bone: w * share for bone, w in _weights(second, point).items()}}

    return weights


def _weights(binding, point):
    return {binding: 1} if isinstance(binding, str) else binding(point)


TORSO = blend("Hips", "Chest", (0, 0.4, 0), (0, 0.54, 0))
ARM = blend("Arm", "Forearm", along_arm(UPPER_ARM - 0.04), along_arm(UPPER_ARM + 0.04))
LEG = blend("Thigh", "Shin", (0, 0.265, 0), (0, 0.175, 0))
TAIL = blend("Hips", blend("Tail", "TailTip", (0, 0, -0.22), (0, 0, -0.4)), (0, 0, -0.07), (0, 0, -0.17))
CLOAK = blend("Chest", blend("Cloak", "CloakTip", (0, 0.5, 0), (0, 0.33, 0)), (0, 0.67, 0), (0, 0.58, 0))
PONYTAIL = blend("Head", "Hair", (0, 0, -0.24), (0, 0, -0.36))
PIGTAIL = blend("Head", "Ear", (0.22, 0, 0), (0.34, 0, 0))
TALL_EAR = blend("Head", "Ear", (0, 1.12, 0), (0, 1.35, 0))


class Figure:
    """A character in the making. The layer "Hat" is hidden under a helmet and the layer "Pack" under the jetpack."""

    def __init__(self):
        self._parts = []  # (layer, mesh, weights of each point, takes part in occlusion)

    def add(self, binding, *meshes, layer="Body", shaded=True, side="R"):
        mesh = join(meshes)
        mirror = Vector((1 if side == "R" else -1, 1, 1))
        weights = [
            {bone if bone in BONES else bone + side: w for bone, w in _weights(binding, p).items() if w > 0.004}
            for p in mesh.points
        ]
        self._parts.append((layer, mesh.scale(*mirror), weights, shaded))

    def pair(self, binding, *meshes, **options):
        """Adds meshes modelled on the right to both sides."""
        for side, _ in SIDES:
            self.add(binding, *meshes, side=side, **options)

    def head(self, *meshes, **options):
        """Adds meshes modelled about the middle of the head."""
        self.add("Head", join(meshes).at(*HEAD_CENTRE), **options)

    def hat(self, *meshes):
        self.head(*meshes, layer="Hat")

    def pack(self, *meshes):
        self.add("Chest", *meshes, layer="Pack")

    def finish(self):
        """Bakes the occlusion. Returns {layer: (mesh, weights)}."""
        layers = {}
        for layer in dict.fromkeys(part[0] for part in self._parts):
            solid = [part for part in self._parts if part[0] == layer and part[3]]
            painted = [part for part in self._parts if part[0] == layer and not part[3]]
            others = join(part[1] for part in self._parts if part[0] != layer and part[3])
            shaded = occlude(join(part[1] for part in solid), reach=0.16, strength=0.55, others=others, tint="#96608c")
            layers[layer] = (
                join(shaded, [part[1] for part in painted]),
                [w for part in solid + painted for w in part[2]],
            )
        return layers


def posed(layers, local):
    """One mesh of a finished figure in a pose."""
    matrices = skin_matrices(local)
    return join(
        Mesh(
            [
                sum((matrices[bone] @ p * w for bone, w in bound.items()), Vector()) / sum(bound.values())
                for p, bound in zip(mesh.points, weights)
            ],
            mesh.faces,
        )
        for mesh, weights in layers.values()
    )


def write_figure(path, layers):
    document = Document()
    nodes, order = add_skeleton(document), list(BONES)
    unbind = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *to_gltf_vector(-place), 1) for _, place in BONES.values()]
    skin = document.append(
        "skins", {"joints": [nodes[name] for name in order], "inverseBindMatrices": document.add_accessor(unbind, "f")}
    )
    for layer, (mesh, weights) in layers.items():
        joints = [([order.index(bone) for bone in bound] + [0] * 3)[:4] for bound in weights]
        shares = [([round(w / sum(bound.values()), 3) for w in bound.values()] + [0] * 3)[:4] for bound in weights]
        entry = document.json["nodes"][document.add_node(Node(layer))]
        entry.update(skin=skin, mesh=document.add_mesh(mesh, {"JOINTS_0": ("B", joints), "WEIGHTS_0": ("f", shares)}))
    document.write(path)
