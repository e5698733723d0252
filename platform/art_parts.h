// What the art reader's parts share: the document reader (art_document.cpp)
// catches repeated keys, the symbol reader (art_symbols.cpp) turns each
// symbol's JSON into a Symbol, and the library (art.cpp) keeps and builds
// them. Private to platform/art*.cpp.
#pragma once

#include "platform/art.h"
#include "platform/safe_file.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace pf {

namespace art_detail {

enum class Kind { Shape, Text, Clip };

struct TextSpec {
    std::string text;
    double width = 100, height = 20, size = 14;
    uint32_t color = 0x222222;
    bool bold = false;
    std::string align = "left";
    bool selectable = false, input = false;
    int maxChars = 0;
    std::optional<uint32_t> background, border;
};

}  // namespace art_detail

struct ArtLibrary::Symbol {
    art_detail::Kind kind = art_detail::Kind::Shape;
    std::string name;
    std::string file;
    // `name` as every object built from the symbol carries it, kept at the
    // first build.
    mutable SymbolName builtName;
    // A shape read from a pack keeps its primitives packed until it is first
    // built (most of a level's pictures are never shown in one play):
    // `packed` holds the pack and [packedAt, packedAt + packedSize) the
    // primitives until then. Read them through art_detail::primitivesOf.
    // Every shape built from the symbol shares this one list.
    mutable PrimList prims;
    mutable std::shared_ptr<const FileBytes> packed;
    mutable size_t packedAt = 0, packedSize = 0;
    art_detail::TextSpec text;
    std::shared_ptr<TimelineDef> timeline;
    std::string className;
    std::optional<int> itemId;
    // Cross-file checks: 0 not yet, 1 in progress, 2 passed, 3 passed but
    // for external symbols no file has added yet (walked again when one does).
    mutable int state = 0;
};

namespace art_detail {

using Symbol = ArtLibrary::Symbol;
using SymbolMap = std::map<std::string, std::shared_ptr<Symbol>>;

inline const char* kindWord(Kind k) {
    switch (k) {
    case Kind::Shape: return "shape";
    case Kind::Text: return "text field";
    case Kind::Clip: return "clip";
    }
    return "?";
}

inline std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

inline std::string prefix(const std::string& file, const std::string& symbol, int frame = 0) {
    std::string s = file + ": symbol " + inQuotes(symbol);
    if (frame > 0) s += " frame " + std::to_string(frame);
    return s + ": ";
}

// Checks keyframes' props of one document as the reader does, throwing its
// ArtError.
class PropsCheck {
public:
    explicit PropsCheck(const std::string& file);
    ~PropsCheck();
    void operator()(const std::string& symbol, const nlohmann::json& props, int frame);

private:
    struct Impl;
    std::string file_;
    std::unique_ptr<Impl> impl_;  // made at the first props to check
};

// A document's symbols as the library merges them: from its JSON (the
// reader below) or from its pack (art_pack.cpp).
struct PackedDocument {
    std::string root;
    std::vector<std::string> external;
    SymbolMap symbols;
};

// Reads and checks a whole document as addString does, throwing ArtError.
PackedDocument readWholeDocument(const std::string& text, const std::string& file);

// The pack of a document that passed every check, made from its exact text.
std::string packSymbols(const PackedDocument& doc, std::string_view json);
// The header that makes `body` a pack of `json` (packSymbols' own; a fuzz
// target uses it to reach the decoder past the hashes).
std::string packHeader(std::string_view json, std::string_view body);
enum class PackMatch { Matches, Stale, Damaged };
// Whether a pack was made from this text, by this build's format, and is
// whole. Reads the header and hashes; decodes nothing.
PackMatch packMatches(std::string_view pack, std::string_view json);
// Decodes a pack's body (the bytes of `pack` from `at` on); false for
// anything out of bounds or out of range, leaving `out` as it was. Never
// trusts a count. Shapes keep `pack` until their primitives are decoded.
bool unpackBody(const std::shared_ptr<const FileBytes>& pack, size_t at, const std::string& file,
                PackedDocument& out);
// packMatches, then unpackBody.
bool unpackSymbols(const std::shared_ptr<const FileBytes>& pack, std::string_view json, const std::string& file,
                   PackedDocument& out);
// A shape's primitives, decoded from its pack on first use. Throws ArtError
// naming the file and symbol for packed primitives that do not decode.
const std::vector<Primitive>& primitivesOf(const Symbol& s);
uint64_t artHash(std::string_view bytes);

// Reads a document's text into JSON, refusing one that repeats a key within
// an object. Throws ArtError naming the file.
nlohmann::json readDocument(const std::string& text, const std::string& file);

// Reads every symbol of a document's "symbols" object into `out` (symbols
// generated for them included), throwing ArtError at the first fault.
// Consumes what it keeps from `symbols`.
void readSymbols(const std::string& file, nlohmann::json& symbols, SymbolMap& out);

}  // namespace art_detail
}  // namespace pf
