// Level 4's scripts (class number 9, the stargazer's house): the level's
// descriptor on the level kit, the named operations the shell reaches, and
// the puzzles only this level has: the switch panel's keys that count only
// in order (m6) and the hatch's bars let out with its knob (m16), the last
// lock before the ending. Its two rotation dials (m4, m25) are the kit's.
#pragma once

#include "levels/kit/Lazy.h"

#include "levels/kit/LevelClass.h"

namespace game {

class Level9 : public kit::LevelClass<Level9> {
public:
    KIT_LEVEL_CLASS(9)
    static kit::Desc descriptor();
    static const kit::Lazy<ArrowTable> kDeclaredArrows;

    static pf::Store& SUBLEVEL_SO();  // "subLEVEL9shared"

    // The answers (from the level's answers file) and the flags the piece
    // targets' slots show.
    static const kit::Lazy<Table> LEVEL9_FRAMEMC3_SUB18_M18_FINARRAY;
    static const kit::Lazy<Table> LEVEL9_FRAMEMC5_SUB32_M32_FINARRAY;
    static inline const Table LEVEL9_FRAMEMC2_SUB13_M13_ARR{48, 49, 50};
    static inline const Table LEVEL9_FRAMEMC5_SUB32_M32_ARR{21, 22};
    static double rotationGoal(int spot);   // m4, m25: the angle that opens the dial
    static double rotationStart(int spot);  // the angle the art gives the dial

    // The puzzle variables, back to these values at every Down.
    static inline Ref<Clip> LEVEL9_FRAMEMC1_SUB4_M4_clip;    // m4's dial, tapped last
    static inline Ref<Clip> LEVEL9_FRAMEMC1_SUB6_M6_Clip;    // m6's key, pressed last
    static inline int LEVEL9_FRAMEMC1_SUB6_M6_count = 0;     // m6's keys pressed in order so far
    static inline Ref<Clip> LEVEL9_FRAMEMC3_SUB16_M16_clip;  // m16's bar, tapped last
    static inline int LEVEL9_FRAMEMC3_SUB16_M16_count = 0;   // m16's bars out so far
    static inline Ref<Clip> LEVEL9_FRAMEMC4_SUB25_M25_clip;  // m25's dial, tapped last
    static void resetPuzzleVariables();

    // m6: the switch panel's keys.
    static void LEVEL9_FRAMEMC1_SUB6_M6_startfun();
    static void LEVEL9_FRAMEMC1_SUB6_M6_Numberfun(pf::Event& e);

    // m16: the hatch's knob and bars.
    static void LEVEL9_FRAMEMC3_SUB16_M16_startfun();
    static void LEVEL9_FRAMEMC3_SUB16_M16_rotate(pf::Event& e);
    static void LEVEL9_FRAMEMC3_SUB16_M16_movefun(pf::Event& e);
    static void LEVEL9_FRAMEMC3_SUB16_M16_LEVEL9_FRAMEMC3_SUB16_M16_endFun1(int bar);
    static void LEVEL9_FRAMEMC3_SUB16_M16_checkfun();
    // The knob's angle that lets bar k out, the bars' heights (y in the
    // content) before any is out and once bar k is out, and a bar's slide.
    static int barAngle(int k);
    static std::vector<double> barHeights(int out);
};

// Registers level 4 in the level-script table.
void registerLevel9();

}  // namespace game
