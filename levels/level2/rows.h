// Level 2's rows: its zoom spots, inner-window pages and the ladder.
#pragma once

#include "levels/kit/Level.h"

namespace game::level2 {

std::vector<kit::SpotRow> spots();
std::vector<kit::PageRow> pages();
std::vector<kit::PropRow> props();

}  // namespace game::level2
