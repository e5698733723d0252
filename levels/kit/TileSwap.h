// A tile swap: a tap selects a tile (it glows), a tap on one of its
// neighbours swaps the two pictures (both tiles slide to the other's place,
// then stand at home again showing each other's frame), and the arrangement
// is checked after every swap and after every second tap that swaps nothing.
// The level passes its numbers in (tiles, start frames, neighbours, goal,
// clue flags) and keeps the running state in its own variables.
#pragma once

#include "levels/kit/Level.h"

namespace game::kit {

struct TileSwap {
    int tiles = 3;
    std::string prefix = "m";                   // tile k is the content's <prefix><k>
    Table start;                                // frame of tile k when set up, at [k]
    std::vector<std::vector<int>> neighbours;   // [k]: the tiles tile k swaps with, in the order tried
    std::function<const Table&()> goal;         // the frame tile k must show, at [k]
    std::vector<int> clueFlags;                 // all must be set for the goal to count
    int solvedFlag = 0;
    double slideSeconds = 0.4;
    double deselectMs = 50;
    std::function<const pf::GlowFilter&()> glow;  // the level's one glow
    // The level's named handlers: the tile tap, a slide's end and the check
    // (each calls the function of this module below).
    pf::HandlerFn tap = nullptr;
    std::function<void()> slideEnd, check;
    // Once solved (flag set, tiles disarmed, input locked): what the content does.
    std::function<void(Ctx&)> onSolved;
};

// The running state: the selected tile, the neighbour of a running swap,
// the slides ended in it and the taps of the current selection; after a
// miss, the number of the miss whose deselection is due (0: none).
struct TileSwapState {
    Ref<Clip> temp;
    Ref<Clip> secondclip;
    double correctCount = 0;
    double GlowCount = 0;
    int missDue = 0;
    void reset() { *this = TileSwapState{}; }
};

// Every tile on its start frame at its home place, numbered and armed.
void setUpTiles(Ctx& c, const TileSwap& t, TileSwapState& s);
// A tap on a tile of the content. A tap while a miss's deselection is due
// never swaps with the tile about to be deselected: it selects a new first tile.
void tapTile(Ctx& c, const TileSwap& t, TileSwapState& s, const Ref<Clip>& tile);
// One slide of the running swap ended.
void slideEnded(Ctx& c, const TileSwap& t, TileSwapState& s);
// Counts the tiles on their goal frames; solves when all are and the clues are in.
void checkTiles(Ctx& c, const TileSwap& t, TileSwapState& s);

}  // namespace game::kit
