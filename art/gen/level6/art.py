"""Level 6 (class number 11, the observatory): its art clip LevelMClip11 with
five views a1..a5, their zoom spots m1..m18, the loose items of view a2,
the arrows and the inner window with six pages. The item pictures Item11_<id>, the inventory page and the flying item are
added to this level's file by the main clip's generator."""

from . import a1, a2, a3, a4, data, pages, places

HEADER = """Level 6 (class number 11): the art clip LevelMClip11, five views a1..a5 with
their zoom spots m1..m18, the loose items of view a2, the arrows and the
inner window with its six pages. Its item pictures Item11_<id>, inventory page Content11_page and flying
item Called11_item follow the level's own symbols."""


def build():
    lv = data.level()
    places.build(lv)
    for view in (a1, a2, a3, a4):
        view.build(lv)
    pages.build(lv)
    lv.assemble(loose=data.LOOSE, pages=6)
    return lv
