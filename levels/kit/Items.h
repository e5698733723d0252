// Items in the art: offered for pickup, drawn in closed pictures, granted
// straight into the inventory.
#pragma once

#include "levels/kit/Level.h"

namespace game::kit {

// An item clip obj<id>_<k> (k 0: a plain item, else piece k of a counted item).
struct Item {
    int id = 0;
    int k = 0;
};
std::string itemName(int id, int k = 0);
bool isTaken(const Level& L, Item i);  // the taken flag, or for a piece its piece flag

// Offers an item lying in `where`: armed for pickup while not taken, hidden once it is.
void offer(const Level& L, const Ref<Clip>& where, Item i);
void offer(const Level& L, const Ref<Clip>& where, const std::vector<Item>& items);
// An item drawn in a closed picture: shown until taken, never armed there.
void showUntilTaken(const Level& L, const Ref<Clip>& where, Item i);

// Direct grant: the item goes to the front of the inventory at once (no
// fly-in, no item clip) and is marked taken.
void grant(const Level& L, int id);
// A returned or granted item given once: `guard` records that it was.
void grantOnce(const Level& L, int guard, int id);

}  // namespace game::kit
