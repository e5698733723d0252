/*
 * Shows, hides and arms item clips by the level record, and grants items straight to the
 * inventory. Piece number 0 stands for the whole item and reads its taken flag; other numbers read
 * a piece flag.
 */
#include "levels/kit/Items.h"

#include "levels/kit/Record.h"
#include "shell/Art.h"

#include <charconv>

namespace game::kit {

std::string itemName(int id, int k) {
    // "obj<id>_<k>", written in place: asked for at every view entry.
    char b[32] = {'o', 'b', 'j'};
    // Id 12 with k 3 gives "obj12_3"; two ints of up to 11 characters each still fit in the 32
    // bytes.
    char* at = std::to_chars(b + 3, b + sizeof b, id).ptr;
    *at++ = '_';
    at = std::to_chars(at, b + sizeof b, k).ptr;
    return std::string(b, at);
}

bool isTaken(const Level& L, Item i) { return i.k == 0 ? taken(L, i.id) : piece(L, i.id, i.k); }

void offer(const Level& L, const Ref<Clip>& where, Item i) {
    Ref<Clip> item = Art::clipIn(*where, itemName(i.id, i.k));
    if (isTaken(L, i)) {
        item->setVisible(false);
        MainClass::disarm(item, &MainClass::ObjectTakeClipFun);
    } else {
        item->setVisible(true);
        MainClass::arm(item, &MainClass::ObjectTakeClipFun);
    }
}

void offer(const Level& L, const Ref<Clip>& where, const std::vector<Item>& items) {
    for (Item i : items) offer(L, where, i);
}

void showUntilTaken(const Level& L, const Ref<Clip>& where, Item i) {
    Art::clipIn(*where, itemName(i.id, i.k))->setVisible(!isTaken(L, i));
}

void grant(const Level& L, int id) {
    LevelRecord* r = L.record();
    if (!r) return;
    r->ObjectTakeArr.set(id, 1);
    r->frontInsert(id);
    MainClass::funloop();
}

void grantOnce(const Level& L, int guard, int id) {
    // The guard is separate from the taken flag, and grant itself does not test whether the item
    // was granted before.
    if (flag(L, guard)) return;
    set(L, guard);
    grant(L, id);
}

}  // namespace game::kit
