/*
 * Runs the swhost program with a table of command lines in a prepared working folder and checks
 * the exit status, the standard output and the error output of each run.
 */
#include "SwhostFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace EndToEndTest {

namespace {

using ::testing::Eq;
using ::testing::Matcher;
using ::testing::StartsWith;

TEST_F(SwhostFixture, EachCommandLineFailureGivesOneMessageAndItsStatus) {
    copyExample("plate.json");
    // A folder serves as the wrong kind of file twice: as a session script and as a document to
    // export.
    std::filesystem::create_directory(work("scripts"));
    writeScript("open-missing.session", "open missing.json\n");
    // Saved by an editor that puts a byte-order mark before UTF-8 text.
    writeScript("marked.session", "\xEF\xBB\xBFopen plate.json\nprint tree\n");
    // The length is given because a string built from the literal alone would end at the NUL. The
    // first line has 16 characters and the second 12, counting the NUL and the line end, which
    // makes 28.
    writeScript("nul.session", std::string("open plate.json\nprint tr\0ee\n", 28));
    const Matcher<std::string> usage = StartsWith("usage: swhost register MODULE.so");
    // Usage that was asked for goes to standard output with status 0, and a command line without
    // its script gets it on the error output with status 2. Files and scripts that fail give
    // status 1. Eq compares a whole stream, so an extra message would fail the case.
    const struct {
        std::vector<std::string> arguments;
        int status;
        Matcher<std::string> out;
        Matcher<std::string> err;
    } cases[] = {
        {{"--help"}, 0, usage, Eq("")},
        {{"run", "marked.session", "--help"}, 0, usage, Eq("")},
        {{"run"}, 2, Eq(""), usage},
        {{"run", "scripts"}, 1, Eq(""), Eq("swhost: the session script scripts is a folder\n")},
        {{"run", "missing.session"},
         1,
         Eq(""),
         Eq("swhost: cannot read the session script missing.session: No such file or "
            "directory\n")},
        {{"export", "missing.json", "--folder", "."},
         1,
         Eq(""),
         Eq("swhost: cannot open missing.json: No such file or directory\n")},
        {{"export", "scripts", "--folder", "."},
         1,
         Eq(""),
         Eq("swhost: cannot open scripts: Is a directory\n")},
        {{"run", "open-missing.session"},
         1,
         Eq(""),
         Eq("open-missing.session:1: cannot open missing.json: No such file or directory\n")},
        {{"run", "marked.session"}, 0, Eq("tree of plate.json\n  (empty)\n"), Eq("")},
        {{"run", "nul.session"}, 1, Eq(""), Eq("nul.session:2: the line holds a NUL byte\n")},
    };
    for (const auto& c : cases) {
        const Outcome run = swhost(c.arguments);
        // Many rows start with "run", so the number of arguments is printed too.
        EXPECT_EQ(run.status, c.status) << c.arguments[0] << " " << c.arguments.size();
        EXPECT_THAT(run.out, c.out) << c.arguments[0];
        EXPECT_THAT(run.err, c.err) << c.arguments[0];
    }
}

} // namespace

} // namespace EndToEndTest
