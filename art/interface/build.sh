#!/bin/bash
# Draws the interface's icons, furniture and logo. Needs only Python.
cd "$(dirname "$0")/.." && exec python3 -B -m interface
