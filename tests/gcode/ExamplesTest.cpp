/*
 * Stores the example documents anew in a scratch folder and compares each with its checked-in file
 * byte for byte, so a difference in layout alone fails too.
 */
#include "ExampleToolPaths.h"

#include "FileBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using TestSupport::readBytes;
using TestSupport::TempFolder;

const char* const exampleFiles[] = {"part-two-sketches.json", "bracket.json",
                                    "assembly-with-component.json"};

std::string example(const std::string& name) {
    return std::string(TOOLPATH_EXAMPLES) + "/" + name;
}

TEST(Examples, CheckedInDocumentsHoldExactlyWhatTheSystemsSavePathStores) {
    TempFolder folder;
    for (const char* file : exampleFiles) {
        // The copies must be there before the store call, which is given the scratch folder as its
        // target.
        std::filesystem::copy_file(example(file), folder.file(file));
    }
    examples::storeExampleToolPaths(folder.path());
    for (const char* file : exampleFiles) {
        EXPECT_EQ(readBytes(folder.file(file)), readBytes(example(file))) << file;
    }
}

} // namespace
