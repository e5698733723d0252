// Level 1's rows: its zoom spots, inner-window pages and view props.
#pragma once

#include "levels/kit/Level.h"

namespace game::level1 {

std::vector<kit::SpotRow> spots();
std::vector<kit::PageRow> pages();
std::vector<kit::PropRow> props();

// The bespoke parts the rows use.
kit::SpotRow fourTaps();     // m7
kit::SpotRow tokenSlide();   // m26

}  // namespace game::level1
