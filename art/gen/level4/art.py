"""Level 4 (class number 9, the stargazer's house): its art clip LevelMClip9 with
five views a1..a5, their zoom spots m1..m32, the loose items, the arrows
and the inner window with four pages. The item pictures Item9_<id>, the inventory page and the flying item are
added to this level's file by the main clip's generator."""

from . import a1, a2, a3, a4, a5, data, pages

HEADER = """Level 4 (class number 9): the art clip LevelMClip9, five views a1..a5 with
their zoom spots m1..m32, the loose items, the arrows and the inner window
with its four pages; the hatch m16 plays the ending Thankyoumc.
Its item pictures Item9_<id>, inventory page Content9_page and flying
item Called9_item follow the level's own symbols."""


def build():
    lv = data.level()
    for view in (a1, a2, a3, a4, a5):
        view.build(lv)
    pages.build(lv)
    lv.assemble(loose=data.LOOSE, pages=len(pages.PAGES))
    return lv
