"""Models that several environments share. Each function returns a mesh whose front faces -z, standing on y = 0."""
