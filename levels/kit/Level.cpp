// The level frame: level start, the wiring of views, inner window and zoom
// spots, the view scripts with their loose items and props, the arrows and
// the timer store, once for every level. Every view script rebuilds its view
// from the level record alone, so a refresh, a continued game and a restart
// all show the same state.
#include "levels/kit/Level.h"

#include "Globe/LevelFile.h"

#include "levels/kit/Items.h"
#include "levels/kit/Record.h"
#include "levels/kit/TileSwap.h"
#include "shell/Art.h"
#include "shell/ResetClass.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <stdexcept>

namespace game::kit {

namespace {

std::string num(int i) { return std::to_string(i); }

// "a3" -> 3; anything else -> 0.
int viewNumber(const std::string& label) {
    if (label.size() < 2 || label.size() > 4 || label[0] != 'a') return 0;
    int v = 0;
    for (size_t i = 1; i < label.size(); ++i) {
        if (label[i] < '0' || label[i] > '9') return 0;
        v = v * 10 + (label[i] - '0');
    }
    return v;
}

std::vector<std::string>& recent() {
    static std::vector<std::string> r;
    return r;
}
std::function<void(const std::string&)>& traceSink() {
    static std::function<void(const std::string&)> s;
    return s;
}

bool labelled(const Clip& c, int frame) {
    for (const auto& [name, f] : c.labels())
        if (f == frame) return true;
    return false;
}

}  // namespace

void clickmcSpellings(Desc& d) {
    d.tapButton = "clickmc";
    d.tapButton1 = "clickmc1";
    d.tapFun1 = "clickmcfun1";
    d.nestFun = "ClickFun";
    d.dialFun = "changefun";
    d.dialForm = DialForm::Reset;
    d.dialPrefix = "c";
}

namespace {

const char* const kArrowNames[] = {"Right", "Left", "Up", "Down"};  // entries 1 .. 4 of an arrow row

const nlohmann::json& descriptorSection(int level, const RowAt& at) {
    const nlohmann::json& file = levelFile(level);
    if (file.empty()) throw LevelFileError("levels/level" + std::to_string(level) + "/level.json is not a level the build found");
    auto it = file.find("descriptor");
    if (it == file.end()) throw LevelFileError("levels/level" + std::to_string(level) + "/level.json: section 'descriptor' is missing");
    return at.object(*it, {"arrows", "timerStore", "loose", "spellings", "tapFun", "propFun", "pageRefresh",
                           "arrowsHiddenBy"});
}

}  // namespace

ArrowTable declaredArrows(int level) {
    const RowAt at{level, "descriptor"};
    const nlohmann::json& d = descriptorSection(level, at);
    const int views = shellRows(level).views;
    const nlohmann::json& arrows = at.need(d, "arrows");
    if (!arrows.is_object()) at.fail("arrows", "is not an object of views");
    ArrowTable t{{}};
    for (int v = 1; v <= views; ++v) {
        const RowAt row{level, "descriptor.arrows"};
        const std::string key = std::to_string(v);
        if (!arrows.contains(key)) row.fail(key, "is missing: every view has its arrow row");
        const nlohmann::json& names = arrows[key];
        if (!names.is_array()) row.fail(key, "is not a list of arrows (Right, Left, Up, Down)");
        std::vector<int> r(5, 0);
        for (const auto& name : names) {
            auto at4 = std::find_if(std::begin(kArrowNames), std::end(kArrowNames),
                                    [&](const char* n) { return name.is_string() && name.get<std::string>() == n; });
            if (at4 == std::end(kArrowNames)) row.fail(key, "names " + name.dump() + ", not one of Right, Left, Up, Down");
            r[static_cast<size_t>(at4 - std::begin(kArrowNames)) + 1] = 1;
        }
        t.push_back(std::move(r));
    }
    if (arrows.size() != static_cast<size_t>(views)) at.fail("arrows", "has rows for views the level does not have");
    return t;
}

Desc described(int level) {
    const RowAt at{level, "descriptor"};
    const nlohmann::json& d = descriptorSection(level, at);
    const nlohmann::json& file = levelFile(level);
    const ShellRows& shell = shellRows(level);
    Desc out;
    out.level = level;
    out.classNumber = level + 5;
    out.openers = shell.openers;
    out.arrows = declaredArrows(level);
    out.timerStore = at.text(d, "timerStore");

    // Each view's spots: those the spots section puts in it, one unbroken run.
    out.views.assign(static_cast<size_t>(shell.views) + 1, View{});
    std::vector<std::vector<int>> inView(static_cast<size_t>(shell.views) + 1);
    const nlohmann::json& spots = file.contains("spots") ? file["spots"] : nlohmann::json::object();
    for (auto it = spots.begin(); it != spots.end(); ++it) {
        if (it.key() == "about") continue;
        const RowAt row{level, "spots " + it.key()};
        const int v = row.whole(*it, "view", 1, shell.views);
        int n = 0;
        try {
            n = std::stoi(it.key());
        } catch (const std::exception&) {
            row.fail("view", "belongs to a spot whose number is not a number");
        }
        inView[static_cast<size_t>(v)].push_back(n);
    }
    for (int v = 1; v <= shell.views; ++v) {
        auto& ns = inView[static_cast<size_t>(v)];
        std::sort(ns.begin(), ns.end());
        const RowAt row{level, "views " + std::to_string(v)};
        if (ns.empty()) row.fail("spots", "are none: no spot of the spots section stands in this view");
        if (ns.back() - ns.front() + 1 != static_cast<int>(ns.size()))
            row.fail("spots", "are not one run of numbers (" + std::to_string(ns.front()) + " .. " + std::to_string(ns.back()) + " with gaps)");
        out.views[static_cast<size_t>(v)].first = ns.front();
        out.views[static_cast<size_t>(v)].last = ns.back();
    }
    // Loose items: the views' own lists, or the descriptor's for a level
    // whose art places them itself.
    const nlohmann::json& views = file["views"];
    if (d.contains("loose")) {
        const nlohmann::json& loose = d["loose"];
        if (!loose.is_object()) at.fail("loose", "is not an object of views");
        for (auto it = loose.begin(); it != loose.end(); ++it) {
            const int v = at.whole(nlohmann::json(std::atoi(it.key().c_str())), "loose " + it.key(), 1, shell.views);
            if (views[it.key()].contains("loose")) at.fail("loose", "lists view " + it.key() + "'s loose items, which its view lists too");
            out.views[static_cast<size_t>(v)].loose = at.wholes(loose, it.key().c_str(), 1, 1'000'000);
        }
    }
    for (int v = 1; v <= shell.views; ++v) {
        const nlohmann::json& view = views[std::to_string(v)];
        if (!view.contains("loose")) continue;
        const RowAt row{level, "views " + std::to_string(v) + " loose"};
        if (!view["loose"].is_array()) row.fail("loose", "is not a list");
        for (size_t i = 0; i < view["loose"].size(); ++i)
            out.views[static_cast<size_t>(v)].loose.push_back(row.whole(view["loose"][i], "item", 1, 1'000'000));
    }

    if (d.contains("spellings")) {
        if (at.text(d, "spellings") != "clickmc") at.fail("spellings", "is not clickmc (the kit's own spellings need none)");
        clickmcSpellings(out);
    }
    if (d.contains("tapFun")) out.tapFun = at.text(d, "tapFun");
    if (d.contains("propFun")) out.propFun = at.text(d, "propFun");
    if (d.contains("pageRefresh")) {
        const std::string r = at.text(d, "pageRefresh");
        if (r != "Restore" && r != "Drop") at.fail("pageRefresh", "is '" + r + "', not Restore or Drop");
        out.pageRefresh = r == "Restore" ? PageRefresh::Restore : PageRefresh::Drop;
    }
    if (d.contains("arrowsHiddenBy")) out.arrowsHiddenBy = at.whole(d, "arrowsHiddenBy", 1, 1'000'000);
    return out;
}

Step& SpotRow::step(const std::string& label) {
    for (Step& s : steps)
        if (s.label == label) return s;
    throw std::logic_error("spot m" + num(n) + " has no step on \"" + label + "\"");
}

std::vector<Level*>& levels() {
    static std::vector<Level*> all;
    return all;
}

void resetAllLevelsForTests() {
    for (Level* L : levels()) L->resetForTests();
}

Level::Level(std::function<Desc()> describe, int level) : describe_(std::move(describe)), level_(level) {
    levels().push_back(this);
}

Level::~Level() = default;

struct Level::NamedStep {
    Level* L;
    std::string label;
    std::string name;
    const Action* run;  // the row's own step, which lives as long as the descriptor
    int n, page, view;
    std::string prop;
    void operator()() const {
        runNamed(name, [this] {
            Ctx c{.L = *L, .n = n, .page = page, .view = view, .propName = prop};
            (*run)(c);
        });
    }
};

// Label scripts with debug names: each runs through runNamed. `rows` (the
// descriptor's steps the list is made of) keys the list made the first time.
std::vector<std::pair<std::string, Clip::Script>> Level::named(const void* rows, const std::string& prefix,
                                                               const Steps& steps, int n, int page, int view,
                                                               const std::string& prop) {
    auto& made = named_[rows];
    if (made.empty()) {
        int k = 0;
        for (const Step& s : steps) {
            ++k;
            // Step k's name follows its label's number where it has one.
            const int number = viewNumber(s.label) ? viewNumber(s.label) : k;
            made.push_back(std::make_unique<NamedStep>(NamedStep{this, s.label, prefix + num(number), &s.run, n, page, view, prop}));
        }
    }
    std::vector<std::pair<std::string, Clip::Script>> out;
    out.reserve(made.size());
    for (const auto& m : made) {
        const NamedStep* step = m.get();
        out.emplace_back(step->label, [step] { (*step)(); });
    }
    return out;
}

const Level::SpotNames& Level::makeSpotNames(size_t at) const {
    while (spotNames_.size() <= at) {
        const int k = static_cast<int>(spotNames_.size());
        SpotNames s;
        s.view = viewOfSpot(k);
        s.row = spotRow(k);
        s.spot = "m" + num(k);
        s.content = s.spot + "_1";
        s.picture = s.spot + "_2";
        s.prefix = "LEVEL" + num(classNumber()) + "_FRAMEMC" + num(s.view) + "_SUB" + num(k);
        s.closedName = s.prefix + "FUN_1";
        s.openName = s.prefix + "FUN_2";
        spotNames_.push_back(std::make_unique<SpotNames>(std::move(s)));
    }
    return *spotNames_[at];
}

const Desc& Level::desc() const {
    if (!desc_) {
        auto d = std::make_unique<Desc>(describe_());
        if (level_ > 0 && d->level != level_)
            throw std::logic_error("level class " + num(level_ + 5) + " describes level " + num(d->level));
        desc_ = std::move(d);
        if (desc_->artSymbol.empty()) desc_->artSymbol = "LevelMClip" + num(desc_->classNumber);
        const_cast<Level*>(this)->sizeState();
    }
    return *desc_;
}

// One cache entry per view, page and spot of the level, so every field
// exists (and reads null) before its script first sets it.
void Level::sizeState() {
    const Desc& d = *desc_;
    size_t spots = 1;
    for (const View& v : d.views) spots = std::max(spots, static_cast<size_t>(std::max(v.last, 0)) + 1);
    state_.views.resize(std::max(state_.views.size(), d.views.size()));
    state_.spots.resize(std::max(state_.spots.size(), spots));
    state_.contents.resize(std::max(state_.contents.size(), spots));
    size_t pages = d.openers.size();
    for (const PageRow& p : d.pages) pages = std::max(pages, static_cast<size_t>(p.p) + 1);
    state_.pages.resize(std::max(state_.pages.size(), pages));
}

LevelRecord* Level::record() const {
    LevelRecord* r = MainClass::ClassRef;
    return r && r->levelNumber() == desc().level ? r : nullptr;
}

int Level::viewOfSpot(int n) const {
    for (int v = 1; v <= views(); ++v)
        if (n >= desc().views[v].first && n <= desc().views[v].last) return v;
    return 0;
}

const View& Level::view(int v) const {
    static const View none;
    return v >= 1 && v <= views() ? desc().views[v] : none;
}

const SpotRow* Level::spotRow(int n) const {
    for (const SpotRow& r : desc().spots)
        if (r.n == n) return &r;
    return nullptr;
}

const PropRow* Level::propRow(int v, const std::string& name) const {
    for (const PropRow& r : desc().props)
        if (r.view == v && r.name == name) return &r;
    return nullptr;
}

Ref<Clip> Level::prop(int v, const std::string& name) const {
    const auto& views = state_.views;
    if (v < 1 || static_cast<size_t>(v) >= views.size()) return {};
    return Art::clipIn(*views[static_cast<size_t>(v)], name);
}

std::string Level::spotName(int n) const {
    if (n < 0) return "LEVEL" + num(classNumber()) + "_FRAMEMC" + num(viewOfSpot(n)) + "_SUB" + num(n);
    return spotNames(n).prefix;
}

std::string Level::handlerName(int n, const std::string& fun) const {
    return spotName(n) + "_M" + num(n) + "_" + fun;
}

const void* Level::key(const std::string& name) { return &*keys_.insert(name).first; }

// ---------------------------------------------------------------- object and level start

void Level::construct(pf::Clip& object) {
    State& s = state_;
    if (s.arrows.empty()) s.arrows = desc().arrows;
    s.art = MainClass::currentArtClip;
    s.buttons = {nullptr};
    for (const char* name : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn"}) s.buttons.push_back(Art::clipIn(*s.art, name));
    // The level start runs once per level-script object.
    const void* k = key("init");
    object.addEventListener(pf::ev::AddedToStage, pf::Handler(k, [this, k](pf::Event& e) {
                                e.currentTarget->removeEventListener(pf::ev::AddedToStage, k);
                                GOFUN();
                            }));
}

void Level::GOFUN() {
    runNamed("LEVEL" + num(classNumber()) + "_GOFUN", [&] {
        const std::string page = "a" + num(level());
        Ref<Clip> pannals = MainClass::child("pannals");
        // Through "empty": the page is made anew, every slot back where the
        // art keeps it out of sight, so the last game's items do not stay in view.
        pannals->gotoAndStop("empty");
        pannals->gotoAndStop(page);
        MainClass::ContentClip = Art::clipIn(*pannals, "content" + num(classNumber()));
        Ref<Clip> called = MainClass::child("called");
        called->gotoAndStop(page);
        MainClass::CalledParentClip = called;
        MainClass::CalledClip = Art::clipIn(*called, "called" + num(classNumber()));

        ResetClass::SameObjectFun();
        MainClass::InvFun();
        MainClass::InventoryDragFun();

        // The saved view; a frame the art does not have (a damaged save) is view a1.
        Ref<Clip> art = state_.art;
        art->setPos(0, 0);
        art->stop();
        int frame = MainClass::CurFrame;
        if (frame < 1 || frame > art->totalFrames()) frame = 1;
        art->gotoAndStop(frame);
    });
    // The art already shows the view, so its script runs at the next frame.
    InitCallFun();
    InitInWindCallFun();
}

void Level::InitCallFun() {
    Ref<Clip> art = state_.art;
    Ref<Clip> wind = Art::clipIn(*art, "InWind");
    const bool pageWasOpen = wind && wind->currentLabel() != "empty";
    wind->gotoAndStop("empty");
    if (desc().pageRefresh == PageRefresh::Drop) {
        MainClass::INWIND_INT = 0;
        MainClass::TEMP_HIT_MOVE_CLIP = nullptr;
        MainClass::TEMP_HIT_PARENT_CLIP = nullptr;
        MainClass::TEMP_HIT_ID = 0;
    } else if (pageWasOpen) {
        MainClass::inWindEmptied();
    }
    state_.frameMC = art;
    if (viewScripts_.size() != static_cast<size_t>(std::max(views(), 0))) {
        viewScripts_.clear();
        for (int v = 1; v <= views(); ++v)
            viewScripts_.push_back({"a" + num(v), "LEVEL" + num(classNumber()) + "_FRAMEMC_FUN" + num(v), v});
    }
    art->registerLabelScripts(labelScripts(false));
}

std::vector<std::pair<std::string, Clip::Script>> Level::labelScripts(bool pages) {
    const std::vector<LabelScript>& list = pages ? pageScripts_ : viewScripts_;
    std::vector<std::pair<std::string, Clip::Script>> scripts;
    scripts.reserve(list.size());
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        scripts.emplace_back(list[static_cast<size_t>(i)].label, [this, i, pages] {
            const LabelScript& s = (pages ? pageScripts_ : viewScripts_)[static_cast<size_t>(i)];
            runNamed(s.name, [&] { pages ? pageScript(s.number) : viewScript(s.number); });
        });
    return scripts;
}

void Level::InitInWindCallFun() {
    state_.innerWindow = Art::clipIn(*state_.art, "InWind");
    const auto& pages = desc().pages;
    if (pageScripts_.size() != pages.size()) {
        pageScripts_.clear();
        for (const PageRow& p : pages)
            pageScripts_.push_back({"a" + num(p.p), "LEVEL" + num(classNumber()) + "_INNERWINDOWMC_FUN" + num(p.p), p.p});
    }
    state_.innerWindow->registerLabelScripts(labelScripts(true));
}

// Page p: the window stays on the page's label, the page clip is kept and
// its steps are registered; the page shows "a1", so that step runs at the
// next frame.
void Level::pageScript(int p) {
    Ref<Clip> wind = state_.innerWindow;
    if (!wind) return;
    wind->gotoAndStop("a" + num(p));
    if (state_.pages.size() <= static_cast<size_t>(p)) state_.pages.resize(static_cast<size_t>(p) + 1);
    Ref<Clip>& page = state_.pages[static_cast<size_t>(p)];
    page = Art::clipIn(*wind, "in_" + num(p));
    for (const PageRow& row : desc().pages)
        if (row.p == p)
            page->registerLabelScripts(named(&row.steps, "LEVEL" + num(classNumber()) + "_INNERWINDOWMC_IN" + num(p) + "_",
                                             row.steps, 0, p, 0, ""));
}

void Level::viewScript(int v) {
    State& s = state_;
    if (s.views.size() <= static_cast<size_t>(v)) s.views.resize(static_cast<size_t>(v) + 1);
    Ref<Clip> view = Art::clipIn(*s.art, "Clip" + num(v));
    s.views[static_cast<size_t>(v)] = view;
    if (!view) return;  // the level's art is gone
    MainClass::ZoomMC = view;
    for (int id : desc().views[static_cast<size_t>(v)].loose) offer(*this, view, Item{id, 0});
    wireProps(v);
    if (desc().viewExtra) desc().viewExtra(*this, v);
    BtnVisibleFun();
    ZoomScriptFun();
    MainClass::ZoomCallFun(desc().views[static_cast<size_t>(v)].first, desc().views[static_cast<size_t>(v)].last);
}

void Level::wireProps(int v) {
    for (const PropRow& p : desc().props) {
        if (p.view != v) continue;
        Ref<Clip> clip = prop(v, p.name);
        const std::string prefix = "LEVEL" + num(classNumber()) + "_FRAMEMC" + num(v) + "_" + p.name + desc().propFun;
        clip->registerLabelScripts(named(&p.steps, prefix, p.steps, 0, 0, v, p.name));
        for (const PropRow::Between& b : p.between) {
            const auto at = clip->labelFrame(b.label);
            if (!at) throw pf::ArtError("prop '" + p.name + "' has no label '" + b.label + "'");
            // Art whose next label stands right there runs that label's own
            // script at the hit: it keeps its script.
            if (labelled(*clip, *at + b.offset)) continue;
            auto& made = named_[&b];
            if (made.empty())
                made.push_back(std::make_unique<NamedStep>(
                    NamedStep{this, b.label, prefix + b.label + "+" + num(b.offset), &b.run, 0, 0, v, p.name}));
            const NamedStep* step = made.front().get();
            clip->addFrameScript(*at + b.offset, [step] { (*step)(); });
        }
    }
}

void Level::BtnVisibleFun() {
    showArrows(*state_.art, state_.arrows, &state_.label);
    // An ending under way keeps Right and Left away, also when a refresh of
    // the view shows its arrows after the ending has hidden them.
    const int held = desc().arrowsHiddenBy;
    if (held > 0 && record() && record()->flag(held))
        for (size_t k : {1, 2})
            if (k < state_.buttons.size() && state_.buttons[k]) state_.buttons[k]->setVisible(false);
}

void Level::ZoomScriptFun() {
    const int v = viewNumber(state_.art->currentLabel());
    const View& w = view(v);
    for (int n = w.first; n <= w.last; ++n) spotWiring(n);
}

// LEVEL<c>_M<n>Fun: spot m<n> of its view clip kept, the closed script on
// "a1" and the open script on "a2". The spot shows one of the two, so that
// one runs at the next frame.
void Level::spotWiring(int n) {
    if (n < 1) return;
    const SpotNames& names = spotNames(n);
    const int v = names.view;
    if (v == 0 || state_.views.size() <= static_cast<size_t>(v)) return;
    const Ref<Clip>& view = state_.views[static_cast<size_t>(v)];
    if (state_.spots.size() <= static_cast<size_t>(n)) {
        state_.spots.resize(static_cast<size_t>(n) + 1);
        state_.contents.resize(static_cast<size_t>(n) + 1);
    }
    // The spot kept from the last wiring while it is still the view's child
    // of that name; else it is looked up (and a missing one fails as ever).
    Ref<Clip> spot = state_.spots[static_cast<size_t>(n)];
    Clip* kept = spot.get();
    if (!kept || !view || kept->parentPtr() != view.get() || kept->name() != names.spot) {
        spot = Art::clipIn(*view, names.spot);
        kept = nullptr;
    }
    if (!spot) return;  // the view clip is gone: nothing to wire
    state_.spots[static_cast<size_t>(n)] = spot;
    // Small closures (the level and the spot): the names stay with the level.
    Clip::Script closed = [this, n] { runNamed(spotNames(n).closedName, [&] { closedScript(n); }); };
    Clip::Script open = [this, n] { runNamed(spotNames(n).openName, [&] { openScript(n); }); };
    if (wired_.size() <= static_cast<size_t>(n)) wired_.resize(static_cast<size_t>(n) + 1);
    Wired& w = wired_[static_cast<size_t>(n)];
    // The same clip as at its last wiring has its labels where they stood.
    if (!kept || w.clip.get() != kept) {
        const auto closedAt = spot->labelFrame("a1"), openAt = spot->labelFrame("a2");
        if (!closedAt || !openAt) {
            // Art without them: the registration names the missing label.
            spot->registerLabelScripts({{"a1", std::move(closed)}, {"a2", std::move(open)}});
            return;
        }
        w = {spot, *closedAt, *openAt};
    }
    spot->addFrameScript(w.closed, std::move(closed));
    spot->addFrameScript(w.open, std::move(open));
}

// Closed: the spot stands on "a1"; its row sets the closed picture, or
// registers the picture's own scripts (it shows "a1", so its first runs at
// the next frame).
void Level::closedScript(int n) {
    Ref<Clip> spot = state_.spots[static_cast<size_t>(n)];
    spot->gotoAndStop("a1");
    const SpotNames& names = spotNames(n);
    const SpotRow* row = names.row;
    if (!row) {
        // A spot without a row shows its closed picture's first label.
        Ref<Clip> picture = Art::clipIn(*spot, names.picture);
        const auto labels = picture->labels();
        if (labels.empty())
            picture->stop();
        else
            picture->gotoAndStop(labels.front().first);
        return;
    }
    Ctx c{.L = *this, .n = n};
    if (row->closed) row->closed(c);
    if (!row->picture.empty())
        Art::clipIn(*spot, names.picture)->registerLabelScripts(named(&row->picture, names.prefix + "FUN_3_", row->picture, n, 0, 0, ""));
}

// Open: the spot stands on "a2", its zoom content is kept (it stays there
// after the spot closes) and the steps are registered on the content's
// labels; the content shows "a1", so step "a1" runs at the next frame.
void Level::openScript(int n) {
    Ref<Clip> spot = state_.spots[static_cast<size_t>(n)];
    if (!spot) return;
    // A prop of the view armed as the target lies under the close-up now.
    Ref<Clip> parent = MainClass::HIT_PARENT_CLIP;
    if (parent && MainClass::ZoomMC && parent->parentPtr() == MainClass::ZoomMC.get()) MainClass::clearTarget();
    spot->gotoAndStop("a2");
    Ref<Clip>& content = state_.contents[static_cast<size_t>(n)];
    const SpotNames& names = spotNames(n);
    content = Art::clipIn(*spot, names.content);
    if (const SpotRow* row = names.row) content->registerLabelScripts(named(&row->steps, names.prefix + "FUN_2_", row->steps, n, 0, 0, ""));
}

// ---------------------------------------------------------------- timer store

pf::Store& Level::timerStore() { return pf::Store::open(desc().timerStore); }

TimerFields Level::timerFields() { return {&state_.timeCnt, &state_.score, &state_.gametimeStart, &state_.gameStatus}; }

void Level::LEVELSAVEFUN() {
    // Cleared first so the store holds only the four keys; the one flush
    // replaces the old content with the new.
    clearTimerStore(timerStore());
    saveTimerStore(timerStore(), timerFields());
}
void Level::LEVELLOADFUN() {
    loadTimerStore(timerStore(), timerFields());
    // A store never written, cleared or set aside as damaged has no
    // countdown: not a number, so the shell starts the countdown afresh
    // rather than at 0 (an advert break at the first tick).
    const auto t = timerStore().get("timeCnt");
    if (!t || !t->is_number() || !std::isfinite(t->get<double>()))
        state_.timeCnt = std::numeric_limits<double>::quiet_NaN();
}
void Level::LEVELCLEARFUN() { clearTimerStore(timerStore()); }

void Level::ResetVariableFun() {
    resetTileSwaps(*this);
    if (desc().resetVariables) desc().resetVariables();
}

void Level::resetArrowTable() { state_.arrows = desc().arrows; }

void Level::resetForTests() {
    desc();
    state_ = State{};
    sizeState();
    state_.arrows = desc().arrows;
    ResetVariableFun();
}

// ---------------------------------------------------------------- the level-script table

namespace {

class KitScript final : public LevelScript {
public:
    KitScript(Level& l, std::function<std::shared_ptr<pf::Clip>()> make) : L(l), make_(std::move(make)) {}
    int classNumber() const override { return L.classNumber(); }
    std::shared_ptr<pf::Clip> makeArtClip() override {
        return L.desc().makeArt ? L.desc().makeArt() : Art::clip(L.desc().artSymbol);
    }
    std::shared_ptr<pf::Clip> makeScriptObject() override { return make_(); }
    void InitCallFun() override { L.InitCallFun(); }
    void InitInWindCallFun() override { L.InitInWindCallFun(); }
    void BtnVisibleFun() override { L.BtnVisibleFun(); }
    void ZoomScriptFun() override { L.ZoomScriptFun(); }
    void LEVELSAVEFUN() override { L.LEVELSAVEFUN(); }
    void LEVELLOADFUN() override { L.LEVELLOADFUN(); }
    void LEVELCLEARFUN() override { L.LEVELCLEARFUN(); }
    TimerFields timer() override { return L.timerFields(); }
    void resetArrowTable() override { L.resetArrowTable(); }
    void ResetVariableFun() override { L.ResetVariableFun(); }
    Ref<Clip> spotContent(int n) override {
        const auto& c = L.state().contents;
        return n >= 1 && static_cast<size_t>(n) < c.size() ? c[static_cast<size_t>(n)] : Ref<Clip>();
    }

    Level& level() const { return L; }

private:
    Level& L;
    std::function<std::shared_ptr<pf::Clip>()> make_;
};

}  // namespace

void Level::registerWithShell(std::function<std::shared_ptr<pf::Clip>()> makeScriptObject) {
    // Nothing of the level's file is read here: every level registers at
    // start, one is played. Its arrows are filled when its clips are made.
    // A level with no class of its own gets a plain object that runs the
    // level start when it is added to the stage.
    if (!makeScriptObject)
        makeScriptObject = [this] {
            auto o = std::make_shared<pf::Clip>();
            construct(*o);
            return o;
        };
    static std::deque<KitScript> scripts;  // table rows live as long as the process
    for (KitScript& s : scripts)
        if (&s.level() == this) {
            registerLevelScript(level(), &s);
            return;
        }
    scripts.emplace_back(*this, std::move(makeScriptObject));
    registerLevelScript(level(), &scripts.back());
}

Level* levelServing(int level) {
    auto* s = dynamic_cast<KitScript*>(levelScript(level));
    return s ? &s->level() : nullptr;
}

// ---------------------------------------------------------------- contexts and names

Ref<Clip> Ctx::clip() const {
    const State& s = L.state();
    if (n > 0) return static_cast<size_t>(n) < s.contents.size() ? s.contents[static_cast<size_t>(n)] : Ref<Clip>();
    if (page > 0) return static_cast<size_t>(page) < s.pages.size() ? s.pages[static_cast<size_t>(page)] : Ref<Clip>();
    if (!propName.empty()) return L.prop(view, propName);
    return {};
}

Ref<Clip> Ctx::spot() const {
    const State& s = L.state();
    return n > 0 && static_cast<size_t>(n) < s.spots.size() ? s.spots[static_cast<size_t>(n)] : Ref<Clip>();
}

Ref<Clip> Ctx::picture() const {
    Ref<Clip> s = spot();
    return s ? s->clip(L.spotNames(n).picture) : Ref<Clip>();
}

std::string Ctx::name(const std::string& fun) const {
    if (n > 0) return L.handlerName(n, fun);
    if (page > 0) return "LEVEL" + num(L.classNumber()) + "_INNERWINDOWMC_IN" + num(page) + "_" + fun;
    return "LEVEL" + num(L.classNumber()) + "_FRAMEMC" + num(view) + "_" + propName + "_" + fun;
}

void runNamed(const std::string& name, const std::function<void()>& f) {
    auto& r = recent();
    // The last 32 at least; trimmed 32 at a time, not shifted at every
    // script. The strings trimmed are kept for the names that follow, so a
    // script's name is copied into a buffer it already has.
    static std::vector<std::string> spare;
    if (spare.empty()) {
        r.push_back(name);
    } else {
        r.push_back(std::move(spare.back()));
        spare.pop_back();
        r.back().assign(name);
    }
    if (r.size() > 64) {
        for (auto it = r.begin(); it != r.begin() + 32; ++it) spare.push_back(std::move(*it));
        r.erase(r.begin(), r.begin() + 32);
    }
    if (traceSink()) traceSink()(name);
    try {
        f();
    } catch (const pf::ArtError& e) {
        const std::string what = e.what();
        if (what.rfind(name + ": ", 0) == 0) throw;
        throw pf::ArtError(name + ": " + what);
    }
}

const std::vector<std::string>& recentScripts() { return recent(); }
void setTrace(std::function<void(const std::string&)> sink) { traceSink() = std::move(sink); }

}  // namespace game::kit
