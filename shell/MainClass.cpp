// The main clip's shared state: per-level tables, the position table and its
// store, the input lock and the small helpers every screen and script uses.
#include "shell/MainClass.h"
#include "shell/StageNotice.h"

#include "Globe/LevelFile.h"

#include "platform/device.h"
#include "platform/settings.h"
#include "shell/Art.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {

// Addresses and identifiers the services and pages use: placeholders, or
// what the settings file and the command line give (read again by main once
// it has loaded them). They are never logged.
void applyDefaultSettings() { MainClass::readSettings(); }

// A page address that is not one the browser would open is dropped with one
// message, so the button that would open it does nothing.
std::string pageAddress(const char* key, const char* page) {
    std::string url = pf::Settings::get(key);
    std::string why;
    if (pf::Browser::validUrl(url, &why)) return url;
    std::fprintf(stderr, "settings: '%s' is not a web address (%s); the %s does not open\n", key, why.c_str(), page);
    return "";
}

// Row k of a per-level table of the shell from level k's file; row 0 is
// the placeholder.
template <std::vector<int> (*of)(const ShellRows&)>
std::vector<int> rowOf(int level) {
    return level < 1 ? std::vector<int>{0} : of(shellRows(level));
}

std::vector<int> openers(const ShellRows& r) { return r.openers; }
std::vector<int> spentOpeners(const ShellRows& r) { return r.spentOpeners; }
std::vector<int> countedIds(const ShellRows& r) { return r.countedIds; }
std::vector<int> countedPieces(const ShellRows& r) { return r.countedPieces; }
// The one table that changes during play, at its start values.
std::vector<int> pieceFlagsAtStart(const ShellRows& r) { return r.pieceFlagsAtStart; }

// The views of each level form a chain "a1" .. "a<V>".
template <int firstOffset, int lastOffset>
Labels viewChain(int level) {
    Labels row{""};
    if (level < 1) return row;
    for (int v = 1 + firstOffset; v <= shellRows(level).views - lastOffset; ++v) row.push_back("a" + std::to_string(v));
    return row;
}

// Runs once when this file's statics are set up: after the header's inline
// fields, which are defined before this point.
[[maybe_unused]] const bool kStartValues = [] {
    applyDefaultSettings();
    return true;
}();

// A stored count: a finite, whole, non-negative number.
bool wholeCount(const pf::Value& v, int& out) {
    if (v.is_number_integer()) {
        auto n = v.get<long long>();
        if (n < 0 || n > 1'000'000) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d) || d < 0 || d > 1'000'000 || d != std::floor(d)) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

// One stored row ("", CurFrame, IdNum, TopCount, DOWNPRESSED). A row that is
// damaged in any way reads as a fresh row: half a row could reopen a spot
// that does not belong to the saved view.
FrameRow readRow(const pf::Value& v, int level) {
    FrameRow r;
    if (!v.is_array() || v.size() != 5 || !v[4].is_boolean()) return {};
    if (!wholeCount(v[1], r.CurFrame) || !wholeCount(v[2], r.IdNum) || !wholeCount(v[3], r.TopCount)) return {};
    r.DOWNPRESSED = v[4].get<bool>();
    if (r.DOWNPRESSED != (r.TopCount != 0)) return {};
    if (const LevelRecord* rec = recordOfLevel(level); rec && r.TopCount > rec->shape().spots) return {};
    return r;
}

pf::Value rowValue(const FrameRow& r) {
    return pf::Value::array({"", r.CurFrame, r.IdNum, r.TopCount, r.DOWNPRESSED});
}

}  // namespace

// ---------------------------------------------------------------- settings
void MainClass::readSettings() {
    bta = pf::Settings::get("ads.banner_unit");
    ita = pf::Settings::get("ads.interstitial_unit");
    android_app_id = pf::Settings::get("video.app_id");
    android_video_zone = pf::Settings::get("video.zone");
    PUSH_APP_ID = pf::Settings::get("push.app_id");
    PUSH_PROJECT_NUMBER = pf::Settings::get("push.sender");
    privacyUrl = pageAddress("privacy.url", "privacy policy");
    rateUrl = pageAddress("rating.url", "store's rating page");
}

// ---------------------------------------------------------------- tables
// Rows from the levels' files: pages' openers and which ones a take from
// the page spends, counted items and their pieces.
const LevelRows<std::vector<int>> MainClass::INWINDArr{&rowOf<openers>};
const LevelRows<std::vector<int>> MainClass::INWSPLICEINDArr{&rowOf<spentOpeners>};
const LevelRows<std::vector<int>> MainClass::SAMEOBJArr{&rowOf<countedIds>};
const LevelRows<std::vector<int>> MainClass::SAMEOBJHITArr{&rowOf<countedPieces>};
LevelRows<std::vector<int>> MainClass::SAMEOBJHITVALArr{&rowOf<pieceFlagsAtStart>};
const LevelRows<Labels> MainClass::RIGHTArr{&viewChain<0, 1>};
const LevelRows<Labels> MainClass::RIGHTGOArr{&viewChain<1, 0>};
const LevelRows<Labels> MainClass::LEFTArr{&viewChain<1, 0>};
const LevelRows<Labels> MainClass::LEFTGOArr{&viewChain<0, 1>};

// ---------------------------------------------------------------- the main clip
MainClass::MainClass() = default;

void MainClass::construct() {
    // Before any store is read: an interrupted save is replayed only for
    // stores the game has.
    pf::Store::setKnownNames(storeNames());
    // Until the hub's script replaces it, reaching frame 4 stops the timeline.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    addFrameScript(4, [weak] {
        if (auto self = std::dynamic_pointer_cast<Clip>(weak.lock())) self->stop();
    });
    MainMC = Ref<MainClass>(std::static_pointer_cast<MainClass>(shared_from_this()));
    stop();
    setPos(0, 0);
    addEventListener(pf::ev::AddedToStage, &MainClass::init);
}

pf::Store& MainClass::Main_SO() { return pf::Store::open("mainshardgthsdfsd"); }

const std::vector<std::string>& MainClass::storeNames() {
    static const std::vector<std::string> names = {
        "mainshardgthsdfsd", "adFreeQDG",       "level6shared",    "level7shared",     "level8shared",
        "level9shared",      "level10shared",   "level11shared",   "sublevel6shared",  "subLEVEL7shared",
        "sublevel8shared",   "subLEVEL9shared", "subLEVEL10shared", "subLEVEL11shared"};
    return names;
}

// ---------------------------------------------------------------- target
void MainClass::clearNestedZoom() {
    DOWNPARENT_CLIP.reset();
    DOWNPARENT_PRESSED = false;
}

void MainClass::clearTarget() {
    HIT_MOVE_CLIP.reset();
    HIT_PARENT_CLIP.reset();
    HIT_ID = 0;
}

void MainClass::armTarget(const Ref<DisplayObject>& area, const Ref<Clip>& parent, int id) {
    HIT_MOVE_CLIP = area;
    HIT_PARENT_CLIP = parent;
    HIT_ID = id;
}

// ---------------------------------------------------------------- helpers
int MainClass::level() {
    if (!LevelClip) return 0;
    int k = LevelClip->propInt("num", 0);
    return k >= 1 && k <= levelCount() ? k : 0;
}

FrameRow& MainClass::row() {
    static FrameRow sink;
    int k = level();
    if (k == 0 || static_cast<size_t>(k) >= FrameArr.size()) {
        sink = {};
        return sink;
    }
    return FrameArr[static_cast<size_t>(k)];
}

void MainClass::writePositionRow() { row() = {CurFrame, IdNum, TopCount, DOWNPRESSED}; }

void MainClass::readPositionRow() {
    const FrameRow& r = row();
    CurFrame = r.CurFrame;
    IdNum = r.IdNum;
    TopCount = r.TopCount;
    DOWNPRESSED = r.DOWNPRESSED;
}

void MainClass::zeroPositionFields() {
    TopCount = 0;
    DOWNPRESSED = false;
    IdNum = 0;
    CurFrame = 0;
    writePositionRow();
}

Ref<Clip> MainClass::child(const char* name) { return Art::clipIn(*MainMC, name); }

Ref<Clip> MainClass::inWind() { return Art::clipIn(*currentArtClip, "InWind"); }

Ref<Clip> MainClass::slot(int id) { return Art::clipIn(*ContentClip, "md" + std::to_string(id)); }

Ref<Clip> MainClass::marker(int i) { return Art::clipIn(*ContentClip, "nn" + std::to_string(i)); }

void MainClass::arm(const Ref<DisplayObject>& o, pf::HandlerFn fn, const char* type) {
    o->setHandCursor(true);
    o->addEventListener(type, fn);
}

void MainClass::disarm(const Ref<DisplayObject>& o, pf::HandlerFn fn, const char* type) {
    o->setHandCursor(false);
    o->removeEventListener(type, fn);
}

void MainClass::setText(const Ref<TextField>& t, const std::string& s) { t->setText(s); }

void MainClass::showDebugRow(int k) {
    FrameRow r = k >= 1 && static_cast<size_t>(k) < FrameArr.size() ? FrameArr[static_cast<size_t>(k)] : FrameRow{};
    setText(Art::textIn(*MainMC, "f1"), std::to_string(r.CurFrame));
    setText(Art::textIn(*MainMC, "f2"), std::to_string(r.IdNum));
    setText(Art::textIn(*MainMC, "f3"), std::to_string(r.TopCount));
    setText(Art::textIn(*MainMC, "f4"), r.DOWNPRESSED ? "true" : "false");
}

bool MainClass::pageShows() {
    if (!currentArtClip) return false;
    return inWind()->currentLabel() != "empty";
}

bool MainClass::parseItemName(const std::string& name, int& id, int& k) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.size() != 6 && name.size() != 7) return false;
    if (name.compare(0, 3, "obj") != 0) return false;
    size_t idDigits = name.size() - 5;  // 1 or 2
    for (size_t i = 3; i < 3 + idDigits; ++i)
        if (!digit(name[i])) return false;
    if (name[3 + idDigits] != '_' || !digit(name.back())) return false;
    id = std::stoi(name.substr(3, idDigits));
    k = name.back() - '0';
    return true;
}

// ---------------------------------------------------------------- input lock
// No count: the last call wins, so a script that unlocks while another
// animation still runs makes input live again.
void MainClass::DisabledFunc() {
    MainMC->setMouseEnabled(false);
    MainMC->setMouseChildren(false);
}

void MainClass::EnabledFunc() {
    MainMC->setMouseEnabled(true);
    MainMC->setMouseChildren(true);
}

bool MainClass::inputLocked() { return MainMC && (!MainMC->mouseEnabled() || !MainMC->mouseChildren()); }

// ---------------------------------------------------------------- main store
void MainClass::MainSaveFun() {
    int k = level();
    if (k == 0) return;
    writePositionRow();
    showDebugRow(k);
    pf::Value table = pf::Value::array();
    table.push_back("");
    for (size_t i = 1; i <= static_cast<size_t>(levelCount()); ++i)
        table.push_back(rowValue(i < FrameArr.size() ? FrameArr[i] : FrameRow{}));
    for (const pf::Value& v : FrameArrBeyond) table.push_back(v);
    pf::Store& so = Main_SO();
    so.set("FrameArr", std::move(table));
    so.flush();
}

// A table of another length (written by a game with more or fewer levels)
// keeps every row it has: the levels it holds keep their positions, the
// others start fresh, and rows beyond this game's levels are written back
// as they were.
void MainClass::MainLoadFun() {
    const size_t levels = static_cast<size_t>(levelCount());
    std::vector<FrameRow> rows(levels + 1);
    std::vector<pf::Value> beyond;
    std::optional<pf::Value> v = Main_SO().get("FrameArr");
    if (v && v->is_array()) {
        for (size_t i = 1; i < v->size(); ++i) {
            if (i <= levels) rows[i] = readRow((*v)[i], static_cast<int>(i));
            else beyond.push_back((*v)[i]);
        }
    }
    FrameArr = std::move(rows);
    FrameArrBeyond = std::move(beyond);
}

void MainClass::clearMainStore() {
    // Cleared on the disk too; every caller saves inside one batch, so the
    // disk goes from the old table to the new one in one step.
    pf::Store& so = Main_SO();
    so.clear();
    so.flush();
}

// ---------------------------------------------------------------- tests
void MainClass::resetAllForTests() {
    StageNotice::resetAllForTests();
    MainMC.reset();
    FrameClip.reset();
    currentArtClip.reset();
    currentClassClip.reset();
    levelAwaited.reset();
    ClassRef = nullptr;
    LevelClip.reset();
    ZoomMC.reset();
    MClip.reset();
    ContentClip.reset();
    PannalMoveClip.reset();
    CalledParentClip.reset();
    CalledClip.reset();
    PannalClip.reset();
    LOADCLIP.reset();
    LOADPANCLIP.reset();
    SELECTIONCLIP.reset();
    ADSCLIP.reset();
    ADS_SUBCLIP.reset();
    clearTarget();
    TEMP_HIT_MOVE_CLIP.reset();
    TEMP_HIT_PARENT_CLIP.reset();
    TEMP_HIT_ID = 0;
    DOWNPARENT_CLIP.reset();
    DOWNPARENT_PRESSED = false;
    CollectNum = 0;
    DragObject = false;
    SAMEOBJECT_FOUND = false;
    SAME_OBJINT = 0;
    SAME_OBJVALINT = 0;
    INWIND_INT = 0;
    PanNum = 0;
    DragId = 0;
    CurFrame = 0;
    IdNum = 0;
    TopCount = 0;
    DOWNPRESSED = false;
    GAME_LOADED = false;
    gametimeStart = false;
    timedeactive = false;
    adStatus = false;
    gameInterPause = false;
    gametimePause = false;
    Hint_clicked = false;
    yes_Clicked = false;
    no_Clicked = false;
    screenDismiss = false;
    RequestFilled = false;
    adIsVisible = false;
    monVal = false;
    cur_app_id.clear();
    cur_video_zone.clear();
    zoneStr.clear();
    options = {};
    interstitialVideoAd.reset();
    sharedObj = nullptr;
    applyDefaultSettings();
    SAMEOBJHITVALArr.reset();
    FrameArr = std::vector<FrameRow>(static_cast<size_t>(levelCount()) + 1);
    FrameArrBeyond.clear();
}

}  // namespace game
