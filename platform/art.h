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
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace pf {

// One art document read and checked on its own, not yet in a library.
// Reading (the slow part: the file, its pack or its JSON) touches no library
// and may run on any thread; ArtLibrary::add then joins it to a library
// where that library is used.
class ArtDocument {
public:
    ArtDocument();
    ~ArtDocument();
    ArtDocument(ArtDocument&&) noexcept;
    ArtDocument& operator=(ArtDocument&&) noexcept;
    const std::string& file() const;
    bool fromPack() const;  // read from its pack, not its JSON

private:
    friend class ArtLibrary;
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

class ArtLibrary : public SymbolFactory {
public:
    ArtLibrary();
    ~ArtLibrary() override;
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // Reads one document and adds its symbols. A document with any error adds
    // nothing. Throws ArtError naming the file (and symbol and frame).
    // A file `<name>.json` with a pack `<name>.artpack` beside it (or in the
    // build's art folder) made from its exact text is read from the pack,
    // which holds the same symbols already checked; any other pack (stale,
    // cut short, damaged) is passed over and the JSON read.
    void addFile(const std::string& path);
    void addString(const std::string& text, const std::string& fileName);
    // addFile in two steps: read(path) checks the document on its own
    // (throwing ArtError as addFile does) and may run on any thread; add()
    // joins it, with the checks across files, and throws for a clash.
    static ArtDocument read(const std::string& path);
    void add(ArtDocument doc);
    // Adds a document from its pack when the pack was made from `text` and
    // is whole: true then. False, adding nothing, for any other pack. The
    // cross-file checks are as for addString (and may throw as it does).
    bool addPacked(std::string pack, const std::string& text, const std::string& fileName);
    // Whether addFile read the file from its pack.
    bool fromPack(const std::string& fileName) const;
    // The pack of a document (what the build writes beside each art file).
    // Throws ArtError for a document addString would refuse.
    static std::string pack(const std::string& text, const std::string& fileName);
    // Takes out every symbol one document added (a document that passed on
    // its own but failed the checks with the rest). Clips already built from
    // them must be gone.
    void removeFile(const std::string& fileName);
    // Lets a document go when it is no longer needed (a level no longer
    // played): its symbols, and with them the pack they were decoded from,
    // are taken out as removeFile does, but only when no clip built from
    // them still lives (a clip builds its children from the library on every
    // frame change). True when the document is gone (or was never added);
    // false, keeping all of it, while one of its clips lives. Added again,
    // it is read as the first time.
    bool dropFile(const std::string& fileName);
    // dropFile, handing the document's symbols over rather than freeing
    // them: empty while one of its clips lives (nothing is taken out then).
    // Nothing the library uses is left in what it gives, so it may be let go
    // on any thread (freeing a level's symbols takes a millisecond or two).
    std::optional<ArtDocument> takeFile(const std::string& fileName);

    // Checks what one document cannot check alone: every symbol a timeline
    // places exists in some added file (or is named "external" by one, to be
    // added later), no clip contains itself, "text" props go to text fields,
    // and the root symbol exists. Call once after adding
    // all files; create() runs the same checks lazily for what it builds.
    void check() const;

    // Builds a fresh object of the symbol. Throws ArtError for an unknown
    // symbol or a timeline that places one.
    std::shared_ptr<DisplayObject> create(const std::string& symbol) override;
    // The same for a timeline's placement: its symbol is looked up once,
    // then found through the placement while the library's symbols stay.
    std::shared_ptr<DisplayObject> createFor(const Placement& p) override;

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
    std::shared_ptr<DisplayObject> build(const Symbol& s, const std::string& symbol);
    bool verify(const std::string& name) const;
    void merge(std::map<std::string, std::shared_ptr<Symbol>> fresh, std::vector<std::string> external,
               const std::string& root, const std::string& file);

    std::map<std::string, std::shared_ptr<Symbol>> symbols_;
    // Names a document's "external" promises another file adds, and which
    // document promised each.
    std::map<std::string, std::string> external_;
    std::string root_;
    std::string rootFile_;
    std::set<std::string> packed_;  // files read from their packs
    // Moves on whenever symbols are added or taken out: what a placement
    // noted of an older set is looked up again.
    uint64_t generation_ = 1;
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
