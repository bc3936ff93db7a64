// What save writes, open reads back the same: toolpaths built through the pages at and around
// the limits of their boxes, saved, closed and opened again, show the same pages, export the
// same bytes and are stored again byte for byte.
#include "SwhostFixture.h"

#include "FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <string>

namespace EndToEndTest {

namespace {

namespace fs = std::filesystem;

// The numbers as the session types them into the boxes.
struct Built {
    const char* name;
    std::string toolPath;
    const char* clearanceHeight;
    const char* retractHeight;
    const char* tcpSpeed;
    const char* toolHeight;
    const char* tolerance;
    const char* freeMovementSpeed;
    std::string openSlot;
    std::string pocket;
    // The speed of the open slot's segment, which does not use the shared one.
    const char* segmentSpeed;
};

void PrintTo(const Built& built, std::ostream* out) {
    *out << built.name;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The pages of the toolpath and its segments, and both exports into the folder.
std::string viewAndExport(const Built& built, const std::string& folder) {
    std::string script = "print tree\n";
    // The pocket's page before the slot's, in both sessions alike: the start point it selects
    // may still be selected when the next page opens.
    for (const std::string& item : {built.toolPath, built.pocket, built.openSlot}) {
        script += "menu Edit on " + quoted(item) + "\nprint page\ncancel\n";
    }
    for (const char* command : {"One .nc file for all segments", "One .nc file for each segment"}) {
        script += "folder " + folder + "\nclick " + quoted(command) + "\n";
    }
    return script + "print messages\n";
}

std::string buildScript(const Built& built) {
    std::string script =
        "open plate.json\nmenu \"Add Toolpath\"\ntype Name " + quoted(built.toolPath) + "\n";
    const std::pair<const char*, const char*> numbers[] = {
        {"Clearance Height", built.clearanceHeight},
        {"Retract Height", built.retractHeight},
        {"TCP Speed, per second", built.tcpSpeed},
        {"Tool Height", built.toolHeight},
        {"Tolerance", built.tolerance},
        {"Free Movement Speed, per second", built.freeMovementSpeed},
    };
    for (const auto& [label, value] : numbers) {
        script += "set " + quoted(label) + " " + value + "\n";
    }
    script += "ok\n";
    script += "menu \"Add 2D Segment\" on " + quoted(built.toolPath) + "\ntype Name " +
              quoted(built.pocket) +
              "\nselect \"2D Sketch\" \"Closed Pocket\"\n"
              "select \"Start Point\" \"Closed Pocket/Point3\"\nok\n";
    script += "menu \"Add 2D Segment\" on " + quoted(built.toolPath) + "\ntype Name " +
              quoted(built.openSlot) +
              "\nselect \"2D Sketch\" \"Open Slot\"\nuntick \"Use Shared TCP Speed\"\n"
              "set \"TCP Speed, per second\" " +
              built.segmentSpeed + "\ntick \"Flip Travel Direction\"\nok\n";
    return script + "save as roundtrip.json\n" + viewAndExport(built, "before");
}

std::string reopenScript(const Built& built) {
    return "open roundtrip.json\n" + viewAndExport(built, "after") + "save as again.json\n";
}

// The base64 text of the document's stored toolpath.
std::string storedToolPath(const std::string& file) {
    const std::string text = TestSupport::readBytes(file);
    std::smatch found;
    static const std::regex stream("\"ToolPathPluginStorage\"\\s*:\\s*\"([^\"]*)\"");
    EXPECT_TRUE(std::regex_search(text, found, stream)) << file;
    return found.size() > 1 ? found[1].str() : std::string();
}

std::map<std::string, std::string> folderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = TestSupport::readBytes(entry.path().string());
    }
    return files;
}

class RoundTrip : public SwhostFixture, public ::testing::WithParamInterface<Built> {};

TEST_P(RoundTrip, TheReopenedToolPathShowsExportsAndStoresWhatWasBuilt) {
    const Built& built = GetParam();
    copyExample("plate.json");
    fs::create_directory(work("before"));
    fs::create_directory(work("after"));
    writeScript("build.session", buildScript(built));
    writeScript("reopen.session", reopenScript(built));

    const Outcome build = swhost({"run", "build.session"});
    ASSERT_EQ(build.status, 0) << build.err;
    const Outcome reopen = swhost({"run", "reopen.session"});
    ASSERT_EQ(reopen.status, 0) << reopen.err;

    EXPECT_EQ(reopen.out, build.out);
    EXPECT_EQ(build.out.find("could not be read"), std::string::npos) << build.out;
    const auto exported = folderFiles(work("before"));
    EXPECT_EQ(exported.size(), 3u) << "one file of all segments and one of each";
    EXPECT_EQ(folderFiles(work("after")), exported);
    EXPECT_EQ(storedToolPath(work("again.json")), storedToolPath(work("roundtrip.json")));
}

const std::string longName(120, 'N');

INSTANTIATE_TEST_SUITE_P(
    EndToEnd, RoundTrip,
    ::testing::Values(Built{"lowest", "P", "-1000000", "-1000000", "1e-05", "-1000000", "1e-05",
                            "1e-05", "S", "T", "1e-05"},
                      Built{"highest", longName, "1000000", "1000000", "1000000", "1000000",
                            "1000000", "1000000", longName + "S", longName + "T", "1000000"},
                      Built{"just inside", "Inside", "-999999.999999999", "999999.999999999",
                            "1.00000000000001e-05", "-999999.999999999", "1.00000000000001e-05",
                            "999999.999999999", "Slot", "Pocket", "1.00000000000001e-05"},
                      Built{"fine", "Fine", "1e-12", "-1e-12", "3e-05", "0", "1.5e-05", "2e-05",
                            "Slot", "Pocket", "7e-05"},
                      Built{"ordinary with other letters", "Plätte ünd Ëcke", "0.05", "0.02",
                            "0.01", "0.002", "0.0005", "0.05", "Öffnung", "Tasche Ø", "0.004"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

} // namespace

} // namespace EndToEndTest
