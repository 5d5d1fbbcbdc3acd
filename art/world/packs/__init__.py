"""The looks of the obstacles: one module for each family of environments."""
