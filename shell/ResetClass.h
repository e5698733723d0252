// Level dispatch: the shell's calls into the current level's scripts and
// record, and the rules that differ between levels inside shell operations.
#pragma once

namespace game {

class ResetClass {
public:
    static void LEVELSFun();
    static void LEVELSBTNFun();
    static void LEVELSInitCallFun();
    static void ZOOMSCRIPTCALLFUN();
    static void InCallFun();
    static void LevelsObjCallFun();
    static void ZOOMCHECKFUN();
    static void LEVELSSAVEFUNC();
    static void LEVELSLOADFUNC();
    static void LEVELSCLEARFUNC();
    static void RESETFUN();
    static void SameObjectFun();
    static void ResetVariableFun();
    static void EachLevelCheckFun();
    static void LevelPlayCheckFun(int PanId);
};

}  // namespace game
