#!/bin/bash
# Sound needs numpy but not Blender.
exec /usr/bin/python3 -B "$(dirname "$0")/build.py" "$@"
