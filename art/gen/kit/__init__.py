"""The art kit: what every level's art generator builds on.

- kit.doc: palette, primitives, text, placements, clips, the JSON writer
- kit.steps: labels and frames of stepped clips, and the rules they keep
- kit.parts: captions, buttons, drop areas, badges, rings, dial rows, codes
- kit.looks: furniture pictures
- kit.level: the level assembler (Level), writing art/level<c>.json
- kit.answers: a level's data file (answers, views, spots, items), shared with the game
"""
