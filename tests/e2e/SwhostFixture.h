// The swhost command line run as a user runs it, in a working folder of its own, with both
// modules registered into a registry file there by `swhost register`.
#pragma once

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EndToEndTest {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class SwhostFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Runs swhost with the arguments and the fixture's registry, in the working folder.
    Outcome swhost(const std::vector<std::string>& arguments) const;
    // The same with a shell prefix (environment settings) and without --registry; standard
    // output goes to `out` when it is given.
    Outcome swhostAs(const std::string& prefix, const std::vector<std::string>& arguments,
                     const std::string& out = {}) const;
    std::string registryFile() const { return scratch.file("registry.txt"); }
    // Copies a file of tests/data/e2e or of examples/ into the working folder, under its own
    // name.
    void copyData(const std::string& name) const;
    void copyExample(const std::string& name) const;
    // Writes a session script into the working folder.
    void writeScript(const std::string& name, const std::string& text) const;
    std::string work(const std::string& name) const { return working.file(name); }

    TestSupport::TempFolder working;
    TestSupport::TempFolder scratch;
};

// EXPECT_TRUE(matchesE2eGolden(actual, "sessions/edit.out")): the actual text against the
// golden file of tests/data/e2e, line by line (GoldenFile.h).
::testing::AssertionResult matchesE2eGolden(const std::string& actual, const std::string& name);

} // namespace EndToEndTest
