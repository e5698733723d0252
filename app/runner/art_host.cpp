// A host that plays one art file with no game behind it. So that fixture art
// can be poked at by scripts, two tiny generic behaviours are wired in:
//   "tapGoes": "<label>"  a clip with this property goes to (and stops at)
//                         that label when it, or anything in it, is tapped;
//   "draggable": true     the object follows the pointer while pressed.
#include "app/runner/runner.h"

#include "platform/art.h"
#include "platform/engine.h"

namespace app {
namespace {

// Clips keep a raw pointer to the library that built them, so libraries live
// for the whole process.
std::shared_ptr<pf::ArtLibrary> keepLibrary() {
    static auto* all = new std::vector<std::shared_ptr<pf::ArtLibrary>>();
    all->push_back(std::make_shared<pf::ArtLibrary>());
    return all->back();
}

struct Drag {
    pf::Ref<pf::DisplayObject> obj;
    pf::Point grab;  // pointer minus the object's position, in its parent's space
};

// The first object from `o` up to (and including) `top` that has `key`.
pf::DisplayObject* withProp(pf::DisplayObject* o, const pf::DisplayObject* top, const char* key) {
    for (; o; o = o->parentPtr()) {
        if (o->hasProp(key)) return o;
        if (o == top) break;
    }
    return nullptr;
}

class ArtHost : public Host {
public:
    explicit ArtHost(std::string file) : file_(std::move(file)) {}

    void boot() override {
        auto lib = keepLibrary();
        lib->addFile(file_);
        lib->check();
        if (lib->root().empty()) throw pf::ArtError(file_ + ": the document names no \"root\" symbol to play");
        auto clip = lib->createAs<pf::Clip>(lib->root());
        clip->setName("main");
        main_ = clip;
        wire(*clip);
        pf::Engine::stage().addChild(clip);
    }

    pf::Ref<pf::Container> root(const std::string& name) override {
        if (name == "main") return main_;
        return {};
    }

private:
    static void wire(pf::Clip& main) {
        const pf::DisplayObject* top = &main;
        auto drag = std::make_shared<Drag>();

        main.addEventListener(pf::ev::Tap, pf::Handler(drag.get(), [top](pf::Event& e) {
            auto* o = withProp(e.target.get(), top, "tapGoes");
            auto* clip = dynamic_cast<pf::Clip*>(o);
            if (!clip) return;
            pf::Value v = clip->prop("tapGoes");
            std::string label = v.is_string() ? v.get<std::string>() : "";
            if (!clip->labelFrame(label))
                throw pf::ArtError(clip->name() + ": tapGoes names the label '" + label + "', which the clip lacks");
            clip->gotoAndStop(label);
        }));

        main.addEventListener(pf::ev::TouchDown, pf::Handler(drag.get(), [top, drag](pf::Event& e) {
            auto* o = withProp(e.target.get(), top, "draggable");
            if (!o || o->prop("draggable") != pf::Value(true) || !o->parentPtr()) return;
            pf::Point p = o->parentPtr()->stageToLocal({e.stageX, e.stageY});
            drag->obj = o->self();
            drag->grab = {p.x - o->x(), p.y - o->y()};
        }));

        pf::Stage& stage = pf::Engine::stage();
        stage.addEventListener(pf::ev::PointerMove, pf::Handler(drag.get(), [drag](pf::Event& e) {
            auto o = drag->obj.lock();
            if (!o || !o->parentPtr()) return;
            pf::Point p = o->parentPtr()->stageToLocal({e.stageX, e.stageY});
            o->setPos(p.x - drag->grab.x, p.y - drag->grab.y);
        }));
        stage.addEventListener(pf::ev::Release, pf::Handler(drag.get(), [drag](pf::Event&) { drag->obj.reset(); }));
    }

    std::string file_;
    pf::Ref<pf::Clip> main_;
};

}  // namespace

std::unique_ptr<Host> makeArtHost(std::string file) { return std::make_unique<ArtHost>(std::move(file)); }

}  // namespace app
