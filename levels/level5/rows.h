// Level 5's rows: its zoom spots, pages and view props.
#pragma once

#include "levels/kit/Level.h"

#include <vector>

namespace game::level5 {

std::vector<kit::SpotRow> spots();
std::vector<kit::PageRow> pages();
std::vector<kit::PropRow> props();

}  // namespace game::level5
