// What a level class adds to the kit: its named fields and the operations the
// shell reaches, spelt with the class number (LEVEL7_GOFUN, LevelMC7InitCallFun
// ...), each a one-line entry point into the level's kit::Level. A level class
// is written as
//
//     class Level7 : public kit::LevelClass<Level7> {
//     public:
//         KIT_LEVEL_CLASS(7)
//         static kit::Desc descriptor();  // its views, rows and spellings
//         ... its bespoke puzzles ...
//     };
//
// and registered with kit::LevelClass<Level7>::registerClass().
#pragma once

#include "levels/kit/Level.h"

namespace game::kit {

template <class Derived>
class LevelClass : public pf::Clip {
public:
    static Level& kit() {
        static Level level(&Derived::descriptor, Derived::kClassNumber - 5);
        return level;
    }
    // Puts the level in the shell's level-script table; its level-script
    // object is a Derived that runs the level start once it is on the stage.
    static void registerClass() {
        kit().registerWithShell([] {
            auto o = std::make_shared<Derived>();
            kit().construct(*o);
            return o;
        });
    }
};

}  // namespace game::kit

// The fields and operations of level class number `c` on its kit::Level.
#define KIT_LEVEL_CLASS(c)                                                                         \
    static constexpr int kClassNumber = c;                                                        \
    static inline ::game::Ref<::game::Clip>& LevelMC##c = kit().state().art;                       \
    static inline double& timeCnt = kit().state().timeCnt;                                        \
    static inline int& score = kit().state().score;                                               \
    static inline bool& gametimeStart = kit().state().gametimeStart;                              \
    static inline bool& gameStatus = kit().state().gameStatus;                                    \
    static inline double& LEVEL##c##_Label = kit().state().label;                                 \
    static inline ::game::Ref<::game::Clip>& LEVEL##c##_THANKYOUMC = kit().state().thankyou;       \
    static inline std::vector<::game::Ref<::game::Clip>>& LEVEL##c##_FRAMEMC_SUB = kit().state().spots;      \
    static inline std::vector<::game::Ref<::game::Clip>>& LEVEL##c##_FRAMEMC_SUB_M = kit().state().contents; \
    static inline ::game::ArrowTable& BtnVisibleArray = kit().state().arrows;                      \
    static void LEVEL##c##_GOFUN() { kit().GOFUN(); }                                              \
    static void LevelMC##c##InitCallFun() { kit().InitCallFun(); }                                 \
    static void LevelMC##c##InitInWindCallFun() { kit().InitInWindCallFun(); }                     \
    static void BtnVisibleFun() { kit().BtnVisibleFun(); }                                         \
    static void ZoomScriptFun() { kit().ZoomScriptFun(); }                                         \
    static void LEVELSAVEFUN() { kit().LEVELSAVEFUN(); }                                           \
    static void LEVELLOADFUN() { kit().LEVELLOADFUN(); }                                           \
    static void LEVELCLEARFUN() { kit().LEVELCLEARFUN(); }                                         \
    static void ResetVariableFun() { kit().ResetVariableFun(); }                                   \
    static void resetAllForTests() { kit().resetForTests(); }
