// The stage: the root of the display list, its input, focus and damage.
// Part of platform/display.h.
#pragma once

#include "platform/display_timeline.h"

namespace pf {

// ---------------------------------------------------------------- stage
class Stage : public Container {
public:
    Stage();
    ~Stage() override;

    // One frame: due "next frame" scripts, then playing clips advance, then
    // enter-frame handlers run.
    void tick();
    uint64_t frameCount() const { return frames_; }

    // Touch input in stage units. Targets come from the hit test.
    void touchDown(double x, double y);
    // The same, for a caller that has just asked hitTarget(x, y) and run
    // nothing since: `reached` is that answer, so the search is not made twice.
    void touchDown(double x, double y, const Ref<DisplayObject>& reached);
    void touchMove(double x, double y);
    void touchUp(double x, double y);
    Point pointer() const { return pointer_; }
    bool touching() const { return touching_; }

    // The object a touch at this point reaches (the stage itself when nothing).
    Ref<DisplayObject> hitTarget(double x, double y);

    void activate();
    void deactivate();
    void keyDown(Key k, int code = 0);
    void networkChanged();

    // The input field that takes typing: none once it has left this stage
    // (its spot closed, its frame moved on), so keys never reach a field
    // the player can no longer see.
    Ref<TextField> focus() const;
    void setFocus(const Ref<TextField>& f);

    // Scripts due at the next frame (see Clip::addFrameScript). The queue is
    // process-wide so a clip may be given a script before it is on a stage.
    static void schedule(const std::shared_ptr<Clip>& c, int frame);
    static bool hasPending();
    static void clearPending();
    // Number of the tick in progress (or last run), process-wide.
    static uint64_t tickId();
    // Is any clip on stage playing (ignoring ambient ones)?
    bool anyClipPlaying() const;

    // Damage: while a renderer keeps a picture of this stage, every change
    // of what an object draws is noted here, and the renderer takes the
    // regions to redraw once per frame. Off, nothing is noted.
    void setTrackDamage(bool on);
    bool trackingDamage() const { return tracking_; }
    void noteChanged(DisplayObject& o);   // o's old and new pictures are damaged
    // The same, for a change that leaves where o can paint as it was (new
    // text in a field's box, another alpha): kept bounds stay.
    void noteRepainted(DisplayObject& o);
    void noteRemoved(DisplayObject& o);   // o's old picture is damaged
    void damageAll() { fullDamage_ = true; }
    struct Damage {
        bool full = false;
        std::vector<Rect> old;                              // stage units
        std::vector<std::weak_ptr<DisplayObject>> changed;  // their new pictures
    };
    Damage takeDamage();

    const char* kind() const override { return "stage"; }

private:
    void broadcastEnterFrame();
    void noteDamage(DisplayObject& o, bool boundsMoved);
    const std::vector<Clip*>& playingInOrder() const;

    // The playing clips on stage in display order and the enter-frame
    // targets in the walk's order, rebuilt only when either set changes.
    mutable std::vector<Clip*> playingClips_;
    mutable uint64_t playingGen_ = 0;
    std::vector<std::weak_ptr<DisplayObject>> enterTargets_;
    uint64_t enterGen_ = 0;
    // Room for each frame's copies of those lists, kept between frames (a
    // tick inside a tick gets none and makes its own).
    std::vector<std::weak_ptr<Clip>> playingRoom_;
    std::vector<std::weak_ptr<DisplayObject>> enterRoom_;

    bool tracking_ = false;
    bool fullDamage_ = true;
    std::vector<Rect> oldDamage_;
    std::vector<std::weak_ptr<DisplayObject>> changed_;

    uint64_t frames_ = 0;
    Point pointer_;
    bool touching_ = false;
    Ref<DisplayObject> downTarget_;
    Ref<TextField> focus_;
};

template <class T>
T& inertInstance() {
    static T* obj = [] {
        T* o = new T();  // never freed: lives as long as any stale handle may
        o->markInert();
        return o;
    }();
    return *obj;
}

// Resolves a dot path of instance names below a container ("a.b.c").
Ref<DisplayObject> findPath(const Container& root, const std::string& path);

}  // namespace pf
