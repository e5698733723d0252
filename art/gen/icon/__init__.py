"""The game's icon (art/icon/): a door and a key drawn with the kit, as an
art document the game's own renderer paints at each icon size, and as an SVG
for the scalable icon."""
