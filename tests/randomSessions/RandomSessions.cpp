// Random user sessions over several documents at the in-process host, each action checked
// against a model of what every document should hold. Replays the corpus first, then runs
// seeded sessions; a failing session is shrunk to the fewest actions that still fail and
// written as a session file.
//
//   random_sessions [--seed S] [--sessions N] [--save DIR] EXAMPLES PATH_ADDIN.so
//                   PATH_TREE_VIEW.so CORPUS
//
// EXAMPLES is the folder that holds plate.json, bracket-assembly.json and bracket.json.
#include "SessionGenerator.h"
#include "SessionRun.h"

#include "ServerRegistration.h"
#include "TempFolder.h"
#include "session/ScriptLine.h"

#include <com/Registry.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace RandomSessions;

// Three parts and an assembly under three names, one of them in a subfolder, so that a save
// as between them moves the assembly away from the part it places and back.
const std::vector<std::string> documentFiles = {"a.json",   "b.json",        "c.json",
                                                "asm.json", "asm-copy.json", "sub/asm.json"};
// Copied from EXAMPLES into the work folder before any session runs.
const std::vector<std::string> exampleFiles = {"plate.json", "bracket-assembly.json",
                                               "bracket.json"};

// The operands keep their order from the command line: the examples folder, the add-in, the tree
// view, then the corpus.
struct Options {
    std::uint64_t seed = 1;
    std::size_t sessions = 300;
    std::string save;
    std::vector<std::string> operands;
};

// An option needs a value after it; one in the last place is taken as an operand and so enters the
// count below. A value that is not a number makes stoull or stoul throw, which main reports with
// exit code 2.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seed" && i + 1 < argc) {
            options.seed = std::stoull(argv[++i]);
        } else if (argument == "--sessions" && i + 1 < argc) {
            options.sessions = std::stoul(argv[++i]);
        } else if (argument == "--save" && i + 1 < argc) {
            options.save = argv[++i];
        } else {
            options.operands.push_back(argument);
        }
    }
    if (options.operands.size() != 4) {
        throw std::runtime_error("usage: random_sessions [--seed S] [--sessions N] [--save DIR] "
                                 "EXAMPLES PATH_ADDIN.so PATH_TREE_VIEW.so CORPUS");
    }
    return options;
}

// Lines that split into no words are skipped, so an action's number counts actions and not lines
// of the file. A file that cannot be opened gives an empty session.
std::vector<Words> readSession(const fs::path& file) {
    std::ifstream in(file);
    std::vector<Words> session;
    for (std::string line; std::getline(in, line);) {
        Words words = swhost::session::splitScriptLine(line);
        if (!words.empty()) {
            session.push_back(std::move(words));
        }
    }
    return session;
}

// One runner serves the corpus, the seeded sessions and the runs made while shrinking, so all of
// them work in the same folder and share one ExportMemory.
class Runner {
public:
    // Inside the initializer the name folder means the parameter, which is moved into the member
    // of the same name.
    explicit Runner(std::string folder) : folder(std::move(folder)) {}

    RunOutcome run(const std::vector<Words>& session) {
        return runSession(session, folder, documentFiles, exports);
    }

    // The fewest actions found that still fail: cut after the failing one, then drop runs of
    // actions, halving their length, while the rest still fails.
    std::vector<Words> shrink(std::vector<Words> session, const RunOutcome& failed) {
        // The action number counts from 1, so resizing to it keeps the failing action as the last
        // one.
        session.resize(failed.action);
        // Each attempt runs a whole session, so their number is capped; when it is used up, the
        // shortest failing session found so far is returned.
        constexpr int attempts = 400;
        int tried = 0;
        for (std::size_t length = std::max<std::size_t>(session.size() / 2, 1);
             length >= 1 && tried < attempts;) {
            bool dropped = false;
            // The loop header advances only the count of attempts. After a drop start stays,
            // because the actions that followed have moved down to it; otherwise it skips the run
            // just tried.
            for (std::size_t start = 0; start < session.size() && tried < attempts; ++tried) {
                std::vector<Words> shorter(session.begin(),
                                           session.begin() + static_cast<long>(start));
                // The end is clamped for the last run of a pass: with 10 actions, start 8 and
                // length 4 it is min(12, 10), so actions 8 and 9 are left out.
                shorter.insert(shorter.end(),
                               session.begin() +
                                   static_cast<long>(std::min(start + length, session.size())),
                               session.end());
                const RunOutcome outcome = run(shorter);
                if (outcome.kind == RunOutcome::Kind::Failed) {
                    // The shorter session may fail sooner than the one it came from, so what
                    // follows its failing action goes too.
                    shorter.resize(std::max<std::size_t>(outcome.action, 1));
                    session = shorter;
                    dropped = true;
                } else {
                    start += length;
                }
            }
            // The length is halved only after a pass that dropped nothing, since one drop can make
            // another possible. Ten actions start with runs of 5, then 2, then 1; a pass at 1
            // without a drop ends the search.
            if (!dropped) {
                if (length == 1) {
                    break;
                }
                length /= 2;
            }
        }
        return session;
    }

private:
    std::string folder;
    ExportMemory exports;
};

// Action numbers count from 1. Number 0, or one past the end of the session, has no action to
// print and shows as "start".
void report(const std::string& name, const std::vector<Words>& session, const RunOutcome& outcome,
            std::ostream& out) {
    out << name << ": action " << outcome.action << " ("
        << (outcome.action > 0 && outcome.action <= session.size()
                ? scriptLine(session[outcome.action - 1])
                : std::string("start"))
        << "): " << outcome.reason << "\n";
}

// The reason may span several lines, and each gets its own "# " so that none of them stands as an
// action. The actions follow one to a line, the form readSession splits again.
void write(const fs::path& file, const std::vector<Words>& session, const RunOutcome& outcome) {
    std::ofstream out(file);
    std::istringstream reason(outcome.reason);
    for (std::string line; std::getline(reason, line);) {
        out << "# " << line << "\n";
    }
    for (const Words& action : session) {
        out << scriptLine(action) << "\n";
    }
}

} // namespace

// Exit code 0 means that no session failed, 1 that at least one did, and 2 that the run itself
// broke off with an exception.
int main(int argc, char** argv) {
    try {
        const Options options = parse(argc, argv);
        const TestSupport::TempFolder scratch;
        // The registry file has to be set before the two servers are registered, so that their
        // entries go to the scratch folder.
        com::registry::useFile(scratch.file("registry.txt"));
        TestSupport::registerServer(options.operands[1].c_str());
        TestSupport::registerServer(options.operands[2].c_str());
        const fs::path work = scratch.file("work");
        fs::create_directory(work);
        for (const std::string& example : exampleFiles) {
            fs::copy_file(fs::path(options.operands[0]) / example, work / example);
        }
        // Both paths are made absolute before chdir, after which a relative one would be looked up
        // under the work folder. An empty save path stays empty, which later means that nothing is
        // written.
        const fs::path corpus = fs::absolute(options.operands[3]);
        const fs::path saved = options.save.empty() ? fs::path() : fs::absolute(options.save);
        if (chdir(work.c_str()) != 0) {
            throw std::runtime_error("cannot work in " + work.string());
        }
        Runner runner(work.string());

        int failures = 0;
        std::vector<fs::path> kept;
        for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
            if (entry.path().extension() == ".session") {
                kept.push_back(entry.path());
            }
        }
        // A directory iterator gives files in no set order; sorting keeps the order of runs and
        // reports the same from one run to the next.
        std::sort(kept.begin(), kept.end());
        for (const fs::path& file : kept) {
            const std::vector<Words> session = readSession(file);
            const RunOutcome outcome = runner.run(session);
            if (outcome.kind != RunOutcome::Kind::Passed) {
                report(file.filename().string(), session, outcome, std::cout);
                ++failures;
            }
        }

        for (std::size_t index = 0; index < options.sessions; ++index) {
            // Seeds count up from the given one: --seed 7 --sessions 3 runs 7, 8 and 9. A failure
            // reported for seed 8 can be generated again alone with --seed 8 --sessions 1.
            const std::uint64_t seed = options.seed + index;
            const std::vector<Words> session = generateSession(seed, documentFiles);
            const RunOutcome outcome = runner.run(session);
            if (outcome.kind == RunOutcome::Kind::Passed) {
                continue;
            }
            ++failures;
            const std::vector<Words> shrunk = runner.shrink(session, outcome);
            // shrink returns only the actions, so the result runs once more to get the reason and
            // action number that belong to the shortened session.
            const RunOutcome again = runner.run(shrunk);
            report("seed " + std::to_string(seed), shrunk, again, std::cout);
            if (!saved.empty()) {
                fs::create_directories(saved);
                write(saved / ("seed-" + std::to_string(seed) + ".session"), shrunk, again);
            }
        }
        std::cout << kept.size() << " kept and " << options.sessions
                  << " seeded sessions from seed " << options.seed << ", " << failures
                  << " failed\n";
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << "random_sessions: " << failure.what() << "\n";
        return 2;
    }
}
