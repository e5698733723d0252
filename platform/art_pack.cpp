// The packed form of an art document: its symbols as the reader left them,
// every check already passed, in a compact binary the build writes beside
// the art. Reading one is a copy, not a parse, so a level starts sooner.
//
// A pack is only ever a cache of its JSON: it names the size and a hash of
// the exact text it was made from, and a hash of its own body. One that does
// not match the text at hand, or is cut short or damaged, is not used, and
// the JSON is read as if there were no pack. Every count and every value is
// still bounds- and range-checked while decoding, so even a pack made by
// hand with matching hashes cannot build a clip the runtime would trip on.
#include "platform/art_parts.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace pf::art_detail {

namespace {

// Turns checked symbols into a flat byte string and back. packSymbols writes a body with Writer
// and puts packHeader's output before it; unpackSymbols lets packMatches compare header, JSON text
// and body, then unpackBody walks the body with Reader. Both sides list the fields in the same
// order with no names or tags outside JSON values, so a change to a Writer method needs the same
// change in its Reader twin. Shapes stay packed until primitivesOf first asks for them.
constexpr char kMagic[8] = {'E', 'S', 'C', 'A', 'R', 'T', 'P', 'K'};
// Raise with any change to what is written below.
constexpr uint32_t kVersion = 2;
// Magic at 0, version at 8, four zero bytes at 12, then JSON size at 16, JSON hash at 24, body
// size at 32 and body hash at 40, so the body starts at byte 48.
constexpr size_t kHeaderBytes = 8 + 4 + 4 + 8 * 4;
// Limits the recursion of Reader::value, so that deeply nested arrays or objects in a pack cannot
// use up the stack. Props start at depth 0, so depth 32 still passes and 33 is refused.
constexpr int kMaxValueDepth = 32;

// ------------------------------------------------------------ writing
class Writer {
public:
    // Public because a finished buffer is used whole: a shape's own Writer is stored as one
    // string, and packHeader appends the magic without a length.
    std::string out;

    void u8(uint8_t v) { out.push_back(static_cast<char>(v)); }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void u64(uint64_t v) {
        for (int i = 0; i < 8; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
    }
    // The cast keeps the bit pattern, so -1 goes out as 0xFFFFFFFF and Reader::i32 turns it back
    // into -1.
    void i32(int v) { u32(static_cast<uint32_t>(v)); }
    // The bits are copied, not printed as text, so a number comes back exactly as it was.
    void f64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u64(bits);
    }
    // A four-byte length and then the bytes, with no terminator, so a zero byte inside the text
    // survives. An empty string still takes four bytes, which the minimum sizes given to
    // Reader::count rely on.
    void str(const std::string& s) {
        u32(static_cast<uint32_t>(s.size()));
        out.append(s);
    }
    void count(size_t n) { u32(static_cast<uint32_t>(n)); }
    // The leading byte tells "no colour" from black, which is a set colour of value 0. Without a
    // colour nothing follows it.
    void colour(const std::optional<uint32_t>& c) {
        u8(c ? 1 : 0);
        if (c) u32(*c);
    }

    // One tag byte, then the payload. The tags are matched by number in Reader::value; both
    // booleans have their own tag and need no payload. Signed and unsigned integers are kept apart
    // so that a value comes back with the same JSON number type.
    void value(const Value& v) {
        using T = Value::value_t;
        switch (v.type()) {
        case T::null: u8(0); break;
        case T::boolean: u8(v.get<bool>() ? 2 : 1); break;
        case T::number_integer: u8(3); u64(static_cast<uint64_t>(v.get<int64_t>())); break;
        case T::number_unsigned: u8(4); u64(v.get<uint64_t>()); break;
        case T::number_float: u8(5); f64(v.get<double>()); break;
        case T::string: u8(6); str(v.get_ref<const std::string&>()); break;
        case T::array:
            u8(7);
            count(v.size());
            for (auto& e : v) value(e);
            break;
        case T::object:
            u8(8);
            count(v.size());
            for (auto& [k, e] : v.items()) {
                str(k);
                value(e);
            }
            break;
        // Binary and discarded values end here, so making the pack fails rather than leaving a
        // hole in it.
        default: throw ArtError("an art value of a kind the pack cannot hold");
        }
    }

    // The smallest primitive takes 68 bytes: 1 for the kind, 56 for seven doubles, 8 for two zero
    // counts and 3 for the absent fill, stroke and gradient. Reader::primitives passes that number
    // to count, so it must follow any change here.
    void primitive(const Primitive& p) {
        u8(static_cast<uint8_t>(p.kind));
        for (double d : {p.x, p.y, p.w, p.h, p.radius, p.strokeWidth, p.alpha}) f64(d);
        count(p.points.size());
        for (auto& q : p.points) {
            f64(q.x);
            f64(q.y);
        }
        count(p.segs.size());
        for (auto s : p.segs) u8(static_cast<uint8_t>(s));
        colour(p.fill);
        colour(p.stroke);
        u8(p.gradient ? 1 : 0);
        if (p.gradient) {
            const Gradient& g = *p.gradient;
            u8(static_cast<uint8_t>(g.kind));
            for (double d : {g.x0, g.y0, g.x1, g.y1, g.rx, g.ry}) f64(d);
            // Each stop takes 8 + 4 + 8 = 20 bytes, the size the reader counts with.
            count(g.stops.size());
            for (auto& s : g.stops) {
                f64(s.offset);
                u32(s.color);
                f64(s.alpha);
            }
        }
    }

    // The kind is written before the part that depends on it, since the reader chooses its branch
    // by it.
    void symbol(const Symbol& s) {
        str(s.name);
        u8(static_cast<uint8_t>(s.kind));
        str(s.className);
        u8(s.itemId ? 1 : 0);
        if (s.itemId) i32(*s.itemId);
        switch (s.kind) {
        case Kind::Shape: {
            // Sized, so that reading can step over them and decode them
            // only when the shape is built.
            Writer w;
            // Goes through primitivesOf because a symbol that itself came from a pack may not have
            // been decoded yet.
            const auto& prims = primitivesOf(s);
            w.count(prims.size());
            for (auto& p : prims) w.primitive(p);
            str(w.out);
            break;
        }
        case Kind::Text: {
            const TextSpec& t = s.text;
            str(t.text);
            for (double d : {t.width, t.height, t.size}) f64(d);
            u32(t.color);
            u8(t.bold);
            str(t.align);
            u8(t.selectable);
            u8(t.input);
            i32(t.maxChars);
            colour(t.background);
            colour(t.border);
            break;
        }
        case Kind::Clip: {
            // The smallest entries here are 8 bytes for a label, 28 for a placement (four ints,
            // two empty strings, a key count) and 10 for a key (frame, tween, empty ease, one
            // value tag). The reader's counts use these sizes.
            const TimelineDef& d = *s.timeline;
            i32(d.frames);
            u8(d.ambient);
            u8(d.autoplay);
            count(d.labels.size());
            for (auto& [name, f] : d.labels) {
                str(name);
                i32(f);
            }
            count(d.placements.size());
            // Placements go out in the order the timeline holds them. The reader refuses any order
            // but by layer and then by first frame, and wants each id to equal its index.
            for (auto& p : d.placements) {
                i32(p.id);
                i32(p.layer);
                i32(p.from);
                i32(p.to);
                str(p.symbol);
                str(p.name);
                count(p.keys.size());
                for (auto& k : p.keys) {
                    i32(k.frame);
                    u8(k.tween);
                    str(k.ease);
                    value(k.props);
                }
            }
            break;
        }
        }
    }
};

// The pack's numbers are little-endian whatever the machine.
uint64_t readU64(const char* p) {
    // Copied with memcpy because a field can start at any address: strings of any length come
    // before it.
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    uint64_t v = 0;
    // The inner cast to uint8_t stops a byte of 0x80 or more from being sign-extended and setting
    // all the higher bits.
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(p[i])) << (8 * i);
    return v;
}
uint32_t readU32(const char* p) {
    if constexpr (std::endian::native == std::endian::little) {
        uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(p[i])) << (8 * i);
    return v;
}

// ------------------------------------------------------------ reading
// UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing past
// U+10FFFF.
bool wellFormed(const char* text, size_t n) {
    // Read as unsigned, since a plain char may be negative and would then pass the test for
    // one-byte characters.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const auto* end = p + n;
    while (p != end) {
        const unsigned c = *p++;
        if (c < 0x80) continue;
        int more;
        // The range allowed for the second byte, narrowed for some lead bytes. That is where
        // overlong forms, surrogates and values past the top are caught: E0 80 80 fails because E0
        // raises `lo` to A0, while E2 82 AC passes with the default range.
        unsigned lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) more = 1;
        else if (c == 0xE0) more = 2, lo = 0xA0;
        else if (c == 0xED) more = 2, hi = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF) more = 2;
        else if (c == 0xF0) more = 3, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) more = 3;
        else if (c == 0xF4) more = 3, hi = 0x8F;
        else return false;
        // Must come before the second byte is looked at, as a lead byte may be the last byte of
        // the text.
        if (end - p < more) return false;
        if (*p < lo || *p > hi) return false;
        ++p;
        for (int i = 1; i < more; ++i, ++p)
            if (*p < 0x80 || *p > 0xBF) return false;
    }
    return true;
}

// Not derived from std::exception, so each place that has to stop it names it: unpackBody answers
// false and primitivesOf throws an ArtError instead.
struct Damaged {  // thrown inside the decoder only: the pack is not used
    int line;       // which check refused it, for a debugger
};

// Steps through a range of bytes it does not own, which must outlive it. Each read checks the
// bytes left before it moves on, and any refusal throws Damaged, after which the reader is given
// up. The file name serves the props check only, so primitivesOf leaves it out.
class Reader {
public:
    Reader(const char* p, const char* end, const std::string& file = {})
        : base_(p), p_(p), end_(end), checkProps_(file) {}

    // Tested after the last element, so that bytes left over count as damage.
    bool done() const { return p_ == end_; }
    uint8_t u8() {
        need(1);
        return static_cast<uint8_t>(*p_++);
    }
    uint32_t u32() {
        need(4);
        const uint32_t v = readU32(p_);
        p_ += 4;
        return v;
    }
    uint64_t u64() {
        need(8);
        const uint64_t v = readU64(p_);
        p_ += 8;
        return v;
    }
    int i32() { return static_cast<int>(static_cast<int32_t>(u32())); }
    // Takes only 0 and 1, the two values Writer gives a bool.
    bool flag() {
        uint8_t v = u8();
        if (v > 1) throw Damaged{__LINE__};
        return v == 1;
    }
    // Only finite numbers pass the art's checks.
    double f64() {
        uint64_t bits = u64();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) throw Damaged{__LINE__};
        return v;
    }
    // Text as the JSON reader leaves it: well-formed UTF-8 only.
    std::string str() {
        uint32_t n = u32();
        need(n);
        if (!wellFormed(p_, n)) throw Damaged{__LINE__};
        std::string s(p_, n);
        p_ += n;
        return s;
    }
    // A count of elements of at least `least` bytes each: never more than
    // the bytes left could hold, so a damaged count cannot ask for memory.
    size_t count(size_t least) {
        uint32_t n = u32();
        // Multiplied in 64 bits so the product cannot wrap. With 100 bytes left and a least size
        // of 28, a count of 3 passes (84) and 4 is refused (112). This is what makes the reserve
        // calls on these counts harmless.
        if (static_cast<uint64_t>(n) * least > static_cast<uint64_t>(end_ - p_)) throw Damaged{__LINE__};
        return n;
    }
    std::optional<uint32_t> colour() {
        if (!flag()) return std::nullopt;
        uint32_t c = u32();
        if (c > 0xFFFFFF) throw Damaged{__LINE__};
        return c;
    }
    // Takes every number from 0 to `last`, so callers pass the highest enumerator. One added after
    // it is refused until the call names it.
    template <class E>
    E enumOf(uint8_t last) {
        uint8_t v = u8();
        if (v > last) throw Damaged{__LINE__};
        return static_cast<E>(v);
    }

    // `depth` is the number of arrays and objects around this value; the caller starts at 0.
    Value value(int depth) {
        if (depth > kMaxValueDepth) throw Damaged{__LINE__};
        switch (u8()) {
        case 0: return Value(nullptr);
        case 1: return Value(false);
        case 2: return Value(true);
        case 3: return Value(static_cast<int64_t>(u64()));
        case 4: return Value(u64());
        case 5: return Value(f64());
        case 6: return Value(str());
        case 7: {
            Value a = Value::array();
            // An element takes at least its tag byte, hence 1. The count is read once, before the
            // first element.
            for (size_t i = 0, n = count(1); i < n; ++i) a.push_back(value(depth + 1));
            return a;
        }
        case 8: {
            Value o = Value::object();
            // The least an entry can take is 5 bytes: the length of an empty key and the value's
            // tag.
            for (size_t i = 0, n = count(5); i < n; ++i) {
                std::string k = str();
                auto& obj = o.get_ref<Value::object_t&>();
                // A repeated key is refused, as the JSON reader refuses it, instead of one value
                // silently winning.
                if (!obj.emplace(std::move(k), value(depth + 1)).second) throw Damaged{__LINE__};
            }
            return o;
        }
        default: throw Damaged{__LINE__};
        }
    }

    Primitive primitive() {
        Primitive p;
        p.kind = enumOf<Primitive::Kind>(static_cast<uint8_t>(Primitive::Kind::Path));
        for (double* d : {&p.x, &p.y, &p.w, &p.h, &p.radius, &p.strokeWidth, &p.alpha}) *d = f64();
        const size_t points = count(16);
        p.points.reserve(points);
        for (size_t i = 0; i < points; ++i) {
            double x = f64();
            p.points.push_back({x, f64()});
        }
        // Counts the points the segments will consume: 3 for a curve, 0 for a close, 1 for any
        // other. Move, Curve, Close needs 4 points, and the path check below wants exactly that
        // many.
        size_t used = 0;
        const size_t segs = count(1);
        p.segs.reserve(segs);
        for (size_t i = 0; i < segs; ++i) {
            p.segs.push_back(enumOf<Primitive::Seg>(static_cast<uint8_t>(Primitive::Seg::Close)));
            used += p.segs.back() == Primitive::Seg::Curve ? 3 : p.segs.back() == Primitive::Seg::Close ? 0 : 1;
        }
        p.fill = colour();
        p.stroke = colour();
        if (flag()) {
            auto g = std::make_shared<Gradient>();
            g->kind = enumOf<Gradient::Kind>(static_cast<uint8_t>(Gradient::Kind::Radial));
            for (double* d : {&g->x0, &g->y0, &g->x1, &g->y1, &g->rx, &g->ry}) *d = f64();
            const size_t stops = count(20);
            g->stops.reserve(stops);
            for (size_t i = 0; i < stops; ++i) {
                Gradient::Stop s;
                s.offset = f64();
                s.color = u32();
                s.alpha = f64();
                if (s.color > 0xFFFFFF || s.offset < 0 || s.offset > 1 || s.alpha < 0 || s.alpha > 1) throw Damaged{__LINE__};
                g->stops.push_back(s);
            }
            if (g->stops.size() < 2) throw Damaged{__LINE__};
            p.gradient = std::move(g);
        }
        // What drawing and hit tests take for granted.
        const bool boxed = !p.pointBased();
        // A kind that is not point-based is described by its box alone, so the box must have a
        // size and there may be no points or segments.
        if (boxed && (!(p.w > 0) || !(p.h > 0) || p.radius < 0 || !p.points.empty() || !p.segs.empty()))
            throw Damaged{__LINE__};
        // A path has to begin with a move, and its segments must use up its points exactly;
        // otherwise walking the segments would run past the points or leave some over.
        if (p.kind == Primitive::Kind::Path && (p.segs.size() < 2 || p.segs[0] != Primitive::Seg::Move ||
                                                used != p.points.size()))
            throw Damaged{__LINE__};
        if (p.kind == Primitive::Kind::Polygon && (p.points.size() < 3 || !p.segs.empty())) throw Damaged{__LINE__};
        if (p.kind == Primitive::Kind::Line && (p.points.size() < 2 || !p.segs.empty())) throw Damaged{__LINE__};
        // The stroke width must be above zero even when there is no stroke colour. Fill and
        // gradient exclude each other.
        if (!(p.strokeWidth > 0) || p.alpha < 0 || p.alpha > 1 || (p.fill && p.gradient)) throw Damaged{__LINE__};
        return p;
    }

    // A shape's primitives, all of the bytes left.
    std::vector<Primitive> primitives() {
        std::vector<Primitive> out;
        const size_t n = count(68);
        out.reserve(n);
        for (size_t i = 0; i < n; ++i) out.push_back(primitive());
        // The bytes were sized when packed, so anything left over means the contents and the size
        // disagree.
        if (out.empty() || !done()) throw Damaged{__LINE__};
        return out;
    }

    // `packBase` is the offset in the pack at which this reader began. It is needed because a
    // shape notes its place counted from the start of the pack, not from the start of the reader.
    std::shared_ptr<Symbol> symbol(const std::string& file, const std::shared_ptr<const FileBytes>& pack,
                                   size_t packBase) {
        auto s = std::make_shared<Symbol>();
        s->name = str();
        s->file = file;
        s->kind = enumOf<Kind>(static_cast<uint8_t>(Kind::Clip));
        s->className = str();
        if (flag()) s->itemId = i32();
        if (s->name.empty()) throw Damaged{__LINE__};
        switch (s->kind) {
        case Kind::Shape: {
            const uint32_t n = u32();
            need(n);
            // Only the size is checked here, with room for the primitive count. Damage inside
            // shows up later, when primitivesOf decodes the shape.
            if (n < 4) throw Damaged{__LINE__};
            // Sharing the pack keeps its bytes alive for as long as a shape is still undecoded,
            // even after the caller lets it go.
            s->packed = pack;
            // With a body at 48 and the reader 200 bytes into it, the shape is found at 248.
            s->packedAt = packBase + static_cast<size_t>(p_ - base_);
            s->packedSize = n;
            p_ += n;
            break;
        }
        case Kind::Text: {
            TextSpec& t = s->text;
            t.text = str();
            for (double* d : {&t.width, &t.height, &t.size}) *d = f64();
            t.color = u32();
            t.bold = flag();
            t.align = str();
            t.selectable = flag();
            t.input = flag();
            t.maxChars = i32();
            t.background = colour();
            t.border = colour();
            if (!(t.width > 0) || !(t.height > 0) || !(t.size > 0) || t.color > 0xFFFFFF || t.maxChars < 0 ||
                (t.align != "left" && t.align != "center" && t.align != "right"))
                throw Damaged{__LINE__};
            break;
        }
        case Kind::Clip: {
            auto d = std::make_shared<TimelineDef>();
            d->frames = i32();
            d->ambient = flag();
            d->autoplay = flag();
            if (d->frames < 1) throw Damaged{__LINE__};
            for (size_t i = 0, n = count(8); i < n; ++i) {
                std::string name = str();
                int f = i32();
                // Frames count from 1 and the last one is included. A label given twice is refused
                // by the failed emplace.
                if (f < 1 || f > d->frames || !d->labels.emplace(std::move(name), f).second) throw Damaged{__LINE__};
            }
            const size_t placements = count(28);
            d->placements.reserve(placements);
            for (size_t i = 0; i < placements; ++i) {
                Placement p;
                p.id = i32();
                p.layer = i32();
                p.from = i32();
                p.to = i32();
                p.symbol = str();
                p.name = str();
                // Ids must be 0, 1, 2 and so on, in order. An instance name may be empty but holds
                // no dot, since dots separate the names in an instance path.
                if (p.id != static_cast<int>(i) || p.layer < 0 || p.from < 1 || p.to < p.from || p.to > d->frames ||
                    p.symbol.empty() || p.name.find('.') != std::string::npos)
                    throw Damaged{__LINE__};
                if (!d->placements.empty()) {
                    const Placement& b = d->placements.back();
                    // Order is by layer, then by first frame; two placements equal in both still
                    // pass.
                    if (b.layer > p.layer || (b.layer == p.layer && b.from > p.from)) throw Damaged{__LINE__};
                }
                const size_t keys = count(10);
                p.keys.reserve(keys);
                for (size_t k = 0; k < keys; ++k) {
                    Keyframe kf;
                    kf.frame = i32();
                    kf.tween = flag();
                    kf.ease = str();
                    kf.props = value(0);
                    // The runtime reads props by kind ("x" a number, "filters"
                    // glows...): the reader's own check keeps them so.
                    try {
                        checkProps_(s->name, kf.props, kf.frame);
                    } catch (const std::exception&) {
                        throw Damaged{__LINE__};
                    }
                    // For the first key this is the frame before the span. With a span from 5 to 9
                    // the first key must be at 5, and each later one must come after the key
                    // before it and no later than 9.
                    const int after = p.keys.empty() ? p.from - 1 : p.keys.back().frame;
                    if ((p.keys.empty() && kf.frame != p.from) || kf.frame <= after || kf.frame > p.to ||
                        !kf.props.is_object() ||
                        // The last key of a span never starts a motion: no ease.
                        (!kf.ease.empty() && kf.ease != "linear" && kf.ease != "in" && kf.ease != "out" &&
                         kf.ease != "inout"))
                        throw Damaged{__LINE__};
                    p.keys.push_back(std::move(kf));
                }
                // With the test above, this ensures that a placement has a key on its very first
                // frame.
                if (p.keys.empty()) throw Damaged{__LINE__};
                d->placements.push_back(std::move(p));
            }
            s->timeline = std::move(d);
            break;
        }
        }
        return s;
    }

private:
    // Compares with the bytes left and does not form `p_ + n`, which a huge length could carry
    // past the buffer.
    void need(uint64_t n) const {
        if (n > static_cast<uint64_t>(end_ - p_)) throw Damaged{__LINE__};
    }
    // Stays at the start while `p_` moves, to give the offsets of packed shapes.
    const char* base_;
    const char* p_;
    const char* end_;
    PropsCheck checkProps_;
};


}  // namespace

// Four independent multiply-rotate lanes over 8-byte words: fast enough to
// run over a whole level's text at every start, and any edit to the text
// changes it. Not for adversaries: the decoder's own checks are for those.
// Words are read in the machine's order: a pack made on a machine of the
// other byte order reads as stale, and the JSON is read.
uint64_t artHash(std::string_view bytes) {
    // Both multipliers are odd, so multiplying by them modulo 2^64 loses nothing: with the same
    // `h`, two different words always give different results from `mix`.
    constexpr uint64_t k1 = 0x9E3779B185EBCA87ull, k2 = 0xC2B2AE3D27D4EB4Full;
    auto word = [](const char* p) {
        uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    auto mix = [](uint64_t h, uint64_t w) {
        h ^= w * k2;
        h = (h << 31) | (h >> 33);
        return h * k1;
    };
    // Different seeds make the same word count differently in each lane, so swapping words between
    // lanes changes the result.
    uint64_t a = k1, b = k2, c = k1 ^ k2, d = k1 + k2;
    const char* p = bytes.data();
    size_t n = bytes.size();
    // A text of 77 bytes takes two rounds here (64 bytes), one 8-byte word in the loop below, and
    // leaves a tail of 5 bytes.
    for (; n >= 32; p += 32, n -= 32) {
        a = mix(a, word(p));
        b = mix(b, word(p + 8));
        c = mix(c, word(p + 16));
        d = mix(d, word(p + 24));
    }
    // The length goes in first, then the lanes in a fixed order. For fewer than 32 bytes the lanes
    // still hold their seeds.
    uint64_t h = mix(mix(mix(mix(bytes.size(), a), b), c), d);
    for (; n >= 8; p += 8, n -= 8) h = mix(h, word(p));
    uint64_t tail = 0;
    for (size_t i = 0; i < n; ++i) tail |= static_cast<uint64_t>(static_cast<uint8_t>(p[i])) << (8 * i);
    // At most 7 bytes are left, so the top byte is free to hold their number. That tells a tail
    // ending in zero bytes from a shorter one.
    h = mix(h, tail ^ (static_cast<uint64_t>(n) << 56));
    // Carries the high bits down, since multiplying only moves changes upwards.
    h ^= h >> 29;
    h *= k2;
    h ^= h >> 32;
    return h;
}

// The body is the root name, the external names and the symbols, in the order unpackBody reads
// them.
std::string packSymbols(const PackedDocument& doc, std::string_view json) {
    Writer body;
    body.str(doc.root);
    body.count(doc.external.size());
    for (auto& e : doc.external) body.str(e);
    body.count(doc.symbols.size());
    // The map's key is not written: unpackBody takes it from the symbol's own name, so the two
    // must agree.
    for (auto& [name, s] : doc.symbols) body.symbol(*s);

    return packHeader(json, body.out) + body.out;
}

// Sizes and hashes describe both the JSON the pack was made from and the body. packMatches reads
// them at fixed offsets, so a field moved here must move there too.
std::string packHeader(std::string_view json, std::string_view body) {
    Writer w;
    w.out.append(kMagic, sizeof kMagic);
    w.u32(kVersion);
    // Keeps the JSON size at byte 16, where packMatches looks for it. These four bytes are not
    // compared.
    w.u32(0);
    w.u64(json.size());
    w.u64(artHash(json));
    w.u64(body.size());
    w.u64(artHash(body));
    return w.out;
}

// Tells a pack made from other text or in another version (Stale) from one that is broken
// (Damaged). The version is compared before any later field, because another version may lay them
// out differently.
PackMatch packMatches(std::string_view pack, std::string_view json) {
    if (pack.size() < kHeaderBytes || std::memcmp(pack.data(), kMagic, sizeof kMagic) != 0) return PackMatch::Damaged;
    const char* h = pack.data() + sizeof kMagic;
    if (readU32(h) != kVersion) return PackMatch::Stale;
    // The sizes are compared first, so most edits are noticed without hashing the text.
    if (readU64(h + 8) != json.size() || readU64(h + 16) != artHash(json)) return PackMatch::Stale;
    const std::string_view body = pack.substr(kHeaderBytes);
    if (readU64(h + 24) != body.size() || readU64(h + 32) != artHash(body)) return PackMatch::Damaged;
    return PackMatch::Matches;
}

// Decodes a body starting at `at` without looking at the header or the hashes; the checks in
// Reader are what it relies on. On failure it returns false and leaves `out` as it was.
bool unpackBody(const std::shared_ptr<const FileBytes>& pack, size_t at, const std::string& file,
                PackedDocument& out) {
    if (!pack || at > pack->size()) return false;
    try {
        Reader r(pack->data() + at, pack->data() + pack->size(), file);
        PackedDocument d;
        d.root = r.str();
        for (size_t i = 0, n = r.count(4); i < n; ++i) {
            d.external.push_back(r.str());
            // An external name must not be empty or contain a dot or a slash.
            if (d.external.back().empty() || d.external.back().find_first_of("./") != std::string::npos)
                throw Damaged{__LINE__};
        }
        for (size_t i = 0, n = r.count(8); i < n; ++i) {
            auto s = r.symbol(file, pack, at);
            // Copied, because `s` is moved into the map by the same call that needs its name as
            // the key.
            const std::string name = s->name;
            if (!d.symbols.emplace(name, std::move(s)).second) throw Damaged{__LINE__};
        }
        if (!r.done()) throw Damaged{__LINE__};
        // Handed over only once the whole body has passed, so the caller never sees half a
        // document.
        out = std::move(d);
        return true;
    } catch (const Damaged&) {
        return false;
    } catch (const std::bad_alloc&) {
        // Running out of memory is treated like damage: the pack is not used.
        return false;
    }
}

// The way in when the JSON text is at hand: the body is decoded only if the header matches that
// text and the body is whole.
bool unpackSymbols(const std::shared_ptr<const FileBytes>& pack, std::string_view json, const std::string& file,
                   PackedDocument& out) {
    if (!pack || packMatches(pack->view(), json) != PackMatch::Matches) return false;
    return unpackBody(pack, kHeaderBytes, file, out);
}

// Decodes a packed shape on first use and keeps the result, so later calls only return it. That
// first call changes the symbol although it is const, without a lock, so calls for the same symbol
// must not overlap until it is done. The reference points into the symbol and lasts no longer than
// it.
const std::vector<Primitive>& primitivesOf(const Symbol& s) {
    if (!s.packed) return s.prims.items();
    const char* p = s.packed->data() + s.packedAt;
    try {
        s.prims = Reader(p, p + s.packedSize).primitives();
    } catch (const Damaged&) {
        // The symbol stays packed in this case, so each later call fails with the same error.
        throw ArtError(prefix(s.file, s.name) + "its packed primitives are damaged");
    }
    // Released only after decoding, as `p` points into these bytes. It also marks the symbol as
    // decoded, and the pack itself is freed once its last holder lets go.
    s.packed.reset();
    return s.prims.items();
}

}  // namespace pf::art_detail
