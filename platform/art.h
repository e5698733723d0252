// The art library: symbols read from our JSON art documents (see
// art/FORMAT.md), turned into display objects on demand.
//
// Lifetime: clips keep a raw pointer to the library that built them (their
// timeline builds its children through it on every frame change), so a
// library must outlive every clip it created. Keep libraries for the whole
// process, e.g. in a static std::shared_ptr<ArtLibrary> that is never reset.
#pragma once

#include "platform/display.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace pf {

class ArtLibrary : public SymbolFactory {
public:
    ArtLibrary();
    ~ArtLibrary() override;
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // Reads one document and adds its symbols. A document with any error adds
    // nothing. Throws ArtError naming the file (and symbol and frame).
    void addFile(const std::string& path);
    void addString(const std::string& text, const std::string& fileName);
    // Takes out every symbol one document added (a document that passed on
    // its own but failed the checks with the rest). Clips already built from
    // them must be gone.
    void removeFile(const std::string& fileName);
    // Moves every symbol of `other` in, as if its files had been added here:
    // a document read into a library of its own (on another thread, say)
    // joins this one without being read again. A name both libraries define,
    // or a conflicting root, throws ArtError as addFile does and moves
    // nothing.
    void adopt(ArtLibrary& other);

    // Checks what one document cannot check alone: every symbol a timeline
    // places exists in some added file, no clip contains itself, "text" props
    // go to text fields, and the root symbol exists. Call once after adding
    // all files; create() runs the same checks lazily for what it builds.
    void check() const;

    // Builds a fresh object of the symbol. Throws ArtError for an unknown
    // symbol or a timeline that places one.
    std::shared_ptr<DisplayObject> create(const std::string& symbol) override;

    template <class T>
    std::shared_ptr<T> createAs(const std::string& symbol) {
        auto o = create(symbol);
        auto t = std::dynamic_pointer_cast<T>(o);
        if (!t) throw ArtError(wrongKind(symbol, kindName<T>()));
        return t;
    }

    bool has(const std::string& symbol) const;
    std::shared_ptr<const TimelineDef> timeline(const std::string& symbol) const;  // null if not a clip
    // Every instance name placed anywhere on the clip's timeline, in placement
    // order, each once. Empty for a symbol that is not a clip; throws for an
    // unknown symbol.
    std::vector<std::string> instanceNames(const std::string& clipSymbol) const;
    // The symbol named by a document's top-level "root" ("" when none).
    const std::string& root() const { return root_; }

    // Checks that a clip has what a script needs. `symbol` may be a dot path
    // ("Level6.door.lock": the symbol of instance "lock" inside "door" inside
    // symbol "Level6"); labels are checked on the clip it ends at, and each
    // entry of `instances` (itself a dot path) must be placed below it.
    // Throws ArtError naming the file, symbol and missing label/instance.
    void require(const std::string& symbol, const std::vector<std::string>& labels,
                 const std::vector<std::string>& instances = {}) const;

    struct Symbol;  // parsed symbol (art.cpp)

private:
    template <class T>
    static const char* kindName() {
        if constexpr (std::is_same_v<T, Clip>) return "clip";
        else if constexpr (std::is_same_v<T, TextField>) return "text field";
        else if constexpr (std::is_same_v<T, Shape>) return "shape";
        else if constexpr (std::is_same_v<T, Container>) return "container";
        else return "object of the requested kind";
    }
    std::string wrongKind(const std::string& symbol, const char* wanted) const;
    const Symbol* find(const std::string& name) const;
    void verify(const std::string& name) const;

    std::map<std::string, std::shared_ptr<Symbol>> symbols_;
    std::string root_;
    std::string rootFile_;
};

// Classes that code creates by name: a clip symbol with "class": "X" is
// created through the factory registered for X, then given its timeline by
// the library. A class with no registered factory makes a plain Clip.
class ClassRegistry {
public:
    static void add(const std::string& className, std::function<std::shared_ptr<Clip>()> make);
    static bool has(const std::string& className);
    static std::shared_ptr<Clip> make(const std::string& className);  // null when unknown
};

}  // namespace pf
