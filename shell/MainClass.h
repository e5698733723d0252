// The main clip of the game and every piece of state that lives longer than
// one screen or one level. All of it is class-level by design: screens, play
// mechanics, timers, dispatch and level scripts read and write these fields
// directly by name.
#pragma once

#include "Globe/LevelFile.h"
#include "Globe/LevelRecord.h"
#include "platform/display.h"
#include "platform/services.h"
#include "platform/store.h"
#include "platform/timer.h"
#include "Globe/Table.h"
#include "shell/LevelRows.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

using pf::Clip;
using pf::Container;
using pf::DisplayObject;
using pf::Event;
using pf::Ref;
using pf::TextField;

// One row of the position table: ("", CurFrame, IdNum, TopCount, DOWNPRESSED).
struct FrameRow {
    int CurFrame = 0;
    int IdNum = 0;
    int TopCount = 0;
    bool DOWNPRESSED = false;
    bool operator==(const FrameRow&) const = default;
};

class MainClass : public Clip {
public:
    MainClass();
    // Construction steps that need the art timeline (the art loader gives it
    // after the object is made): stop, frame-4 stop script, wait for the stage.
    void construct();

    // ------------------------------------------------------------ current art
    static inline Ref<MainClass> MainMC;
    static inline Ref<MainClass> FrameClip;
    static inline Ref<Clip> currentArtClip;
    static inline Ref<Clip> currentClassClip;
    static inline LevelRecord* ClassRef = nullptr;
    static inline Ref<Clip> LevelClip;  // the level button last pressed; its `num` is the level
    static inline Ref<Clip> ZoomMC;
    static inline Ref<Clip> MClip;
    static inline Ref<Clip> ContentClip;
    static inline Ref<Clip> PannalMoveClip;
    static inline Ref<Clip> CalledParentClip;
    static inline Ref<Clip> CalledClip;
    static inline Ref<Clip> PannalClip;
    static inline Ref<Clip> LOADCLIP;
    static inline Ref<Clip> LOADPANCLIP;
    static inline Ref<Clip> SELECTIONCLIP;
    static inline Ref<Clip> ADSCLIP;
    static inline Ref<Clip> ADS_SUBCLIP;

    // ------------------------------------------------------------ current target
    static inline Ref<DisplayObject> HIT_MOVE_CLIP;
    static inline Ref<Clip> HIT_PARENT_CLIP;
    static inline int HIT_ID = 0;
    static inline Ref<DisplayObject> TEMP_HIT_MOVE_CLIP;
    static inline Ref<Clip> TEMP_HIT_PARENT_CLIP;
    static inline int TEMP_HIT_ID = 0;
    static void clearTarget();  // HIT_MOVE_CLIP and HIT_PARENT_CLIP null, HIT_ID 0
    static void clearNestedZoom();  // DOWNPARENT_CLIP null, DOWNPARENT_PRESSED false
    static void armTarget(const Ref<DisplayObject>& area, const Ref<Clip>& parent, int id);

    // ------------------------------------------------------------ nested zoom
    static inline Ref<Clip> DOWNPARENT_CLIP;
    static inline bool DOWNPARENT_PRESSED = false;

    // ------------------------------------------------------------ inventory and drag
    static inline int CollectNum = 0;
    static inline bool DragObject = false;
    static inline bool SAMEOBJECT_FOUND = false;
    static inline int SAME_OBJINT = 0;
    static inline int SAME_OBJVALINT = 0;
    static inline int INWIND_INT = 0;
    static inline int PanNum = 0;
    static inline int DragId = 0;  // the id of the slot pressed for the drag in progress

    // ------------------------------------------------------------ position fields
    static inline int CurFrame = 0;
    static inline int IdNum = 0;
    static inline int TopCount = 0;
    static inline bool DOWNPRESSED = false;

    // ------------------------------------------------------------ game state
    static inline bool GAME_LOADED = false;
    static inline bool gametimeStart = false;
    static inline bool timedeactive = false;
    static inline bool adStatus = false;
    static inline bool gameInterPause = false;
    static inline bool gametimePause = false;
    static inline bool Hint_clicked = false;
    static inline bool yes_Clicked = false;
    static inline bool no_Clicked = false;
    static inline bool screenDismiss = false;
    static inline bool RequestFilled = false;
    static inline bool adIsVisible = false;
    static inline bool monVal = false;

    // ------------------------------------------------------------ service settings
    static inline std::string bta;
    static inline std::string ita;
    static inline std::string android_app_id;
    static inline std::string android_video_zone;
    static inline std::string PUSH_APP_ID;
    static inline std::string PUSH_PROJECT_NUMBER;
    static inline std::string cur_app_id;
    static inline std::string cur_video_zone;
    static inline std::string zoneStr;
    static inline pf::VideoOptions options;                  // the video network's consent options
    static inline std::optional<pf::VideoAd> interstitialVideoAd;  // the held video advert; never cleared
    static inline std::string privacyUrl;  // the privacy-policy address (a setting)
    static inline std::string rateUrl;     // the store's rating page (a setting)
    static inline pf::Store* sharedObj = nullptr;
    // The settings above from pf::Settings (placeholders where none is given).
    static void readSettings();

    // ------------------------------------------------------------ per-level tables
    // Rows by level number 1 .. 6 (row 0 unused), each read from its level's
    // file when first used.
    static const LevelRows<std::vector<int>> INWINDArr;
    static const LevelRows<std::vector<int>> INWSPLICEINDArr;
    static const LevelRows<std::vector<int>> SAMEOBJArr;
    static const LevelRows<std::vector<int>> SAMEOBJHITArr;
    static LevelRows<std::vector<int>> SAMEOBJHITVALArr;  // rewritten at release
    static const LevelRows<Labels> RIGHTArr, RIGHTGOArr, LEFTArr, LEFTGOArr;
    // These rows are one-based too: entry 0 of each row is a placeholder.

    // ------------------------------------------------------------ position table
    static inline std::vector<FrameRow> FrameArr = std::vector<FrameRow>(static_cast<size_t>(levelCount()) + 1);  // [1..levelCount()]
    // Rows of a stored table beyond this game's levels, written back as read.
    static inline std::vector<pf::Value> FrameArrBeyond;
    static pf::Store& Main_SO();  // "mainshardgthsdfsd"
    // Every store the game keeps: the main store, the spare store, the six
    // record stores and the six timer stores.
    static const std::vector<std::string>& storeNames();

    // ------------------------------------------------------------ helpers
    static int level();  // LevelClip's num, 0 when no level was picked
    static FrameRow& row();  // the current level's row (a sink when none)
    static void writePositionRow();  // position fields into the current row
    static void readPositionRow();   // current row into the position fields
    static void zeroPositionFields();  // the four fields 0 and each written into the row
    static Ref<Clip> child(const char* name);  // a child clip of the main clip
    static Ref<Clip> inWind();  // the current art clip's InWind
    static Ref<Clip> slot(int id);  // ContentClip.md<id>
    static Ref<Clip> marker(int i);  // ContentClip.nn<i>
    static void arm(const Ref<DisplayObject>& o, pf::HandlerFn fn, const char* type = pf::ev::Tap);
    static void disarm(const Ref<DisplayObject>& o, pf::HandlerFn fn, const char* type = pf::ev::Tap);
    static void setText(const Ref<TextField>& t, const std::string& s);
    static void showDebugRow(int level);
    static bool pageShows();  // InWind is not on "empty"
    // Parses an item clip name strictly: "obj", one or two digits, "_", one
    // digit. Returns false for any other name.
    static bool parseItemName(const std::string& name, int& id, int& k);

    // ------------------------------------------------------------ input lock and the main store (every screen)
    static void DisabledFunc();
    static void EnabledFunc();
    static bool inputLocked();
    static void MainSaveFun();
    static void MainLoadFun();
    static void clearMainStore();

    // ------------------------------------------------------------ start-up and screens
    static void init(Event& e);
    static void LevelStartFun();
    static void LOADERFUN();
    static void LOADERFUN_1();
    static void LOADERFUN_2();
    static void LOADERFUN_3();
    static void LDOORPLAYPAGE();
    static void playBtnFun(Event& e);
    static void rateBtnFun(Event& e);
    static void INSTRUCTIONPAGE();
    static void PrivacyBtnFun(Event& e);
    static void nextBtnFun(Event& e);
    static void handleActivate(Event& e);
    static void handleDeactivate(Event& e);
    static void handleKeys(Event& e);
    static void onResume(Event& e);
    static void banner_new();
    static void soundFun_new();

    // ------------------------------------------------------------ hub, level select, finish
    static void LdoorFunMain();
    static void LevelSelectClipFun();
    static void LevelSelectFun(Event& e);
    // A level button pressed: its art starts reading on a worker (the window),
    // so that it is mostly there by the time the press ends in a tap.
    static void LevelPressFun(Event& e);
    // LevelSelectFun's work once the level's art is read.
    static void chooseLevel(const Ref<Clip>& button);
    // The level button tapped while its art was still being read: it is
    // chosen as soon as the art is there, and other level taps wait.
    static inline Ref<Clip> levelAwaited;
    static void makeLevelClips(int level);  // art clip, then level-script object, ClassRef
    static void LOADPANCLIP_1();
    static void LOADPANCLIP_2();
    static void LOADPANCLIP_3();
    static void AdsFun();
    static void ADSCLIP_1();
    static void ADSCLIP_2();
    static void ADS_SUBCLIP_1();
    static void ADS_SUBCLIP_2();
    static void ADS_SUBCLIP_3();
    static void ADS_SUBCLIP_4();
    static void SELECTIONCLIP_1();
    static void SELECTIONCLIP_2();
    static void SelectplayBtnFun(Event& e);
    static void SelectloadbtnFun(Event& e);
    static void SelecthmbtnFun(Event& e);
    static void SelectionrateBtnFun(Event& e);
    static void FinpagerateBtnFun(Event& e);
    static void hintBtnFun(Event& e);
    static void FinLevelFun();
    static void storeFinishedLevel();  // the closing sequence of a finished level
    static void playagainBtnFun(Event& e);

    // ------------------------------------------------------------ views, arrows, zoom spots
    static void ZoomCallFun(int fromNum, int toNum);
    static void ZoomPressedFun(Event& e);
    // Opens a closed spot of the view shown as a tap on it does; a level's
    // script calls it to open a spot without a tap.
    static void OpenSpotFun(const Ref<Clip>& spot);
    static void RightBtnFun(Event& e);
    static void LeftBtnFun(Event& e);
    static void UpBtnFun(Event& e);
    static void DownBtnFun(Event& e);
    static void CloseBtnFun(Event& e);
    static void ZoomResetFun();
    // A level's view refresh sent InWind to "empty" without the close button:
    // the open page's state goes as CloseBtnFun lets it go.
    static void inWindEmptied();

    // ------------------------------------------------------------ pickup and inventory
    static void ObjectTakeClipFun(Event& e);
    static void funloop();
    static void PannalSpliceFun(int id);
    static void PANSPLICEFUN();
    static void pannalResetFun();
    static void zoomfun1();
    static void zoomfun2();
    static void forloop2();
    static void InvFun();
    static void InventoryMoveFun();
    static void udown_fun(Event& e);
    static void ddown_fun(Event& e);
    static void endFun();

    // ------------------------------------------------------------ drag and drop
    static void InventoryDragFun();
    static void PannalsDownFun(Event& e);
    static void ENTER_FUN(Event& e);
    static void UP_FUN(Event& e);
    static void ResetCallFun();

    // Forgets every class-level field (tests; a fresh process has them so).
    static void resetAllForTests();
};

}  // namespace game
