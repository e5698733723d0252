// A tile swap: a tap selects a tile (it glows), a tap on one of its
// neighbours swaps the two pictures (both tiles slide to the other's place,
// then stand at home again showing each other's frame), and the arrangement
// is checked after every swap and after every second tap that swaps nothing.
// A use is one row: the stage `tileSwap({...})` in its spot's chain (or
// `setUpTiles` from a step of the level's own). The module owns the tap,
// slide-end and check handlers and the running state of every use, keyed by
// the level and the spot; the handlers' debug names are the spot's
// (LEVEL<c>_FRAMEMC<v>_SUB<n>_M<n>_MoveFun1, _fun1, _endFun, _checkFun).
#pragma once

#include "levels/kit/Level.h"
#include "levels/kit/Spots.h"

namespace game::kit {

struct TileSwap {
    Table start;                                // frame of tile k when set up, at [k]; its size is the tile count
    std::vector<std::vector<int>> neighbours;   // [k]: the tiles tile k swaps with, in the order tried
    Table goal;                                 // the frame tile k must show, at [k]
    std::vector<int> clueFlags{};               // all must be set for the goal to count
    int solvedFlag = 0;
    std::string solvedLabel = "a3";             // once solved the content plays on from here
    std::string prefix = "m";                   // tile k is the content's <prefix><k>
    double slideSeconds = 0.4;
    double deselectMs = 50;
};

// The running state of a use: the selected tile, the neighbour of a running
// swap, the slides ended in it and the taps of the current selection; after
// a miss, the number of the miss whose deselection is due (0: none).
struct TileSwapState {
    Ref<Clip> temp;
    Ref<Clip> secondclip;
    double correctCount = 0;
    double GlowCount = 0;
    int missDue = 0;
    void reset() { *this = TileSwapState{}; }
};

// The stage of a chain that shows the tiles: done once `solvedFlag` is set.
Stage tileSwap(TileSwap t);
// Every tile of spot c.n's content on its start frame at its home place,
// numbered and armed, with no tile selected.
void setUpTiles(Ctx& c, const TileSwap& t);
// The running state of spot n's tile swap (tests and traces).
TileSwapState& tileSwapState(const Level& L, int n);
// Every tile swap of the level forgets its selection and running swap (on
// every Down, with the level's puzzle variables).
void resetTileSwaps(const Level& L);

}  // namespace game::kit
