/*
 * Prepares a folder of documents, then plays a session one action at a time at the host and in the
 * model side by side, and stops at the first difference. For each action the model is first asked
 * whether it is possible, which messages it should show and whether the host should refuse it;
 * then the host's result is compared and the model moves on. Checks reads the host through the
 * same UserSession and output stream that carry out the script, so its looks take messages and
 * clear output. The export memory comes from the caller and carries exported bytes from one
 * session to the next.
 */
#include "SessionRun.h"

#include "session/ActionRefused.h"
#include "session/SessionScript.h"
#include "session/UserSession.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace RandomSessions {

namespace {

namespace fs = std::filesystem;
using swhost::session::UserSession;

// Relative, so the folder dialog and the checks find it from the working folder, while runSession
// prepares it under its `folder`; the two are one place only when the session runs with `folder`
// as the working folder.
const std::string exportFolder = "out";
// Compared with the whole message, caption included, in the "Caption: text" form.
const std::string exportedText = "Information: Toolpath successfully exported";
// The order counts: exported() takes the first command as the one that writes a single file and
// any other as one file per segment.
const std::vector<std::string> exportCommands = {"One .nc file for all segments",
                                                 "One .nc file for each segment"};

// Splits without the line ends: "a\n\nb\n" gives "a", "" and "b". A final line end adds no empty
// line, and empty text gives no lines at all.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Each line starts on a new, indented row, so the result can directly follow words such as
// "shows". An empty list reads "(nothing)" rather than leaving the sentence open.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n    " + line;
    }
    return text.empty() ? "\n    (nothing)" : text;
}

// Read in binary so that line ends stay as written and two exports can be compared byte for byte.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The document's file as the session names it: from the working folder.
std::string sessionName(const std::string& path) {
    // The relative path is worked out from the text of the two paths alone, so the working folder
    // is made canonical first; with a symbolic link in it the common part would not match. From
    // /tmp/run, the path /tmp/run/a/plate.json becomes a/plate.json, with forward slashes on every
    // platform, as the model's file names are compared as plain strings.
    return fs::path(path)
        .lexically_relative(fs::weakly_canonical(fs::current_path()))
        .generic_string();
}

// Gives the same "depth text" form as expectedTree. That one adds no icon suffix, so a line with
// an invalid icon makes the comparison fail even when its text is right.
std::vector<std::string> linesOf(const std::vector<swhost::session::TreeLine>& tree) {
    std::vector<std::string> lines;
    for (const swhost::session::TreeLine& line : tree) {
        lines.push_back(std::to_string(line.depth) + " " + line.text +
                        (line.invalid ? " (invalid icon)" : ""));
    }
    return lines;
}

// A toolpath "Toolpath" with the segments A and B gives "0 Toolpath", "1 A", "1 B", in the order
// of the document. Without a toolpath the list is empty, which is also what a document without a
// tab gives in trees().
std::vector<std::string> expectedTree(const HeldToolPath& toolPath) {
    std::vector<std::string> lines;
    if (toolPath) {
        lines.push_back("0 " + toolPath->name);
        for (const SegmentState& segment : toolPath->segments) {
            lines.push_back("1 " + segment.name);
        }
    }
    return lines;
}

// Compares the host with the model as it stands after apply(). Each check returns an empty string
// when all agrees, else the text of the first difference, so the caller can chain checks and stop
// at the first problem. Only const methods are offered, yet they act on the user session: they
// take messages, open and cancel pages and run exports.
class Checks {
public:
    Checks(UserSession& user, std::ostringstream& out, const SessionModel& model,
           ExportMemory& exports)
        : user(user), out(out), model(model), exports(exports) {}

    // Empty when the host has the model's documents open, the active one as `print tree`
    // shows it, and each document's tab shows what the document holds.
    std::string trees() const {
        // Collected for the count at the end and for its message.
        std::vector<std::string> open;
        for (const auto& document : user.application().documents()) {
            const std::string file = sessionName(document->model().path);
            open.push_back(file);
            const auto found = std::find_if(model.documents().begin(), model.documents().end(),
                                            [&](const DocumentState& d) { return d.file == file; });
            if (found == model.documents().end()) {
                return "the host has " + file + " open";
            }
            // Stays empty when the document has no tab, which then matches a model document that
            // holds no toolpath.
            std::vector<std::string> shown;
            for (swhost::FeatureManagerTab* tab : document->modelViewManager().openTabs()) {
                shown = linesOf(swhost::session::TreeControl(*tab).lines());
            }
            // Tested apart from the tree, because a disconnected document's `current` is not what
            // the host should show.
            if (!model.connected() && !document->modelViewManager().openTabs().empty()) {
                return "the document " + file + " shows a tab while the add-in is disconnected";
            }
            if (model.connected() && shown != expectedTree(found->current)) {
                return "the tree of " + file + " shows" + joined(shown) +
                       "\n  where the document holds" + joined(expectedTree(found->current));
            }
        }
        // Every host document was found in the model by now, so a different count means that the
        // model has a document the host lacks: with a and b in the model and only a in the host,
        // the loop passes and 1 against 2 fails here.
        if (open.size() != model.documents().size()) {
            return "the host has" + joined(open) + "\n  open";
        }
        // The loop read each tab directly; this goes through the user's own view of the tree,
        // which must follow the active document.
        const DocumentState* active = model.active();
        if (active != nullptr && model.connected() &&
            linesOf(user.tree()) != expectedTree(active->current)) {
            return "print tree shows another tree than the tab of " + active->file;
        }
        return {};
    }

    // The message boxes shown since the last look.
    std::string messages(const std::vector<std::string>& expected) const {
        // Taking the messages also clears them, so each call sees only those of the current
        // action. The comparison covers their order and number too.
        const std::vector<std::string> shown = user.takeMessages();
        if (shown != expected) {
            return "the message boxes shown are" + joined(shown) + "\n  where they should be" +
                   joined(expected);
        }
        return {};
    }

    // The open page against the values the model gave it.
    std::string page(const PageState& state) const {
        // The page is printed into the stream the whole session writes to. Emptying it first
        // leaves only the page's lines to compare.
        out.str("");
        user.printPage();
        const std::vector<std::string> shown = linesOf(out.str());
        const std::vector<std::string> expected = pageLines(state);
        if (shown != expected) {
            return "the page shows" + joined(shown) + "\n  where it should show" + joined(expected);
        }
        return {};
    }

    // Every page of the toolpath opened from the tree shows its values; both exports.
    std::string reopened() const {
        const DocumentState* document = model.active();
        if (document == nullptr || !model.connected() || !document->current) {
            return {};
        }
        const ToolPathState& toolPath = *document->current;
        // The toolpath's page is compared by the toolpath's own values; the segments are taken out
        // of the copy here and each gets its own page check below.
        ToolPathState values = toolPath;
        values.segments.clear();
        std::string problem = pageOf(toolPath.name, {PageKind::EditToolPath, values, {}, {}});
        for (const SegmentState& segment : toolPath.segments) {
            // After a first problem the remaining pages and exports are skipped, so that problem
            // is the one reported.
            if (problem.empty()) {
                problem = pageOf(segment.name, {PageKind::EditSegment, {}, segment, segment.name});
            }
        }
        // Without a segment the export commands are not enabled, so there is nothing to click.
        if (!toolPath.segments.empty()) {
            for (const std::string& command : exportCommands) {
                if (problem.empty()) {
                    // The answer has to be given before the click, since the click is what opens
                    // the dialog.
                    user.answerFolderDialog(exportFolder);
                    user.click(command);
                    problem = exported(toolPath, command);
                }
            }
        }
        return problem;
    }

    // The export's message and files; the same toolpath exported before gave the same bytes.
    std::string exported(const ToolPathState& toolPath, const std::string& command) const {
        // Only the last message must be the success text; boxes shown before it are let through.
        // Taking them all also keeps them out of the next action's message check.
        const std::vector<std::string> messages = user.takeMessages();
        if (messages.empty() || messages.back() != exportedText) {
            return "the export " + command + " ended with" + joined(messages);
        }
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(exportFolder)) {
            files[entry.path().filename().string()] = fileBytes(entry.path());
            // Removed once read, so the next export starts from an empty folder and files of one
            // command are not counted for the other.
            fs::remove(entry.path());
        }
        // For "Toolpath" with the segments A and B the first command must write Toolpath.nc, the
        // second Toolpath_A.nc and Toolpath_B.nc. A missing file and an extra one both fail.
        std::set<std::string> expectedNames;
        if (command == exportCommands.front()) {
            expectedNames.insert(toolPath.name + ".nc");
        } else {
            for (const SegmentState& segment : toolPath.segments) {
                expectedNames.insert(toolPath.name + "_" + segment.name + ".nc");
            }
        }
        std::vector<std::string> names;
        for (const auto& file : files) {
            names.push_back(file.first);
        }
        if (std::set<std::string>(names.begin(), names.end()) != expectedNames) {
            return "the export " + command + " wrote" + joined(names);
        }
        // The key holds the toolpath's values and the command but no document, so equal toolpaths
        // in different documents or sessions share one entry. The lookup creates an empty entry
        // for a new key, which is how the first export is told from a later one: the first is
        // stored, the later ones must equal it in names and bytes.
        auto& before = exports[describe(toolPath) + "\n" + command];
        if (before.empty()) {
            before = files;
        } else if (before != files) {
            return "the export " + command + " of " + describe(toolPath) +
                   " wrote other bytes than before";
        }
        return {};
    }

private:
    // Cancel is pressed whether or not the values agree, so the page is closed before the next
    // item is chosen. The result is kept before that, and the item's name is put in front of a
    // problem to say which page it was.
    std::string pageOf(const std::string& item, const PageState& state) const {
        user.chooseInTree(item, "Edit");
        const std::string problem = page(state);
        user.pressCancel();
        return problem.empty() ? std::string() : "the Edit page of " + item + ": " + problem;
    }

    // References to objects of runSession, which must outlive the checks. As the model is held by
    // reference, each check sees it with the latest action applied.
    UserSession& user;
    std::ostringstream& out;
    const SessionModel& model;
    ExportMemory& exports;
};

// An empty word needs quotes too, or nothing of it would be left on the line and the words after
// it would move up one place.
bool needsQuotes(const std::string& word) {
    return word.empty() || word.find_first_of(" \t\"\\#") != std::string::npos;
}

} // namespace

// Joins the words with single spaces. Inside quotes a quote or a backslash gets a backslash before
// it: the words `name` and `a "b"` become `name "a \"b\""`.
std::string scriptLine(const Words& action) {
    std::string line;
    for (const std::string& word : action) {
        if (!line.empty()) {
            line += ' ';
        }
        if (!needsQuotes(word)) {
            line += word;
            continue;
        }
        line += '"';
        for (char c : word) {
            if (c == '"' || c == '\\') {
                line += '\\';
            }
            line += c;
        }
        line += '"';
    }
    return line;
}

// The files are made anew and out/ is emptied before the host starts, so saves and exports of an
// earlier session do not reach this one. Only the export memory is carried over.
RunOutcome runSession(const std::vector<Words>& session, const std::string& folder,
                      const std::vector<std::string>& files, ExportMemory& exports) {
    const fs::path base(folder);
    for (const std::string& file : files) {
        const fs::path path = base / file;
        fs::create_directories(path.parent_path());
        if (!isAssembly(file)) {
            // Overwrites, since a document of the same name may hold what an earlier session
            // saved.
            fs::copy_file(base / "plate.json", path, fs::copy_options::overwrite_existing);
            continue;
        }
        // The assembly places the part by a path relative to its own folder.
        const std::string placed =
            (base / "bracket.json").lexically_relative(path.parent_path()).generic_string();
        std::string text = fileBytes(base / "bracket-assembly.json");
        // The quotes belong to the search text, so a longer name that merely ends in bracket.json
        // is not taken for it. For an assembly at sub/a.json the path put in is "../bracket.json".
        const std::string original = "\"bracket.json\"";
        text.replace(text.find(original), original.size(), "\"" + placed + "\"");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the host can open it.
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::remove_all(base / exportFolder);
    fs::create_directory(base / exportFolder);

    std::ostringstream out;
    UserSession user(out);
    // Action 0 in this outcome means that the session failed before its first action.
    if (const std::vector<std::string> failures = user.start(); !failures.empty()) {
        return {RunOutcome::Kind::Failed, 0, "the host did not start: " + failures.front()};
    }
    SessionModel model(files);
    const Checks checks(user, out, model, exports);
    for (std::size_t index = 0; index < session.size(); ++index) {
        const Words& action = session[index];
        // Asked before the host is touched. This is a fault of the session rather than of the
        // add-in, hence an outcome of its own; the actions before it were carried out and passed.
        if (const std::string why = model.refusal(action); !why.empty()) {
            return {RunOutcome::Kind::NotPossible, index + 1, why};
        }
        // These three describe the state the action meets, so they are read before apply() changes
        // the model: whether a page was open, the messages due and whether the export will be
        // cancelled.
        const bool pageBefore = model.active() && model.active()->page;
        const std::vector<std::string> expectedMessages = model.messagesOf(action);
        const bool exported = action[0] == "click" && !model.exportCancelled();
        // Each action runs as a script of one line, with its own error stream, so the text in
        // `err` belongs to this action alone.
        std::istringstream line(scriptLine(action));
        std::ostringstream err;
        const bool refused = swhost::session::runScript(line, "session", user, err) != 0;
        // The model has not been changed yet, so it still judges the state before the action. An
        // expected refusal must both happen and contain the expected reason.
        if (const std::string expected = model.hostRefusal(action); !expected.empty()) {
            if (!refused || err.str().find(expected) == std::string::npos) {
                return {RunOutcome::Kind::Failed, index + 1,
                        "the host should have refused it, saying that " + expected +
                            (refused ? ", but said " + err.str() : std::string(", but took it"))};
            }
            // A refused action leaves the model as it is, so there is nothing to apply and the
            // comparisons are passed over.
            continue;
        }
        if (refused) {
            return {RunOutcome::Kind::Failed, index + 1, "the host refused it: " + err.str()};
        }
        model.apply(action);
        std::string problem;
        // A check drives the host and reads files, and either can throw, for instance when the
        // export folder cannot be read. The exception is reported as a failure of this action
        // instead of ending the run.
        try {
            problem = checks.trees();
            // A completed export's messages are left for exported() to take. For other actions
            // this comes before reopened(), whose own exports show more boxes.
            if (problem.empty() && !exported) {
                problem = checks.messages(expectedMessages);
            }
            const DocumentState* active = model.active();
            // Only a page that this menu action opened is compared; one that was already open is
            // not printed again.
            if (problem.empty() && action[0] == "menu" && !pageBefore && active->page) {
                problem = checks.page(*active->page);
            }
            // After these actions the toolpath has been read anew, so its pages and exports are
            // gone through in full. A reload with a page open is left out, because reopened()
            // opens pages of its own.
            const bool readAgain = action[0] == "open" || action[0] == "connect" ||
                                   (action[0] == "reload" && !active->page);
            if (problem.empty() && readAgain) {
                problem = checks.reopened();
            }
            if (problem.empty() && exported) {
                problem = checks.exported(*active->current, action[1]);
            }
            // After a completed export, exported() has already removed the files, so whatever is
            // left here comes from a cancelled one.
            if (problem.empty() && action[0] == "click" && !fs::is_empty(exportFolder)) {
                problem = "the cancelled export wrote into " + exportFolder;
            }
        } catch (const std::exception& failure) {
            problem = std::string("a check could not be done: ") + failure.what();
        }
        if (!problem.empty()) {
            return {RunOutcome::Kind::Failed, index + 1, problem};
        }
    }
    return {};
}

} // namespace RandomSessions
