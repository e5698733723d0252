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

namespace pf {

using namespace art_detail;

// ---------------------------------------------------------------- library
ArtLibrary::ArtLibrary() = default;
ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::addFile(const std::string& path) {
    // Read as the stores are: a regular file only (a FIFO would hang the
    // start), and no larger than any art file of the game by far.
    constexpr std::size_t kMaxArtFileBytes = 32u << 20;
    std::string text;
    int err = 0;
    const ReadResult r = readRegularFile(path, kMaxArtFileBytes, text, err);
    if (r != ReadResult::Ok) throw ArtError(path + ": cannot open the file: it " + describe(r, kMaxArtFileBytes, err));
    addString(text, path);
}

void ArtLibrary::addString(const std::string& text, const std::string& file) {
    nlohmann::json doc = readDocument(text, file);
    if (!doc.is_object()) throw ArtError(file + ": the document must be an object with \"symbols\"");
    for (auto& [k, v] : doc.items())
        if (k != "symbols" && k != "root") throw ArtError(file + ": unknown top-level key " + inQuotes(k));
    auto syms = doc.find("symbols");
    if (syms == doc.end() || !syms->is_object())
        throw ArtError(file + ": \"symbols\" must be an object of name: symbol");

    std::string root;
    if (auto r = doc.find("root"); r != doc.end()) {
        if (!r->is_string() || r->get<std::string>().empty())
            throw ArtError(file + ": \"root\" must be a symbol name");
        root = r->get<std::string>();
        if (!root_.empty() && root != root_)
            throw ArtError(file + ": root " + inQuotes(root) + " conflicts with root " + inQuotes(root_) + " of " +
                           rootFile_);
    }

    SymbolMap fresh;
    readSymbols(file, *syms, fresh);
    for (auto& [name, s] : fresh)
        if (auto it = symbols_.find(name); it != symbols_.end())
            throw ArtError(prefix(file, name) + "already defined in " + it->second->file);

    symbols_.merge(fresh);
    if (!root.empty() && root_.empty()) {
        root_ = root;
        rootFile_ = file;
    }
}

void ArtLibrary::removeFile(const std::string& file) {
    std::erase_if(symbols_, [&](const auto& kv) { return kv.second->file == file; });
    if (rootFile_ == file) {
        root_.clear();
        rootFile_.clear();
    }
}

void ArtLibrary::adopt(ArtLibrary& other) {
    for (auto& [name, s] : other.symbols_)
        if (auto it = symbols_.find(name); it != symbols_.end())
            throw ArtError(prefix(s->file, name) + "already defined in " + it->second->file);
    if (!other.root_.empty() && !root_.empty() && other.root_ != root_)
        throw ArtError(other.rootFile_ + ": root " + inQuotes(other.root_) + " conflicts with root " + inQuotes(root_) +
                       " of " + rootFile_);
    symbols_.merge(other.symbols_);
    if (root_.empty()) {
        root_ = std::move(other.root_);
        rootFile_ = std::move(other.rootFile_);
    }
    other.root_.clear();
    other.rootFile_.clear();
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
// exist, and no clip may contain itself (building it would never end).
void ArtLibrary::verify(const std::string& name) const {
    std::vector<const Symbol*> path;
    auto walk = [&](auto& self, const Symbol& s) -> void {
        if (s.state == 2) return;
        s.state = 1;
        path.push_back(&s);
        if (s.kind == Kind::Clip) {
            for (auto& p : s.timeline->placements) {
                const Symbol* t = find(p.symbol);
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
                self(self, *t);
            }
        }
        path.pop_back();
        s.state = 2;
    };
    const Symbol* s = find(name);
    if (!s) throw ArtError("unknown symbol " + inQuotes(name));
    try {
        walk(walk, *s);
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
    if (s->state != 2) verify(symbol);
    switch (s->kind) {
    case Kind::Shape: {
        auto o = std::make_shared<Shape>();
        o->symbolName = symbol;
        o->prims = s->prims;
        return o;
    }
    case Kind::Text: {
        auto o = std::make_shared<TextField>();
        o->symbolName = symbol;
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
        c->symbolName = symbol;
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
