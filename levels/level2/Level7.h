// Level 2's scripts (class number 7), the toymaker's house: the level's
// descriptor on the level kit, the named operations the shell reaches, and
// the puzzles only this level has: the till's typed code (m37) and the shop
// door's code pad with the ending (m35).
#pragma once

#include "levels/kit/Lazy.h"

#include "levels/kit/LevelClass.h"
#include "levels/kit/TileSwap.h"

namespace game {

class Level7 : public kit::LevelClass<Level7> {
public:
    KIT_LEVEL_CLASS(7)
    static kit::Desc descriptor();

    static const kit::Lazy<ArrowTable> kDeclaredArrows;

    // The answers of the dial locks (from the level's answers file).
    static const kit::Lazy<Table> LEVEL7_FRAMEMC1_SUB1_M1_FINARRAY;
    static const kit::Lazy<Table> LEVEL7_FRAMEMC2_SUB12_M12_FINARRAY;
    static const kit::Lazy<Table> LEVEL7_FRAMEMC3_SUB19_M19_FINARRAY;
    static const kit::Lazy<Table> LEVEL7_FRAMEMC3_SUB29_M29_FINARRAY;
    static const kit::Lazy<Table> LEVEL7_FRAMEMC4_SUB34_M34_FINARRAY;

    // m15: the puzzle box's tiles, a row on the kit's tile swap, which keeps
    // their running state; these are its fields by the level's own names.
    static inline kit::TileSwapState& m15 = kit::tileSwapState(kit(), 15);
    static inline Ref<Clip>& LEVEL7_FRAMEMC2_SUB15_M15_temp = m15.temp;
    static inline Ref<Clip>& LEVEL7_FRAMEMC2_SUB15_M15_secondclip = m15.secondclip;
    static inline double& LEVEL7_FRAMEMC2_SUB15_M15_correctCount = m15.correctCount;
    static inline double& LEVEL7_FRAMEMC2_SUB15_M15_GlowCount = m15.GlowCount;

    // m35: the shop door's code pad, the level's last lock.
    static inline Ref<Clip> LEVEL7_FRAMEMC4_SUB35_M35_Clip;   // the key pressed last
    static inline std::string LEVEL7_FRAMEMC4_SUB35_M35_str;  // the entry
    static const kit::Lazy<std::string> LEVEL7_FRAMEMC4_SUB35_M35_str1; // the answer: four keys' names joined
    static void LEVEL7_FRAMEMC4_SUB35_M35_startfun();
    static void LEVEL7_FRAMEMC4_SUB35_M35_Numberfun(pf::Event& e);

    // m37: the till's typed code.
    static const std::string& typedCode();
    static void LEVEL7_FRAMEMC4_SUB37_M37_types();
    static void LEVEL7_FRAMEMC4_SUB37_M37_fun1(pf::Event& e);

};

// Registers level 2 in the level-script table.
void registerLevel7();

}  // namespace game
