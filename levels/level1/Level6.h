// Level 1's scripts (class number 6): the level's descriptor on the level
// kit, the named operations the shell reaches, and the two puzzles only this
// level has (the four taps of m7 and the token slide of m26).
#pragma once

#include "levels/kit/Level.h"

namespace game {

class Level6 : public pf::Clip {
public:
    Level6();
    void construct();  // takes the art clip and its arrows, waits for the stage

    static kit::Level& kit();

    // The frame's fields, by the names the level's scripts have always used.
    static inline Ref<Clip>& LevelMC6 = kit().state().art;
    static inline double& timeCnt = kit().state().timeCnt;
    static inline int& score = kit().state().score;
    static inline bool& gametimeStart = kit().state().gametimeStart;
    static inline bool& gameStatus = kit().state().gameStatus;
    static inline double& LEVEL6_Label = kit().state().label;
    static inline Ref<Clip>& LEVEL6_THANKYOUMC = kit().state().thankyou;
    // The spot clips LEVEL6_FRAMEMC<v>_SUB<n> and their zoom contents
    // LEVEL6_FRAMEMC<v>_SUB<n>_M<n>, by spot number n (1 .. 41).
    static inline std::vector<Ref<Clip>>& LEVEL6_FRAMEMC_SUB = kit().state().spots;
    static inline std::vector<Ref<Clip>>& LEVEL6_FRAMEMC_SUB_M = kit().state().contents;
    static const ArrowTable kDeclaredArrows;
    static inline ArrowTable& BtnVisibleArray = kit().state().arrows;

    // The operations the shell calls.
    static void LEVEL6_GOFUN();
    static void LevelMC6InitCallFun();
    static void LevelMC6InitInWindCallFun();
    static void BtnVisibleFun();
    static void ZoomScriptFun();
    static void LEVELSAVEFUN();
    static void LEVELLOADFUN();
    static void LEVELCLEARFUN();
    static void ResetVariableFun();

    // The view table.
    struct SpotRange {
        int first, last;
    };
    static SpotRange spotsOfView(int v);  // {0, -1} outside views 1 .. 6
    static int viewOfSpot(int n);         // 0 outside spots 1 .. 41

    // The answers of the dial locks (from the level's answers file).
    static const Table& LEVEL6_FRAMEMC1_SUB6_M6_FinArray;
    static const Table& LEVEL6_FRAMEMC2_SUB16_M16_FinArray;
    static const Table& LEVEL6_FRAMEMC3_SUB22_M22_FinArray;
    static const Table& LEVEL6_FRAMEMC3_SUB23_M23_FinArray;
    static const Table& LEVEL6_FRAMEMC5_SUB36_M36_FinArray;

    // m7: four taps open the way out of view a1.
    static void LEVEL6_FRAMEMC1_SUB7_M7_startfun();
    static void LEVEL6_FRAMEMC1_SUB7_M7_funcall(pf::Event& e);
    static void LEVEL6_FRAMEMC1_SUB7_M7_new1();
    static void LEVEL6_FRAMEMC1_SUB7_M7_neww();
    static void LEVEL6_FRAMEMC1_SUB7_M7_checkfun();
    static inline double LEVEL6_FRAMEMC1_SUB7_M7_count = 0;  // taps counted in this opening
    static inline Ref<Clip> LEVEL6_FRAMEMC1_SUB7_M7_clip;     // the clip tapped last

    // m26: the token-slide puzzle in a nested zoom; solved, it gives item 9.
    static void LEVEL6_FRAMEMC4_SUB26_M26_MoveFun1();
    static void LEVEL6_FRAMEMC4_SUB26_M26_fun1(pf::Event& e);
    static void LEVEL6_FRAMEMC4_SUB26_M26_ms_mov(pf::Event& e);
    static void LEVEL6_FRAMEMC4_SUB26_M26_ms_up(pf::Event& e);
    static void LEVEL6_FRAMEMC4_SUB26_M26_hitFun1();
    static void LEVEL6_FRAMEMC4_SUB26_M26_CheckFun();
    static inline Table LEVEL6_FRAMEMC4_SUB26_M26_frmArr;            // start frame of nodes 1..10 (4 = empty)
    static inline std::vector<Table> LEVEL6_FRAMEMC4_SUB26_M26_carr1;  // neighbours, in the order moves are tried
    static inline Table LEVEL6_FRAMEMC4_SUB26_M26_ChkArr;            // the goal nodes
    static inline Table LEVEL6_FRAMEMC4_SUB26_M26_AnsArr;            // the kind each goal node wants
    static inline Ref<Clip> LEVEL6_FRAMEMC4_SUB26_M26_temp;          // the node holding the carried token
    static inline Ref<Clip> LEVEL6_FRAMEMC4_SUB26_M26_secondclip;    // the empty neighbour being entered
    static inline Ref<Clip> LEVEL6_FRAMEMC4_SUB26_M26_clip;          // the node last pressed

    // The puzzles' variables back to their declared values.
    static void resetVariablesM7();
    static void resetVariablesM26();

    static void resetAllForTests();

private:
    static kit::Desc descriptor();
};

// Registers level 1 in the level-script table.
void registerLevel6();

}  // namespace game
