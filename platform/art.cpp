// Reading art documents into symbols, and building display objects from them.
//
// A document is checked completely before any of it joins the library, so a
// bad file leaves the library as it was. Every message starts with the file
// and, where it applies, the symbol and frame, because the person reading it
// is fixing a JSON file by hand.
#include "platform/art_parts.h"

#include "platform/safe_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace pf {

using namespace art_detail;

// ---------------------------------------------------------------- library
ArtLibrary::ArtLibrary() = default;
ArtLibrary::~ArtLibrary() = default;

namespace {

// A regular file only (a FIFO would hang the start), and no larger than any
// art file of the game by far.
constexpr std::size_t kMaxArtFileBytes = 32u << 20;

// Where a document's pack may be: beside it (an installed game), then in the
// build's art folder (a game run from its build tree). Either is used only
// when it was made from the very text read.
std::vector<std::string> packPlaces(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path p(path);
    if (p.extension() != ".json") return {};
    const std::string name = p.stem().string() + ".artpack";
    std::vector<std::string> out{(p.parent_path() / name).string()};
#ifdef ESCAPE_PACK_DIR
    out.push_back((fs::path(ESCAPE_PACK_DIR) / name).string());
#endif
    return out;
}

}  // namespace

struct ArtDocument::Parts {
    art_detail::PackedDocument doc;
    std::string file;
    bool fromPack = false;
};

ArtDocument::ArtDocument() : parts_(std::make_unique<Parts>()) {}
ArtDocument::~ArtDocument() = default;
ArtDocument::ArtDocument(ArtDocument&&) noexcept = default;
ArtDocument& ArtDocument::operator=(ArtDocument&&) noexcept = default;
const std::string& ArtDocument::file() const { return parts_->file; }
bool ArtDocument::fromPack() const { return parts_->fromPack; }

ArtDocument ArtLibrary::read(const std::string& path) {
    // Both files are mapped, not copied: the JSON is only hashed against the
    // pack's header, and the pack's shapes are decoded from its pages when
    // first drawn. The mapping of the JSON ends with this call.
    FileBytes text;
    int err = 0;
    const ReadResult r = mapRegularFile(path, kMaxArtFileBytes, text, err);
    if (r != ReadResult::Ok) throw ArtError(path + ": cannot open the file: it " + describe(r, kMaxArtFileBytes, err));
    ArtDocument d;
    d.parts_->file = path;
    for (const std::string& place : packPlaces(path)) {
        auto pack = std::make_shared<FileBytes>();
        int perr = 0;
        if (mapRegularFile(place, kMaxArtFileBytes, *pack, perr) != ReadResult::Ok) continue;
        if (unpackSymbols(pack, text.view(), path, d.parts_->doc)) {
            d.parts_->fromPack = true;
            return d;
        }
    }
    d.parts_->doc = readWholeDocument(std::string(text.view()), path);
    return d;
}

void ArtLibrary::add(ArtDocument d) {
    if (!d.parts_) throw ArtError("an art document that was moved away");
    ArtDocument::Parts& p = *d.parts_;
    merge(std::move(p.doc.symbols), std::move(p.doc.external), p.doc.root, p.file);
    if (p.fromPack) packed_.insert(p.file);
}

void ArtLibrary::addFile(const std::string& path) { add(read(path)); }

bool ArtLibrary::addPacked(std::string pack, const std::string& text, const std::string& fileName) {
    PackedDocument doc;
    if (!unpackSymbols(std::make_shared<const FileBytes>(std::move(pack)), text, fileName, doc)) return false;
    merge(std::move(doc.symbols), std::move(doc.external), doc.root, fileName);
    packed_.insert(fileName);
    return true;
}

bool ArtLibrary::fromPack(const std::string& fileName) const { return packed_.count(fileName) != 0; }

std::string ArtLibrary::pack(const std::string& text, const std::string& fileName) {
    return packSymbols(readWholeDocument(text, fileName), text);
}

void ArtLibrary::addString(const std::string& text, const std::string& file) {
    PackedDocument doc = readWholeDocument(text, file);
    merge(std::move(doc.symbols), std::move(doc.external), doc.root, file);
}

namespace art_detail {

PackedDocument readWholeDocument(const std::string& text, const std::string& file) {
    nlohmann::json doc = readDocument(text, file);
    if (!doc.is_object()) throw ArtError(file + ": the document must be an object with \"symbols\"");
    for (auto& [k, v] : doc.items())
        if (k != "symbols" && k != "root" && k != "external")
            throw ArtError(file + ": unknown top-level key " + inQuotes(k));
    auto syms = doc.find("symbols");
    if (syms == doc.end() || !syms->is_object())
        throw ArtError(file + ": \"symbols\" must be an object of name: symbol");

    PackedDocument out;
    if (auto r = doc.find("root"); r != doc.end()) {
        if (!r->is_string() || r->get<std::string>().empty())
            throw ArtError(file + ": \"root\" must be a symbol name");
        out.root = r->get<std::string>();
    }
    if (auto e = doc.find("external"); e != doc.end()) {
        if (!e->is_array()) throw ArtError(file + ": \"external\" must be a list of symbol names");
        for (auto& n : *e) {
            if (!n.is_string() || n.get_ref<const std::string&>().empty())
                throw ArtError(file + ": \"external\" must be a list of symbol names, got " + n.dump());
            const auto& name = n.get_ref<const std::string&>();
            if (name.find_first_of("./") != std::string::npos)
                throw ArtError(file + ": external symbol name " + inQuotes(name) + " may not contain '.' or '/'");
            if (syms->contains(name)) throw ArtError(prefix(file, name) + "defined here and named as external");
            out.external.push_back(name);
        }
    }
    readSymbols(file, *syms, out.symbols);
    return out;
}

}  // namespace art_detail

void ArtLibrary::merge(SymbolMap fresh, std::vector<std::string> external, const std::string& root,
                       const std::string& file) {
    if (!root.empty() && !root_.empty() && root != root_)
        throw ArtError(file + ": root " + inQuotes(root) + " conflicts with root " + inQuotes(root_) + " of " +
                       rootFile_);
    for (auto& [name, s] : fresh)
        if (auto it = symbols_.find(name); it != symbols_.end())
            throw ArtError(prefix(file, name) + "already defined in " + it->second->file);

    // What waited for a symbol is walked again: the new one may complete it
    // (or close a loop through files).
    for (auto& [name, s] : symbols_)
        if (s->state == 3) s->state = 0;
    symbols_.merge(fresh);
    ++generation_;
    for (auto& name : external) external_.emplace(std::move(name), file);
    if (!root.empty() && root_.empty()) {
        root_ = root;
        rootFile_ = file;
    }
}

void ArtLibrary::removeFile(const std::string& file) {
    std::erase_if(symbols_, [&](const auto& kv) { return kv.second->file == file; });
    ++generation_;
    std::erase_if(external_, [&](const auto& kv) { return kv.second == file; });
    packed_.erase(file);
    // What passed may have leant on the symbols just taken out.
    for (auto& [name, s] : symbols_) s->state = 0;
    if (rootFile_ == file) {
        root_.clear();
        rootFile_.clear();
    }
}

bool ArtLibrary::dropFile(const std::string& file) { return takeFile(file).has_value(); }

std::optional<ArtDocument> ArtLibrary::takeFile(const std::string& file) {
    // A clip shares its symbol's timeline: one held by anything but the
    // document's own symbols is a clip (or a caller of timeline()) that would
    // build from symbols no longer there.
    std::map<const TimelineDef*, long> held;
    for (const auto& [name, s] : symbols_)
        if (s->file == file && s->timeline) ++held[s->timeline.get()];
    for (const auto& [name, s] : symbols_)
        if (s->file == file && s->timeline && s->timeline.use_count() > held[s->timeline.get()]) return std::nullopt;
    ArtDocument d;
    d.parts_->file = file;
    d.parts_->fromPack = packed_.count(file) != 0;
    std::set<std::string> gone;  // what was taken out, then what places it
    for (auto it = symbols_.begin(); it != symbols_.end();) {
        auto next = std::next(it);
        if (it->second->file == file) {
            gone.insert(it->first);
            d.parts_->doc.symbols.insert(symbols_.extract(it));
        }
        it = next;
    }
    // Placements that noted a symbol taken out look it up again (and miss).
    ++generation_;
    std::erase_if(external_, [&](const auto& kv) { return kv.second == file; });
    packed_.erase(file);
    if (rootFile_ == file) {
        root_.clear();
        rootFile_.clear();
    }
    // Only what reaches a symbol taken out is checked again: the rest of the
    // library (the main clip's) keeps its checks, and building a level next
    // walks that level alone.
    for (bool more = true; more;) {
        more = false;
        for (auto& [name, s] : symbols_) {
            if (s->kind != Kind::Clip || gone.count(name)) continue;
            for (auto& p : s->timeline->placements)
                if (gone.count(p.symbol)) {
                    s->state = 0;
                    gone.insert(name);
                    more = true;
                    break;
                }
        }
    }
    return d;
}

const ArtLibrary::Symbol* ArtLibrary::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

bool ArtLibrary::has(const std::string& symbol) const { return find(symbol) != nullptr; }

std::shared_ptr<const TimelineDef> ArtLibrary::timeline(const std::string& symbol) const {
    const Symbol* s = find(symbol);
    return s && s->kind == Kind::Clip ? s->timeline : nullptr;
}

std::vector<std::string> ArtLibrary::instanceNames(const std::string& clipSymbol) const {
    const Symbol* s = find(clipSymbol);
    if (!s) throw ArtError("unknown symbol " + inQuotes(clipSymbol));
    std::vector<std::string> out;
    if (s->kind != Kind::Clip) return out;
    for (auto& p : s->timeline->placements)
        if (!p.name.empty() && std::find(out.begin(), out.end(), p.name) == out.end()) out.push_back(p.name);
    return out;
}

std::string ArtLibrary::wrongKind(const std::string& symbol, const char* wanted) const {
    const Symbol* s = find(symbol);
    return prefix(s ? s->file : "?", symbol) + "is a " + (s ? kindWord(s->kind) : "?") + ", not a " + wanted;
}

// Walks everything a symbol's timeline can build: every placed symbol must
// exist (or be promised as external), and no clip may contain itself
// (building it would never end). Returns false when some promised symbol is
// still missing below it.
bool ArtLibrary::verify(const std::string& name) const {
    std::vector<const Symbol*> path;
    auto walk = [&](auto& self, const Symbol& s) -> bool {
        if (s.state == 2 || s.state == 3) return s.state == 2;
        s.state = 1;
        path.push_back(&s);
        bool complete = true;
        if (s.kind == Kind::Clip) {
            for (auto& p : s.timeline->placements) {
                const Symbol* t = find(p.symbol);
                if (!t && external_.count(p.symbol)) {
                    complete = false;
                    continue;
                }
                std::string who = p.name.empty() ? "" : "instance " + inQuotes(p.name) + ": ";
                if (!t) throw ArtError(prefix(s.file, s.name, p.from) + who + "unknown symbol " + inQuotes(p.symbol));
                if (t->kind != Kind::Text)
                    for (auto& k : p.keys)
                        if (k.props.contains("text"))
                            throw ArtError(prefix(s.file, s.name, k.frame) + who + "property 'text' on " +
                                           inQuotes(p.symbol) + ", which is a " + kindWord(t->kind) +
                                           ", not a text field");
                if (t->state == 1) {
                    std::string loop;
                    auto from = std::find(path.begin(), path.end(), t);
                    for (auto it = from; it != path.end(); ++it) loop += (*it)->name + " > ";
                    throw ArtError(prefix(s.file, s.name, p.from) + "symbol " + inQuotes(t->name) +
                                   " contains itself (" + loop + t->name + ")");
                }
                if (!self(self, *t)) complete = false;
            }
        }
        path.pop_back();
        s.state = complete ? 2 : 3;
        return complete;
    };
    const Symbol* s = find(name);
    if (!s) throw ArtError("unknown symbol " + inQuotes(name));
    try {
        return walk(walk, *s);
    } catch (...) {
        for (auto& [n, sym] : symbols_)
            if (sym->state == 1) sym->state = 0;
        throw;
    }
}

void ArtLibrary::check() const {
    for (auto& [name, s] : symbols_)
        if (s->state != 2) verify(name);  // passed before: nothing to walk
    if (!root_.empty()) {
        const Symbol* r = find(root_);
        if (!r) throw ArtError(rootFile_ + ": root symbol " + inQuotes(root_) + " is unknown");
        if (r->kind != Kind::Clip) throw ArtError(rootFile_ + ": root symbol " + inQuotes(root_) + " is not a clip");
    }
}

std::shared_ptr<DisplayObject> ArtLibrary::create(const std::string& symbol) {
    const Symbol* s = find(symbol);
    if (!s) throw ArtError("unknown symbol " + inQuotes(symbol));
    return build(*s, symbol);
}

std::shared_ptr<DisplayObject> ArtLibrary::createFor(const Placement& p) {
    // The symbol noted on the placement holds while this library's set of
    // symbols is the one it was noted in, and the symbol itself lives.
    Placement::Resolved& r = p.resolved;
    // Symbols leave the library only by removeFile and its kin, never while
    // a build runs: one that lives now lives through this build.
    if (r.by == this && r.generation == generation_ && !r.what.expired())
        return build(*static_cast<const Symbol*>(r.at), p.symbol);
    auto it = symbols_.find(p.symbol);
    if (it == symbols_.end()) throw ArtError("unknown symbol " + inQuotes(p.symbol));
    r = {std::shared_ptr<const void>(it->second), it->second.get(), this, generation_};
    return build(*it->second, p.symbol);
}

std::shared_ptr<DisplayObject> ArtLibrary::build(const Symbol& sym, const std::string& symbol) {
    const Symbol* s = &sym;
    if (s->state != 2 && s->state != 3) verify(symbol);
    if (s->builtName.empty()) s->builtName = symbol;
    const SymbolName& name = s->builtName;
    switch (s->kind) {
    case Kind::Shape: {
        auto o = std::make_shared<Shape>();
        o->symbolName = name;
        primitivesOf(*s);  // decoded from the pack on first use
        o->prims = s->prims;
        return o;
    }
    case Kind::Text: {
        auto o = std::make_shared<TextField>();
        o->symbolName = name;
        const TextSpec& t = s->text;
        o->width = t.width;
        o->height = t.height;
        o->fontSize = t.size;
        o->color = t.color;
        o->bold = t.bold;
        o->align = t.align;
        o->selectable = t.selectable;
        o->input = t.input;
        o->maxChars = t.maxChars;
        o->background = t.background;
        o->border = t.border;
        o->setText(t.text);
        return o;
    }
    case Kind::Clip: {
        std::shared_ptr<Clip> c;
        if (!s->className.empty()) c = ClassRegistry::make(s->className);
        if (!c) c = std::make_shared<Clip>();
        c->symbolName = name;
        c->ambient = s->timeline->ambient;
        if (s->itemId) c->setProp("id", *s->itemId);
        c->setTimeline(s->timeline, this);
        return c;
    }
    }
    return nullptr;
}

void ArtLibrary::require(const std::string& symbol, const std::vector<std::string>& labels,
                         const std::vector<std::string>& instances) const {
    auto split = [](const std::string& path) {
        std::vector<std::string> parts;
        size_t start = 0;
        while (true) {
            size_t dot = path.find('.', start);
            parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
            if (dot == std::string::npos) return parts;
            start = dot + 1;
        }
    };
    auto at = [](const Symbol& s, const std::string& where) {
        return s.file + ": symbol " + inQuotes(s.name) + (where.empty() ? "" : " (at " + inQuotes(where) + ")") + ": ";
    };
    // Follows instance names down from a set of symbols. Every symbol in the
    // set must have the instance: a script reaches whichever one is shown.
    auto descend = [&](std::vector<const Symbol*> set, const std::vector<std::string>& parts, size_t first,
                       std::string where) {
        for (size_t i = first; i < parts.size(); ++i) {
            std::vector<const Symbol*> next;
            for (const Symbol* s : set) {
                bool found = false;
                if (s->kind == Kind::Clip)
                    for (auto& p : s->timeline->placements)
                        if (p.name == parts[i]) {
                            found = true;
                            const Symbol* t = find(p.symbol);
                            if (!t)
                                throw ArtError(prefix(s->file, s->name, p.from) + "instance " + inQuotes(p.name) +
                                               ": unknown symbol " + inQuotes(p.symbol));
                            if (std::find(next.begin(), next.end(), t) == next.end()) next.push_back(t);
                        }
                if (!found) throw ArtError(at(*s, where) + "missing instance " + inQuotes(parts[i]));
            }
            where += (where.empty() ? "" : ".") + parts[i];
            set = std::move(next);
        }
        return std::make_pair(set, where);
    };

    auto parts = split(symbol);
    const Symbol* top = find(parts[0]);
    if (!top) throw ArtError("unknown symbol " + inQuotes(parts[0]));
    auto [set, where] = descend({top}, parts, 1, parts.size() > 1 ? parts[0] : "");
    for (const Symbol* s : set) {
        if (!labels.empty() && s->kind != Kind::Clip)
            throw ArtError(at(*s, where) + "is a " + kindWord(s->kind) + ", not a clip with labels");
        for (auto& l : labels)
            if (!s->timeline->labels.count(l)) throw ArtError(at(*s, where) + "missing label " + inQuotes(l));
        for (auto& inst : instances) descend({s}, split(inst), 0, where);
    }
}

// ---------------------------------------------------------------- classes
namespace {
std::map<std::string, std::function<std::shared_ptr<Clip>()>>& classes() {
    static std::map<std::string, std::function<std::shared_ptr<Clip>()>> m;
    return m;
}
}  // namespace

void ClassRegistry::add(const std::string& className, std::function<std::shared_ptr<Clip>()> make) {
    classes()[className] = std::move(make);
}

bool ClassRegistry::has(const std::string& className) { return classes().count(className) != 0; }

std::shared_ptr<Clip> ClassRegistry::make(const std::string& className) {
    auto it = classes().find(className);
    if (it == classes().end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace pf
