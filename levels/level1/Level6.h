// Level 1's scripts (class number 6): the level's descriptor on the level
// kit, the named operations the shell reaches, and the two puzzles only this
// level has (the four taps of m7 and the token slide of m26).
#pragma once

#include "levels/kit/Lazy.h"

#include "levels/kit/LevelClass.h"

namespace game {

class Level6 : public kit::LevelClass<Level6> {
public:
    KIT_LEVEL_CLASS(6)
    static kit::Desc descriptor();
    static const kit::Lazy<ArrowTable> kDeclaredArrows;

    // The view table.
    struct SpotRange {
        int first, last;
    };
    static SpotRange spotsOfView(int v);  // {0, -1} outside views 1 .. 6
    static int viewOfSpot(int n);         // 0 outside spots 1 .. 41

    // The answers of the dial locks (from the level's answers file).
    static const kit::Lazy<Table> LEVEL6_FRAMEMC3_SUB23_M23_FinArray;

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
};

// Registers level 1 in the level-script table.
void registerLevel6();

}  // namespace game
