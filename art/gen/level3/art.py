"""Level 3 (class number 8, the lighthouse): its art clip LevelMClip8 with six
views a1..a6, their zoom spots m1..m22, the loose items, the view props
ladder and gate (view a1), the arrows and the inner window with seven pages.
The item pictures Item8_<id>, the inventory page and the flying item are
added to this level's file by the main clip's generator."""

from . import a1, a2, a3, a4, a5, data, pages, places

HEADER = """Level 3 (class number 8): the art clip LevelMClip8, six views a1..a6 with
their zoom spots m1..m22, the loose items, the ladder and the gate (view
a1), the arrows and the inner window with its seven pages.
Its item pictures Item8_<id>, inventory page Content8_page and flying
item Called8_item follow the level's own symbols."""


def build():
    lv = data.level()
    places.apply(lv)   # first: every closed picture is drawn to its spot's box
    props = a1.build(lv)
    for view in (a2, a3, a4, a5):
        view.build(lv)
    pages.build(lv)
    lv.assemble(loose=data.LOOSE, props=props, pages=7)
    return lv
