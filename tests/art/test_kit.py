"""The art kit's own checks catch the faults they are there for: a trigger
whose hit would land on an unlabelled frame, and a clue code its dials
cannot show. Run by CTest as art.kit_checks (python3 -m unittest)."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art", "gen"))

from kit.answers import check_code  # noqa: E402
from kit.doc import clip, place  # noqa: E402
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


if __name__ == "__main__":
    unittest.main()
