// Reads each symbol of an art document: shapes, text fields, clips and
// items, every value checked, every message naming the file and symbol.
#include "platform/art_parts.h"

#include <algorithm>
#include <cmath>

namespace pf::art_detail {

namespace {

// Accepts exactly "#" and six hex digits, in either case; a three-digit form, an alpha pair or a
// non-string value returns false. `out` is written only on success, so a caller's value survives a
// failed parse.
bool parseColourText(const nlohmann::json& v, uint32_t& out) {
    if (!v.is_string()) return false;
    const auto& s = v.get_ref<const std::string&>();
    if (s.size() != 7 || s[0] != '#') return false;
    uint32_t c = 0;
    for (size_t i = 1; i < 7; ++i) {
        char ch = s[i];
        uint32_t d;
        if (ch >= '0' && ch <= '9') d = static_cast<uint32_t>(ch - '0');
        else if (ch >= 'a' && ch <= 'f') d = static_cast<uint32_t>(ch - 'a' + 10);
        else if (ch >= 'A' && ch <= 'F') d = static_cast<uint32_t>(ch - 'A' + 10);
        else return false;
        // Each digit moves the earlier ones up four bits, so "#ff8000" builds 0xF, 0xFF, 0xFF8 and
        // so on up to 0xFF8000, with red in the high byte.
        c = c * 16 + d;
    }
    out = c;
    return true;
}

uint32_t shade(uint32_t c, double f) {
    auto ch = [&](int shift) {
        double v = static_cast<double>((c >> shift) & 0xFF) * f;
        return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// Reads one document into a map of symbols, throwing at the first fault.
class Reader {
public:
    // Keeps a reference to the caller's map, which must outlive the reader; the file name is a
    // copy used in messages.
    Reader(std::string file, SymbolMap& out) : file_(std::move(file)), out_(out) {}

    // Reads one symbol into the map. It is re-entrant: a clip's inline symbol comes back here
    // through placement() while the outer clip is still being read.
    void symbol(const std::string& name, nlohmann::json& j) {  // consumes what it keeps
        // The outer symbol's name is put back at the end, so that faults found later in the
        // enclosing clip are reported under the clip and not under the inline symbol just read.
        std::string saved = sym_;
        sym_ = name;
        if (!j.is_object()) fail("a symbol must be an object");
        if (out_.count(name)) fail("defined twice");
        auto s = std::make_shared<Symbol>();
        s->name = name;
        s->file = file_;
        // Entered before its body is read, so anything generated while reading it is checked
        // against this name too. A fault thrown below leaves the half-read entry in the map, so
        // the map is complete only if no ArtError came out.
        out_[name] = s;
        auto t = j.find("type");
        if (t == j.end()) fail("missing \"type\" (shape, text, clip or item)");
        if (!t->is_string()) fail("\"type\" must be a string");
        const auto& type = t->get_ref<const std::string&>();
        // The reading is handed on by type. Only parseClip takes the JSON as mutable, because
        // placements move their props out of it; the other three leave it as it was.
        if (type == "shape") parseShape(*s, j);
        else if (type == "text") parseText(*s, j);
        else if (type == "clip") parseClip(*s, j);
        else if (type == "item") parseItem(*s, j);
        else fail("unknown type " + inQuotes(type) + " (shape, text, clip or item)");
        sym_ = saved;
    }

    // What a placement's "props" may hold (a keyframe's, read from a pack
    // as from JSON).
    void checkProps(const std::string& name, const nlohmann::json& j, int frame) {
        // Keys tend to arrive in runs for one symbol, so the name is copied only when it changes.
        // It serves the messages alone: nothing is looked up or defined under it.
        if (sym_ != name) sym_ = name;
        props(j, "", frame);
    }

private:
    // The one way the reader reports a fault. `sym_` supplies the symbol, so it must be current at
    // the time of the call. A frame of 0 or less is left out of the message: frame 3 of 'door'
    // gives "file: symbol 'door' frame 3: ...".
    [[noreturn]] void fail(const std::string& what, int frame = 0) const {
        throw ArtError(prefix(file_, sym_, frame) + what);
    }

    // Refuses any key outside the allowed list, so that a misspelt optional key is reported
    // instead of quietly falling back to its default. A value that is not an object passes here;
    // callers that need an object test for that themselves.
    void keys(const nlohmann::json& j, std::initializer_list<const char*> allowed, const std::string& where,
              int frame = 0, const char* word = "key") const {
        if (!j.is_object()) return;
        for (const auto& kv : j.get_ref<const nlohmann::json::object_t&>()) {
            const std::string& k = kv.first;
            bool ok = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; });
            if (!ok) fail(where + "unknown " + word + " " + inQuotes(k), frame);
        }
    }

    // The fallback stands in only for an absent key. A key that is present but null, or a number
    // written as a string, is an error and does not become the default.
    double number(const nlohmann::json& j, const char* key, double fallback, const std::string& where,
                  int frame = 0) const {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_number() || !std::isfinite(it->get<double>()))
            fail(where + "property " + inQuotes(key) + " must be a finite number", frame);
        return it->get<double>();
    }

    // Zero is refused as well as negatives. The fallback goes through the same test, so it must
    // itself be positive unless the caller has already made sure that the key is there.
    double positive(const nlohmann::json& j, const char* key, double fallback, const std::string& where,
                    int frame = 0) const {
        double v = number(j, key, fallback, where, frame);
        if (v <= 0) fail(where + "property " + inQuotes(key) + " must be positive", frame);
        return v;
    }

    // A number written with a fraction or exponent, such as 3.0, is held by the JSON library as
    // floating point and is refused even when its value is whole. The limit of a thousand million
    // either way lets the result fit an int.
    int integer(const nlohmann::json& j, const char* key, int fallback, const std::string& where,
                int frame = 0) const {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_number_integer() || it->get<long long>() < -1000000000LL || it->get<long long>() > 1000000000LL)
            fail(where + "property " + inQuotes(key) + " must be an integer", frame);
        return static_cast<int>(it->get<long long>());
    }

    // Takes JSON booleans only: 0, 1 and "true" are refused rather than converted.
    bool flag(const nlohmann::json& j, const char* key, bool fallback, const std::string& where,
              int frame = 0) const {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_boolean()) fail(where + "property " + inQuotes(key) + " must be true or false", frame);
        return it->get<bool>();
    }

    std::string text(const nlohmann::json& j, const char* key, const std::string& fallback, const std::string& where,
                     int frame = 0) const {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_string()) fail(where + "property " + inQuotes(key) + " must be a string", frame);
        return it->get<std::string>();
    }

    // The fallback must be one of the options too. Passing "" as the fallback therefore makes the
    // key compulsory: when it is absent, the message says that the property is '' and lists what
    // was expected.
    std::string choice(const nlohmann::json& j, const char* key, const std::string& fallback,
                       std::initializer_list<const char*> options, const std::string& where, int frame = 0) const {
        std::string v = text(j, key, fallback, where, frame);
        if (std::none_of(options.begin(), options.end(), [&](const char* o) { return v == o; })) {
            std::string list;
            for (const char* o : options) list += (list.empty() ? "" : ", ") + std::string(o);
            fail(where + "property " + inQuotes(key) + " is " + inQuotes(v) + ", expected one of " + list, frame);
        }
        return v;
    }

    // An absent key gives nullopt, which keeps "no colour" distinct from black (0). A key that is
    // present but malformed throws, so a typing error in a fill does not turn into an unfilled
    // picture.
    std::optional<uint32_t> colour(const nlohmann::json& j, const char* key, const std::string& where,
                                   int frame = 0) const {
        auto it = j.find(key);
        if (it == j.end()) return std::nullopt;
        uint32_t c = 0;
        if (!parseColourText(*it, c))
            fail(where + "bad colour " + it->dump() + " for " + inQuotes(key) + " (expected \"#rrggbb\")", frame);
        return c;
    }

    // ------------------------------------------------------------ shapes
    Point point(const nlohmann::json& p, const std::string& where) const {
        // The size is tested before p[0] and p[1] are touched, and each entry is known to be a
        // number before it is converted, since converting another type would throw the JSON
        // library's own error instead of an ArtError.
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number() ||
            !std::isfinite(p[0].get<double>()) || !std::isfinite(p[1].get<double>()))
            fail(where + "each point must be [x, y] with finite numbers, got " + p.dump());
        return {p[0].get<double>(), p[1].get<double>()};
    }

    // Works in two stages: the type decides which keys are allowed and reads what is peculiar to
    // it, then the geometry shared by several types and the paint common to all are read below.
    Primitive primitive(const nlohmann::json& j, const std::string& where) const {
        if (!j.is_object()) fail(where + "must be an object");
        Primitive p;
        std::string type = choice(j, "type", "", {"rect", "roundrect", "ellipse", "polygon", "line", "path"}, where);
        // The three types placed by x, y, w and h. The others carry points, which a path gathers
        // from its segments and a polygon or line from "points".
        bool boxed = type == "rect" || type == "roundrect" || type == "ellipse";
        if (type == "rect") {
            keys(j, {"type", "x", "y", "w", "h", "fill", "stroke", "strokeWidth", "alpha"}, where);
            p.kind = Primitive::Kind::Rect;
        } else if (type == "roundrect") {
            keys(j, {"type", "x", "y", "w", "h", "radius", "fill", "stroke", "strokeWidth", "alpha"}, where);
            p.kind = Primitive::Kind::RoundRect;
            if (!j.contains("radius")) fail(where + "a roundrect needs \"radius\"");
            p.radius = number(j, "radius", 0, where);
            if (p.radius < 0) fail(where + "property 'radius' must not be negative");
        } else if (type == "ellipse") {
            keys(j, {"type", "x", "y", "w", "h", "fill", "stroke", "strokeWidth", "alpha"}, where);
            p.kind = Primitive::Kind::Ellipse;
        } else if (type == "polygon") {
            keys(j, {"type", "points", "fill", "stroke", "strokeWidth", "alpha"}, where);
            p.kind = Primitive::Kind::Polygon;
        } else if (type == "path") {
            // A path has no "points" key; pathSegments fills both the segment list and the points
            // that go with it, which is why the geometry branch below leaves paths alone.
            keys(j, {"type", "d", "fill", "stroke", "strokeWidth", "alpha"}, where);
            p.kind = Primitive::Kind::Path;
            pathSegments(j, p, where);
        } else {
            // "fill" is not in this list, so a line with a fill is refused here and the fill
            // lookup further down finds nothing for it. That leaves "stroke" as a line's only
            // paint.
            keys(j, {"type", "points", "stroke", "strokeWidth", "alpha"}, where);
            p.kind = Primitive::Kind::Line;
        }
        if (boxed) {
            // Tested first so that an absent size gets its own message. Otherwise the fallback of
            // 0 would reach positive() and be reported as a size that is not positive.
            if (!j.contains("w") || !j.contains("h")) fail(where + "a " + type + " needs \"w\" and \"h\"");
            p.x = number(j, "x", 0, where);
            p.y = number(j, "y", 0, where);
            p.w = positive(j, "w", 0, where);
            p.h = positive(j, "h", 0, where);
        } else if (type != "path") {
            auto pts = j.find("points");
            // Three corners are the fewest that enclose an area, and two points the fewest that
            // make a line.
            size_t least = type == "polygon" ? 3 : 2;
            if (pts == j.end() || !pts->is_array() || pts->size() < least)
                fail(where + "a " + type + " needs \"points\" with at least " + std::to_string(least) + " [x, y] pairs");
            for (auto& q : *pts) p.points.push_back(point(q, where));
        }
        auto fill = j.find("fill");
        // An object means a gradient and anything else must be a colour string, so at most one of
        // `fill` and `gradient` is ever set.
        if (fill != j.end() && fill->is_object())
            p.gradient = gradient(*fill, where);
        else
            p.fill = colour(j, "fill", where);
        p.stroke = colour(j, "stroke", where);
        p.strokeWidth = positive(j, "strokeWidth", 1, where);
        p.alpha = number(j, "alpha", 1, where);
        if (p.alpha < 0 || p.alpha > 1) fail(where + "property 'alpha' must be within 0..1");
        // Runs after all the paint is read, because any one of fill, gradient or stroke is enough.
        // Alpha is not considered: a primitive with a fill and alpha 0 passes.
        if (!p.fill && !p.gradient && !p.stroke)
            fail(where + (type == "line" ? "a line needs \"stroke\"" : "draws nothing: give it \"fill\" or \"stroke\""));
        return p;
    }

    // "d": [["M", x, y], ["L", x, y], ["C", x1, y1, x2, y2, x, y], ["Z"], ...],
    // starting with a move.
    void pathSegments(const nlohmann::json& j, Primitive& p, const std::string& where) const {
        // Splits a path into two parallel lists: `segs` holds the operations and `points` their
        // coordinates, run together. [["M",0,0],["C",1,2,3,4,5,6],["Z"]] gives three segments and
        // four points: one for the move, three for the curve, none for the close. Whoever walks
        // the points must take them by those counts.
        auto d = j.find("d");
        if (d == j.end() || !d->is_array() || d->size() < 2)
            fail(where + "a path needs \"d\": a list of at least 2 segments");
        int n = 0;
        for (const auto& seg : *d) {
            const std::string at = where + "segment " + std::to_string(++n) + ": ";
            if (!seg.is_array() || seg.empty() || !seg[0].is_string())
                fail(at + "must be [\"M\" | \"L\" | \"C\" | \"Z\", numbers...], got " + seg.dump());
            const std::string op = seg[0].get<std::string>();
            // 99 is no real count; it marks an unknown letter, which the next line refuses before
            // the count is compared with the segment's length.
            size_t coords = op == "M" || op == "L" ? 2 : op == "C" ? 6 : op == "Z" ? 0 : 99;
            if (coords == 99) fail(at + "unknown segment " + inQuotes(op) + " (M, L, C or Z)");
            if (seg.size() != coords + 1)
                fail(at + inQuotes(op) + " takes " + std::to_string(coords) + " numbers, got " + seg.dump());
            // A line or curve needs a current position to start from, and only a move gives one
            // without an earlier segment. Later moves are allowed and start further outlines.
            if (n == 1 && op != "M") fail(at + "a path starts with a move (\"M\")");
            // Takes the numbers in pairs, wrapped in a small array so that point() checks them.
            // The length test above guarantees an even number after the letter, so seg[k + 1]
            // exists.
            for (size_t k = 1; k < seg.size(); k += 2)
                p.points.push_back(point(nlohmann::json::array({seg[k], seg[k + 1]}), at));
            p.segs.push_back(op == "M"   ? Primitive::Seg::Move
                             : op == "L" ? Primitive::Seg::Line
                             : op == "C" ? Primitive::Seg::Curve
                                         : Primitive::Seg::Close);
        }
    }

    // {"linear": [x0, y0, x1, y1], "stops": [...]} or {"radial": [cx, cy, rx, ry], "stops": [...]};
    // each stop [offset, "#rrggbb"] or [offset, "#rrggbb", alpha].
    std::shared_ptr<const Gradient> gradient(const nlohmann::json& j, const std::string& where) const {
        const std::string at = where + "gradient fill: ";
        keys(j, {"linear", "radial", "stops"}, at);
        auto g = std::make_shared<Gradient>();
        const bool lin = j.contains("linear"), rad = j.contains("radial");
        // Equal flags mean that both were given or neither was; either way the geometry would be
        // ambiguous or absent.
        if (lin == rad) fail(at + "give exactly one of \"linear\" or \"radial\"");
        const auto& geo = j.at(lin ? "linear" : "radial");
        std::vector<double> v;
        if (geo.is_array())
            for (const auto& x : geo) {
                if (!x.is_number() || !std::isfinite(x.get<double>())) {
                    // Clearing the list makes one bad entry fail the size test below. Without it,
                    // four good numbers followed by a string would stop with four collected and be
                    // accepted.
                    v.clear();
                    break;
                }
                v.push_back(x.get<double>());
            }
        if (v.size() != 4)
            fail(at + inQuotes(lin ? "linear" : "radial") + " must be 4 finite numbers (" +
                 (lin ? "x0, y0, x1, y1" : "cx, cy, rx, ry") + "), got " + geo.dump());
        g->kind = lin ? Gradient::Kind::Linear : Gradient::Kind::Radial;
        if (lin) {
            g->x0 = v[0], g->y0 = v[1], g->x1 = v[2], g->y1 = v[3];
        } else {
            // A radial gradient keeps its centre in x0 and y0, the fields where a linear one keeps
            // its start point, so `kind` must be looked at before they are used.
            g->x0 = v[0], g->y0 = v[1], g->rx = v[2], g->ry = v[3];
            if (!(g->rx > 0) || !(g->ry > 0)) fail(at + "a radial gradient's radii must be positive");
        }
        auto stops = j.find("stops");
        if (stops == j.end() || !stops->is_array() || stops->size() < 2)
            fail(at + "needs \"stops\": at least 2 [offset, \"#rrggbb\", alpha?]");
        // Starting at 0 lets the one comparison below also refuse a negative first offset.
        double last = 0;
        for (const auto& st : *stops) {
            if (!st.is_array() || st.size() < 2 || st.size() > 3 || !st[0].is_number() ||
                !std::isfinite(st[0].get<double>()))
                fail(at + "each stop must be [offset, \"#rrggbb\"] or [offset, \"#rrggbb\", alpha], got " + st.dump());
            Gradient::Stop s;
            s.offset = st[0].get<double>();
            // Equal neighbours are allowed, which gives a sharp change of colour: 0, 0.5, 0.5, 1
            // passes, while 0, 0.6, 0.5 fails at the third stop. The first need not be 0 nor the
            // last 1.
            if (s.offset < last || s.offset > 1) fail(at + "stop offsets must rise within 0..1, got " + st.dump());
            last = s.offset;
            if (!parseColourText(st[1], s.color)) fail(at + "bad colour " + st[1].dump() + " (expected \"#rrggbb\")");
            if (st.size() == 3) {
                // Written as "not at least 0" and "not at most 1" so that a value that is not a
                // number, for which every comparison is false, is refused as well.
                if (!st[2].is_number() || !(st[2].get<double>() >= 0) || !(st[2].get<double>() <= 1))
                    fail(at + "a stop's alpha must be within 0..1, got " + st.dump());
                s.alpha = st[2].get<double>();
            }
            g->stops.push_back(s);
        }
        return g;
    }

    void parseShape(Symbol& s, const nlohmann::json& j) const {
        s.kind = Kind::Shape;
        keys(j, {"type", "prims"}, "");
        auto prims = j.find("prims");
        if (prims == j.end() || !prims->is_array() || prims->empty())
            fail("a shape needs \"prims\": a non-empty list of primitives");
        int n = 0;
        // Primitives are kept in the order written, and messages count them from 1.
        for (auto& p : *prims) s.prims.push_back(primitive(p, "primitive " + std::to_string(++n) + ": "));
    }

    // ------------------------------------------------------------ text
    void parseText(Symbol& s, const nlohmann::json& j) const {
        s.kind = Kind::Text;
        keys(j, {"type", "text", "size", "color", "bold", "align", "width", "height", "selectable", "input", "maxChars",
                 "background", "border"},
             "");
        TextSpec& t = s.text;
        t.text = text(j, "text", "", "");
        // Size, colour, width and height fall back to the initial values in TextSpec, so changing
        // a default there changes what art that leaves the key out will get. The other defaults
        // are repeated in the calls here.
        t.size = positive(j, "size", t.size, "");
        t.color = colour(j, "color", "").value_or(t.color);
        t.bold = flag(j, "bold", false, "");
        t.align = choice(j, "align", "left", {"left", "center", "right"}, "");
        t.width = positive(j, "width", t.width, "");
        t.height = positive(j, "height", t.height, "");
        t.selectable = flag(j, "selectable", false, "");
        t.input = flag(j, "input", false, "");
        t.maxChars = integer(j, "maxChars", 0, "");
        if (t.maxChars < 0) fail("property 'maxChars' must not be negative");
        t.background = colour(j, "background", "");
        t.border = colour(j, "border", "");
    }

    // ------------------------------------------------------------ clips
    static std::string who(const Placement& p) {
        // Names a placement in messages by its instance name, or by its symbol if it has none. For
        // an inline symbol that is the generated name.
        return p.name.empty() ? "placement of " + inQuotes(p.symbol) + ": " : "instance " + inQuotes(p.name) + ": ";
    }

    // One pass over a key's props that says whether the checks below would
    // all pass. Every key of the art is read this way at each start, so the
    // full checks (and their messages) run only where this says no, or
    // where a glow needs them.
    static bool plainProps(const nlohmann::json& j) {
        if (!j.is_object()) return false;
        for (const auto& [k, v] : j.get_ref<const nlohmann::json::object_t&>()) {
            // The key's length picks the few names it could be, which saves comparing it with the
            // whole list. Whatever is accepted here skips props() entirely, so a name or range
            // changed in one must be changed in the other.
            switch (k.size()) {
            case 1:
                if (k != "x" && k != "y") return false;
                if (!finiteNumber(v)) return false;
                break;
            case 4:
                if (k == "text") {
                    if (!v.is_string()) return false;
                } else if (k == "data") {
                    if (!v.is_object()) return false;
                } else {
                    return false;
                }
                break;
            case 5:
                if (k != "alpha" || !finiteNumber(v) || v.get<double>() < 0 || v.get<double>() > 1) return false;
                break;
            case 6:
                if ((k != "scaleX" && k != "scaleY") || !finiteNumber(v)) return false;
                break;
            case 8:
                if (k != "rotation" || !finiteNumber(v)) return false;
                break;
            default:
                // "filters" has seven letters like "visible", lands here and matches nothing, so
                // props with filters go on to the full checks.
                if ((k != "visible" && k != "mouseEnabled" && k != "mouseChildren" && k != "handCursor") || !v.is_boolean())
                    return false;
                break;
            }
        }
        return true;
    }
    // The type test comes first because converting a value that is not a number to double would
    // throw.
    static bool finiteNumber(const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

    // Checks only: the values read are dropped, and the caller keeps the JSON object itself. The
    // fallbacks below matter just in that they must pass the tests they meet.
    void props(const nlohmann::json& j, const std::string& where, int frame) const {
        if (plainProps(j)) return;
        if (!j.is_object()) fail(where + "\"props\" must be an object", frame);
        keys(j, {"x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "mouseEnabled", "mouseChildren",
                 "handCursor", "filters", "text", "data"},
             where, frame, "property");
        for (const char* k : {"x", "y", "scaleX", "scaleY", "rotation"}) number(j, k, 0, where, frame);
        double a = number(j, "alpha", 1, where, frame);
        if (a < 0 || a > 1) fail(where + "property 'alpha' must be within 0..1", frame);
        for (const char* k : {"visible", "mouseEnabled", "mouseChildren", "handCursor"}) flag(j, k, true, where, frame);
        text(j, "text", "", where, frame);
        if (auto d = j.find("data"); d != j.end() && !d->is_object())
            fail(where + "property 'data' must be an object", frame);
        if (auto f = j.find("filters"); f != j.end()) {
            if (!f->is_array()) fail(where + "property 'filters' must be a list of glows", frame);
            int n = 0;
            // An empty list of filters is accepted. In each glow all the keys are optional, and
            // the fallbacks given here are used for checking and are not written back into the
            // JSON.
            for (auto& g : *f) {
                std::string w = where + "filter " + std::to_string(++n) + ": ";
                if (!g.is_object()) fail(w + "must be an object", frame);
                keys(g, {"color", "alpha", "blurX", "blurY", "quality", "strength"}, w, frame, "property");
                colour(g, "color", w, frame);
                double ga = number(g, "alpha", 1, w, frame);
                if (ga < 0 || ga > 1) fail(w + "property 'alpha' must be within 0..1", frame);
                for (const char* k : {"blurX", "blurY", "strength"})
                    if (number(g, k, 0, w, frame) < 0) fail(w + "property " + inQuotes(k) + " must not be negative", frame);
                if (integer(g, "quality", 1, w, frame) < 1) fail(w + "property 'quality' must be at least 1", frame);
            }
        }
    }

    // Reads one placement with its keyframes, moving the props out of `j`. Whether from and to lie
    // within the clip cannot be told yet, since the frame count may depend on the placements;
    // parseClip checks that once all are read.
    Placement placement(const std::string& parent, int layer, int index, nlohmann::json& j) {
        // Counted from 1 for the reader of the message. It serves until the symbol is known, after
        // which the placement is called by name.
        std::string where = "layer " + std::to_string(layer + 1) + " placement " + std::to_string(index + 1) + ": ";
        if (!j.is_object()) fail(where + "must be an object");
        keys(j, {"symbol", "name", "from", "to", "props", "keys"}, where);
        Placement p;
        p.layer = layer;
        p.from = integer(j, "from", 1, where);
        // Without "to" the placement lasts for the single frame it starts on.
        p.to = integer(j, "to", p.from, where);
        p.name = text(j, "name", "", where, p.from);
        if (p.name.find('.') != std::string::npos)
            fail(where + "instance name " + inQuotes(p.name) + " may not contain '.'", p.from);
        auto s = j.find("symbol");
        if (s == j.end()) fail(where + "missing \"symbol\"", p.from);
        if (s->is_string()) {
            p.symbol = s->get<std::string>();
            if (p.symbol.empty()) fail(where + "\"symbol\" is empty", p.from);
        } else if (s->is_object()) {
            // An inline symbol gets a name from its position, counted from 0: the second placement
            // on the first layer of 'door' becomes 'door/0/1'. readSymbols refuses '/' in written
            // names, so the two kinds cannot collide. An inline clip's own children extend the
            // name further.
            p.symbol = parent + "/" + std::to_string(layer) + "/" + std::to_string(index);
            symbol(p.symbol, *s);
        } else {
            fail(where + "\"symbol\" must be a symbol name or an inline symbol object", p.from);
        }
        where = who(p);
        // A placement has a key at its first frame even when it gives no props, so `p.keys.back()`
        // is valid for every later key.
        Keyframe first;
        first.frame = p.from;
        first.props = nlohmann::json::object();
        if (auto pr = j.find("props"); pr != j.end()) {
            props(*pr, where, p.from);
            // Moved only after the check has passed; from here on the document's JSON no longer
            // holds these props.
            first.props = std::move(*pr);
        }
        p.keys.push_back(std::move(first));
        if (auto ks = j.find("keys"); ks != j.end()) {
            if (!ks->is_array()) fail(where + "\"keys\" must be a list", p.from);
            for (auto& k : *ks) {
                if (!k.is_object()) fail(where + "each key must be an object", p.from);
                if (!k.contains("frame")) fail(where + "a key needs \"frame\"", p.from);
                int f = integer(k, "frame", 0, where, p.from);
                keys(k, {"frame", "props", "tween", "ease"}, where, f);
                if (f < p.from || f > p.to)
                    fail(where + "key outside the span " + std::to_string(p.from) + "-" + std::to_string(p.to), f);
                // The first key already sits on `from`, so a listed key on that same frame is
                // refused; its values belong in the placement's own "props". With from 5 and to
                // 20, keys at 8 and 12 pass, while 5, or 8 twice, do not.
                if (f <= p.keys.back().frame)
                    fail(where + "keys must increase (this one follows frame " + std::to_string(p.keys.back().frame) +
                             ")",
                         f);
                Keyframe kf;
                kf.frame = f;
                kf.props = nlohmann::json::object();
                if (auto pr = k.find("props"); pr != k.end()) {
                    props(*pr, where, f);
                    kf.props = std::move(*pr);
                }
                // The art says "tween into this key"; the runtime keeps the
                // flag on the key the motion starts from.
                p.keys.back().tween = flag(k, "tween", false, where, f);
                // Must come before the new key is appended, while back() is still the earlier one.
                // With from 1 and a key at 10 that says tween "in", frame 1's key carries both the
                // flag and the ease.
                p.keys.back().ease = choice(k, "ease", "linear", {"linear", "in", "out", "inout"}, where, f);
                p.keys.push_back(std::move(kf));
            }
        }
        return p;
    }

    // The order of the steps matters: placements and labels are read first, the frame count is
    // settled from them or from "frames", and only then can labels and spans be checked against
    // it.
    void parseClip(Symbol& s, nlohmann::json& j) {
        s.kind = Kind::Clip;
        keys(j, {"type", "frames", "labels", "class", "ambient", "autoplay", "layers"}, "");
        auto def = std::make_shared<TimelineDef>();
        s.className = text(j, "class", "", "");
        def->ambient = flag(j, "ambient", false, "");
        def->autoplay = flag(j, "autoplay", false, "");

        if (auto ls = j.find("layers"); ls != j.end()) {
            if (!ls->is_array()) fail("\"layers\" must be a list of layers, bottom first");
            for (size_t l = 0; l < ls->size(); ++l) {
                auto& layer = (*ls)[l];
                if (!layer.is_array()) fail("layer " + std::to_string(l + 1) + ": a layer must be a list of placements");
                for (size_t i = 0; i < layer.size(); ++i)
                    def->placements.push_back(placement(s.name, static_cast<int>(l), static_cast<int>(i), layer[i]));
            }
        }

        // Starts at 1 so that a clip with no placements or labels still has one frame.
        int lastUsed = 1;
        for (auto& p : def->placements) lastUsed = std::max(lastUsed, p.to);
        std::vector<std::pair<std::string, int>> labels;
        if (auto lb = j.find("labels"); lb != j.end()) {
            if (!lb->is_object()) fail("\"labels\" must be an object of label: frame");
            for (auto& [name, f] : lb->items()) {
                if (!f.is_number_integer()) fail("label " + inQuotes(name) + " must name a frame number");
                // Clamped before the cast so that the number fits an int. Anything below 1 stays
                // below 1, and the range check further down refuses it.
                labels.emplace_back(name, static_cast<int>(std::clamp<long long>(f.get<long long>(), -1, 1000000000)));
                lastUsed = std::max(lastUsed, labels.back().second);
            }
        }
        if (j.contains("frames")) {
            def->frames = integer(j, "frames", 1, "");
            if (def->frames < 1) fail("\"frames\" must be at least 1");
        } else {
            // The last frame that anything uses: placements ending at 12 and 20 with a label on 25
            // make a clip of 25 frames. When "frames" is given it wins, and whatever reaches past
            // it is an error.
            def->frames = lastUsed;
        }

        std::map<int, std::string> byFrame;
        for (auto& [name, f] : labels) {
            if (f < 1 || f > def->frames)
                fail("label " + inQuotes(name) + " on a missing frame (frames 1-" + std::to_string(def->frames) + ")", f);
            // emplace leaves an existing entry alone, so on a clash `it` still holds the earlier
            // label and the message can name both.
            auto [it, fresh] = byFrame.emplace(f, name);
            if (!fresh) fail("labels " + inQuotes(it->second) + " and " + inQuotes(name) + " on one frame", f);
            def->labels[name] = f;
        }

        for (auto& p : def->placements)
            if (p.from < 1 || p.to < p.from || p.to > def->frames)
                fail(who(p) + "span " + std::to_string(p.from) + "-" + std::to_string(p.to) + " outside frames 1-" +
                         std::to_string(def->frames),
                     p.from);

        // Orders by layer, then by first frame; being stable, it keeps the written order where
        // both are equal. Inline symbols were named from their written position beforehand, so
        // sorting does not disturb those names.
        std::stable_sort(def->placements.begin(), def->placements.end(), [](const Placement& a, const Placement& b) {
            return a.layer != b.layer ? a.layer < b.layer : a.from < b.from;
        });
        // Ids are positions in the sorted list, so they must be given after the sort and can
        // differ from the index in an inline symbol's name.
        for (size_t i = 0; i < def->placements.size(); ++i) def->placements[i].id = static_cast<int>(i);

        // Holds pointers into `placements`, so it is built after sorting, and the vector must not
        // change while it is in use.
        std::map<std::string, std::vector<const Placement*>> named;
        for (auto& p : def->placements)
            if (!p.name.empty()) named[p.name].push_back(&p);
        // 0 stands for no clash, which works because the span check above has already ensured that
        // frames start at 1.
        int worstFrame = 0;
        std::string worstName;
        for (auto& [name, list] : named)
            for (size_t a = 0; a < list.size(); ++a)
                for (size_t b = a + 1; b < list.size(); ++b) {
                    // Two spans share frames when the later start is not past the earlier end.
                    // 1-10 and 8-12 give 8 and 10, a clash from frame 8; 1-5 and 6-9 give 6 and 5,
                    // so one name may be used again in turn. The earliest clash in the clip is the
                    // one reported.
                    int lo = std::max(list[a]->from, list[b]->from), hi = std::min(list[a]->to, list[b]->to);
                    if (lo <= hi && (worstFrame == 0 || lo < worstFrame)) {
                        worstFrame = lo;
                        worstName = name;
                    }
                }
        if (worstFrame) fail("duplicate instance name " + inQuotes(worstName), worstFrame);

        s.timeline = def;
    }

    // ------------------------------------------------------------ items
    // An inventory picture in one line of art: a shape centred on the
    // clip's origin and, when given, a caption below it.
    void parseItem(Symbol& s, const nlohmann::json& j) {
        // Turns the short form into ordinary symbols: a generated shape, perhaps a generated text
        // field, and a clip that places them. The generated names follow the pattern of inline
        // symbols on layer 0.
        keys(j, {"type", "id", "shape", "color", "caption", "w", "h"}, "");
        if (!j.contains("id")) fail("an item needs \"id\"");
        s.itemId = integer(j, "id", 0, "");
        if (!j.contains("shape")) fail("an item needs \"shape\"");
        std::string kind = choice(j, "shape", "", {"ellipse", "rect", "roundrect", "diamond", "key", "bar"}, "");
        if (!j.contains("color")) fail("an item needs \"color\"");
        // The dereference relies on the test above: with the key present, colour() either returns
        // a value or throws.
        uint32_t c = *colour(j, "color", "");
        std::string caption = text(j, "caption", "", "");
        double w = positive(j, "w", 50, ""), h = positive(j, "h", 50, "");

        auto pic = std::make_shared<Symbol>();
        pic->kind = Kind::Shape;
        pic->name = s.name + "/0/0";
        pic->file = file_;
        // Marked as having passed the cross-file checks, since a generated shape refers to no
        // other symbol.
        pic->state = 2;
        auto prim = [&](Primitive::Kind k, double x, double y, double pw, double ph) {
            Primitive p;
            p.kind = k;
            p.x = x;
            p.y = y;
            p.w = pw;
            p.h = ph;
            p.fill = c;
            // The outline is the item's own colour at 60% brightness, so one "color" in the art
            // paints the whole picture.
            p.stroke = shade(c, 0.6);
            p.strokeWidth = 2;
            return p;
        };
        using PK = Primitive::Kind;
        {
            // An unseen pad under the picture and its caption: a finger on
            // the middle of the item takes it, whatever its outline.
            const double padW = caption.empty() ? w : std::max(w, 100.0);
            // The extra 18 is the gap of 2 and the height of 16 that the caption gets below. At 50
            // by 50 with a caption, the pad is 100 wide from x -50 and runs from y -25 to 43,
            // exactly where the caption ends.
            auto pad = prim(PK::Rect, -padW / 2, -h / 2, padW, h + (caption.empty() ? 0.0 : 18.0));
            pad.alpha = 0;
            pad.stroke.reset();
            pic->prims.push_back(pad);
        }
        if (kind == "rect") {
            pic->prims.push_back(prim(PK::Rect, -w / 2, -h / 2, w, h));
        } else if (kind == "roundrect") {
            auto p = prim(PK::RoundRect, -w / 2, -h / 2, w, h);
            // A fifth of the shorter side, so that the corners stay in proportion: 10 for a 50 by
            // 50 item.
            p.radius = std::min(w, h) / 5;
            pic->prims.push_back(p);
        } else if (kind == "ellipse") {
            pic->prims.push_back(prim(PK::Ellipse, -w / 2, -h / 2, w, h));
        } else if (kind == "diamond") {
            // The box is left at zero because a polygon takes its outline from `points`; prim() is
            // used here for the colours and stroke width.
            auto p = prim(PK::Polygon, 0, 0, 0, 0);
            p.points = {{0, -h / 2}, {w / 2, 0}, {0, h / 2}, {-w / 2, 0}};
            pic->prims.push_back(p);
        } else if (kind == "bar") {
            // An ingot: wider at the foot than at the top.
            auto p = prim(PK::Polygon, 0, 0, 0, 0);
            // Y grows downwards, so h / 4 is the foot. At 50 by 50 the foot runs from -25 to 25 at
            // y 12.5 and the top from -17.5 to 17.5 at y -12.5: half the item's height.
            p.points = {{-w / 2, h / 4}, {w / 2, h / 4}, {w * 0.35, -h / 4}, {-w * 0.35, -h / 4}};
            pic->prims.push_back(p);
        } else {  // key: a bow on the left, a shaft, two teeth
            // Limited by both sides so that the bow fits a narrow or a flat item. At 50 by 50 the
            // bow is 20 across, from x -25 to -5, and the shaft is 6 thick; the floor of 2 keeps a
            // thin shaft visible.
            double bow = std::min(w * 0.4, h * 0.8);
            double shaftH = std::max(h * 0.12, 2.0);
            pic->prims.push_back(prim(PK::Ellipse, -w / 2, -bow / 2, bow, bow));
            // Centred in the bow: at 50 by 50 it starts at x -19, y -4 and is 8 across, so both
            // centres are at x -15, y 0. It is painted in the darker shade and does not cut
            // through the bow.
            auto hole = prim(PK::Ellipse, -w / 2 + bow * 0.3, -bow * 0.2, bow * 0.4, bow * 0.4);
            hole.fill = shade(c, 0.6);
            pic->prims.push_back(hole);
            // Starts at 95% of the bow's width so that the two overlap and no gap shows at the
            // curve, and ends at the item's right edge: x -6 to 25 at 50 by 50.
            pic->prims.push_back(prim(PK::Rect, -w / 2 + bow * 0.95, -shaftH / 2, w - bow * 0.95, shaftH));
            // Both teeth hang from the shaft's lower edge. At 50 by 50 they are 4 wide, at x 15
            // and x 21, and 10 and 14 long; the longer one is flush with the right end.
            pic->prims.push_back(prim(PK::Rect, w / 2 - w * 0.2, shaftH / 2, w * 0.08, h * 0.2));
            pic->prims.push_back(prim(PK::Rect, w / 2 - w * 0.08, shaftH / 2, w * 0.08, h * 0.28));
        }
        add(pic);

        auto def = std::make_shared<TimelineDef>();
        // Items bypass parseClip, so its frame, span and overlap checks do not run on this
        // timeline. What is not set here keeps the defaults of Placement and TimelineDef.
        Placement pp;
        pp.symbol = pic->name;
        pp.keys.push_back(Keyframe{1, nlohmann::json::object(), false, "linear"});
        def->placements.push_back(pp);

        if (!caption.empty()) {
            auto cap = std::make_shared<Symbol>();
            cap->kind = Kind::Text;
            cap->name = s.name + "/0/1";
            cap->file = file_;
            cap->state = 2;
            cap->text.text = caption;
            cap->text.size = 11;
            cap->text.color = 0x333333;
            cap->text.align = "center";
            // The same width as the pad, at least 100, so a small item's caption has room to be
            // wider than its picture.
            cap->text.width = std::max(w, 100.0);
            cap->text.height = 16;
            add(cap);
            Placement cp;
            // Set by hand to match its place in the list, as parseClip's numbering does for
            // ordinary clips.
            cp.id = 1;
            cp.symbol = cap->name;
            cp.name = "caption";
            // Half the width to the left centres the field on the clip's origin, and it sits 2
            // below the picture: x -50, y 27 for a 50 by 50 item.
            cp.keys.push_back(Keyframe{1, {{"x", -cap->text.width / 2}, {"y", h / 2 + 2}}, false, "linear"});
            def->placements.push_back(cp);
        }
        // An item ends up as a clip like any other; the `itemId` set above is what still tells it
        // apart.
        s.kind = Kind::Clip;
        s.timeline = def;
    }

    // Enters a generated symbol, refusing to replace one already there. `sym_` is still the item's
    // name at this point, so the message points at the item that caused it.
    void add(const std::shared_ptr<Symbol>& s) {
        if (out_.count(s->name)) fail("generated symbol " + inQuotes(s->name) + " is already defined");
        out_[s->name] = s;
    }

    std::string file_;
    SymbolMap& out_;
    // The symbol now being read, as fail() reports it. It is set by symbol() and checkProps().
    std::string sym_;
};

}  // namespace

// Bundles a Reader with the map that its constructor asks for. Checking props defines no symbols,
// so the map stays empty. The reader refers to its sibling member, so an Impl must stay where it
// was made, which holding it by pointer ensures.
struct PropsCheck::Impl {
    SymbolMap none;
    Reader reader;
    explicit Impl(const std::string& file) : reader(file, none) {}
};

PropsCheck::PropsCheck(const std::string& file) : file_(file) {}
// Defined here, where Impl is complete, because destroying the unique_ptr needs the full type and
// the header only declares it.
PropsCheck::~PropsCheck() = default;

void PropsCheck::operator()(const std::string& symbol, const nlohmann::json& props, int frame) {
    // No props: nothing to check (and most keys have none).
    if (props.is_object() && props.empty()) return;
    // Made once and reused for later calls; a document whose keys have no props never pays for it.
    if (!impl_) impl_ = std::make_unique<Impl>(file_);
    impl_->reader.checkProps(symbol, props, frame);
}

// One reader serves the whole document, so names are checked against a single map, including
// whatever `out` held at the start. The first fault ends the reading, with earlier symbols already
// in `out` and their props already moved from the JSON.
void readSymbols(const std::string& file, nlohmann::json& symbols, SymbolMap& out) {
    Reader reader(file, out);
    for (auto& [name, j] : symbols.items()) {
        if (name.empty()) throw ArtError(file + ": a symbol needs a name");
        // Keeping '/' out of written names reserves it for the generated ones. Those reach the
        // reader through placement() and add(), not through this loop, so the test does not stop
        // them.
        if (name.find_first_of("./") != std::string::npos)
            throw ArtError(file + ": symbol name " + inQuotes(name) + " may not contain '.' or '/'");
        reader.symbol(name, j);
    }
}

}  // namespace pf::art_detail
