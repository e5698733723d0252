"""Level 5 (class number 10, the haunted manor): its art clip LevelMClip10
with four views a1..a4, their zoom spots m1..m32, the loose items, the old
tree treemc (view a1), the ghost ghostmc (view a2), the arrows and the inner
window with four pages. The item pictures Item10_<id> are written into the
main art file."""

from . import a1, a2, a3, a4, data, pages

HEADER = """Level 5 (class number 10), the haunted manor: the art clip LevelMClip10,
four views a1..a4 with their zoom spots m1..m32, the loose items, the old
tree treemc (view a1) and the ghost ghostmc (view a2), which ends the level,
the arrows and the inner window with its four pages.
Item pictures Item10_<id> come from main.json."""


def build():
    lv = data.level()
    props = {1: a1.build(lv)}
    over = {2: a2.build(lv)}
    a3.build(lv)
    a4.build(lv)
    pages.build(lv)
    # The ghost stands above the hall's spots: its ending fills the view.
    lv.assemble(loose=data.LOOSE, props=props, pages=4, over=over)
    return lv
