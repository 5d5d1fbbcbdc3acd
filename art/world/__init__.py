"""The environments, their obstacles and the portals. build.py makes them; docs/world-art.md explains how."""
