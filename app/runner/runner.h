// The headless runner: plays a script of input against whatever the host runs,
// on the virtual clock, and checks what the display list shows. The script
// language is described in SCRIPTS.md beside this file.
#pragma once

#include "app/runner/host.h"

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Where the game's art lives: the source tree's art/ until the executable
// sets the folder it found (--art-dir, or the installed art beside it).
const std::string& artDirectory();
void setArtDirectory(std::string dir);

// A host that plays one art file: the document's root symbol becomes the main
// clip. Fixture behaviours ("tapGoes", "draggable") are wired on it, so
// fixture art can be exercised without game code.
std::unique_ptr<Host> makeArtHost(std::string file);

}  // namespace app

namespace app::runner {

enum class Op {
    Tap, TapXY, Press, Release, Move, Drag, Type,
    Wait, Frames, Idle,
    Background, Foreground, KeyBack, KeyBackspace, Network,
    Expect, Screenshot, Print, Goto, Quit, Restart,
    ExpectUrl, ExpectUrls, ExpectAdvert,
    Checkpoint,
};

enum class Prop { Label, Frame, Visible, Text, X, Y, Alpha, Exists, Glow, Rotation };

// One parsed line. Which fields matter depends on `op`.
struct Command {
    Op op = Op::Wait;
    int line = 0;
    std::string source;              // the line as written, for messages
    std::vector<std::string> paths;  // tap/press/print/expect: 1, drag: 2
    double x = 0, y = 0;             // tapxy, move
    double ms = 0;                   // wait, idle
    int count = 0;                   // frames
    bool on = false;                 // network
    std::string text;                // type, screenshot name
    // expect
    Prop prop = Prop::Exists;
    bool equal = true;               // == or !=
    std::string value;               // as written, quotes removed
    double number = 0;               // frame/x/y/alpha
    bool flag = false;               // visible/exists/glow
    // expect-url: `count` is the 1-based index, 0 for `last`, and `value`
    // the address; expect-urls: `count`; expect-advert: `text` the kind.
    bool plainOnly = false;  // written `plain COMMAND`: skipped in checkpoint mode
};

struct Script {
    std::string file;
    std::vector<Command> commands;
    int level = 0;  // from a "# level: N" line, 0 when none: the level a checkpoint continues
};

// A script that cannot be read or parsed; what() is "FILE:LINE: message".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole script up front, so a bad line fails before anything runs.
Script parseScript(std::string_view text, const std::string& file);
Script loadScript(const std::string& path);

// What a player does to continue level `level` after a restart: the start-up
// screens, the level's button at the hub, and the selection panel's continue
// (which must be offered). `file` names it in messages.
Script continueScript(int level, const std::string& file);

// What a player does to leave level `level` with Home and come back to it in
// the same process: the in-game bar's home button, Yes, the level's button at
// the hub and the selection panel's continue (which must be offered).
Script homeContinueScript(int level, const std::string& file);

struct RunOptions {
    std::string screenshotDir;  // empty: `screenshot` is skipped with a note
    int startLine = 1;          // lines before it are skipped (a restarted process)
    std::ostream* out = nullptr;  // `print` and notes; null = std::cout
    // Checkpoint mode: every `checkpoint` line sends the app to the
    // background and ends the run with a restart that continues the level;
    // `plain` lines are skipped.
    bool checkpoints = false;
    // Home-checkpoint mode: every `checkpoint` line leaves the level with
    // Home and continues it at once, in this process; `plain` lines are
    // skipped, as in checkpoint mode.
    bool homeCheckpoints = false;
    const Script* prologue = nullptr;  // played first (the continue after a checkpoint)
};

struct RunResult {
    enum class End { Finished, Quit, Restart, Failed };
    End end = End::Finished;
    std::string error;  // "FILE:LINE: what failed (expected ..., got ...)" when Failed
    int nextLine = 0;   // Restart: the line the new process continues from
    int continueLevel = 0;  // Restart at a checkpoint: the level the new process continues
    bool ok() const { return end != End::Failed; }
};

// The process-wide state of a headless run: virtual clock, browser recording,
// network simulated online. Call before Engine::reset and Host::boot.
void setUpHeadless();

// Plays the script against the booted host on the engine's stage.
RunResult runScript(const Script& script, Host& host, const RunOptions& options = {});

}  // namespace app::runner
