"""One module for each environment; each has an ENVIRONMENT."""
