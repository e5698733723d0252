// Clips with timelines, and the stage that runs frames and routes input.
//
// Timeline rules the game relies on:
//  - one script per frame; registering replaces;
//  - moving to another frame builds that frame's children, then runs its
//    script before the move returns; moving to the frame shown runs nothing;
//  - a script registered on the frame shown runs once at the next frame,
//    in registration order, unless by then the clip has left the stage or
//    shows another frame;
//  - a playing clip runs the script of every frame it enters and loops from
//    its last frame to frame 1;
//  - an instance placed on a span of frames keeps its identity while the
//    playhead stays in the span; a clip coming back to the span gets it anew,
//    at its own frame 1, with the art's properties.
#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace pf {

namespace {
struct PendingScript {
    std::weak_ptr<Clip> clip;
    const Clip* at;  // its address, to tell a clip already due without locking every entry
    int frame;
    uint64_t moveCount;
};
std::vector<PendingScript> g_pending;
uint64_t g_tick = 1;

// Scratch lists for syncChildren, one pair per level of nesting (building a
// child syncs the child's own children, and an added-to-stage handler may
// move another clip), kept with their room so a frame change allocates none.
struct SyncNotes {
    std::vector<char> present;
    std::vector<long long> layers;
};
std::vector<std::unique_ptr<SyncNotes>> g_syncNotes;
size_t g_syncDepth = 0;
struct SyncNotesLease {
    SyncNotes& notes;
    SyncNotesLease() : notes(take()) {}
    ~SyncNotesLease() { --g_syncDepth; }
    SyncNotesLease(const SyncNotesLease&) = delete;
    SyncNotesLease& operator=(const SyncNotesLease&) = delete;
    static SyncNotes& take() {
        if (g_syncDepth == g_syncNotes.size()) g_syncNotes.push_back(std::make_unique<SyncNotes>());
        return *g_syncNotes[g_syncDepth++];
    }
};

uint32_t parseColour(const Value& v, uint32_t fallback) {
    if (v.is_number_integer()) return v.get<uint32_t>() & 0xFFFFFFu;
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.size() == 7 && s[0] == '#') {
            try {
                return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
            } catch (...) {
            }
        }
    }
    return fallback;
}

double easeValue(const std::string& ease, double t) {
    if (ease == "in") return t * t;
    if (ease == "out") return 1 - (1 - t) * (1 - t);
    if (ease == "inout") return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    return t;
}

// Looked up with keys made once: a lookup by a C string would build one
// for every key of every placement in every frame.
const std::string kMotionKeys[] = {"x", "y", "scaleX", "scaleY", "rotation", "alpha"};
const std::string kVisible = "visible", kMouseEnabled = "mouseEnabled", kHandCursor = "handCursor",
                  kMouseChildren = "mouseChildren", kText = "text", kFilters = "filters", kData = "data",
                  kColor = "color";
}  // namespace

Clip::Clip() { isClip_ = true; }
Clip::~Clip() = default;

void Clip::setTimeline(std::shared_ptr<const TimelineDef> def, SymbolFactory* factory) {
    if (inert()) return;
    // Children the old timeline placed go with it.
    for (int i = numChildren() - 1; i >= 0; --i)
        if (children_[static_cast<size_t>(i)]->placementId >= 0) removeChild(children_[static_cast<size_t>(i)].get());
    def_ = std::move(def);
    idsAreIndexes_ = true;
    if (def_)
        for (size_t i = 0; i < def_->placements.size() && idsAreIndexes_; ++i)
            idsAreIndexes_ = def_->placements[i].id == static_cast<int>(i);
    factory_ = factory;
    frame_ = 1;
    setPlaying(def_ && def_->autoplay);
    if (def_ && def_->ambient) ambient = true;
    movedAt_ = g_tick;
    syncChildren();
}

void Clip::setPlaying(bool on) {
    if (on == playing_) return;
    playing_ = on;
    addInterest(on ? 1 : -1, 0);
}

int Clip::totalFrames() const { return def_ ? std::max(def_->frames, 1) : 1; }

std::string Clip::currentLabel() const {
    if (!def_) return "";
    const std::string* best = nullptr;
    int bestFrame = 0;
    for (auto& [l, f] : def_->labels)
        if (f <= frame_ && f > bestFrame) {
            best = &l;
            bestFrame = f;
        }
    return best ? *best : std::string();
}

std::string Clip::frameLabel() const {
    if (!def_) return "";
    for (auto& [l, f] : def_->labels)
        if (f == frame_) return l;
    return "";
}

namespace {
// A short text's bytes as one number, zero-padded (at most eight bytes):
// two loads that may overlap, each byte landing where it stands.
uint64_t headOf(const char* p, size_t n) {
    auto byte = [p](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i); };
    if (n >= 4) {
        uint32_t lo, hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        return lo | (static_cast<uint64_t>(hi) << (8 * (n - 4)));
    }
    return n == 0 ? 0 : byte(0) | byte(n / 2) | byte(n - 1);
}
size_t slotOf(uint64_t head, size_t size, size_t mask) {
    return static_cast<size_t>(((head ^ (size << 56)) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}
}  // namespace

std::optional<int> TimelineDef::frameOf(std::string_view label) const {
    if (label.size() > 8) {  // rare: looked up by its whole text
        auto it = labels.find(std::string(label));
        if (it == labels.end()) return std::nullopt;
        return it->second;
    }
    auto& slots = labelIndex_.slots;
    if (labelIndex_.madeFrom != labels.size()) {
        // Labels longer than eight bytes stay out of the table: a key of
        // eight bytes or fewer then names one label.
        size_t n = 8;
        while (n < 2 * labels.size()) n *= 2;
        slots.assign(n, LabelSlot{});
        for (const auto& [name, f] : labels) {
            if (name.size() > 8) continue;
            const uint64_t head = headOf(name.data(), name.size());
            size_t at = slotOf(head, name.size(), n - 1);
            while (slots[at].size != kEmpty) at = (at + 1) & (n - 1);
            slots[at] = {head, static_cast<uint32_t>(name.size()), f};
        }
        labelIndex_.madeFrom = labels.size();
    }
    const size_t mask = slots.size() - 1;
    const uint64_t head = headOf(label.data(), label.size());
    for (size_t at = slotOf(head, label.size(), mask);; at = (at + 1) & mask) {
        const LabelSlot& s = slots[at];
        if (s.size == kEmpty) return std::nullopt;
        if (s.size == label.size() && s.head == head) return s.frame;
    }
}

std::optional<int> Clip::labelFrame(std::string_view label) const {
    if (!def_) return std::nullopt;
    return def_->frameOf(label);
}

std::vector<std::pair<std::string, int>> Clip::labels() const {
    std::vector<std::pair<std::string, int>> out;
    if (def_)
        for (auto& kv : def_->labels) out.emplace_back(kv.first, kv.second);
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return out;
}

static std::string clipDesc(const Clip& c) {
    std::string s = "clip '" + (c.name().empty() ? std::string("(unnamed)") : c.name()) + "'";
    if (!c.symbolName.empty()) s += " (symbol '" + c.symbolName.str() + "')";
    return s;
}

static int requireLabel(const Clip& c, std::string_view label) {
    auto f = c.labelFrame(label);
    if (!f) throw ArtError(clipDesc(c) + " has no label '" + std::string(label) + "'");
    return *f;
}

void Clip::play() {
    if (!inert()) setPlaying(true);
}
void Clip::stop() {
    if (!inert()) setPlaying(false);
}

void Clip::gotoAndStop(int f) {
    if (inert()) return;
    setPlaying(false);
    f = std::clamp(f, 1, totalFrames());
    if (f != frame_) moveTo(f, true);
}
void Clip::gotoAndStop(std::string_view label) {
    if (inert()) return;
    gotoAndStop(requireLabel(*this, label));
}
void Clip::gotoAndPlay(int f) {
    if (inert()) return;
    setPlaying(true);
    movedAt_ = g_tick;  // shows this frame for one tick before advancing
    f = std::clamp(f, 1, totalFrames());
    if (f != frame_) moveTo(f, true);  // its script may remove this clip: touch nothing after
}
void Clip::gotoAndPlay(std::string_view label) {
    if (inert()) return;
    gotoAndPlay(requireLabel(*this, label));
}
void Clip::nextFrame() {
    if (inert()) return;
    setPlaying(false);
    if (frame_ < totalFrames()) moveTo(frame_ + 1, true);
}
void Clip::prevFrame() {
    if (inert()) return;
    setPlaying(false);
    if (frame_ > 1) moveTo(frame_ - 1, true);
}

void Clip::addFrameScript(int f, Script s) {
    if (inert() || f < 1 || f > totalFrames()) return;
    if (!s) {
        clearFrameScript(f);
        return;
    }
    if (scripts_.empty()) scripts_.reserve(2);  // a spot's closed and open scripts in one allocation
    auto at = scriptAt(f);
    if (at != scripts_.end() && at->first == f)
        at->second = std::move(s);
    else
        scripts_.emplace(at, f, std::move(s));
    if (f == frame_) Stage::schedule(std::static_pointer_cast<Clip>(shared_from_this()), f);
}

// The first entry whose frame is f or later.
std::vector<std::pair<int, Clip::Script>>::iterator Clip::scriptAt(int f) {
    return std::lower_bound(scripts_.begin(), scripts_.end(), f, [](const auto& e, int k) { return e.first < k; });
}
std::vector<std::pair<int, Clip::Script>>::const_iterator Clip::scriptAt(int f) const {
    return std::lower_bound(scripts_.begin(), scripts_.end(), f, [](const auto& e, int k) { return e.first < k; });
}

void Clip::clearFrameScript(int f) {
    auto at = scriptAt(f);
    if (at != scripts_.end() && at->first == f) scripts_.erase(at);
}
bool Clip::hasFrameScript(int f) const {
    auto at = scriptAt(f);
    return at != scripts_.end() && at->first == f;
}

void Clip::registerLabelScripts(std::vector<std::pair<std::string, Script>> list) {
    if (inert()) return;
    // Check every label first, so a missing one registers nothing. A clip
    // takes a few at a time, at every view entry: their frames are noted in
    // place, not in a list of their own.
    constexpr size_t kInPlace = 16;
    int inPlace[kInPlace];
    std::vector<int> more;
    if (list.size() > kInPlace) more.resize(list.size());
    int* frames = list.size() > kInPlace ? more.data() : inPlace;
    for (size_t i = 0; i < list.size(); ++i) frames[i] = requireLabel(*this, list[i].first);
    scripts_.reserve(scripts_.size() + list.size());  // room at once: a new clip takes several
    for (size_t i = 0; i < list.size(); ++i) addFrameScript(frames[i], std::move(list[i].second));
}

void Clip::tick() {
    if (inert() || !playing_ || movedAt_ == g_tick) return;
    int total = totalFrames();
    if (total <= 1) return;
    moveTo(frame_ < total ? frame_ + 1 : 1, true);
}

void Clip::moveTo(int f, bool runScript) {
    auto keep = shared_from_this();
    frame_ = f;
    movedAt_ = g_tick;
    ++moveCount_;
    syncChildren();
    if (runScript) runScriptOf(f);
}

void Clip::runScriptOf(int f) {
    auto it = scriptAt(f);
    if (it == scripts_.end() || it->first != f) return;
    auto keep = shared_from_this();  // the script may remove this clip
    Script s = it->second;           // ...or replace its own registration
    s();
}

namespace {
// The properties a key may set: the motion first, in the order of
// kMotionKeys, then the rest.
enum KeyProp { kPropX, kPropY, kPropScaleX, kPropScaleY, kPropRotation, kPropAlpha, kMotionCount = 6,
               kPropVisible = 6, kPropMouseEnabled, kPropHandCursor, kPropMouseChildren, kPropText, kPropFilters,
               kPropData, kPropCount, kPropNone = kPropCount };

KeyProp keyProp(const std::string& k) {
    switch (k.size()) {
        case 1: return k[0] == 'x' ? kPropX : k[0] == 'y' ? kPropY : kPropNone;
        case 4: return k == kText ? kPropText : k == kData ? kPropData : kPropNone;
        case 5: return k == kMotionKeys[kPropAlpha] ? kPropAlpha : kPropNone;
        case 6: return k == kMotionKeys[kPropScaleX] ? kPropScaleX : k == kMotionKeys[kPropScaleY] ? kPropScaleY : kPropNone;
        case 7: return k == kVisible ? kPropVisible : k == kFilters ? kPropFilters : kPropNone;
        case 8: return k == kMotionKeys[kPropRotation] ? kPropRotation : kPropNone;
        case 10: return k == kHandCursor ? kPropHandCursor : kPropNone;
        case 12: return k == kMouseEnabled ? kPropMouseEnabled : kPropNone;
        case 13: return k == kMouseChildren ? kPropMouseChildren : kPropNone;
        default: return kPropNone;
    }
}

// Each property's value from the latest key up to k that sets it, for an
// instance placed for the first time: read from the keys once per
// placement, then kept for every key.
const Value* const* gatherKeys(const Placement& p, size_t k) {
    if (p.firstProps.size() != p.keys.size() * kPropCount) {
        std::vector<const Value*> table(p.keys.size() * kPropCount, nullptr);
        for (size_t i = 0; i < p.keys.size(); ++i) {
            const Value** row = table.data() + i * kPropCount;
            if (i > 0) std::copy(row - kPropCount, row, row);
            const Value& props = p.keys[i].props;
            if (!props.is_object()) continue;
            for (auto it = props.begin(); it != props.end(); ++it)
                if (KeyProp w = keyProp(it.key()); w != kPropNone) row[w] = &*it;
        }
        p.firstProps = std::move(table);
    }
    return p.firstProps.data() + k * kPropCount;
}

MotionValue motionValue(const Value* v) {
    if (!v) return {};
    if (!v->is_number()) return {MotionValue::State::Other, 0};
    return {MotionValue::State::Number, v->get<double>()};
}

// The placement's motion key by key, made once.
const std::vector<KeyMotion>& motionOf(const Placement& p) {
    if (p.motion.size() == p.keys.size()) return p.motion;
    std::vector<KeyMotion> table(p.keys.size());
    for (size_t i = 0; i < p.keys.size(); ++i) {
        if (i > 0) std::copy(std::begin(table[i - 1].upTo), std::end(table[i - 1].upTo), table[i].upTo);
        const Value& props = p.keys[i].props;
        for (size_t m = 0; m < kMotionCount; ++m) {
            auto it = props.find(kMotionKeys[m]);
            if (it == props.end()) continue;
            table[i].own[m] = motionValue(&*it);
            table[i].upTo[m] = table[i].own[m];
        }
    }
    p.motion = std::move(table);
    return p.motion;
}

// The motion (x, y, scale, rotation, alpha) at frame f, key k being the
// last at or before it: each value from the latest key up to k that sets
// it, tweened towards key k+1 when k tweens (a value only k+1 sets starts
// from its default).
void applyMotion(DisplayObject& o, const Placement& p, size_t k, int f) {
    using S = MotionValue::State;
    const Keyframe& kf = p.keys[k];
    const bool tween = kf.tween && k + 1 < p.keys.size() && f > kf.frame;
    double t = 0;
    if (tween) {
        double span = p.keys[k + 1].frame - kf.frame;
        t = easeValue(kf.ease, span > 0 ? (f - kf.frame) / span : 1.0);
    }
    auto set = [&o](size_t m, double v) {
        switch (m) {
            case kPropX: o.setX(v); break;
            case kPropY: o.setY(v); break;
            case kPropScaleX: o.setScaleX(v); break;
            case kPropScaleY: o.setScaleY(v); break;
            case kPropRotation: o.setRotation(v); break;
            default: o.setAlpha(v); break;
        }
    };
    const auto& table = motionOf(p);
    for (size_t m = 0; m < kMotionCount; ++m) {
        const MotionValue& c = table[k].upTo[m];
        if (tween) {
            const MotionValue& own = table[k + 1].own[m];
            const MotionValue& next = own.state == S::Unset ? c : own;
            if (c.state == S::Number && next.state == S::Number) {
                set(m, c.v + (next.v - c.v) * t);
                continue;
            }
            if (c.state == S::Unset && next.state == S::Number) {
                double a = (m == kPropScaleX || m == kPropScaleY || m == kPropAlpha) ? 1.0 : 0.0;
                set(m, a + (next.v - a) * t);
                continue;
            }
        }
        if (c.state == S::Number) set(m, c.v);
    }
}
}  // namespace

void Clip::applyKeyProps(DisplayObject& o, const Placement& p, int f) const {
    if (p.keys.empty()) return;
    size_t k = 0;  // the last key at or before f
    for (size_t i = 0; i < p.keys.size(); ++i)
        if (p.keys[i].frame <= f) k = i;
    applyMotion(o, p, k, f);
    if (o.placementId >= 0) return;  // kept instances: only the motion follows the timeline
    // A first placement takes every other property too, each from the
    // latest key up to k that sets it.
    const Value* const* v = gatherKeys(p, k);
    auto flagOf = [&](KeyProp w) { return v[w] && v[w]->is_boolean() ? std::optional<bool>(v[w]->get<bool>()) : std::nullopt; };
    if (auto b = flagOf(kPropVisible)) o.setVisible(*b);
    if (auto b = flagOf(kPropMouseEnabled)) o.setMouseEnabled(*b);
    if (auto b = flagOf(kPropHandCursor)) o.setHandCursor(*b);
    if (Container* c = o.asContainer())
        if (auto b = flagOf(kPropMouseChildren)) c->setMouseChildren(*b);
    if (o.isText() && v[kPropText] && v[kPropText]->is_string())
        static_cast<TextField&>(o).setText(v[kPropText]->get<std::string>());
    if (const Value* fl = v[kPropFilters]; fl && fl->is_array()) {
        std::vector<GlowFilter> fs;
        for (auto& g : *fl) {
            if (!g.is_object()) continue;
            GlowFilter gf;
            if (auto it = g.find(kColor); it != g.end()) gf.color = parseColour(*it, gf.color);
            gf.alpha = g.value("alpha", gf.alpha);
            gf.blurX = g.value("blurX", gf.blurX);
            gf.blurY = g.value("blurY", gf.blurY);
            gf.quality = g.value("quality", gf.quality);
            gf.strength = g.value("strength", gf.strength);
            fs.push_back(gf);
        }
        o.setFilters(std::move(fs));
    }
    if (const Value* d = v[kPropData]; d && d->is_object())
        for (auto& [key, val] : d->items()) o.setProp(key, val);
}

const Placement* Clip::placementOf(int id) const {
    // The art numbers a timeline's placements by their place in it; a
    // timeline made otherwise is searched, the last match winning.
    if (idsAreIndexes_) {
        if (id < 0 || static_cast<size_t>(id) >= def_->placements.size()) return nullptr;
        return &def_->placements[static_cast<size_t>(id)];
    }
    const Placement* found = nullptr;
    for (auto& q : def_->placements)
        if (q.id == id) found = &q;
    return found;
}

void Clip::syncChildren() {
    if (!def_) return;
    // Timeline children outside their span leave; those inside stay (and
    // follow their motion keys when the span animates). A removed-from-stage
    // handler may edit the list: the walk goes on from where it stands.
    for (int i = numChildren() - 1; i >= 0; --i) {
        if (i >= numChildren()) continue;
        DisplayObject* c = children_[static_cast<size_t>(i)].get();
        if (c->placementId < 0) continue;
        const Placement* p = placementOf(c->placementId);
        if (!p || frame_ < p->from || frame_ > p->to) {
            removeChild(c);
        } else if (p->keys.size() > 1) {
            applyKeyProps(*c, *p, frame_);
        }
    }
    if (!factory_) return;
    const int f0 = frame_;
    // An added-to-stage handler may move or re-time this clip: the timeline
    // walked here is held once such a handler could run.
    const TimelineDef* const d0 = def_.get();
    std::shared_ptr<const TimelineDef> hold;
    // What the timeline children are, read from the list when first needed:
    // which placements have their instance here (by index, when ids are
    // indexes) and, once an instance is to go in, the layer of each child
    // in the run of timeline children at the bottom. Kept up to date as
    // instances go in; read again whenever something else edited the list.
    SyncNotesLease lease;
    std::vector<char>& present = lease.notes.present;
    std::vector<long long>& layers = lease.notes.layers;
    constexpr long long kNoLayer = std::numeric_limits<long long>::max();
    uint64_t edits = 0;
    bool listRead = false, layersRead = false;
    auto readList = [&] {
        present.assign(idsAreIndexes_ ? d0->placements.size() : 0, 0);
        if (idsAreIndexes_)
            for (const auto& c : children_)
                if (const int id = c->placementId; id >= 0 && static_cast<size_t>(id) < present.size())
                    present[static_cast<size_t>(id)] = 1;
        edits = childEdits_;
        listRead = true;
        layersRead = false;
    };
    auto readLayers = [&] {
        layers.clear();
        for (const auto& c : children_) {
            if (c->placementId < 0) break;
            const Placement* q = placementOf(c->placementId);
            layers.push_back(q ? q->layer : kNoLayer);
        }
        layersRead = true;
    };
    // Room for the frame's instances at once, not one step at a time.
    size_t inSpan = 0;
    for (const Placement& p : d0->placements) inSpan += frame_ >= p.from && frame_ <= p.to;
    if (children_.capacity() < children_.size() + inSpan) children_.reserve(children_.size() + inSpan);
    for (size_t pi = 0; pi < d0->placements.size(); ++pi) {
        const Placement& p = d0->placements[pi];
        if (frame_ < p.from || frame_ > p.to) continue;
        if (!listRead || edits != childEdits_) readList();
        const bool here = idsAreIndexes_ ? present[pi] != 0
                                         : std::any_of(children_.begin(), children_.end(),
                                                       [&](auto& c) { return c->placementId == p.id; });
        if (here) continue;
        auto obj = factory_->createFor(p);
        if (!obj) continue;
        obj->setName(p.name);
        applyKeyProps(*obj, p, frame_);
        obj->placementId = p.id;
        // Keep the art's layer order among the timeline's own children;
        // children added by code stay above them.
        if (edits != childEdits_) readList();  // building it edited this list
        if (!layersRead) readLayers();
        // Just above the last child of its layer or a lower one: at the end
        // when the last is (always so while a clip builds a frame afresh).
        int index = static_cast<int>(layers.size());
        if (!layers.empty() && layers.back() > p.layer) {
            index = 0;
            for (size_t i = 0; i < layers.size(); ++i)
                if (layers[i] <= p.layer) index = static_cast<int>(i) + 1;
        }
        const uint64_t before = childEdits_;
        const DisplayObject* added = obj.get();
        if (!hold && stage_ && obj->stageListenersBelow()) hold = def_;
        addChildAt(obj, index);
        if (frame_ != f0 || def_.get() != d0) return;  // that move built its own children
        if (childEdits_ == before + 1 && static_cast<size_t>(index) < children_.size() &&
            children_[static_cast<size_t>(index)].get() == added) {
            // Only the insertion: the notes follow it.
            if (idsAreIndexes_) present[pi] = 1;
            layers.insert(layers.begin() + index, p.layer);
            edits = childEdits_;
        }
    }
}

void Clip::setStageRec(Stage* s) { Container::setStageRec(s); }

void Clip::describe(std::string& out, int indent) const {
    DisplayObject::describe(out, indent);
    out += " frame=" + std::to_string(frame_) + "/" + std::to_string(totalFrames());
    std::string l = currentLabel();
    if (!l.empty()) out += " label=" + l;
    out += playing_ ? " playing" : " stopped";
    if (!mouseChildren()) out += " no-mouse-children";
    for (auto& c : children_) {
        out += "\n";
        c->describe(out, indent + 1);
    }
}

// ---------------------------------------------------------------- Stage
Stage::Stage() {
    stage_ = this;
    setName("stage");
}
Stage::~Stage() {
    // Children must not point at a stage that is gone.
    for (auto& c : children_) {
        c->parent_.reset();
        c->parentRaw_ = nullptr;
    }
    for (auto& c : children_) {
        std::vector<DisplayObject*> stack{c.get()};
        while (!stack.empty()) {
            auto* o = stack.back();
            stack.pop_back();
            o->stage_ = nullptr;
            if (auto* k = dynamic_cast<Container*>(o))
                for (auto& cc : k->children()) stack.push_back(cc.get());
        }
    }
}

void Stage::schedule(const std::shared_ptr<Clip>& c, int frame) {
    if (!c) return;
    const uint64_t moves = c->moveCount_;
    for (auto& p : g_pending)
        if (p.at == c.get() && p.frame == frame && p.moveCount == moves && !p.clip.expired()) return;  // already due: runs once
    g_pending.push_back({c, c.get(), frame, moves});
}
bool Stage::hasPending() { return !g_pending.empty(); }
void Stage::clearPending() { g_pending.clear(); }
uint64_t Stage::tickId() { return g_tick; }

const std::vector<Clip*>& Stage::playingInOrder() const {
    if (playingGen_ != detail::walkGeneration) {
        playingClips_.clear();
        // Display order: a parent before its children, children bottom up;
        // subtrees without a playing clip are passed by.
        auto walk = [this](auto& self, const Container& c) -> void {
            for (auto& ch : c.children()) {
                if (ch->playingBelow_ == 0) continue;
                if (Clip* cl = ch->asClip(); cl && cl->playing()) playingClips_.push_back(cl);
                if (const Container* k = ch->asContainer()) self(self, *k);
            }
        };
        walk(walk, *this);
        playingGen_ = detail::walkGeneration;
    }
    return playingClips_;
}

bool Stage::anyClipPlaying() const {
    for (Clip* cl : playingInOrder())
        if (!cl->ambient && cl->totalFrames() > 1) return true;
    return false;
}

void Stage::tick() {
    ++g_tick;
    ++frames_;
    auto keep = shared_from_this();
    // 1. Scripts registered on the frame their clip showed. The list they
    // are taken from gets the last frame's room back: the frame after an
    // input schedules dozens.
    static std::vector<PendingScript> spare;
    std::vector<PendingScript> due = std::exchange(g_pending, std::move(spare));
    for (auto& p : due) {
        auto c = p.clip.lock();
        if (!c || c->stage() != this || c->currentFrame() != p.frame || c->moveCount_ != p.moveCount) continue;
        c->runScriptOf(p.frame);
    }
    due.clear();
    spare = std::move(due);
    // 2. Playing clips advance, in display order; those that start playing
    // meanwhile wait for the next frame.
    const auto& now = playingInOrder();
    std::vector<std::weak_ptr<Clip>> playing = std::move(playingRoom_);
    playing.clear();
    playing.reserve(now.size());
    for (Clip* cl : now) playing.push_back(std::static_pointer_cast<Clip>(cl->shared_from_this()));
    for (auto& w : playing) {
        auto c = w.lock();
        if (c && c->stage() == this) c->tick();
    }
    playing.clear();
    playingRoom_ = std::move(playing);
    // 3. Enter-frame handlers.
    broadcastEnterFrame();
}

void Stage::broadcastEnterFrame() {
    if (enterGen_ != detail::walkGeneration) {
        // The walk's own order: an object, its leaf children bottom up, then
        // its containers top down. Subtrees without a listener are passed by.
        enterTargets_.clear();
        std::vector<Container*> stack;
        if (enterBelow_ != 0) stack.push_back(this);
        while (!stack.empty()) {
            Container* c = stack.back();
            stack.pop_back();
            if (c->hasEventListener(ev::EnterFrame)) enterTargets_.push_back(c->weak_from_this());
            for (auto& ch : c->children()) {
                if (ch->enterBelow_ == 0) continue;
                if (Container* k = ch->asContainer())
                    stack.push_back(k);
                else
                    enterTargets_.push_back(ch);
            }
        }
        enterGen_ = detail::walkGeneration;
    }
    if (enterTargets_.empty()) return;
    // Handlers may change the tree: they run from a copy.
    std::vector<std::weak_ptr<DisplayObject>> targets = std::move(enterRoom_);
    targets.assign(enterTargets_.begin(), enterTargets_.end());
    for (auto& w : targets) {
        auto o = w.lock();
        if (!o || o->stage() != this) continue;
        Event e;
        e.type = ev::EnterFrame;
        e.target = Ref<DisplayObject>(o);
        o->dispatchEvent(e);
    }
    targets.clear();
    enterRoom_ = std::move(targets);
}

// ---------------------------------------------------------------- damage
void Stage::setTrackDamage(bool on) {
    if (on == tracking_) return;
    tracking_ = on;
    oldDamage_.clear();
    changed_.clear();
    fullDamage_ = true;
    // Nothing recorded so far is trusted: the first picture is whole.
    auto walk = [](auto& self, DisplayObject& o) -> void {
        o.paint = {};
        if (Container* k = o.asContainer())
            for (auto& ch : k->children()) self(self, *ch);
    };
    walk(walk, *this);
}

namespace {
// An ancestor's glow is drawn from its whole subtree, so a change inside it
// redraws the outermost glowing ancestor. Every bounds record on the way up
// is stale.
DisplayObject& damageTarget(DisplayObject& o, bool boundsMoved) {
    DisplayObject* target = &o;
    if (boundsMoved) o.paint.localValid = false;
    for (Container* p = o.parentPtr(); p; p = p->parentPtr()) {
        if (boundsMoved) p->paint.localValid = false;
        if (!p->filters().empty()) target = p;
    }
    return *target;
}
constexpr size_t kMaxChanged = 4096;  // past this a frame is redrawn whole
}  // namespace

void Stage::noteChanged(DisplayObject& o) { noteDamage(o, true); }
void Stage::noteRepainted(DisplayObject& o) { noteDamage(o, false); }

void Stage::noteDamage(DisplayObject& o, bool boundsMoved) {
    DisplayObject& t = damageTarget(o, boundsMoved);
    if (fullDamage_) return;
    if (t.paint.drawn && !t.paint.oldDamaged) {
        oldDamage_.push_back(t.paint.onScreen);
        t.paint.oldDamaged = true;
    }
    if (!t.paint.queued) {
        if (changed_.size() >= kMaxChanged) {
            fullDamage_ = true;
            return;
        }
        t.paint.queued = true;
        changed_.push_back(t.weak_from_this());
    }
}

void Stage::noteRemoved(DisplayObject& o) {
    if (o.paint.drawn && !fullDamage_) oldDamage_.push_back(o.paint.onScreen);
    if (Container* p = o.parentPtr()) noteChanged(*p);
}

Stage::Damage Stage::takeDamage() {
    Damage d;
    d.full = fullDamage_;
    d.old = std::move(oldDamage_);
    d.changed = std::move(changed_);
    oldDamage_.clear();
    changed_.clear();
    fullDamage_ = false;
    if (d.full) {
        d.old.clear();
        d.changed.clear();
        auto walk = [](auto& self, DisplayObject& o) -> void {
            o.paint.queued = o.paint.oldDamaged = false;
            if (Container* k = o.asContainer())
                for (auto& ch : k->children()) self(self, *ch);
        };
        walk(walk, *this);
    } else {
        for (auto& w : d.changed)
            if (auto o = w.lock()) o->paint.queued = o->paint.oldDamaged = false;
    }
    return d;
}

void Stage::setFocus(const Ref<TextField>& f) {
    if (f == focus_) return;
    focus_->changed();  // the caret moves
    focus_ = f;
    focus_->changed();
}

namespace {
// Quick "certainly not" tests, so the exact test (a walk up the tree for the
// stage matrix, its inverse, the shape's primitives) runs only near the
// point, and a subtree whose box lies elsewhere is not descended at all.
//
// Each object keeps the box, in its own space, that holds whatever a touch
// on it or on a visible descendant can reach (see HitRecord). The stage
// matrices used with it are built on the way down and may differ from the
// exact ones in their last bits: the box is widened by far more than that,
// and a matrix that could magnify such differences (nearly flat, or squashed
// hard one way) is left to the exact test.

bool wellConditioned(const Matrix& m) {
    const double det = m.a * m.d - m.b * m.c;
    const double big = std::max(std::max(std::abs(m.a), std::abs(m.b)), std::max(std::abs(m.c), std::abs(m.d)));
    return std::isfinite(m.tx) && std::isfinite(m.ty) && std::abs(det) >= 1e-6 && big * big <= 1e6 * std::abs(det);
}

// The box of (x0, y0)-(x1, y1) under m, grown into `r`: each corner
// mapped, in the order the extremes are taken.
void widenByCorners(HitRecord& r, const Matrix& m, double x0, double y0, double x1, double y1) {
    const Point c[4] = {m.apply(Point{x0, y0}), m.apply(Point{x1, y0}), m.apply(Point{x0, y1}), m.apply(Point{x1, y1})};
    for (const Point& q : c) {
        if (!r.any) {
            r.x0 = r.x1 = q.x;
            r.y0 = r.y1 = q.y;
            r.any = true;
        }
        r.x0 = std::min(r.x0, q.x);
        r.x1 = std::max(r.x1, q.x);
        r.y0 = std::min(r.y0, q.y);
        r.y1 = std::max(r.y1, q.y);
    }
}

bool allFinite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// The box (x0, y0)-(x1, y1), already in the record's space, grown into `r`:
// the corners' extremes are its own, so no corner is mapped. A value that
// is not finite takes the corners' way, which leaves what it always did.
void widenByBox(HitRecord& r, double x0, double y0, double x1, double y1) {
    if (!allFinite(x0, y0, x1, y1)) {
        widenByCorners(r, Matrix(), x0, y0, x1, y1);
        return;
    }
    const double lx = std::min(x0, x1), hx = std::max(x0, x1), ly = std::min(y0, y1), hy = std::max(y0, y1);
    if (!r.any) {
        r.x0 = lx, r.x1 = hx, r.y0 = ly, r.y1 = hy;
        r.any = true;
        return;
    }
    r.x0 = std::min(r.x0, lx);
    r.x1 = std::max(r.x1, hx);
    r.y0 = std::min(r.y0, ly);
    r.y1 = std::max(r.y1, hy);
}

// The box of (x0, y0)-(x1, y1) under m, grown into `r`. Most matrices of
// the art only move and scale: then each side maps on its own, exactly as
// the corners would (the other axis adds a zero).
void widenBy(HitRecord& r, const Matrix& m, double x0, double y0, double x1, double y1) {
    if (m.b == 0 && m.c == 0 && allFinite(x0, y0, x1, y1)) {
        const double xa = m.a * x0 + m.tx, xb = m.a * x1 + m.tx, ya = m.d * y0 + m.ty, yb = m.d * y1 + m.ty;
        if (allFinite(xa, xb, ya, yb)) {
            widenByBox(r, xa, ya, xb, yb);
            return;
        }
    }
    widenByCorners(r, m, x0, y0, x1, y1);
}

const HitRecord& hitRecord(const DisplayObject& o) {
    if (o.hit.valid) return o.hit;
    HitRecord r;
    if (o.isShape()) {
        // The art's shapes share their lists: each list's box is made once.
        const PrimList& prims = static_cast<const Shape&>(o).prims;
        HitRecord* kept = prims.sharedHitBox();
        if (kept && kept->valid) {
            o.hit = *kept;
            return o.hit;
        }
        for (const Primitive& pr : prims) {
            if (pr.pointBased()) {
                // A line (or an outlined path) takes touches this far from its segments.
                const bool outline = pr.kind == Primitive::Kind::Line || (pr.kind == Primitive::Kind::Path && pr.stroke);
                const double pad = outline ? std::max(pr.strokeWidth / 2, 2.0) : 0.0;
                for (const Point& q : pr.points) widenByBox(r, q.x - pad, q.y - pad, q.x + pad, q.y + pad);
            } else {
                widenByBox(r, pr.x, pr.y, pr.x + pr.w, pr.y + pr.h);
            }
        }
    } else if (o.isText()) {
        const auto& tf = static_cast<const TextField&>(o);
        widenByBox(r, 0, 0, tf.width, tf.height);
    } else if (const Container* c = o.asContainer()) {
        // Every child's record is made, hidden ones too: a record is kept
        // only while those of all its children are (a change clears the
        // records from the object up to the first one already cleared).
        for (const auto& ch : c->children()) {
            const HitRecord& cr = hitRecord(*ch);
            if (!ch->visible() || (!cr.open && !cr.any)) continue;
            const Matrix m = ch->localMatrix();
            if (cr.open || !wellConditioned(m))
                r.open = true;
            else
                widenBy(r, m, cr.x0, cr.y0, cr.x1, cr.y1);
        }
    } else {
        r.open = true;  // an object of another kind answers for itself
    }
    if (r.any && !(std::isfinite(r.x0) && std::isfinite(r.x1) && std::isfinite(r.y0) && std::isfinite(r.y1)))
        r.open = true;
    r.valid = true;
    o.hit = r;
    if (o.isShape())
        if (HitRecord* kept = static_cast<const Shape&>(o).prims.sharedHitBox()) *kept = r;
    return o.hit;
}

// Can a touch at `pt` reach the object, or a visible descendant, whose
// stage matrix built on the way down is `m`?
bool mayHit(const DisplayObject& o, const Matrix& m, Point pt) {
    const HitRecord& r = hitRecord(o);
    if (r.open) return true;
    if (!r.any) return false;
    if (!wellConditioned(m)) return true;
    HitRecord s;
    widenBy(s, m, r.x0, r.y0, r.x1, r.y1);
    const double scale = std::max({std::abs(s.x0), std::abs(s.x1), std::abs(s.y0), std::abs(s.y1), std::abs(pt.x),
                                   std::abs(pt.y), 1.0});
    const double margin = 1e-6 * scale;
    if (!std::isfinite(margin)) return true;
    return pt.x >= s.x0 - margin && pt.x <= s.x1 + margin && pt.y >= s.y0 - margin && pt.y <= s.y1 + margin;
}

// Does a drawn shape of a visible descendant of `c` (stage matrix `cm`)
// cover the point? The answer of c.hitsPoint, without descending into
// subtrees that lie elsewhere.
bool anyHitIn(const Container& c, Point pt, const Matrix& cm) {
    for (const auto& chp : c.children()) {
        const DisplayObject* ch = chp.get();
        if (!ch->visible()) continue;
        const Matrix m = cm * ch->localMatrix();
        if (!mayHit(*ch, m, pt)) continue;
        if (const Container* k = ch->asContainer()) {
            if (anyHitIn(*k, pt, m)) return true;
        } else if (ch->hitsPoint(pt)) {
            return true;
        }
    }
    return false;
}
}  // namespace

// The topmost visible object under the point whose drawn shape contains it.
// A static text field or shape makes its container the target; a container
// whose mouseChildren is off takes the touch for its whole subtree; an object
// with mouseEnabled off lets the touch through to what lies below. `cm` is
// the container's stage matrix, carried down for the quick tests.
static DisplayObject* hitIn(Container& c, Point pt, const Matrix& cm) {
    auto& kids = c.children();
    for (size_t i = kids.size(); i-- > 0;) {
        DisplayObject* ch = kids[i].get();
        if (!ch->visible()) continue;
        const Matrix m = cm * ch->localMatrix();
        if (!mayHit(*ch, m, pt)) continue;
        if (auto* k = ch->asContainer()) {
            if (k->mouseChildren()) {
                if (auto* t = hitIn(*k, pt, m)) return t;
            } else if (k->mouseEnabled() && !k->inert() && anyHitIn(*k, pt, m)) {
                return k;
            }
            continue;
        }
        if (!ch->hitsPoint(pt)) continue;
        if (auto* tf = ch->isText() ? static_cast<TextField*>(ch) : nullptr; tf && (tf->input || tf->selectable)) {
            if (tf->mouseEnabled()) return tf;
            continue;
        }
        if (c.mouseEnabled() && ch->mouseEnabled()) return &c;
    }
    return nullptr;
}

Ref<DisplayObject> Stage::hitTarget(double x, double y) {
    DisplayObject* t = hitIn(*this, {x, y}, localMatrix());
    if (!t) t = this;
    return Ref<DisplayObject>(t->shared_from_this());
}

static void fireTouch(const Ref<DisplayObject>& target, const char* type, Point p) {
    auto t = target.lock();
    if (!t) return;
    Event e;
    e.type = type;
    e.bubbles = true;
    e.stageX = p.x;
    e.stageY = p.y;
    e.target = target;
    t->dispatchEvent(e);
}

Ref<TextField> Stage::focus() const {
    auto f = focus_.lock();
    if (!f || !f->input || f->stage() != this) return {};
    return focus_;
}

void Stage::touchDown(double x, double y) { touchDown(x, y, hitTarget(x, y)); }

void Stage::touchDown(double x, double y, const Ref<DisplayObject>& reached) {
    pointer_ = {x, y};
    touching_ = true;
    auto t = reached;
    downTarget_ = t;
    auto tf = t.as<TextField>();
    setFocus((tf && tf->input) ? tf : Ref<TextField>());
    fireTouch(t, ev::TouchDown, pointer_);
}

void Stage::touchMove(double x, double y) {
    pointer_ = {x, y};
    Event e;
    e.type = ev::PointerMove;
    e.stageX = x;
    e.stageY = y;
    dispatchEvent(e);
}

void Stage::touchUp(double x, double y) {
    pointer_ = {x, y};
    touching_ = false;
    auto t = hitTarget(x, y);
    fireTouch(t, ev::TouchUp, pointer_);
    Event r;
    r.type = ev::Release;
    r.stageX = x;
    r.stageY = y;
    dispatchEvent(r);
    auto down = downTarget_;
    downTarget_.reset();
    if (down && down == t) fireTouch(t, ev::Tap, pointer_);
}

static void fireStage(Stage& s, const char* type, Key k = Key::Other, int code = 0) {
    Event e;
    e.type = type;
    e.key = k;
    e.keyCode = code;
    s.dispatchEvent(e);
}

void Stage::activate() { fireStage(*this, ev::Activate); }
void Stage::deactivate() { fireStage(*this, ev::Deactivate); }
void Stage::keyDown(Key k, int code) { fireStage(*this, ev::KeyDown, k, code); }
void Stage::networkChanged() { fireStage(*this, ev::NetworkChange); }

}  // namespace pf
