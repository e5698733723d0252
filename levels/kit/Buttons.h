// One-shot buttons and the nested zoom. A handler is keyed by its debug name,
// so no button needs a named function: arming again keeps one handler, and
// the tap disarms the button before it acts, so it acts once per arming.
#pragma once

#include "levels/kit/Level.h"

namespace game::kit {

// Arms `owner`'s child `button`; the tap disarms it and runs `onTap`.
void armButton(Ctx& c, const Ref<Clip>& owner, const std::string& button, const std::string& handler,
               std::function<void(Ctx&)> onTap);
// Arms any clip with a keyed handler (hand cursor on).
void armClip(const Ref<DisplayObject>& o, const void* key, std::function<void(Event&)> fn,
             const char* type = pf::ev::Tap);
void disarmClip(const Ref<DisplayObject>& o, const void* key, const char* type = pf::ev::Tap);

// The glow a level puts on a selected tile or a pressed pad button: colour
// 99FF00, full alpha, blur 15 by 15, medium quality.
pf::GlowFilter glow();

// The second zoom level of a content: DOWNPARENT_CLIP, its flag, the content to "a2".
void enterNested(const Ref<Clip>& content);
void clearNested();

}  // namespace game::kit
