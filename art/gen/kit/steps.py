"""Frames and labels of a stepped clip (a zoom content, a closed picture, a
page), and the two rules the level scripts rely on:

- A hit or a tap makes its clip play on from the frame after the one it
  waits on, and the script on that frame records the step. So the label a
  hit or a tap reaches stands on the frame right after its arming frame;
  the frames of the animation follow that label.
- The parts of a nested close-up (the dials behind "look at the lock", the
  drawer's drop area) stand on the nested close-up's own frames only, so the
  outer close-up shows and arms none of them.

`Steps` hands out the frames so these hold by construction; `check_clip`
verifies them on every clip the level assembler writes.
"""

ANIM = 14  # frames of a step's animation

# Instance names a script arms and waits on: a drop area or a tap button.
TRIGGERS = ("hitMc", "clickmc", "ClickMc")


class Steps:
    """The labels of one clip, handed out in frame order.

        t = Steps()
        t.wait("a1")          # frame 1: arms a drop area
        t.hit("a2")           # frame 2: the hit's label, right after
        t.settle("a3")        # frame 2 + ANIM: where the animation ends
    """

    def __init__(self):
        self.labels = {}
        self.last = 0

    def _put(self, label, frame):
        assert label not in self.labels, label
        assert frame > self.last, (label, frame)
        self.labels[label] = frame
        self.last = frame
        return frame

    def wait(self, label):
        """The first label, or one reached by a script's jump (frame after the last)."""
        return self._put(label, self.last + 1)

    def hit(self, label):
        """The label a hit or tap on the previous label's trigger reaches."""
        return self._put(label, self.last + 1)

    def settle(self, label, frames=ANIM):
        """The label an animation of `frames` frames from the previous label ends on."""
        return self._put(label, self.last + frames)

    @property
    def frames(self):
        return self.last

    def frame(self, label):
        return self.labels[label]

    def span(self, label, until=None):
        """(first, last) frames from label up to (not including) the next
        label, or up to `until` included."""
        f = self.labels[label]
        if until is not None:
            return f, self.labels[until]
        later = sorted(v for v in self.labels.values() if v > f)
        return f, (later[0] - 1 if later else self.last)


def span(p, frm, to=None):
    """The placement p (a dict from kit.doc.place) on frames frm..to instead."""
    p = dict(p)
    p.pop("from", None)
    p.pop("to", None)
    if frm != 1:
        p["from"] = frm
    if to is not None and to != frm:
        p["to"] = to
    # Keep the key order of a fresh placement: symbol, name, from, to, props, keys.
    order = ["symbol", "name", "from", "to", "props", "keys"]
    return {k: p[k] for k in order if k in p}


def spans(placements, frm, to=None):
    return [span(p, frm, to) for p in placements]


def nested(placements, steps, label, until=None):
    """The parts of a nested close-up, put on its frames only: from `label`
    up to the next label (or `until`)."""
    frm, to = steps.span(label, until)
    return spans(placements, frm, to)


def _frames_of(p):
    frm = p.get("from", 1)
    return frm, p.get("to", frm)


class ArtRuleError(AssertionError):
    pass


def check_clip(name, c):
    """For the stepped clips of a level (contents, closed pictures, pages).
    Fails when a trigger of the clip waits on a frame whose next frame
    carries no label: its hit would play on into an animation with no
    script to record the step."""
    if c.get("type") != "clip":
        return
    frames = set(c.get("labels", {}).values())
    for layer in c["layers"]:
        for p in layer:
            inst = p.get("name", "")
            if not inst.startswith(TRIGGERS):
                continue
            frm, to = _frames_of(p)
            if frm != to:
                raise ArtRuleError("%s: %s stands on frames %d..%d; a trigger waits on one frame" % (name, inst, frm, to))
            if frm not in frames:
                raise ArtRuleError("%s: %s waits on frame %d, which has no label" % (name, inst, frm))
            if frm + 1 not in frames:
                raise ArtRuleError("%s: %s waits on frame %d but frame %d has no label for its hit" %
                                   (name, inst, frm, frm + 1))
