// Level 3's rows: its zoom spots, inner-window pages and view props.
#pragma once

#include "levels/kit/Level.h"

namespace game::level3 {

std::vector<kit::SpotRow> spots();
std::vector<kit::PageRow> pages();
std::vector<kit::PropRow> props();

// The bespoke puzzle the rows use: the bells of m22.
kit::SpotRow bells();

}  // namespace game::level3
