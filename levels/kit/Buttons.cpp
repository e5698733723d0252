/*
 * Adds or removes a clip's keyed listener together with its hand cursor, and keeps the nested
 * zoom's clip and flag in MainClass in step. Button taps build on the first pair.
 */
#include "levels/kit/Buttons.h"

#include "shell/Art.h"

namespace game::kit {

void armClip(const Ref<DisplayObject>& o, const void* key, std::function<void(Event&)> fn, const char* type) {
    o->setHandCursor(true);
    o->addEventListener(type, pf::Handler(key, std::move(fn)));
}

void disarmClip(const Ref<DisplayObject>& o, const void* key, const char* type) {
    o->setHandCursor(false);
    o->removeEventListener(type, key);
}

void armButton(Ctx& c, const Ref<Clip>& owner, const std::string& button, const std::string& handler,
               std::function<void(Ctx&)> onTap) {
    Ref<Clip> b = Art::clipIn(*owner, button);
    b->setVisible(true);
    const void* key = c.L.key(handler);
    // The listener outlives this call, so it holds a copy of the context; each tap then works on a
    // fresh one.
    Ctx at = c;
    armClip(b, key, [key, at, handler, onTap](Event& e) {
        // Disarming comes before onTap, so an action that arms this button again is not undone.
        disarmClip(e.currentTarget, key);
        runNamed(handler, [&] {
            Ctx c2 = at;
            onTap(c2);
        });
    });
}

pf::GlowFilter glow() {
    pf::GlowFilter g;
    g.color = 0x99FF00;
    g.alpha = 1.0;
    g.blurX = 15;
    g.blurY = 15;
    g.quality = 2;
    return g;
}

void enterNested(const Ref<Clip>& content) {
    MainClass::DOWNPARENT_CLIP = content;
    MainClass::DOWNPARENT_PRESSED = true;
    content->gotoAndStop("a2");
}

void clearNested() {
    MainClass::DOWNPARENT_CLIP = nullptr;
    MainClass::DOWNPARENT_PRESSED = false;
}

}  // namespace game::kit
