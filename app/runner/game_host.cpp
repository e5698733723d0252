// The host that plays the game: loads its art, makes the main clip (class
// MainClass) and puts it on the stage, which starts the game.
#include "app/runner/runner.h"

#include "levels/Levels.h"
#include "platform/engine.h"
#include "services/ServiceCalls.h"
#include "shell/Art.h"
#include "shell/EditorClips.h"
#include "shell/MainClass.h"

namespace app {
namespace {

constexpr const char* kMainSymbol = "MainClass";

class GameHost : public Host {
public:
    void boot() override {
        game::Art::setDirectory(artDirectory());
        game::Art::load();
        game::registerLevels();
        game::installServices();
        pf::ClassRegistry::add("MainClass", [] { return std::make_shared<game::MainClass>(); });
        game::registerEditorClips();
        auto main = std::dynamic_pointer_cast<game::MainClass>(game::Art::clip(kMainSymbol));
        if (!main)
            throw pf::ArtError(game::Art::directory() + "/main.json: symbol '" + kMainSymbol +
                               "' does not carry \"class\": \"MainClass\"");
        main->setName("main");
        main->construct();
        main_ = main;
        pf::Engine::stage().addChild(main);  // runs the game's start-up
    }

    pf::Ref<pf::Container> root(const std::string& name) override {
        if (name == "main") return main_;
        if (name == "art") return game::MainClass::currentArtClip;
        if (name == "inv") return game::MainClass::ContentClip;
        return {};
    }

    bool inputLocked() override { return game::MainClass::inputLocked(); }

private:
    pf::Ref<game::MainClass> main_;
};

}  // namespace

std::unique_ptr<Host> makeGameHost() { return std::make_unique<GameHost>(); }

}  // namespace app
