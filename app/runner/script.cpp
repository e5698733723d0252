// Parsing of runner scripts: the whole file is checked before anything runs.
#include "app/runner/runner.h"

#include "Globe/LevelFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app::runner {
namespace {

// Turns script text into the Command list that the runner plays. The text is cut into lines; blank
// lines are dropped, comment lines are searched for a level, and each other line is split into
// tokens and read by its own LineParser. The first token picks the command, the argument count is
// checked before the arguments are read, and commands with free text go back to the raw line
// through the token offsets. The first bad line throws a ScriptError, so a caller gets a complete
// Script or none. The continue scripts are built as text and take the same path, so they obey the
// same checks.
struct Token {
    std::string text;
    size_t end = 0;  // offset just past the token in the line
};

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Splits at spaces and tabs and keeps where each token stopped: "tap  main.a" gives "tap" ending
// at 3 and "main.a" ending at 11. Quotes mean nothing here, so a quoted text with spaces becomes
// several tokens; restOf puts it back together from the line.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i])) ++i;
        // Trailing spaces end up here. Without the break they would add an empty token, and path()
        // relies on tokens having at least one character.
        if (i >= line.size()) break;
        size_t start = i;
        while (i < line.size() && !isSpace(line[i])) ++i;
        out.push_back({std::string(line.substr(start, i - start)), i});
    }
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (isSpace(s.front()) || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (isSpace(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The rest of the line after a token, trimmed, without surrounding quotes.
std::string restOf(std::string_view line, size_t from) {
    std::string_view v = trim(line.substr(from));
    // The size test keeps a lone quote from counting as both the opening and the closing one. Just
    // the outer pair goes, and there are no escapes, so quotes further in stay as written.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// Reads one line that holds at least one token: parse() looks at the first without a check. It
// keeps a reference to the file name and a view of the line, so both must outlive it; the Command
// it returns owns copies of its strings.
class LineParser {
public:
    LineParser(const std::string& file, int line, std::string_view text)
        : file_(file), line_(line), text_(text), toks_(tokenize(text)) {}

    // Does not return, which is why the code after a failed check may rely on what was checked.
    [[noreturn]] void fail(const std::string& msg) const {
        throw ScriptError(file_ + ":" + std::to_string(line_) + ": " + msg);
    }

    Command parse() {
        Command c;
        c.line = line_;
        c.source = std::string(trim(text_));
        // `plain COMMAND`: the command, for plain runs only.
        if (toks_[0].text == "plain") {
            if (toks_.size() < 2) fail("plain takes a COMMAND");
            const size_t from = toks_[0].end;
            // The inner parser gets the text after the word plain, so its token offsets count from
            // there and commands that call restOf work unchanged.
            LineParser inner(file_, line_, text_.substr(from));
            if (inner.toks_[0].text == "plain" || inner.toks_[0].text == "checkpoint")
                fail("plain takes a command other than plain or checkpoint");
            c = inner.parse();
            // The inner parse stored the line without its plain prefix; messages need the whole
            // line.
            c.source = std::string(trim(text_));
            c.plainOnly = true;
            return c;
        }
        const std::string& name = toks_[0].text;
        if (name == "tap" || name == "press" || name == "print") {
            // The count check has to come before path(1), since path() and number() index the
            // tokens without a bounds check. The other branches keep the same order.
            args(name, 1, "PATH");
            c.op = name == "tap" ? Op::Tap : name == "press" ? Op::Press : Op::Print;
            c.paths.push_back(path(1));
        } else if (name == "tapxy" || name == "move") {
            args(name, 2, "X Y");
            c.op = name == "tapxy" ? Op::TapXY : Op::Move;
            c.x = number(1);
            c.y = number(2);
        } else if (name == "drag") {
            args(name, 2, "PATH PATH");
            c.op = Op::Drag;
            c.paths.push_back(path(1));
            c.paths.push_back(path(2));
        } else if (name == "type") {
            if (toks_.size() < 2) fail("type takes TEXT");
            c.op = Op::Type;
            // Taken from the raw line, so runs of spaces inside the text survive.
            c.text = restOf(text_, toks_[0].end);
            // Catches a pair of quotes with nothing between them, which passes the token count
            // above.
            if (c.text.empty()) fail("type takes TEXT, got nothing to type");
        } else if (name == "wait") {
            args(name, 1, "MS");
            c.op = Op::Wait;
            c.ms = number(1);
            if (c.ms < 0) fail("wait takes a time of 0 ms or more, got " + toks_[1].text);
        } else if (name == "frames") {
            args(name, 1, "N");
            c.op = Op::Frames;
            c.count = integer(1);
        } else if (name == "idle") {
            if (toks_.size() > 2) fail("idle takes at most one argument (MAX_MS), got " + std::to_string(toks_.size() - 1));
            c.op = Op::Idle;
            // The limit when no MAX_MS is written.
            c.ms = 10000;
            if (toks_.size() == 2) {
                c.ms = number(1);
                if (c.ms <= 0) fail("idle takes a time above 0 ms, got " + toks_[1].text);
            }
        } else if (name == "release" || name == "background" || name == "foreground" || name == "quit" ||
                   name == "restart") {
            args(name, 0, "");
            c.op = name == "release"      ? Op::Release
                   : name == "background" ? Op::Background
                   : name == "foreground" ? Op::Foreground
                   : name == "quit"       ? Op::Quit
                                          : Op::Restart;
        } else if (name == "checkpoint") {
            args(name, 0, "");
            c.op = Op::Checkpoint;
        } else if (name == "key") {
            args(name, 1, "KEY");
            const std::string& key = toks_[1].text;
            if (key != "back" && key != "backspace") fail("unknown key '" + key + "' (known: back backspace)");
            c.op = key == "back" ? Op::KeyBack : Op::KeyBackspace;
        } else if (name == "network") {
            args(name, 1, "on|off");
            const std::string& v = toks_[1].text;
            if (v != "on" && v != "off") fail("network takes on or off, got '" + v + "'");
            c.op = Op::Network;
            c.on = v == "on";
        } else if (name == "goto") {
            args(name, 2, "PATH LABEL");
            c.op = Op::Goto;
            c.paths.push_back(path(1));
            // A single token, so a label with spaces cannot be given here; the count check refuses
            // it.
            c.value = toks_[2].text;
        } else if (name == "screenshot") {
            args(name, 1, "NAME");
            c.op = Op::Screenshot;
            c.text = toks_[1].text;
            if (c.text.find('/') != std::string::npos || c.text == "." || c.text == "..")
                fail("screenshot NAME must be a plain file name, got '" + c.text + "'");
        } else if (name == "expect") {
            parseExpect(c);
        } else if (name == "expect-url") {
            // A minimum, not an exact count, because the address is read as the rest of the line.
            if (toks_.size() < 3) fail("expect-url takes INDEX URL (INDEX a number from 1, or last)");
            c.op = Op::ExpectUrl;
            if (toks_[1].text == "last") {
                c.count = 0;
            } else {
                c.count = integer(1);
                // 0 already stands for last, and integer() lets 0 through, so a written 0 must be
                // refused here.
                if (c.count < 1) fail("expect-url INDEX counts from 1 (or is last), got " + toks_[1].text);
            }
            c.value = restOf(text_, toks_[1].end);
        } else if (name == "expect-urls") {
            args(name, 1, "N");
            c.op = Op::ExpectUrls;
            c.count = integer(1);
        } else if (name == "expect-advert") {
            args(name, 1, "none|interstitial|video");
            c.op = Op::ExpectAdvert;
            c.text = toks_[1].text;
            if (c.text != "none" && c.text != "interstitial" && c.text != "video")
                fail("expect-advert takes none, interstitial or video, got '" + c.text + "'");
        } else {
            fail("unknown command '" + name + "'");
        }
        return c;
    }

private:
    // Demands exactly n arguments, not counting the command name: "tapxy 5" fails with "tapxy
    // takes 2 arguments (X Y), got 1".
    void args(const std::string& name, size_t n, const char* what) const {
        size_t got = toks_.size() - 1;
        if (got == n) return;
        if (n == 0) fail(name + " takes no arguments, got " + std::to_string(got));
        fail(name + " takes " + std::to_string(n) + (n == 1 ? " argument (" : " arguments (") + what + "), got " +
             std::to_string(got));
    }

    std::string path(size_t i) const {
        const std::string& p = toks_[i].text;
        // With no dot, find gives npos and the whole path is the first name, so plain "main" is
        // accepted while "mainx.a" is not.
        std::string_view first = std::string_view(p).substr(0, p.find('.'));
        if (first != "main" && first != "art" && first != "inv")
            fail("path '" + p + "' must start with main, art or inv");
        // "main." and "main..a" are both refused here.
        if (p.back() == '.' || p.find("..") != std::string::npos) fail("path '" + p + "' has an empty name in it");
        return p;
    }

    double number(size_t i) const { return parseNumber(toks_[i].text); }

    double parseNumber(const std::string& s) const {
        double v = 0;
        const char* b = s.data();
        const char* e = b + s.size();
        if (b != e && *b == '+') ++b;  // from_chars refuses a leading plus
        auto [p, ec] = std::from_chars(b, e, v);
        // from_chars stops at the first character it cannot use, so "12px" is caught by p != e. It
        // also accepts "inf" and "nan", hence the finite check. An empty value, written as two
        // quotes, fails as well.
        if (ec != std::errc() || p != e || !std::isfinite(v)) fail("bad number '" + s + "'");
        return v;
    }

    // Stricter than number(): "1.5" stops at the dot, "+3" is not accepted, and a value too large
    // for int is an error instead of wrapping.
    int integer(size_t i) const {
        const std::string& s = toks_[i].text;
        int v = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || p != s.data() + s.size() || v < 0)
            fail("bad count '" + s + "' (a whole number, 0 or more)");
        return v;
    }

    void parseExpect(Command& c) const {
        // The command name counts as a token, so four arguments make five. More are fine, since
        // VALUE may hold spaces; an empty value has to be written as two quotes.
        if (toks_.size() < 5) fail("expect takes PATH PROP OP VALUE, got " + std::to_string(toks_.size() - 1) + " of them");
        c.op = Op::Expect;
        c.paths.push_back(path(1));
        const std::string& prop = toks_[2].text;
        static const std::pair<const char*, Prop> props[] = {
            {"label", Prop::Label}, {"frame", Prop::Frame}, {"visible", Prop::Visible}, {"text", Prop::Text},
            {"x", Prop::X},         {"y", Prop::Y},         {"alpha", Prop::Alpha},     {"exists", Prop::Exists},
            {"glow", Prop::Glow},   {"rotation", Prop::Rotation},
        };
        bool known = false;
        for (auto& [n, p] : props)
            if (prop == n) {
                c.prop = p;
                known = true;
            }
        if (!known) fail("unknown property '" + prop + "' (known: label frame visible text x y alpha exists glow rotation)");
        const std::string& op = toks_[3].text;
        if (op != "==" && op != "!=") fail("unknown comparison '" + op + "' (known: == !=)");
        c.equal = op == "==";
        c.value = restOf(text_, toks_[3].end);
        // Converts the value now for number and flag properties, so "expect main.a x == abc" fails
        // while parsing. Needs c.prop and c.value to be set already.
        switch (c.prop) {
            case Prop::Frame:
            case Prop::X:
            case Prop::Y:
            case Prop::Alpha:
            case Prop::Rotation:
                c.number = parseNumber(c.value);
                break;
            case Prop::Visible:
            case Prop::Exists:
            case Prop::Glow:
                if (c.value != "true" && c.value != "false")
                    fail(prop + " compares with true or false, got '" + c.value + "'");
                c.flag = c.value == "true";
                break;
            // Compared as text, so there is nothing to convert or refuse.
            case Prop::Label:
            case Prop::Text:
                break;
        }
    }

    const std::string& file_;
    int line_;
    std::string_view text_;
    std::vector<Token> toks_;
};

}  // namespace

Script parseScript(std::string_view text, const std::string& file) {
    Script s;
    s.file = file;
    int lineNo = 0;
    // 0 means no quit so far; real lines count from 1.
    int quitLine = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // Going one past the end stops the loop after a last line without a newline. Text ending
        // in a newline gets one more, empty pass, which is skipped below.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        std::string_view t = trim(line);
        if (!t.empty() && t.front() == '#') {
            // "# level: N" tells checkpoint mode which level to continue.
            std::string_view rest = trim(t.substr(1));
            if (rest.starts_with("level:")) {
                std::string_view n = trim(rest.substr(6));
                int level = 0;
                auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), level);
                // For "# level: 3", n is "3". Any comment starting with "level:" must hold a valid
                // number, and a later one replaces an earlier one.
                if (ec != std::errc() || p != n.data() + n.size() || level < 1 || level > game::levelCount())
                    throw ScriptError(file + ":" + std::to_string(lineNo) + ": # level: takes a level from 1 to " +
                                      std::to_string(game::levelCount()));
                s.level = level;
            }
            continue;
        }
        if (t.empty()) continue;
        // Takes the untrimmed line; t being non-empty is what guarantees parse() its first token.
        LineParser p(file, lineNo, line);
        // Blank lines and comments were skipped above, so they may still follow quit.
        if (quitLine) p.fail("nothing may follow quit (line " + std::to_string(quitLine) + ")");
        s.commands.push_back(p.parse());
        if (s.commands.back().op == Op::Quit) quitLine = lineNo;
    }
    return s;
}

namespace {

// From the hub: level k's button, then continue where it was left.
std::string pickAndContinue(int level) {
    // The expect stands before the tap, so the script fails there unless loadbtn is on frame 2.
    // For level 3 the first line is "tap main.LevelSelectMc.l3".
    return "tap main.LevelSelectMc.l" + std::to_string(level) + "\n"
           "idle\n"
           "expect main.SelectionMc.loadbtn frame == 2\n"
           "tap main.SelectionMc.loadbtn\n"
           "idle\n";
}

}  // namespace

Script continueScript(int level, const std::string& file) {
    return parseScript("idle\n"
                       "tap main.play_btn\n"
                       "tap main.next_btns\n"
                       "idle\n" + pickAndContinue(level),
                       file);
}

Script homeContinueScript(int level, const std::string& file) {
    return parseScript("tap main.SelectionMc.hm_btn\n"
                       "tap main.HomeMc.hmeYesBtn\n"
                       "idle\n" + pickAndContinue(level),
                       file);
}

Script loadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": cannot read the script");
    std::ostringstream buf;
    buf << in.rdbuf();
    // The temporary text lives until parseScript returns, and the Script keeps no views into it.
    // An empty file gives a Script with no commands.
    return parseScript(buf.str(), path);
}

}  // namespace app::runner
