/*
 * Runs a text script against a headless game, line by line. Each line is wrapped in a Words, from
 * which readCommand picks a reader by the first word; the reader checks its arguments and returns
 * a closure, and that closure then acts on the game or writes an answer. Wrong input is thrown as
 * BadLine from wherever it is noticed, and runScript turns it into a message with the line's
 * number. The picture choice goes through the global object_check, not through the game object.
 */
#include "tools/replay/Script.h"

#include <cxxabi.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Classes/Globals.h"
#include "Classes/authoring/DrawingRND.h"
#include "Classes/authoring/findthepixcel.h"
#include "Classes/chalk/Chalk_Effect.h"
#include "Classes/colouring/drawing_main.h"
#include "Classes/menus/level_screen.h"
#include "Classes/menus/new_main_screen.h"
#include "platform/Owned.h"

using namespace engine;

namespace {

// A move lays a stamp for each unit of its way, so there has to be an end to how far it can go.
constexpr float kFarthest = 100000;
constexpr double kLongestWait = 1000000;

// The one exception that runScript catches; others pass through to its caller.
struct BadLine : std::runtime_error {
    using runtime_error::runtime_error;
};

class Words {
public:
    // Everything from the first '#' on is a comment, so a file name can't contain one. Without a
    // '#', find gives npos and substr keeps the whole line.
    explicit Words(const std::string& line) : rest_(line.substr(0, line.find('#'))) {}

    // Skips blanks before it looks for the end, so trailing blanks or a carriage return don't
    // count as another word. An empty line or a lone comment is done from the start.
    bool done() { return (rest_ >> std::ws).eof(); }

    std::string next(const std::string& wanted) {
        std::string word;
        if (!(rest_ >> word)) throw BadLine("expected " + wanted);
        return word;
    }

    // Both limits are allowed values. The message names what was wanted and what came: "wait -1"
    // gives "expected seconds, not '-1'".
    template <class Number>
    Number number(const std::string& wanted, Number least, Number most) {
        const std::string word = next(wanted);
        const auto value = platform::parseNumber<Number>(word);
        // Written as a negated "within range" so that a NaN, which fails every comparison, is
        // refused too.
        if (!value || !(*value >= least && *value <= most))
            throw BadLine("expected " + wanted + ", not '" + word + "'");
        return *value;
    }

    // For a name with blanks in it.
    std::string all(const std::string& wanted) {
        // The first word drops the blanks in front, the rest of the line keeps its inner ones, and
        // the end is trimmed: " my  shot.png \r" becomes "my  shot.png".
        std::string text = next(wanted);
        for (std::string more; std::getline(rest_, more);) text += more;
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream rest_;
};

std::string quotedClassName(const Node* node) {
    // JSON's null, without quotes, as opposed to a class name.
    if (!node) return "null";
    // The demangled name is a malloc'ed buffer, so its owner has to release it with std::free.
    const platform::Owned<char, std::free> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr));
    return formatted("\"%s\"", name.get());
}

// The comma depends on text being empty, so `format` must not return an empty string. 3 and 7 give
// [3,7]; no items give [].
template <class Items, class Format>
std::string jsonArray(const Items& items, Format format) {
    std::string text;
    for (const auto& item : items) text.append(text.empty() ? "" : ",").append(format(item));
    return formatted("[%s]", text.c_str());
}

std::string jsonPoints(const PointList& points) {
    return jsonArray(points, [](Point at) { return formatted("[%.2f,%.2f]", at.x, at.y); });
}

// The closing brace comes last, so that each scene can add its own fields, every one with its
// comma in front.
std::string state(const HeadlessGame& game) {
    std::string json = formatted(R"({"scene":%s,"popup":%s,"language":%d,"picture":%d)",
                                 quotedClassName(&game.screen()).c_str(),
                                 quotedClassName(game.popup()).c_str(), LanguageID, object_check);
    if (const auto* chalk = game.screenAs<Chalk_Effect>()) {
        const Point hint = chalk->hintInWindow();
        json += formatted(R"(,"stroke":%d,"hint":[%.1f,%.1f])", chalk->currentStroke(), hint.x, hint.y);
    }
    if (const auto* colouring = game.screenAs<drawing_main>())
        json += formatted(R"(,"stage":%d)", colouring->drawingStage());
    return json + "}";
}

// The numbers in stroke_end are indices into points. The scene is known only when the command
// runs, so this BadLine comes then and not while the line is read.
std::string outline(const HeadlessGame& game) {
    if (const auto* chalk = game.screenAs<Chalk_Effect>()) {
        const std::string ends = jsonArray(chalk->strokeEnds(), [](int end) { return std::to_string(end); });
        return R"({"points":)" + jsonPoints(chalk->outline()) + R"(,"stroke_end":)" + ends + "}";
    }
    if (const auto* colouring = game.screenAs<drawing_main>())
        return R"({"points":)" + jsonPoints(colouring->uncoveredPoints()) + "}";
    throw BadLine("only the chalk and colouring scenes have an outline");
}

void saveShot(const HeadlessGame& game, const std::string& file) {
    const auto png = encodePng(game.shot());
    std::ofstream out(file, std::ios::binary);
    // Flushed before the test, so that a write that fails late, as on a full disk, is noticed as
    // well.
    if (!png || !(out << *png << std::flush)) throw BadLine("cannot write " + file);
}

// A line is read whole before any of it is done, so a bad line does nothing.
using Command = std::function<void(HeadlessGame&, std::ostream&)>;

// The result refers into the table, which therefore has to outlive it; the callers keep theirs
// static.
template <class Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name,
                    const std::string& kind) {
    const auto found = table.find(name);
    if (found == table.end()) throw BadLine("unknown " + kind + " '" + name + "'");
    return found->second;
}

Command readOpen(Words& words) {
    struct Openable {
        void (HeadlessGame::*open)();
        bool takesPicture;
    };
    static const std::map<std::string, Openable> kScenes = {
        {"title", {&HeadlessGame::open<new_main_screen>, false}},
        {"levels", {&HeadlessGame::open<level_screen>, false}},
        {"chalk", {&HeadlessGame::open<Chalk_Effect>, true}},
        {"colouring", {&HeadlessGame::open<drawing_main>, true}},
        {"recorder", {&HeadlessGame::open<DrawingRND>, false}},
        {"capture", {&HeadlessGame::open<findthepixcel>, false}},
    };
    const Openable scene = lookUp(kScenes, words.next("a scene"), "scene");
    // A number is read only for scenes that take one, so "open title 3" fails in readCommand with
    // "unexpected '3'". The other scenes keep the present picture.
    const int picture =
        scene.takesPicture ? words.number("a picture from 1 to 31", 1, kPictureCount) : object_check;
    return [=](HeadlessGame& game, std::ostream&) {
        // Set before the scene opens, so the choice is already in place while it is built.
        object_check = picture;
        (game.*scene.open)();
    };
}

// The phase is a template argument so that each instance is a plain function that fits the command
// table.
template <TouchPhase phase>
Command readFinger(Words& words) {
    const int id = words.number("a finger's id", 0, std::numeric_limits<int>::max());
    // Braces guarantee that X is read before Y; as arguments in parentheses the order would be
    // open.
    const Point at{words.number("X", -kFarthest, kFarthest), words.number("Y", -kFarthest, kFarthest)};
    return [=](HeadlessGame& game, std::ostream&) { game.finger(phase, id, at); };
}

Command readWait(Words& words) {
    // The capture is evaluated while the line is read, so a bad number is refused before the game
    // moves.
    return [seconds = words.number("seconds", 0.0, kLongestWait)](HeadlessGame& game, std::ostream&) {
        game.wait(seconds);
    };
}

Command readShot(Words& words) {
    return [file = words.all("a file")](HeadlessGame& game, std::ostream&) { saveShot(game, file); };
}

Command readLoseContext(Words& /*words*/) {
    return [](HeadlessGame& game, std::ostream&) { game.loseContext(); };
}

// The director is fetched when the command runs, not when its line is read.
template <void (Director::*event)()>
Command readEvent(Words& /*words*/) {
    return [](HeadlessGame&, std::ostream&) { (director().*event)(); };
}

template <std::string (*answer)(const HeadlessGame&)>
Command readQuestion(Words& /*words*/) {
    // The answer is complete before anything is written, so one that throws leaves no partial
    // line. The flush lets a program at the other end read it before it sends the next command.
    return [](HeadlessGame& game, std::ostream& answers) { answers << answer(game) << '\n' << std::flush; };
}

Command readCommand(Words& words) {
    static const std::map<std::string, Command (*)(Words&)> kCommands = {
        {"wait", readWait},
        {"down", readFinger<TouchPhase::Began>},
        {"move", readFinger<TouchPhase::Moved>},
        {"up", readFinger<TouchPhase::Ended>},
        {"cancel", readFinger<TouchPhase::Cancelled>},
        {"back", readEvent<&Director::backKey>},
        {"pause", readEvent<&Director::pause>},
        {"resume", readEvent<&Director::resume>},
        {"lose-context", readLoseContext},
        {"open", readOpen},
        {"shot", readShot},
        {"state", readQuestion<state>},
        {"outline", readQuestion<outline>},
    };
    Command command = lookUp(kCommands, words.next("a command"), "command")(words);
    // Refuses leftovers before the command has run: "wait 1 2" gives "unexpected '2'".
    if (!words.done()) throw BadLine("unexpected '" + words.next("") + "'");
    return command;
}

}  // namespace

std::optional<std::string> runScript(HeadlessGame& game, std::istream& script, std::ostream& answers) {
    std::string line;
    // Blank and comment lines count too, so the number matches the script as an editor shows it.
    // Commands before a bad line have already taken effect.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Words words(line);
            if (!words.done()) readCommand(words)(game, answers);
        } catch (const BadLine& bad) {
            return formatted("line %d: %s", number, bad.what());
        }
    }
    return std::nullopt;
}
