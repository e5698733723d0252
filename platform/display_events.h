// Events of the display list and their handlers. Part of platform/display.h.
#pragma once

#include "platform/display_geometry.h"

namespace pf {

// ---------------------------------------------------------------- events
namespace ev {
inline constexpr const char* TouchDown = "touchDown";   // bubbles
inline constexpr const char* TouchUp = "touchUp";       // bubbles
inline constexpr const char* Tap = "tap";               // bubbles: down and up on the same object
inline constexpr const char* PointerMove = "pointerMove";  // stage only
inline constexpr const char* Release = "release";       // stage only: the touch ended anywhere
inline constexpr const char* EnterFrame = "enterFrame";  // every object on stage, each frame
inline constexpr const char* AddedToStage = "addedToStage";
inline constexpr const char* RemovedFromStage = "removedFromStage";
inline constexpr const char* Activate = "activate";      // stage
inline constexpr const char* Deactivate = "deactivate";  // stage
inline constexpr const char* KeyDown = "keyDown";        // stage
inline constexpr const char* Change = "change";          // text field edited by the user
inline constexpr const char* NetworkChange = "networkChange";  // stage
}  // namespace ev

enum class Phase { Target, Bubble };

enum class Key { Back, Other };

struct Event {
    std::string type;
    Ref<DisplayObject> target;
    Ref<DisplayObject> currentTarget;
    Phase phase = Phase::Target;
    double stageX = 0, stageY = 0;
    Key key = Key::Other;
    int keyCode = 0;
    bool bubbles = false;
    bool stopped = false;
    void stopPropagation() { stopped = true; }
};

using HandlerFn = void (*)(Event&);

// A handler with an identity: adding the same one twice keeps one. Plain
// function pointers are their own identity; a closure needs an explicit key.
struct Handler {
    const void* key = nullptr;
    std::function<void(Event&)> fn;
    Handler() = default;
    Handler(HandlerFn f) : key(reinterpret_cast<const void*>(f)), fn(f) {}
    Handler(const void* k, std::function<void(Event&)> f) : key(k), fn(std::move(f)) {}
};

}  // namespace pf
