"""A glTF writer whose output depends on nothing but its input."""

import json
import struct
from dataclasses import dataclass, field

from mathutils import geometry

from .colour import to_linear
from .files import write_if_changed
from .mesh import Mesh, rotation

_COMPONENT_TYPES = {"B": 5121, "H": 5123, "I": 5125, "f": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


@dataclass
class Node:
    name: str
    mesh: Mesh = None
    position: tuple = (0, 0, 0)
    rotation: tuple = (0, 0, 0)
    scale: tuple = (1, 1, 1)
    children: list = field(default_factory=list)
    extras: dict = field(default_factory=dict)  # tag, layer, active


def to_gltf_vector(v, digits=4):
    return (round(v[0], digits) + 0.0, round(v[1], digits) + 0.0, round(-v[2], digits) + 0.0)


def to_gltf_rotation(angles):
    q = rotation(*angles).to_quaternion()
    return tuple(round(c, 6) + 0.0 for c in (-q.x, -q.y, q.z, q.w))


def triangles_of(mesh, face):
    """Triples of the face's corner numbers, wound like the face."""
    if len(face.corners) == 3:
        return [(0, 1, 2)]
    points = [mesh.points[i] for i in face.corners]
    normal = geometry.normal(points)
    return [(a, b, c) if (points[b] - points[a]).cross(points[c] - points[a]).dot(normal) >= 0 else (a, c, b)
            for a, b, c in geometry.tessellate_polygon([points])]


class Document:
    """A glTF file in the making. `json` is open to callers that add skins or clips."""

    def __init__(self):
        self.json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}], "nodes": [],
                     "materials": [{"name": "Lit"}, {"name": "Glow"}]}
        self._binary = bytearray()

    def append(self, table, entry):
        self.json.setdefault(table, []).append(entry)
        return len(self.json[table]) - 1

    def add_accessor(self, rows, code, **settings):
        """`rows` are tuples of numbers of the struct type `code`."""
        data = struct.pack(f"<{len(rows) * len(rows[0])}{code}", *(v for row in rows for v in row))
        view = self.append("bufferViews", {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)})
        self._binary += data + bytes(-len(data) % 4)
        return self.append("accessors", {"bufferView": view, "componentType": _COMPONENT_TYPES[code],
                                         "count": len(rows), "type": _ELEMENT_TYPES[len(rows[0])], **settings})

    def add_mesh(self, mesh, point_attributes=None):
        """`point_attributes` maps further attribute names to (struct type, a row for each point)."""
        shaded = list(zip(mesh.faces, mesh.corner_normals()))
        parts = [(glow, [(f, n) for f, n in shaded if f.glow == glow and n[0].length > 0.5]) for glow in (False, True)]
        return self.append("meshes", {"primitives": [self._primitive(mesh, faces, glow, point_attributes or {})
                                                     for glow, faces in parts if faces]})

    def _primitive(self, mesh, faces, glow, point_attributes):
        vertices, indices = {}, []
        for face, normals in faces:
            numbers = []
            for i, normal, colour in zip(face.corners, normals, face.colours):
                linear = to_linear([round(min(max(c, 0), 1) * 255) / 255 for c in colour])
                vertex = (to_gltf_vector(mesh.points[i]), to_gltf_vector(normal, 3),
                          (*(round(c * 65535) for c in linear), 65535),
                          *(tuple(rows[i]) for _, rows in point_attributes.values()))
                numbers.append(vertices.setdefault(vertex, len(vertices)))
            # Mirroring z reverses the winding.
            indices += [(numbers[k],) for triangle in triangles_of(mesh, face) for k in reversed(triangle)]
        positions, normals, colours, *others = zip(*vertices)
        axes = list(zip(*positions))
        attributes = {"POSITION": self.add_accessor(positions, "f", min=list(map(min, axes)), max=list(map(max, axes))),
                      "NORMAL": self.add_accessor(normals, "f"),
                      "COLOR_0": self.add_accessor(colours, "H", normalized=True)}
        for (name, (code, _)), rows in zip(point_attributes.items(), others):
            attributes[name] = self.add_accessor(rows, code)
        return {"attributes": attributes, "material": int(glow),
                "indices": self.add_accessor(indices, "H" if len(vertices) < 65535 else "I")}

    def add_node(self, node, root=True):
        entry = {"name": node.name}
        number = self.append("nodes", entry)
        if root:
            self.json["scenes"][0]["nodes"].append(number)
        if node.mesh and node.mesh.faces:
            entry["mesh"] = self.add_mesh(node.mesh)
        if any(node.position):
            entry["translation"] = to_gltf_vector(node.position)
        if any(node.rotation):
            entry["rotation"] = to_gltf_rotation(node.rotation)
        if tuple(node.scale) != (1, 1, 1):
            entry["scale"] = tuple(node.scale)
        if node.extras:
            entry["extras"] = node.extras
        if node.children:
            entry["children"] = [self.add_node(child, root=False) for child in node.children]
        return number

    def write(self, path):
        if self._binary:
            self.json["buffers"] = [{"byteLength": len(self._binary)}]
        header = json.dumps(self.json, separators=(",", ":")).encode()
        header += b" " * (-len(header) % 4)
        chunks = struct.pack("<I4s", len(header), b"JSON") + header
        if self._binary:
            chunks += struct.pack("<I4s", len(self._binary), b"BIN\0") + self._binary
        write_if_changed(path, struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def write_glb(path, nodes):
    document = Document()
    for node in nodes:
        document.add_node(node)
    document.write(path)
