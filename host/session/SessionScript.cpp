/*
 * Reads a script line by line, splits each into words, looks the first up in a table of actions
 * and calls the UserSession method behind it. The table holds how many words an action takes, and
 * runLine checks that before the action runs. A refusal raised by the splitter, the table or the
 * session ends up in runScript, which reports it with the line's number. What earlier lines did
 * stays done.
 */
#include "session/SessionScript.h"

#include "session/ActionRefused.h"
#include "session/ScriptLine.h"
#include "session/UserSession.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace swhost::session {

namespace {

using Words = std::vector<std::string>;

const std::string byteOrderMark = "\xEF\xBB\xBF";

// One entry of the action table. run may index its words up to fewest without a check, since
// runLine has counted them; words beyond that are optional and need a test of the size.
struct Action {
    // Words after the action's name: the fewest and the most it takes.
    std::size_t fewest;
    std::size_t most;
    std::function<void(UserSession&, const Words&)> run;
};

double numberOf(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod leaves end at the first character it did not use, so 1.5x is refused at the x. Empty
    // text would pass that test, as end then stands at the terminator, and so has its own. An
    // overflow such as 1e999 gives infinity and is refused along with nan.
    if (text.empty() || *end != '\0' || !std::isfinite(value)) {
        throw ActionRefused(text + " is not a number");
    }
    return value;
}

// A word left out becomes an empty string, which connect and disconnect take to mean every
// registered add-in.
std::string optional(const Words& words, std::size_t index) {
    return index < words.size() ? words[index] : std::string();
}

const std::map<std::string, Action>& actions() {
    static const std::map<std::string, Action> table = {
        {"open", {1, 1, [](UserSession& u, const Words& w) { u.open(w[0]); }}},
        {"activate", {1, 1, [](UserSession& u, const Words& w) { u.activate(w[0]); }}},
        {"save",
         {0, 2,
          [](UserSession& u, const Words& w) {
              if (w.empty()) {
                  u.save();
              } else if (w.size() == 2 && w[0] == "as") {
                  u.saveAs(w[1]);
              } else {
                  // The range 0 to 2 also lets through a single word, as in save x, so the form is
                  // checked here.
                  throw ActionRefused("write save, or save as PATH");
              }
          }}},
        {"reload", {0, 0, [](UserSession& u, const Words&) { u.reload(); }}},
        {"rebuild", {0, 0, [](UserSession& u, const Words&) { u.rebuild(); }}},
        {"close",
         {0, 1,
          [](UserSession& u, const Words& w) {
              if (!w.empty() && w[0] != "discard") {
                  throw ActionRefused("write close, or close discard");
              }
              // Only discard gets past the test above, so having a word at all means discard.
              u.close(!w.empty());
          }}},
        {"connect", {0, 1, [](UserSession& u, const Words& w) { u.connect(optional(w, 0)); }}},
        {"disconnect",
         {0, 1, [](UserSession& u, const Words& w) { u.disconnect(optional(w, 0)); }}},
        {"menu",
         {1, 3,
          [](UserSession& u, const Words& w) {
              if (w.size() == 1) {
                  u.chooseInTree(std::nullopt, w[0]);
              } else if (w.size() == 3 && w[1] == "on") {
                  u.chooseInTree(w[2], w[0]);
              } else {
                  // Two words pass the count but match neither form; an item name with blanks must
                  // be quoted to stay one word.
                  throw ActionRefused("write menu ENTRY, or menu ENTRY on ITEM");
              }
          }}},
        {"type", {2, 2, [](UserSession& u, const Words& w) { u.typeText(w[0], w[1]); }}},
        {"set", {2, 2, [](UserSession& u, const Words& w) { u.setNumber(w[0], numberOf(w[1])); }}},
        {"tick", {1, 1, [](UserSession& u, const Words& w) { u.tick(w[0], true); }}},
        {"untick", {1, 1, [](UserSession& u, const Words& w) { u.tick(w[0], false); }}},
        {"select", {2, 2, [](UserSession& u, const Words& w) { u.select(w[0], w[1]); }}},
        {"clear", {1, 1, [](UserSession& u, const Words& w) { u.clearBox(w[0]); }}},
        {"ok", {0, 0, [](UserSession& u, const Words&) { u.pressOK(); }}},
        {"cancel", {0, 0, [](UserSession& u, const Words&) { u.pressCancel(); }}},
        {"folder",
         {1, 1,
          [](UserSession& u, const Words& w) {
              // The word cancel stands for the dialog's Cancel button. The splitter has removed
              // the quotes by now, so quoting does not help; a folder of that name is written
              // ./cancel.
              u.answerFolderDialog(w[0] == "cancel" ? std::nullopt
                                                    : std::optional<std::string>(w[0]));
          }}},
        {"click", {1, 1, [](UserSession& u, const Words& w) { u.click(w[0]); }}},
        {"print",
         {1, 1,
          [](UserSession& u, const Words& w) {
              if (w[0] == "tree") {
                  u.printTree();
              } else if (w[0] == "page") {
                  u.printPage();
              } else if (w[0] == "messages") {
                  u.printMessages();
              } else {
                  throw ActionRefused("print tree, page or messages, not " + w[0]);
              }
          }}},
        {"picture", {1, 1, [](UserSession& u, const Words& w) { u.picture(w[0]); }}},
    };
    return table;
}

// Needs at least one word, which runScript sees to by skipping blank and comment lines.
void runLine(const Words& words, UserSession& user) {
    const auto found = actions().find(words[0]);
    if (found == actions().end()) {
        throw ActionRefused("no action " + words[0]);
    }
    const Words arguments(words.begin() + 1, words.end());
    const Action& action = found->second;
    if (arguments.size() < action.fewest || arguments.size() > action.most) {
        // For save with three words this reads "save takes 0 to 2 words, not 3"; where both limits
        // agree only one number is given.
        throw ActionRefused(
            words[0] + " takes " + std::to_string(action.fewest) +
            (action.most == action.fewest ? std::string() : " to " + std::to_string(action.most)) +
            " words, not " + std::to_string(arguments.size()));
    }
    action.run(user, arguments);
}

} // namespace

int runScript(std::istream& script, const std::string& name, UserSession& user, std::ostream& err) {
    std::string line;
    // Blank and comment lines are counted too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        // Editors that save UTF-8 with a byte-order mark put it before the first action.
        if (number == 1 && line.rfind(byteOrderMark, 0) == 0) {
            line.erase(0, byteOrderMark.size());
        }
        // Splitting is inside the try as well, so that an open quote is reported with its line.
        // Exceptions other than ActionRefused pass through to the caller.
        try {
            const Words words = splitScriptLine(line);
            if (!words.empty()) {
                runLine(words, user);
            }
        } catch (const ActionRefused& refused) {
            err << name << ":" << number << ": " << refused.what() << "\n";
            return 1;
        }
    }
    return 0;
}

} // namespace swhost::session
