"""Writes the interface's SVG files."""

from pathlib import Path

from .drawing import document
from .icons import ICONS
from .logo import logo
from .pieces import pieces

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "Interface"

files = {"Logo": logo()}
files |= {f"Icons/{name}": document(128, 128, draw().markup()) for name, draw in ICONS.items()}
files |= {f"Kit/{name}": markup for name, markup in pieces().items()}
for name, markup in files.items():
    path = FOLDER / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(markup)
