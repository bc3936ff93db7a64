/*
 * Runs session scripts through the swhost program to check how documents relate to their files on
 * disk. One test reaches an open document again through other spellings of its path and through
 * links; the other saves an assembly into other folders and opens it again. Both compare the
 * printed trees and then read the saved files themselves.
 */
#include "SwhostFixture.h"

#include "FileBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace EndToEndTest {

namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;

TEST_F(SwhostFixture, AFileOpenedAgainUnderAnotherPathActivatesItsOpenDocument) {
    copyExample("plate.json");
    // A second document, opened before each new path, so that plate.json is no longer the active
    // one when its path is tried.
    copyData("plate-toolpath.json");
    fs::create_directory(work("sub"));
    fs::create_symlink(work("plate.json"), work("link.json"));
    // The link leads back to the working folder itself, so linked/sub/../link.json passes through
    // a folder link and then a file link.
    fs::create_directory_symlink(working.path(), work("linked"));
    // The toolpath exists only in the open document: every way back to its file finds it.
    std::string script = "open plate.json\nmenu \"Add Toolpath\"\ntype Name Edited\nok\n";
    std::string expected;
    for (const char* path : {"./plate.json", "sub/../plate.json", "link.json", "linked/plate.json",
                             "linked/sub/../link.json"}) {
        // Each of the five paths adds one tree to the expected output. The heading stays
        // plate.json even for link.json, and a copy read anew from disk would lack the toolpath
        // "Edited".
        script += std::string("open plate-toolpath.json\nopen ") + path + "\nprint tree\n";
        expected += "tree of plate.json\n  Edited\n";
    }
    script += "save\n";
    writeScript("paths.session", script);

    const Outcome run = swhost({"run", "paths.session"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
    // Saved through the link, the file it points to holds the toolpath and the link stays.
    EXPECT_TRUE(fs::is_symlink(work("link.json")));
    EXPECT_THAT(TestSupport::readBytes(work("plate.json")), HasSubstr("ToolPathPluginStorage"));
}

TEST_F(SwhostFixture, AnAssemblySavedIntoAnotherFolderOpensAgainWithItsComponents) {
    copyExample("bracket.json");
    copyData("bracket-assembly-toolpath.json");
    // Two levels deep, so that the two saves below need different relative paths to the same
    // component.
    fs::create_directories(work("sub/inner"));
    // The second save starts from the reopened copy, not from the first document, so the
    // component's path is worked out again from a file that has already moved.
    writeScript("moved.session", "open bracket-assembly-toolpath.json\nprint tree\n"
                                 "save as sub/inner/moved.json\nclose\n"
                                 "open sub/inner/moved.json\nsave as sub/up.json\nclose\n"
                                 "open sub/up.json\nprint tree\n");

    const Outcome run = swhost({"run", "moved.session"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string firstTree = "tree of bracket-assembly-toolpath.json\n";
    // The text is cut at this heading below; without it the positions would mean nothing.
    ASSERT_THAT(run.out, HasSubstr("tree of up.json\n"));
    const auto second = run.out.find("tree of up.json\n");
    const std::string before = run.out.substr(firstTree.size(), second - firstTree.size());
    const std::string after = run.out.substr(second + std::string("tree of up.json\n").size());
    EXPECT_EQ(run.out.substr(0, firstTree.size()), firstTree);
    // Two empty trees would also be equal and prove nothing.
    EXPECT_NE(before, "");
    EXPECT_EQ(after, before);
    // From sub/inner the component lies two folders up, from sub only one; a path copied unchanged
    // would fail one of these checks.
    EXPECT_THAT(TestSupport::readBytes(work("sub/inner/moved.json")),
                HasSubstr(R"("file":"../../bracket.json")"));
    EXPECT_THAT(TestSupport::readBytes(work("sub/up.json")),
                HasSubstr(R"("file":"../bracket.json")"));
}

} // namespace

} // namespace EndToEndTest
