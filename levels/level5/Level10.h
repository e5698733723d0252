// Level 5's scripts (class number 10), the haunted manor: the level's
// descriptor on the level kit, the named operations the shell reaches, and
// the puzzles only this level has: the keypad m4, the switch bank m18, the
// frog hop m20, the garden gate and the ghost's ending.
#pragma once

#include "levels/kit/Lazy.h"

#include "levels/kit/LevelClass.h"

#include <string>

namespace game {

class Level10 : public kit::LevelClass<Level10> {
public:
    KIT_LEVEL_CLASS(10)
    static kit::Desc descriptor();
    static const kit::Lazy<ArrowTable> kDeclaredArrows;

    // The garden gate in m1's closed picture.
    static inline Ref<Clip> LEVEL10_GateMC;

    // The level's one glow: on a selected tile and on a pressed keypad key.
    static const pf::GlowFilter glow;

    // m4: the keypad.
    static inline std::string LEVEL10_FRAMEMC1_SUB4_M4_str;   // the entry
    static inline std::string LEVEL10_FRAMEMC1_SUB4_M4_str1;  // the answer
    static inline Ref<Clip> LEVEL10_FRAMEMC1_SUB4_M4_Clip;    // the key pressed last
    static void LEVEL10_FRAMEMC1_SUB4_M4_startfun();
    static void LEVEL10_FRAMEMC1_SUB4_M4_Numberfun(pf::Event& e);
    static void checkfun();

    // m18: the switch bank's goal.
    static inline Table LEVEL10_FRAMEMC3_SUB18_M18_FINARRAY;
    static void LEVEL10_FRAMEMC3_SUB18_M18_startfun();
    static void LEVEL10_FRAMEMC3_SUB18_M18_Numberfun(pf::Event& e);

    // m20: the frog hop.
    static inline std::string LEVEL10_FRAMEMC3_SUB20_M20_entry;  // the pads hopped right so far
    static inline double LEVEL10_FRAMEMC3_SUB20_M20_count = 0;   // how many
    static inline std::string LEVEL10_FRAMEMC3_SUB20_M20_Finstr;  // the pads in hop order
    static void LEVEL10_FRAMEMC3_SUB20_M20_startfun();
    static void LEVEL10_FRAMEMC3_SUB20_M20_padfun(pf::Event& e);

    // The puzzle variables back to their declared values (every Down).
    static void resetVariables();
};

// Registers level 5 in the level-script table.
void registerLevel10();

}  // namespace game
