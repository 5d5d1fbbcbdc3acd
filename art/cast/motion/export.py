"""Samples the clips into glTF animations and writes the clip lists that templates refer to."""

from mathutils import Vector

from kit import RESOURCES, Element, Node, rotation, write_xml
from kit.gltf import Document, to_gltf_vector

from ..forms import sin
from ..rig import BONES, add_skeleton
from . import idle, on_board, on_foot
from .pose import Clip, bone_transforms, pose

FRAMES_PER_SECOND = 30
# The run camera is so close that a jumping runner of full size would hide the lane ahead.
SIZE_ON_THE_TRACK = 0.85
# The game hands a board to the runner while the runner is this much enlarged, which leaves the board that much smaller.
BOARD_SHRINKAGE = 1.7
MENU_CLIPS = {*idle.CLIPS, "SelectScreenIdle"}
CHARACTER_CLIPS = {**idle.CLIPS, **on_foot.CLIPS, **on_board.CLIPS}
BOARD_CLIPS = {
    **on_board.CLIPS,
    "HB_Char_Swim": Clip(1, lambda t: pose(move=(0.5 * t, -0.15 * t, 0.6 * t), spin=(-12 * t, 70 * t, 0))),
    "SelectScreenIdle": Clip(
        4, lambda t: pose(move=(0, 0.3 + 0.04 * sin(720 * t), 0), spin=(-50, 360 * t, 0)), loop=True
    ),
}
_PATHS = ("translation", "rotation", "scale")


def _rows(path, values):
    if path == "translation":
        return [to_gltf_vector(v) for v in values]
    if path == "scale":
        return [tuple(round(c, 4) for c in v) for v in values]
    for before, turn in zip(values, values[1:]):
        if turn.dot(before) < 0:
            turn.negate()
    return [tuple(round(c, 5) + 0.0 for c in (-q.x, -q.y, q.z, q.w)) for q in values]


def _add_clip(document, nodes, name, clip, transforms):
    """`transforms(pose, phase, on_the_track)` gives {node name: [position, rotation, scale]}."""
    count = round(clip.seconds * FRAMES_PER_SECOND)
    strides = max(round(clip.seconds / (1.3 if name in MENU_CLIPS else 0.5)), 1)
    frames = [
        transforms(clip.pose_at(i / count), 360 * strides * i / count, name not in MENU_CLIPS) for i in range(count + 1)
    ]
    times = document.add_accessor(
        [(clip.seconds * i / count,) for i in range(count + 1)], "f", min=[0], max=[clip.seconds]
    )
    samplers, channels = [], []
    for target, node in nodes.items():
        rest = document.json["nodes"][node]
        for k, path in enumerate(_PATHS):
            rows = _rows(path, [frame[target][k] for frame in frames])
            if set(rows) != {tuple(rest.get(path, ((0, 0, 0), (0, 0, 0, 1), (1, 1, 1))[k]))}:
                channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
                samplers.append({"input": times, "output": document.add_accessor(rows, "f")})
    document.append("animations", {"name": name, "samplers": samplers, "channels": channels})


def _write(folder, document, nodes, clips, transforms, tracks):
    for name, clip in clips.items():
        _add_clip(document, nodes, name, clip, transforms)
    document.write(RESOURCES / folder / "clips.glb")
    settings = (Element("clip", tracks.get(name), name=name, loop=clip.loop) for name, clip in clips.items())
    write_xml(
        RESOURCES / folder / "clips.xml", Element("clips", settings, source=f"{folder}/clips.glb"), "art/cast/motion"
    )


def _character_transforms(channels, phase, on_the_track):
    local = bone_transforms(channels, phase)
    if on_the_track:
        local["Root"][2] *= SIZE_ON_THE_TRACK
    return local


def _deck_transform(channels, _, on_the_track):
    reach, size = (BOARD_SHRINKAGE, BOARD_SHRINKAGE) if on_the_track else (1, 1)
    return {
        "Deck": [Vector(channels["move"]) * reach, rotation(*channels["spin"]).to_quaternion(), Vector((size,) * 3)]
    }


def build():
    document = Document()
    nodes = add_skeleton(document)
    crashes = [name for name in on_foot.CLIPS if name.startswith("Running_Hit")]
    props = [
        (["Char_Flying"], "Glider", "0: 1"),
        (idle.CLIPS, "MenuShadow", "0: 1"),
        (crashes, "Dizziness", "0: 0; 0.55: 1"),
    ]
    shown = {
        clip: Element("track", target=prop, property="active", keys=keys)
        for clips, prop, keys in props
        for clip in clips
    }
    _write("Characters", document, {bone: nodes[bone] for bone in BONES}, CHARACTER_CLIPS, _character_transforms, shown)
    document = Document()
    _write("Hoverboards", document, {"Deck": document.add_node(Node("Deck"))}, BOARD_CLIPS, _deck_transform, {})
