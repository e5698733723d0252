"""Level 5 (class number 10, the haunted manor): its art clip LevelMClip10
with four views a1..a4, their zoom spots m1..m32, the loose items, the old
tree treemc (view a1), the ghost ghostmc (view a2), the arrows and the inner
window with four pages. The item pictures Item10_<id>, the inventory page and the flying item are
added to this level's file by the main clip's generator."""

from . import a1, a2, a3, a4, data, pages, shared

HEADER = """Level 5 (class number 10), the haunted manor: the art clip LevelMClip10,
four views a1..a4 with their zoom spots m1..m32, the loose items, the old
tree treemc (view a1) and the ghost ghostmc (view a2), which ends the level,
the arrows and the inner window with its four pages.
Its item pictures Item10_<id>, inventory page Content10_page and flying
item Called10_item follow the level's own symbols."""

# What each closed picture shows per label, in its own box: (label, state
# tag, items lying there). Spots drawn by hand (m1, m13, m17) are not here.
CLOSED = {
    2: [("a1", None, []), ("a2", "open", [(5, 0)])],
    3: [("a1", None, [])],
    4: [("a1", None, []), ("a2", "open", [(11, 0)])],
    5: [("a1", None, []), ("a2", "open", [(7, 0)])],
    6: [("a1", None, []), ("a2", "open", [])],
    7: [("a1", None, [])],
    8: [("a1", None, []), ("a2", "open", [(9, 0)])],
    9: [("a1", None, []), ("a2", "played", [(12, 0)])],
    10: [("a1", None, []), ("a2", "ticking", [(13, 0)])],
    11: [("a1", None, []), ("a2", "humming", []), ("a3", "open", [(16, 0), (3, 1), (3, 2)])],
    12: [("a1", None, []), ("a2", "open", [(14, 0)])],
    14: [("a1", None, []), ("a2", "open", [(15, 0)])],
    15: [("a1", None, []), ("a2", "open", []), ("a3", "drawer out", [])],
    16: [("a1", None, [])],
    18: [("a1", None, []), ("a2", "fuse in", [])],
    19: [("a1", None, []), ("a2", "door open", []), ("a3", "lit", [(20, 0)])],
    20: [("a1", None, []), ("a2", "water", []), ("a3", "solved", [(37, 0)])],
    21: [("a1", None, []), ("a2", "tipped", [(21, 0), (4, 0)])],
    22: [("a1", None, []), ("a2", "done", [(24, 0)])],
    23: [("a1", None, []), ("a2", "open", [(23, 0)])],
    24: [("a1", None, [])],
    25: [("a1", None, []), ("a2", "open", [(25, 0), (26, 0)])],
    26: [("a1", None, []), ("a2", "open", [(27, 0)])],
    27: [("a1", None, []), ("a2", "working", [(8, 2)])],
    28: [("a1", None, []), ("a2", "sprouted", [])],
    29: [("a1", None, []), ("a2", "open", [])],
    30: [("a1", None, []), ("a2", "open", [(28, 0)])],
    31: [("a1", None, []), ("a2", "done", [(29, 0)])],
    32: [("a1", None, []), ("a2", "map in", []), ("a3", "done", [])],
}


def preview(lv):
    """The hub's picture of the manor: the garden at dusk as view a1 starts,
    the house front with its porch, door, clock, plaque and keypad, the
    fence with the garden gate shut and padlocked, the bench, the crate,
    the mailbox and the old tree."""
    from kit import scene
    prims = list(lv.scene_of(1))
    trunk, branch, crown = a1.tree_parts(*a1.TREE_AT)
    prims += trunk + branch + crown
    for n in sorted(lv.spots):
        if lv.spots[n][0] != 1:
            continue
        x, y, w, h = lv.box(n)
        if lv.band(n) in ("back", "front"):
            prims.append(scene.floor_shadow(x + w / 2, y + h - 2, w))
        prims += a1.shut_gate(w, h, x, y) if n == 1 else lv.look(n, x, y, w, h)
    return prims


def build():
    lv = data.level()
    props = {1: a1.build(lv)}
    over = {2: a2.build(lv)}
    a3.build(lv)
    a4.build(lv)
    pages.build(lv)
    for n, states in CLOSED.items():
        shared.restate(lv, n, states)
    # The ghost stands above the hall's spots: its ending fills the view.
    lv.assemble(loose=data.LOOSE, props=props, pages=4, over=over)
    return lv
