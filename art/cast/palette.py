"""Colours that several models share."""

WHITE, CREAM, INK, CHARCOAL = "#ffffff", "#fff1d6", "#2a1f3d", "#403c58"
RED, ORANGE, YELLOW, LIME, GREEN = "#f23d3d", "#ff8c26", "#ffd633", "#9be03c", "#35b84f"
TEAL, SKY, BLUE, NAVY = "#1fc7b8", "#5cd0ff", "#2f86f5", "#2c3f8f"
VIOLET, PURPLE, PINK, ROSE = "#a866ff", "#6d3fd1", "#ff5fa8", "#ffb3cf"
GOLD, DARK_GOLD, PALE_GOLD = "#ffc61f", "#f0930f", "#fff08a"
STEEL, IRON = "#d3dcec", "#7f8bab"
WOOD, DARK_WOOD, PALE_WOOD = "#c27c3e", "#80492a", "#edbb77"
RAINBOW = [RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET]

FAIR, PEACH, TAN, BROWN, DEEP = "#ffdcc2", "#ffc9a0", "#e8a672", "#bd7a4c", "#96593a"
