#!/bin/bash
# Draws the wheel of fortune, the rank badges, the reward card's back and the podium. Needs only Python.
cd "$(dirname "$0")/.." && exec python3 -B -m metagame
