"""Hands meshes over to Blender, for rendering pictures of them."""

import bpy

from .colour import to_linear


def _material(name):
    if name not in bpy.data.materials:
        material = bpy.data.materials.new(name)
        material.use_nodes = True
        shader = material.node_tree.nodes["Principled BSDF"]
        colour = material.node_tree.nodes.new("ShaderNodeVertexColor")
        shader.inputs["Base Color"].default_value = (0, 0, 0, 1)
        material.node_tree.links.new(colour.outputs[0], shader.inputs["Emission" if name == "Glow" else "Base Color"])
    return bpy.data.materials[name]


def to_blender(mesh, name="Mesh"):
    """A new object in Blender's scene, where the game's y and z change places."""
    faces = [f.reversed() for f in mesh.faces]
    data = bpy.data.meshes.new(name)
    data.from_pydata([p.xzy for p in mesh.points], [], [f.corners for f in faces])
    data.materials.append(_material("Lit"))
    data.materials.append(_material("Glow"))
    data.polygons.foreach_set("material_index", [int(f.glow) for f in faces])
    data.polygons.foreach_set("use_smooth", [True] * len(faces))
    colours = data.color_attributes.new("Colour", "FLOAT_COLOR", "CORNER")
    colours.data.foreach_set("color", [v for f in faces for c in f.colours for v in (*to_linear(c), 1)])
    data.use_auto_smooth = True
    data.normals_split_custom_set([n.xzy for normals in mesh.corner_normals() for n in reversed(normals)])
    result = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(result)
    return result
