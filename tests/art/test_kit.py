"""The art kit's own checks catch the faults they are there for: a trigger
whose hit would land on an unlabelled frame, and a clue code its dials
cannot show. Run by CTest as art.kit_checks (python3 -m unittest)."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art", "gen"))

from kit.answers import check_code  # noqa: E402
from kit import forms  # noqa: E402
from kit.items import GUTTER, SCALES, SLOT_W, CaptionError, caption_fit, picture  # noqa: E402
from kit.level import Level, LayoutError  # noqa: E402
from kit.doc import clip, pixel_width, place  # noqa: E402
from kit.steps import ArtRuleError, Steps, check_clip  # noqa: E402


class TriggerFrames(unittest.TestCase):
    def test_a_trigger_needs_a_labelled_frame_and_a_label_right_after_it(self):
        cases = [
            # (what, labels, trigger from..to, fails)
            ("hit lands on the next label", {"a1": 1, "a2": 2, "a3": 16}, (1, 1), False),
            ("second stage after an animation", {"a1": 1, "a2": 2, "a3": 16, "a4": 17}, (16, 16), False),
            ("hit lands in an animation", {"a1": 1, "a2": 15}, (1, 1), True),
            ("trigger on an unlabelled frame", {"a1": 1, "a2": 3}, (2, 2), True),
            ("trigger over two frames", {"a1": 1, "a2": 2, "a3": 3}, (1, 2), True),
        ]
        for what, labels, (frm, to), fails in cases:
            with self.subTest(what):
                c = clip([[place("Drop", "hitMc1", frm, to)]], labels=labels)
                if fails:
                    with self.assertRaises(ArtRuleError):
                        check_clip("Zoom5_m1", c)
                else:
                    check_clip("Zoom5_m1", c)

    def test_steps_hand_out_the_frames_the_rule_wants(self):
        t = Steps()
        t.wait("a1"), t.hit("a2"), t.settle("a3"), t.hit("a4")
        check_clip("Zoom5_m1", clip([[place("Drop", "hitMc", 1), place("Drop", "hitMc1", t.frame("a3"))]],
                                    labels=t.labels))


class ClueCodes(unittest.TestCase):
    def test_a_code_must_be_one_position_a_dial_within_its_range(self):
        cases = [
            ([3, 5, 2, 6], 6, True),
            ([2, 4, 1, 3], 4, True),
            ([2, 4, 1, 5], 4, False),   # a four-position dial never shows 5
            ([0, 1, 2, 3], 6, False),
            ([1, 2, 3], 6, False),
            ([1, 2, 3, 2.5], 6, False),
            ([1, 2, True, 4], 6, False),
            ("3526", 6, False),
        ]
        for code, positions, ok in cases:
            with self.subTest(code=code, positions=positions):
                if ok:
                    self.assertEqual(check_code(code, positions, 4, "m6"), code)
                else:
                    with self.assertRaises(ValueError):
                        check_code(code, positions, 4, "m6")


class SpotLayout(unittest.TestCase):
    """Freely placed spots stay easy to tap: the build stops on a spot
    smaller than a finger or on two things that take a finger at once."""

    def level(self):
        spots = {1: (1, "old trunk", "chest", "#9c7b5c", 0, 0), 2: (1, "clock", "clock", "#a58f73", 1, 0),
                 3: (1, "rug", "rug", "#a58f73", 2, 0)}
        return Level(6, [(1, "hall", "#dde3e0", "#c9bfae")], spots, {5: ("Old coin", "coin", "#c08a4b")})

    def test_layouts(self):
        cases = [
            # (what, boxes, loose, error or None)
            ("grid cells", {}, {}, None),
            ("free boxes apart", {1: (60, 200, 120, 90), 2: (210, 60, 60, 60)}, {}, None),
            ("grid and free mixed", {1: (60, 250, 120, 90)}, {}, None),
            ("too small", {2: (300, 60, 40, 60)}, {}, "spot m2 (clock) is 40x60, smaller than a finger"),
            ("two spots overlap", {1: (60, 200, 120, 90), 2: (150, 220, 60, 60)}, {},
             "spot m1 (old trunk) overlaps spot m2 (clock)"),
            ("a caption under another spot", {1: (60, 200, 120, 90), 2: (80, 296, 60, 60)}, {},
             "the caption of m1 overlaps spot m2"),
            ("a loose item on a spot", {1: (60, 200, 120, 90)}, {1: [(5, {"x": 100, "y": 240})]},
             "spot m1 (old trunk) overlaps loose item 5 (Old coin)"),
            ("a loose item apart", {1: (60, 200, 120, 90)}, {1: [(5, {"x": 400, "y": 400})]}, None),
        ]
        for what, boxes, loose, error in cases:
            with self.subTest(what):
                lv = self.level()
                for n, b in boxes.items():
                    lv.set_box(n, *b)
                if error:
                    with self.assertRaises(LayoutError) as e:
                        lv.check_layout(1, loose)
                    self.assertIn(error, str(e.exception))
                    self.assertIn("level 1 view a1", str(e.exception))
                else:
                    lv.check_layout(1, loose)

    def test_captions_name_the_thing_and_stay_on_the_view(self):
        lv = self.level()
        self.assertEqual(lv.spot_title(1), "Old trunk")
        lv.set_box(1, 620, 200, 56, 60)
        x, _, w, _ = lv.caption_rect(lv.spot_title(1), 1)
        self.assertLessEqual(620 + x + w, 680)


class ItemCaptions(unittest.TestCase):
    """An item's caption reads whole in its inventory slot, or the build stops."""

    def test_fit(self):
        cases = [
            # (caption, lines, or None: refused)
            ("Key", 1),
            ("Moon coin", 1),        # once cut to "Moon" by a wrap the size did not allow for
            ("Rocking horse", 2),
            ("Screwdriver", 1),
            ("Lit lantern", 1),      # once wrapped in its one-line field: 50 pixels wide in 48
            ("Tin soldier", 2),      # too wide on one line when lying small in a closed picture
            ("Extraordinarily", None),
            ("Grandfather clock weight", None),
        ]
        for caption, lines in cases:
            with self.subTest(caption):
                if lines is None:
                    with self.assertRaises(CaptionError):
                        caption_fit(caption)
                else:
                    size, n = caption_fit(caption)
                    self.assertEqual(n, lines)
                    self.assertGreaterEqual(size, 7.5)
                    self.assertTrue(self.reads_whole(caption))

    def reads_whole(self, caption):
        """Every line of the item's caption field fits it as the renderer
        lays it out at every scale the item is drawn at, with room to
        spare, and the field is tall enough for its lines."""
        field = picture(1, "coin", "#c08a4b", caption)["layers"][2][1]["symbol"]
        rows = [caption] if field["height"] < 20 else caption.split(" ")
        avail = field["width"] - 2 * GUTTER
        return all(pixel_width(r, field["size"], k) + 1 <= avail for r in rows for k in SCALES) and \
            field["height"] >= len(rows) * 1.18 * field["size"] + 2 * GUTTER

    def test_two_lines_break_where_the_renderer_breaks(self):
        field = picture(1, "coin", "#c08a4b", "Rocking horse")["layers"][2][1]["symbol"]
        avail = field["width"] - 2 * GUTTER
        for k in SCALES:
            # Each word fits its line, and the two do not fit one line.
            self.assertLess(max(pixel_width(w, field["size"], k) for w in ("Rocking", "horse")), avail)
            self.assertGreater(pixel_width("Rocking horse", field["size"], k), avail)
        self.assertLessEqual(field["width"], SLOT_W)

    def test_the_build_names_the_item_whose_caption_does_not_fit(self):
        with self.assertRaisesRegex(CaptionError, "item 7: caption 'Extraordinarily'"):
            picture(7, "coin", "#c08a4b", "Extraordinarily")
        lv = Level(8, [(1, "hall", "#dde3e0", "#c9bfae")], {}, {7: ("Extraordinarily", "coin", "#c08a4b")})
        with self.assertRaisesRegex(CaptionError, "level 3 item 7: caption 'Extraordinarily'"):
            lv.item_pictures()


class ClosedStates(unittest.TestCase):
    """What an opened spot's closed picture shows (its dark inside, the
    items lying in it, its badge) lies within the spot's own box."""

    def level(self, cls=Level):
        spots = {1: (1, "old trunk", "chest", "#9c7b5c", 0, 0)}
        items = {5: ("Old coin", "coin", "#c08a4b"), 6: ("Key", "key_round", "#c08a4b")}
        return cls(6, [(1, "hall", "#dde3e0", "#c9bfae")], spots, items)

    @staticmethod
    def drawn(lv, gives):
        lv.closed_picture(1, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, gives, f, 1))])
        layer = lv.S["Closed6_m1"]["layers"][2]
        inside = layer[0]["symbol"]["prims"][0]
        badge = layer[1]["symbol"]["prims"][0]
        lying = [(p["props"]["x"], p["props"]["y"]) for p in layer if p.get("name", "").startswith("obj")]
        return inside, badge, lying

    def test_in_a_box_of_its_own(self):
        for w, h in ((200, 150), (60, 120)):
            with self.subTest(box=(w, h)):
                lv = self.level()
                lv.set_box(1, 100, 100, w, h)
                inside, badge, lying = self.drawn(lv, [(5, 0), (6, 0)])
                self.assertEqual((inside["x"] + inside["w"] / 2, inside["y"] + inside["h"] / 2), (w / 2, h / 2))
                self.assertTrue(0 <= badge["x"] and badge["x"] + badge["w"] <= w and 0 <= badge["y"])
                self.assertAlmostEqual(sum(x for x, _ in lying) / 2, w / 2)
                for x, y in lying:   # an item at 0.7 takes about 36 x 38 with its caption
                    self.assertTrue(15 <= x <= w - 15 and 0 < y < h, (x, y))
                (x0, y0), (x1, y1) = lying
                self.assertTrue(abs(x1 - x0) >= 36 or abs(y1 - y0) >= 38, lying)

    def test_a_grid_cell_and_a_level_that_maps_the_cell_itself_keep_the_cell(self):
        class Mapping(Level):
            def closed_picture(self, n, states, tone=1.0):
                return Level.closed_picture(self, n, states, tone)

        grid = self.drawn(self.level(), [(5, 0)])
        self.assertEqual(grid, ({**grid[0], "x": 28.0, "y": 18.5, "w": 56.0, "h": 37.0}, {**grid[1], "x": 60, "y": -10},
                                [(56.0, 33.0)]))
        lv = self.level(Mapping)
        lv.set_box(1, 100, 100, 200, 150)
        self.assertEqual(self.drawn(lv, [(5, 0)]), grid)


class DialLock(unittest.TestCase):
    def test_the_opened_steps_draw_the_thing_itself(self):
        spots = {1: (1, "old trunk", "chest", "#9c7b5c", 0, 0)}
        for drawing, want in ((None, "roundrect"), (lambda x, y, w, h: [{"type": "ellipse", "x": x, "y": y, "w": w,
                                                                           "h": h, "fill": "#123456"}], "ellipse")):
            with self.subTest(want):
                lv = Level(6, [(1, "hall", "#dde3e0", "#c9bfae")], spots, {5: ("Old coin", "coin", "#c08a4b")})
                t = forms.dial_lock(lv, 1, 4, 5, "#9c7b5c", "a trunk", "the code", "open", drawing=drawing)
                a3 = t.frame("a3")
                opened = [p for layer in lv.S["Zoom6_m1"]["layers"] for p in layer
                          if p.get("from") == a3 and isinstance(p["symbol"], dict) and p["symbol"].get("type") == "shape"]
                self.assertEqual(opened[0]["symbol"]["prims"][0]["type"], want)
                self.assertEqual(opened[0]["to"], t.frame("a4"))


if __name__ == "__main__":
    unittest.main()
