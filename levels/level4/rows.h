// Level 4's rows: its zoom spots and inner-window pages.
#pragma once

#include "levels/kit/Level.h"

namespace game::level4 {

std::vector<kit::SpotRow> spots();
std::vector<kit::PageRow> pages();

}  // namespace game::level4
