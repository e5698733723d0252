/*
 * Registers factories under two symbol names; each returns a plain clip with its behaviour already
 * attached, so neither needs a subclass.
 */
#include "shell/EditorClips.h"

#include "platform/art.h"

namespace game {

namespace {
void countSlotOpens(pf::Event& e) {
    auto slot = e.currentTarget.as<pf::Clip>();
    slot->gotoAndStop(1);
    if (auto t = slot->text("stxt")) t->selectable = false;
}
}  // namespace

void registerEditorClips() {
    pf::ClassRegistry::add("Symbol1copy3_173", [] {
        auto c = std::make_shared<pf::Clip>();
        c->setMouseEnabled(false);
        c->setMouseChildren(false);
        return c;
    });
    pf::ClassRegistry::add("Obj6_4_43", [] {
        auto c = std::make_shared<pf::Clip>();
        // Runs again whenever the clip rejoins the stage, putting the slot back on frame 1.
        c->addEventListener(pf::ev::AddedToStage, &countSlotOpens);
        return c;
    });
}

}  // namespace game
