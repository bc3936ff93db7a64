#include "ExampleToolPaths.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const char* const exampleFiles[] = {"part-two-sketches.json", "bracket.json",
                                    "assembly-with-component.json"};

std::string example(const std::string& name) {
    return std::string(TOOLPATH_EXAMPLES) + "/" + name;
}

TEST(Examples, CheckedInDocumentsHoldExactlyWhatTheSystemsSavePathStores) {
    ScratchFolder folder;
    for (const char* file : exampleFiles) {
        std::filesystem::copy_file(example(file), folder.file(file));
    }
    examples::storeExampleToolPaths(folder.path());
    for (const char* file : exampleFiles) {
        EXPECT_EQ(readBytes(folder.file(file)), readBytes(example(file))) << file;
    }
}

} // namespace
