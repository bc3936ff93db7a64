/*
 * Builds shell command lines for swhost, runs them and hands back the exit status and the captured
 * streams. Before a test body starts, SetUp registers two modules in a registry file of the
 * scratch folder, and swhost passes that same file to later runs. The program starts in the
 * working folder, where the copy and write helpers put its inputs, while captured output goes to
 * scratch and is not mistaken for a file the program wrote.
 */
#include "SwhostFixture.h"

#include "FileBytes.h"
#include "GoldenFile.h"
#include "TestData.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace EndToEndTest {

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and reopened: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (const char c : text) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

} // namespace

::testing::AssertionResult matchesE2eGolden(const std::string& actual, const std::string& name) {
    return TestSupport::matchesGolden(actual, TestSupport::testData("e2e/" + name));
}

void SwhostFixture::SetUp() {
    for (const char* module : {PATH_TREE_VIEW_MODULE, PATH_ADDIN_MODULE}) {
        const Outcome registered = swhost({"register", module});
        // A failed assertion in SetUp makes GoogleTest skip the test body, so no test runs with a
        // module unregistered.
        ASSERT_EQ(registered.status, 0) << registered.err;
    }
}

Outcome SwhostFixture::swhost(const std::vector<std::string>& arguments) const {
    std::vector<std::string> withRegistry = arguments;
    withRegistry.push_back("--registry");
    withRegistry.push_back(registryFile());
    return swhostAs("", withRegistry);
}

Outcome SwhostFixture::swhostAs(const std::string& prefix,
                                const std::vector<std::string>& arguments,
                                const std::string& out) const {
    // The prefix stays unquoted so that the shell reads it as variable assignments. With && the
    // program is not started when the folder cannot be entered.
    std::string command =
        "cd " + quoted(working.path()) + " && " + prefix + " " + quoted(SWHOST_PROGRAM);
    for (const std::string& argument : arguments) {
        command += " " + quoted(argument);
    }
    command += " >" + quoted(out.empty() ? scratch.file("out") : out) + " 2>" +
               quoted(scratch.file("err"));
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as
    // 256, and WEXITSTATUS turns it back into 1. A shell ended by a signal gives -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, TestSupport::readBytes(scratch.file("out")),
            TestSupport::readBytes(scratch.file("err"))};
}

void SwhostFixture::copyData(const std::string& name) const {
    // Only the last part of the name is kept: sessions/edit.session lands as edit.session. An
    // existing target makes the copy throw.
    std::filesystem::copy_file(TestSupport::testData("e2e/" + name),
                               working.file(std::filesystem::path(name).filename().string()));
}

void SwhostFixture::copyExample(const std::string& name) const {
    std::filesystem::copy_file(std::string(TOOLPATH_EXAMPLES) + "/" + name, working.file(name));
}

void SwhostFixture::writeScript(const std::string& name, const std::string& text) const {
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before a following run reads it.
    std::ofstream(working.file(name)) << text;
}

} // namespace EndToEndTest
