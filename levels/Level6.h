// Level 1's scripts (class number 6): its frame of views, inner window, view
// props, arrows and timer store, and the zoom spots hanging on it.
#pragma once

#include "shell/LevelScript.h"
#include "shell/MainClass.h"

namespace game {

class Level6 : public pf::Clip {
public:
    Level6();
    void construct();  // takes the art clip and its arrows, waits for the stage
    static void init(pf::Event& e);

    // Frame state.
    static inline Ref<Clip> LevelMC6;
    static inline std::vector<Ref<Clip>> BtnMcArray;  // "", RightBtn, LeftBtn, UpBtn, DownBtn
    static pf::Store& SUBLEVEL_SO();                 // "sublevel6shared"
    static inline double timeCnt = 0;
    static inline int score = 0;
    static inline bool gametimeStart = false;
    static inline bool gameStatus = false;
    static inline Ref<Clip> LEVEL6_FRAMEMC;
    static inline Ref<Clip> LEVEL6_INNERWINDOWMC;
    static inline Ref<Clip> LEVEL6_INNERWINDOWMC_IN1, LEVEL6_INNERWINDOWMC_IN2, LEVEL6_INNERWINDOWMC_IN3,
        LEVEL6_INNERWINDOWMC_IN4;
    static inline Ref<Clip> LEVEL6_FRAMEMC1, LEVEL6_FRAMEMC2, LEVEL6_FRAMEMC3, LEVEL6_FRAMEMC4, LEVEL6_FRAMEMC5,
        LEVEL6_FRAMEMC6;
    // The spot clips LEVEL6_FRAMEMC<v>_SUB<n> and their zoom contents
    // LEVEL6_FRAMEMC<v>_SUB<n>_M<n>, by spot number n (1 .. 41).
    static inline std::vector<Ref<Clip>> LEVEL6_FRAMEMC_SUB = std::vector<Ref<Clip>>(42);
    static inline std::vector<Ref<Clip>> LEVEL6_FRAMEMC_SUB_M = std::vector<Ref<Clip>>(42);
    static inline Ref<Clip> LEVEL6_THANKYOUMC;
    static inline double LEVEL6_Label = 0;
    static const ArrowTable kDeclaredArrows;
    // Set to kDeclaredArrows where that is defined: copying it here could run
    // before it is constructed.
    static inline ArrowTable BtnVisibleArray;

    // Frame operations.
    static void LEVEL6_GOFUN();
    static void LevelMC6InitCallFun();
    static void LevelMC6InitInWindCallFun();
    static void BtnVisibleFun();
    static void ZoomScriptFun();
    static void LEVELSAVEFUN();
    static void LEVELLOADFUN();
    static void LEVELCLEARFUN();
    static void ResetVariableFun();

    // View scripts and view props.
    static void LEVEL6_FRAMEMC_FUN1();
    static void LEVEL6_FRAMEMC_FUN2();
    static void LEVEL6_FRAMEMC_FUN3();
    static void LEVEL6_FRAMEMC_FUN4();
    static void LEVEL6_FRAMEMC_FUN5();
    static void LEVEL6_FRAMEMC_FUN6();
    static void gate();
    static void LEVEL6_FRAMEMC3_gateFUN_1();
    static void LEVEL6_FRAMEMC3_gateFUN_2();
    static void LEVEL6_FRAMEMC3_gateFUN_3();
    static void ladder();
    static void LEVEL6_FRAMEMC4_ladderFUN_1();
    static void LEVEL6_FRAMEMC4_ladderFUN_2();

    // Inner-window pages.
    static void LEVEL6_INNERWINDOWMC_FUN1();
    static void LEVEL6_INNERWINDOWMC_FUN2();
    static void LEVEL6_INNERWINDOWMC_FUN3();
    static void LEVEL6_INNERWINDOWMC_FUN4();

    // Spot wirings LEVEL6_M1Fun .. LEVEL6_M41Fun, by spot number.
    static void spotWiring(int n);
    // The closed and open scripts that a spot's wiring registers on its
    // labels "a1" and "a2"; each view file installs those of its spots.
    struct SpotScripts {
        Clip::Script closed, open;
    };
    static std::vector<SpotScripts>& spotScripts();  // by spot number
    static void installViewA1();
    static void installViewA2();
    static void installViewA3();
    static void installViewA4();
    static void installViewA5();
    static void installViewA6();
    // Puzzle variables of the views that have them, back to their declared
    // values (every Down press).
    static void resetVariablesA1();
    static void resetVariablesA4();

    // The named scripts, handlers and fields of each view's spots and of the
    // inner-window pages, one file each.
#include "levels/Level6_a1.inc"
#include "levels/Level6_a2.inc"
#include "levels/Level6_a3.inc"
#include "levels/Level6_a4.inc"
#include "levels/Level6_a5.inc"
#include "levels/Level6_a6.inc"
#include "levels/Level6_pages.inc"

    // The view table: the zoom spots of view v and the field of its view clip.
    struct SpotRange {
        int first, last;
    };
    static SpotRange spotsOfView(int v);  // {0, -1} outside views 1 .. 6
    static int viewOfSpot(int n);         // 0 outside spots 1 .. 41
    static Ref<Clip>* viewField(int v);   // &LEVEL6_FRAMEMC<v>, null outside

    static void resetAllForTests();
};

// Registers level 1 in the level-script table.
void registerLevel6();

}  // namespace game
