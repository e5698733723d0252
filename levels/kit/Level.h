// The level frame, written once for every level. A level is a descriptor
// (its views, pages, arrows, store names, spellings and rows) plus the state
// the frame keeps for it; the named operations each level class offers the
// shell are thin entry points over the functions here.
#pragma once

#include "shell/LevelScript.h"
#include "shell/MainClass.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game::kit {

class Level;
struct Ctx;
using Action = std::function<void(Ctx&)>;

// One label script of a content, closed picture, page or prop: the label it
// sits on and what it does.
struct Step {
    std::string label;
    Action run;
};
using Steps = std::vector<Step>;

// A zoom spot as data: what its closed script does (after the spot stands on
// "a1"), the steps of its zoom content, and the label scripts of its closed
// picture when that has its own animation. Forms (Spots.h) build these.
struct SpotRow {
    int n = 0;
    Action closed;           // none: the closed picture keeps its drawn state
    Steps steps;             // on m<n>_1's labels
    Steps picture;           // on m<n>_2's labels; empty: the picture is not scripted
    Step& step(const std::string& label);  // a step of the row, to adjust (throws when absent)
};

// An inner-window page: the steps of in_<p>.
struct PageRow {
    int p = 0;
    Steps steps;
};

// A view prop: a named clip of a view clip with label scripts of its own.
struct PropRow {
    int view = 0;
    std::string name;
    Steps steps;
    // Frame scripts on frames between labels, by offset from a label
    // ("a1" + 1: the first frame of the animation a hit starts).
    struct Between {
        std::string label;
        int offset;
        Action run;
    };
    std::vector<Between> between;
};

struct View {
    int first = 0, last = -1;  // its zoom spots
    std::vector<int> loose;    // items lying loose in the view clip
};

// How the dials of a dial lock look and behave (the two forms of the game).
enum class DialForm {
    // Dials c<k>; arming numbers them and puts them on frame 1; success
    // clears the nested zoom in the tap handler.
    Reset,
    // Dials d<k>; armed as they stand; success sets the solved flag in the
    // tap handler, the next step clears the nested zoom.
    AsTheyStand,
};

// What a level's view refresh does with the page that was open.
enum class PageRefresh {
    Restore,  // the target set aside when the page opened comes back (as its close does)
    Drop,     // the set-aside target is forgotten
};

struct Desc {
    int level = 0;        // 1 .. levelCount()
    int classNumber = 0;  // level + 5
    std::string artSymbol;   // default "LevelMClip<c>"
    std::vector<View> views;          // [1..V]; index 0 unused
    std::vector<int> openers;         // opener item of page p at [p]; index 0 unused
    ArrowTable arrows;                // declared rows
    std::string timerStore;           // "sublevel6shared", "subLEVEL7shared", ...
    std::string tapButton = "ClickMc", tapButton1 = "ClickMc1";
    // Spellings of the handlers' debug names (level 1: clickmcfun / ClickFun / changefun).
    std::string tapFun = "Clickfun", tapFun1 = "Clickfun1", nestFun = "Clickfun", dialFun = "Numberfun";
    // The names of a view prop's label scripts: LEVEL<c>_FRAMEMC<v>_<prop><propFun><k>
    // (level 1: ladderFUN_1; level 2: leddermc_1).
    std::string propFun = "FUN_";
    DialForm dialForm = DialForm::AsTheyStand;
    std::string dialPrefix = "d";
    PageRefresh pageRefresh = PageRefresh::Drop;
    std::vector<SpotRow> spots;
    std::vector<PageRow> pages;
    std::vector<PropRow> props;
    // Bespoke work of a view script, after its loose items and props.
    std::function<void(Level&, int view)> viewExtra;
    // Puzzle variables back to their declared values (every Down, and
    // whenever the shell makes the level's art afresh).
    std::function<void()> resetVariables;
    // While this progress flag is set (the ending started), Right and Left
    // stay hidden whatever the arrow table says (0: none).
    int arrowsHiddenBy = 0;
    // The level's art clip (default: the game art's artSymbol).
    std::function<std::shared_ptr<pf::Clip>()> makeArt;
};

// The spellings levels 1 and 3 share: the buttons clickmc and clickmc1, the
// handlers' names ClickFun, clickmcfun1 and changefun, and dials c<k> that
// are numbered and put on their first frame when armed. Each level then sets
// its first button's handler name.
void clickmcSpellings(Desc& d);

// A descriptor from the level's data file (levels/level<k>/level.json): its
// number, views (each view's spots from the spots' views, its loose items),
// page openers, arrow rows, timer store, spellings and the frame's choices of
// its "descriptor" section. The level adds its rows and its own work.
// A bad row throws, naming the level, the row and the field.
Desc described(int level);
// The declared arrow rows of level k's views, from its data file.
ArrowTable declaredArrows(int level);

// The state the frame keeps for one level class: its clip caches (each set
// by the script that first reaches the clip), timer fields and arrow table.
struct State {
    Ref<Clip> art;                  // LevelMC<c>
    std::vector<Ref<Clip>> buttons; // "", RightBtn, LeftBtn, UpBtn, DownBtn
    Ref<Clip> frameMC;              // LEVEL<c>_FRAMEMC
    Ref<Clip> innerWindow;          // LEVEL<c>_INNERWINDOWMC
    std::vector<Ref<Clip>> pages;   // LEVEL<c>_INNERWINDOWMC_IN<p>
    std::vector<Ref<Clip>> views;   // LEVEL<c>_FRAMEMC<v>
    std::vector<Ref<Clip>> spots;   // LEVEL<c>_FRAMEMC<v>_SUB<n>
    std::vector<Ref<Clip>> contents;// LEVEL<c>_FRAMEMC<v>_SUB<n>_M<n>
    Ref<Clip> thankyou;             // LEVEL<c>_THANKYOUMC
    double label = 0;               // LEVEL<c>_Label
    double timeCnt = 0;
    int score = 0;
    bool gametimeStart = false;
    bool gameStatus = false;
    ArrowTable arrows;              // BtnVisibleArray
};

class Level {
public:
    // `level`, when known (a level class knows its number), answers level()
    // and classNumber() without building the descriptor: registering every
    // level at start then reads none of their files.
    explicit Level(std::function<Desc()> describe, int level = 0);
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    const Desc& desc() const;  // built at first use
    State& state() { return state_; }
    const State& state() const { return state_; }
    int level() const { return level_ > 0 ? level_ : desc().level; }
    int classNumber() const { return level_ > 0 ? level_ + 5 : desc().classNumber; }

    // The level's own record, only while it is current; null otherwise, so
    // a stray script never writes another level's progress.
    LevelRecord* record() const;

    // View table.
    int views() const { return static_cast<int>(desc().views.size()) - 1; }
    int viewOfSpot(int n) const;  // 0 outside the level's spots
    const View& view(int v) const;  // an empty view outside 1 .. V
    const SpotRow* spotRow(int n) const;
    const PropRow* propRow(int view, const std::string& name) const;
    Ref<Clip> prop(int view, const std::string& name) const;

    // Names the scripts print in traces and failures: the spot's prefix
    // LEVEL<c>_FRAMEMC<v>_SUB<n>, and a handler's full name.
    std::string spotName(int n) const;
    std::string handlerName(int n, const std::string& fun) const;  // <prefix>_M<n>_<fun>
    // What the wiring of spot n asks for at every view entry, worked out once:
    // its view, its row and the names of its clips and scripts.
    struct SpotNames {
        int view = 0;
        const SpotRow* row = nullptr;
        std::string spot, content, picture;  // m<n>, m<n>_1, m<n>_2
        std::string prefix;                  // LEVEL<c>_FRAMEMC<v>_SUB<n>
        std::string closedName, openName;    // <prefix>FUN_1, <prefix>FUN_2
    };
    const SpotNames& spotNames(int n) const {
        // Asked for several times per spot at every view entry: the names
        // made before are handed out here, the rest are made out of line.
        const size_t at = n > 0 ? static_cast<size_t>(n) : 0;
        return at < spotNames_.size() ? *spotNames_[at] : makeSpotNames(at);
    }

    // A stable identity for a handler, by its debug name: arming the same
    // handler twice keeps one, and tests can ask for it.
    const void* key(const std::string& name);

    // ------------------------------------------------------------ frame operations
    void construct(pf::Clip& scriptObject);  // constructor of the level-script object
    void GOFUN();                            // level start
    void InitCallFun();                      // view scripts (and the inner window closed)
    void InitInWindCallFun();                // page scripts
    void BtnVisibleFun();
    void ZoomScriptFun();
    void spotWiring(int n);                  // LEVEL<c>_M<n>Fun
    void LEVELSAVEFUN();
    void LEVELLOADFUN();
    void LEVELCLEARFUN();
    void ResetVariableFun();
    TimerFields timerFields();
    void resetArrowTable();
    pf::Store& timerStore();
    // Registers the level in the shell's level-script table (row `level`).
    // Without a factory the level-script object is a plain clip.
    void registerWithShell(std::function<std::shared_ptr<pf::Clip>()> makeScriptObject = {});
    // Every clip cache and field back to its start value (tests).
    void resetForTests();

private:
    void viewScript(int v);
    void pageScript(int p);
    void openScript(int n);
    void closedScript(int n);
    void wireProps(int v);
    void sizeState();

    // A label script of the descriptor's rows with its debug name, made once
    // per row: registering it again hands the clip a pointer, not copies of
    // the step's closure and names.
    struct NamedStep;
    std::vector<std::pair<std::string, Clip::Script>> named(const void* rows, const std::string& prefix, const Steps& steps,
                                                            int n, int page, int view, const std::string& prop);

    std::function<Desc()> describe_;
    int level_ = 0;
    mutable std::unique_ptr<Desc> desc_;
    State state_;
    std::set<std::string> keys_;
    // Each spot's clip at its last wiring and the frames of its labels a1 and a2.
    struct Wired {
        Ref<Clip> clip;
        int closed = 0, open = 0;
    };
    std::vector<Wired> wired_;
    const SpotNames& makeSpotNames(size_t at) const;
    // [n]; each on its own, so a reference outlives a later growth.
    mutable std::vector<std::unique_ptr<SpotNames>> spotNames_;
    // The labels and debug names of the view and page scripts, in order:
    // the scripts are registered again at every view entry, as small
    // closures that find their names here.
    struct LabelScript {
        std::string label, name;
        int number = 0;  // the view's or the page's
    };
    std::vector<LabelScript> viewScripts_, pageScripts_;
    // The view (or page) scripts to register: closures of the level, an
    // index and which list, small enough to need no allocation.
    std::vector<std::pair<std::string, Clip::Script>> labelScripts(bool pages);
    std::map<const void*, std::vector<std::unique_ptr<NamedStep>>> named_;
};

// The level on the kit that the shell's table serves for a level number, if any.
Level* levelServing(int level);

// Every level built on the kit, so tests can reset them all.
std::vector<Level*>& levels();
void resetAllLevelsForTests();

// What a step script works on: its level, its spot (0 for pages and props)
// and the clip its steps are registered on. Every read goes through the
// level's clip caches at the moment it runs, as a timer's action must.
struct Ctx {
    Level& L;
    int n = 0;       // spot number; 0 for a page or a prop
    int page = 0;    // page number for a page step
    int view = 0;    // view of a prop
    std::string propName{};
    Ref<Clip> clip() const;     // the content, page or prop the step belongs to
    Ref<Clip> spot() const;     // m<n>
    Ref<Clip> picture() const;  // m<n>_2
    std::string name(const std::string& fun) const;  // a handler's debug name
};

// A script with a debug name: runs the action and, when the art lacks what it
// asks for, fails with the script's name in front.
void runNamed(const std::string& name, const std::function<void()>& f);
// The names of the latest scripts run (newest last), for traces.
const std::vector<std::string>& recentScripts();
void setTrace(std::function<void(const std::string&)> sink);

}  // namespace game::kit
