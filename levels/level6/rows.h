// Level 6's zoom spots and inner-window pages, one row each.
#pragma once

#include "levels/kit/Level.h"

namespace game::level6 {

std::vector<kit::SpotRow> spots();
std::vector<kit::PageRow> pages();

}  // namespace game::level6
