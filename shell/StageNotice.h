// A small line of text over the bottom of the stage that tells the player
// something did not work (progress that cannot be saved, a page that could not
// be opened) without stopping play: no button, no touch taken, gone after a
// few seconds. Not a dialog.
#pragma once

#include <functional>
#include <string>

namespace game {

class StageNotice {
public:
    static constexpr double kShownMs = 6000;
    static constexpr const char* kName = "notice";  // the text field's instance name on the stage

    // Main thread: shows `text` now, over whatever notice shows.
    static void show(const std::string& text);
    // Any thread: shows `text` at the next frame.
    static void post(const std::string& text);
    // Main thread: shows what was posted and takes down a notice whose time
    // is up (the shell calls it every frame).
    static void pump();

    static std::string current();  // the text showing, "" when none
    // Told of every notice shown (the headless runner prints them).
    static void setListener(std::function<void(const std::string&)> listener);

    // The shell's notices: installs the store layer's and the browser's
    // failure hooks. A failed save is told once per run.
    static void installHooks();
    static void resetAllForTests();
};

}  // namespace game
