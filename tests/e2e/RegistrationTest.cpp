/*
 * Checks how swhost's register and unregister commands change the registry file, and what a run
 * reports when a registered module is gone or does not load. The registry is text, with key lines
 * in brackets and their values below, so tests compare it with golden files or search it for a
 * key. registryFile() already holds both modules when a test begins, which is why several tests
 * start by taking one away or registering a copy in its place. replaced and withModulesNamed make
 * the text independent of the build folder, and keysOf makes it independent of the order of keys.
 */
#include "SwhostFixture.h"

#include "FileBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace EndToEndTest {

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The key of the tree control's class. Finding it in a registry file is taken as the sign that the
// tree view module was registered there.
const std::string treeClass = "HKEY_CLASSES_ROOT\\CLSID\\{417A4149-8965-460F-B72D-C0A654559B5A}";

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a/b/b" with b to bb gives "a/bb/bb". The searched text must not be empty,
// as it would be found at every place and the loop would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The registry file with the modules' paths written as the golden file writes them.
std::string withModulesNamed(const std::string& registry) {
    const std::string addinFolder = std::filesystem::path(PATH_ADDIN_MODULE).parent_path();
    // The full paths go first, from the innermost call outwards. Were the folder replaced first,
    // the add-in's path would already be changed and $ADDIN would never be written.
    return replaced(replaced(replaced(registry, PATH_ADDIN_MODULE, "$ADDIN"), PATH_TREE_VIEW_MODULE,
                             "$TREE_VIEW"),
                    addinFolder + "/", "$ADDIN_FOLDER/");
}

TEST_F(SwhostFixture, RegisteringWritesTheModulesKeysAndUnregisteringTakesThemAway) {
    // The add-in key, both modules' classes, type libraries, interfaces and the control's keys,
    // as the modules' registration scripts and the server's registration write them.
    EXPECT_TRUE(matchesE2eGolden(withModulesNamed(TestSupport::readBytes(registryFile())),
                                 "registered.txt"));

    const Outcome removed = swhost({"unregister", PATH_ADDIN_MODULE});
    EXPECT_EQ(removed.status, 0) << removed.err;
    EXPECT_EQ(removed.out,
              std::string("Unregistered ") + PATH_ADDIN_MODULE + " from " + registryFile() + "\n");
    const std::string after = TestSupport::readBytes(registryFile());
    EXPECT_THAT(after, Not(HasSubstr("{D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F}")));
    EXPECT_THAT(after, Not(HasSubstr(PATH_ADDIN_MODULE)));
    // Unregistering one module must leave the other's keys alone. InprocServer32 is the key under
    // which COM finds the module of a class.
    EXPECT_THAT(after, HasSubstr(treeClass + "\\InprocServer32"));

    ASSERT_EQ(swhost({"unregister", PATH_TREE_VIEW_MODULE}).status, 0);
    // Compared without withModulesNamed, so a module's path left behind by either unregistration
    // would show as a difference.
    EXPECT_TRUE(matchesE2eGolden(TestSupport::readBytes(registryFile()), "unregistered.txt"));
}

TEST_F(SwhostFixture, ARegistryIsChosenByOptionThenEnvironmentThenConfigurationFolder) {
    const std::string module = PATH_TREE_VIEW_MODULE;
    // Each row takes away the choice that won in the row before: first the named file wins over
    // the configuration folder, then XDG_CONFIG_HOME counts, then .config under HOME.
    const struct {
        std::string prefix;
        std::string file;
    } cases[] = {
        {"SWHOST_REGISTRY=" + work("named.txt") + " XDG_CONFIG_HOME=" + work("config"),
         work("named.txt")},
        {"XDG_CONFIG_HOME=" + work("config"), work("config/swhost/registry.txt")},
        {"env -u XDG_CONFIG_HOME HOME=" + work("home"), work("home/.config/swhost/registry.txt")},
    };
    for (const auto& c : cases) {
        // A SWHOST_REGISTRY from outside is dropped first, and the row's own settings follow as
        // arguments of env. The folders config and home are not made here, so register has to make
        // them.
        const Outcome run = swhostAs("env -u SWHOST_REGISTRY " + c.prefix, {"register", module});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_THAT(TestSupport::readBytes(c.file), HasSubstr(treeClass)) << c.file;
    }
}

TEST_F(SwhostFixture, AModuleThatCannotBeRegisteredIsNamedWithTheReason) {
    const Outcome missing = swhost({"register", work("missing.so")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr("swhost: cannot register " + work("missing.so") + ": "));

    // The registry file serves as a file that exists but is no shared object. It fails at loading,
    // with another message than a missing file.
    const Outcome notAModule = swhost({"register", registryFile()});
    EXPECT_EQ(notAModule.status, 1);
    EXPECT_THAT(notAModule.err, HasSubstr("swhost: cannot load " + registryFile() + ": "));
}

TEST_F(SwhostFixture, AnAddinWhoseModuleIsGoneIsReportedByNameAtStartUp) {
    copyData("plate-toolpath.json");
    TestSupport::TempFolder moved;
    const std::string copy = moved.file("libPathAddin.so");
    // A copy is registered and then deleted, because the built module itself is needed by other
    // tests. Registering has to come before the deletion, as a missing module cannot be
    // registered.
    std::filesystem::copy_file(PATH_ADDIN_MODULE, copy);
    ASSERT_EQ(swhost({"register", copy}).status, 0);
    std::filesystem::remove(copy);
    writeScript("start.session", "open plate-toolpath.json\n");
    const Outcome run = swhost({"run", "start.session"});
    // A missing add-in is reported but does not stop the session, and opening a document succeeds
    // without it.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "swhost: the add-in VQ Toolpath Generator: its module " + copy +
                           " does not load: cannot open shared object file: No such file or "
                           "directory\n");
}

TEST_F(SwhostFixture, ARegistrationThatChangesNothingOrCannotBeWrittenFailsWithTheReason) {
    const std::string module = PATH_ADDIN_MODULE;
    const std::string blocked = work("blocked.txt");
    // A folder, not empty, in the place of the lock file beside the registry file.
    std::filesystem::create_directories(blocked + ".lock/kept");
    std::ofstream(work("plain-file")) << "not a folder";
    // The order of the first two rows matters: the first takes the add-in out, and the second
    // repeats the same command and finds nothing left.
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"unregister", module, "--registry", registryFile()}, ""},
        {{"unregister", module, "--registry", registryFile()},
         "swhost: " + module + " is not registered in " + registryFile() +
             ": there was nothing to unregister\n"},
        {{"register", module, "--registry", blocked},
         "swhost: cannot lock the registry file " + blocked + ": Is a directory\n"},
        {{"register", module, "--registry", work("plain-file/registry.txt")},
         "swhost: cannot make the folder " + work("plain-file") +
             " of the registry file: Not a directory\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = swhostAs("", c.arguments);
        EXPECT_EQ(run.err, c.err) << c.arguments[0];
        // An empty message marks the row that succeeds. It must give status 0 and some output,
        // while a failing row gives status 1 and no output.
        EXPECT_EQ(run.status, c.err.empty() ? 0 : 1) << c.err;
        EXPECT_EQ(run.out.empty(), !c.err.empty()) << run.out;
    }
    // The lock is taken before the registry file is written, so a failed lock leaves no file.
    EXPECT_FALSE(std::filesystem::exists(blocked));
}

// Without its tree control the add-in opens no project for the document, and so offers no
// export and no tree: the reason is the control's, not the toolpath's.
TEST_F(SwhostFixture, AnExportOrASessionWithoutTheTreeControlSaysWhyTheControlIsMissing) {
    copyData("plate-toolpath.json");
    // The tree is asked for in the second line, which is where the session is expected to stop.
    writeScript("tree.session", "open plate-toolpath.json\nprint tree\n");
    const std::string copy = work("tree/libPathTreeView.so");
    const std::string noTree = "swhost: The add-in gave plate-toolpath.json no toolpath tree, so "
                               "there is nothing to export: the host answered "
                               "IModelViewManager::CreateFeatureMgrControl2 with ";
    const std::string noTab = "the tab's control cannot be created: ";
    // The rows build on each other and must keep this order. The first unregisters the control,
    // the second registers a copy and deletes it, and the third puts a text file at the path that
    // is still registered.
    const struct {
        // Returns void because ASSERT_EQ leaves the function around it without a value. Inside a
        // row it leaves just the lambda, not the test.
        std::function<void()> prepare;
        std::string result;
        std::string reason;
    } cases[] = {
        {[&] {
             ASSERT_EQ(swhost({"unregister", PATH_TREE_VIEW_MODULE}).status, 0);
         },
         "0x80040154", "its class {417A4149-8965-460F-B72D-C0A654559B5A} is not registered"},
        {[&] {
             std::filesystem::create_directory(work("tree"));
             std::filesystem::copy_file(PATH_TREE_VIEW_MODULE, copy);
             ASSERT_EQ(swhost({"register", copy}).status, 0);
             std::filesystem::remove(copy);
         },
         "0x8007007E",
         "its module " + copy +
             " does not load: cannot open shared object file: No such file or directory"},
        {[&] { std::ofstream(copy) << "not a module\n"; }, "0x8007007E",
         "its module " + copy + " does not load: file too short"},
    };
    for (const auto& c : cases) {
        c.prepare();
        const Outcome run = swhost({"export", "plate-toolpath.json", "--folder", "."});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, noTree + c.result + ": " + noTab + c.reason + "\n");
        EXPECT_EQ(run.out, "");

        // The session runs in the same state as the export and must give the same reason, after
        // its own opening words.
        const Outcome session = swhost({"run", "tree.session"});
        EXPECT_EQ(session.status, 1);
        EXPECT_EQ(session.err, "tree.session:2: the document plate-toolpath.json shows no tree: " +
                                   noTab + c.reason + "\n");
    }
}

// Each key with its values, whatever order the keys were written in.
std::map<std::string, std::multiset<std::string>> keysOf(const std::string& registry) {
    // A multiset keeps repeated values, so a value written twice under a key does not equal one
    // written once.
    std::map<std::string, std::multiset<std::string>> keys;
    std::istringstream lines(registry);
    std::string line;
    std::string key;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.front() == '[') {
            key = line;
            // Makes the entry at once, so that a key without values still counts in the
            // comparison.
            keys[key];
        } else if (!line.empty()) {
            keys[key].insert(line);
        }
    }
    return keys;
}

TEST_F(SwhostFixture, RegistrationsRunAtOnceAllLand) {
    // Kept outside the working folder, where each file is read below as the status of one
    // registration.
    const std::string registry = scratch.file("together.txt");
    std::string command = "cd '" + working.path() + "' && for i in 1 2 3 4; do";
    for (const char* module : {PATH_ADDIN_MODULE, PATH_TREE_VIEW_MODULE}) {
        const std::string name = std::filesystem::path(module).stem();
        // Each registration runs in a subshell in the background, eight in all, four for each
        // module. It leaves its exit status in a file of its own, such as libPathAddin-1.status
        // for a module libPathAddin.so.
        command += std::string(" (") + SWHOST_PROGRAM + " register '" + module + "' --registry '" +
                   registry + "' >/dev/null 2>&1; echo $? >" + name + "-$i.status) &";
    }
    command += " done; wait";
    // A plain wait returns 0 whatever its jobs returned, so this shows only that the shell ran.
    // The status files tell how each registration went.
    ASSERT_EQ(std::system(command.c_str()), 0);

    for (const auto& entry : std::filesystem::directory_iterator(working.path())) {
        EXPECT_EQ(TestSupport::readBytes(entry.path()), "0\n") << entry.path();
    }
    // Which registration finishes first varies, so the keys are compared without their order. A
    // registration that overwrote another's keys would leave some missing here.
    EXPECT_EQ(keysOf(TestSupport::readBytes(registry)),
              keysOf(TestSupport::readBytes(registryFile())));
}

} // namespace

} // namespace EndToEndTest
