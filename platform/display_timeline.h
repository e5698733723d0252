// Timelines and clips: frames, placements, frame scripts. Part of
// platform/display.h.
#pragma once

#include "platform/display_objects.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace pf {

// ---------------------------------------------------------------- timeline
// The shared, immutable description of a clip symbol's timeline (from art).
struct Keyframe {
    int frame = 1;
    Value props;           // object of property overrides at this keyframe
    bool tween = false;    // interpolate to the next keyframe of the span
    std::string ease;      // "linear" (default), "in", "out", "inout"
};

// One motion property (x, y, scaleX, scaleY, rotation, alpha) as a key
// leaves it: not set, set to a number, or set to something else.
struct MotionValue {
    enum class State : uint8_t { Unset, Number, Other } state = State::Unset;
    double v = 0;
};

// What key i of a placement means for its motion: the values in force from
// it on (the latest key up to i that sets each), and those it sets itself.
struct KeyMotion {
    MotionValue upTo[6], own[6];
};

struct Placement {
    int id = 0;                 // unique within the timeline
    int layer = 0;              // 0 = bottom
    int from = 1, to = 1;       // inclusive frame span
    std::string symbol;         // library symbol to instantiate
    std::string name;           // instance name ("" = anonymous)
    std::vector<Keyframe> keys; // first key is at `from`
    // Read from `keys` the first time a clip animates the placement, by the
    // thread that runs the display list, so a kept instance's motion costs
    // no lookup frame after frame. Only Clip reads or writes it.
    mutable std::vector<KeyMotion> motion;
    // Likewise, for an instance placed for the first time: each property's
    // value in force at each key (a fixed number per key, null when unset),
    // pointing into `keys`.
    mutable std::vector<const Value*> firstProps;
    // What the factory found for `symbol` when it last built the placement,
    // so building it again looks up no name. Only the factory reads or
    // writes it (see SymbolFactory::createFor).
    struct Resolved {
        std::weak_ptr<const void> what;
        const void* at = nullptr;  // what `what` points to, read while it lives
        const void* by = nullptr;
        uint64_t generation = 0;
    };
    mutable Resolved resolved;
};

struct TimelineDef {
    int frames = 1;
    std::map<std::string, int> labels;   // label -> frame
    std::vector<Placement> placements;   // sorted by layer, then from
    bool ambient = false;
    bool autoplay = false;               // clips stop at frame 1 unless set

    // The frame of a label; none when the timeline has no label of that name.
    // Scripts go to labels by name all the time; the lookup runs on a small
    // hash table made from `labels` at the first call, keyed by length and
    // first eight bytes, so short labels are told apart without comparing
    // text. Like the placements' kept notes, it is made and read by the
    // thread that runs the display list; a copied timeline makes its own.
    std::optional<int> frameOf(std::string_view label) const;

private:
    struct LabelSlot {
        uint64_t head = 0;          // the first eight bytes, zero-padded
        uint32_t size = kEmpty;     // kEmpty: no label here
        int frame = 0;
    };
    static constexpr uint32_t kEmpty = UINT32_MAX;
    struct LabelIndex {
        std::vector<LabelSlot> slots;  // a power of two, at most half full
        size_t madeFrom = SIZE_MAX;    // how many labels the table was made from
        LabelIndex() = default;
        LabelIndex(const LabelIndex&) {}
        LabelIndex& operator=(const LabelIndex&) {
            slots.clear();
            madeFrom = SIZE_MAX;
            return *this;
        }
    };
    mutable LabelIndex labelIndex_;
};

// Builds display objects from symbol names (the art library implements it).
class SymbolFactory {
public:
    virtual ~SymbolFactory() = default;
    virtual std::shared_ptr<DisplayObject> create(const std::string& symbol) = 0;
    // The object a timeline placement shows: create(p.symbol), which a
    // factory may answer faster by what it noted on the placement.
    virtual std::shared_ptr<DisplayObject> createFor(const Placement& p) { return create(p.symbol); }
};

class Clip : public Container {
public:
    using Script = std::function<void()>;

    Clip();
    ~Clip() override;

    void setTimeline(std::shared_ptr<const TimelineDef> def, SymbolFactory* factory);
    const TimelineDef* timeline() const { return def_.get(); }

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    // The nearest label at or before the playhead ("" when none).
    std::string currentLabel() const;
    // The label on exactly the current frame ("" when none).
    std::string frameLabel() const;
    std::optional<int> labelFrame(std::string_view label) const;
    std::vector<std::pair<std::string, int>> labels() const;
    bool playing() const { return playing_; }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void nextFrame();  // stops; on the last frame it stays put
    void prevFrame();

    // One script per frame; registering replaces. Registering on the frame
    // shown now makes it run once at the next frame (unless the clip has
    // left that frame or the stage by then).
    void addFrameScript(int frame, Script s);
    void clearFrameScript(int frame);
    bool hasFrameScript(int frame) const;

    // The label-script idiom: each (label, script) on its label's frame.
    // A label the art lacks throws ArtError naming the clip and the label.
    void registerLabelScripts(std::vector<std::pair<std::string, Script>> scripts);

    // Advances a playing clip by one frame (called by the stage each tick).
    void tick();

    const char* kind() const override { return "clip"; }
    void describe(std::string& out, int indent) const override;

protected:
    void setStageRec(Stage* s) override;

private:
    void setPlaying(bool on);
    void moveTo(int frame, bool runScript);
    void syncChildren();
    void applyKeyProps(DisplayObject& o, const Placement& p, int frame) const;
    const Placement* placementOf(int id) const;
    void runScriptOf(int frame);
    friend class Stage;

    std::shared_ptr<const TimelineDef> def_;
    uint64_t movedAt_ = 0;    // tick in which code or the playhead last moved it
    uint64_t moveCount_ = 0;  // moves so far: a due script is dropped once its clip has moved
    SymbolFactory* factory_ = nullptr;
    bool idsAreIndexes_ = true;  // every placement's id is its index (as the art numbers them)
    int frame_ = 1;
    bool playing_ = false;
    // Frame scripts by frame, in order of frame: a clip has a handful, so a
    // short list held in one block serves better than a node per script.
    std::vector<std::pair<int, Script>> scripts_;
    std::vector<std::pair<int, Script>>::iterator scriptAt(int frame);
    std::vector<std::pair<int, Script>>::const_iterator scriptAt(int frame) const;
};

inline Clip* DisplayObject::asClip() { return isClip_ ? static_cast<Clip*>(this) : nullptr; }

class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pf
