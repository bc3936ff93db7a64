/*
 * Runs stored session scripts through the swhost program and compares what they leave behind with
 * golden files. Each parameter of the suite names one script. The test fills the fixture's working
 * folder with documents, runs the script there as a separate process and then checks standard
 * output, standard error, the written .nc files and, for an example, the saved document. A last
 * test runs one session for its picture and looks at the first bytes of that file.
 */
#include "SwhostFixture.h"

#include "FileBytes.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>

namespace EndToEndTest {

namespace {

namespace fs = std::filesystem;

// A session script of tests/data/e2e/sessions (or of examples/) with what it must print, the
// objects the host still holds at its end and the .nc files it must write, all kept in
// tests/data/e2e; an example's saved document is the stored toolpath of tests/data/e2e.
struct Session {
    const char* name;
    // True takes the script from the examples and also compares the document it saves; false takes
    // it from sessions/ and leaves that comparison out.
    bool example;
};

// A folder that does not exist gives the empty set, so a session without a golden folder is one
// that must write no .nc file. The set also removes any dependence on directory order, which the
// standard leaves open.
std::set<std::string> ncFiles(const fs::path& folder) {
    std::set<std::string> names;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".nc") {
                names.insert(entry.path().filename().string());
            }
        }
    }
    return names;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Session.
void PrintTo(const Session& session, std::ostream* out) {
    *out << session.name;
}

// The documents without toolpaths that the examples start from.
const char* const exampleDocuments[] = {"plate.json", "bracket.json", "bracket-assembly.json"};

class Sessions : public SwhostFixture, public ::testing::WithParamInterface<Session> {};

TEST_P(Sessions, PrintWriteAndHoldWhatTheirGoldenFilesSay) {
    const Session& session = GetParam();
    const std::string golden =
        std::string(session.example ? "examples/" : "sessions/") + session.name;
    for (const auto& entry : fs::directory_iterator(TestSupport::testData("e2e"))) {
        if (entry.path().extension() == ".json") {
            copyData(entry.path().filename().string());
        }
    }
    for (const char* document : exampleDocuments) {
        // The copy throws when its target exists, so a document listed here must not also lie
        // among the .json files copied above.
        copyExample(document);
    }
    const std::string script = std::string(session.name) + ".session";
    if (session.example) {
        // The example sessions make the stored toolpaths the other sessions start from.
        for (const char* document : {"plate-toolpath.json", "bracket-assembly-toolpath.json"}) {
            // The first loop has just copied the golden documents under these names. Left in
            // place, a session that saved nothing would be compared with its own golden file and
            // pass.
            fs::remove(work(document));
        }
        copyExample(script);
    } else {
        copyData("sessions/" + script);
    }

    const Outcome run = swhost({"run", script, "--ledger"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(matchesE2eGolden(run.out, golden + ".out"));
    EXPECT_TRUE(matchesE2eGolden(run.err, golden + ".ledger"));
    const fs::path expected = TestSupport::testData("e2e/" + golden);
    // Comparing the names catches extra files as well as missing ones; the loop below reads only
    // the expected ones.
    EXPECT_EQ(ncFiles(working.path()), ncFiles(expected));
    for (const std::string& file : ncFiles(expected)) {
        EXPECT_TRUE(matchesE2eGolden(TestSupport::readBytes(work(file)), golden + "/" + file));
    }
    if (session.example) {
        const std::string saved = std::string(session.name) + "-toolpath.json";
        EXPECT_TRUE(matchesE2eGolden(TestSupport::readBytes(work(saved)), saved));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EndToEnd, Sessions,
    ::testing::Values(Session{"plate", true}, Session{"bracket-assembly", true},
                      Session{"edit", false}, Session{"remove", false}, Session{"cancel", false},
                      Session{"deleted-sketch", false}, Session{"reload", false},
                      Session{"reconnect", false}, Session{"assembly", false},
                      Session{"cancelled-pages", false}, Session{"reload-open-page", false},
                      Session{"names", false}, Session{"unsaved", false}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores here, so deleted-sketch becomes
        // deleted_sketch.
        std::string name = info.param.name;
        for (char& c : name) {
            c = c == '-' ? '_' : c;
        }
        return name;
    });

TEST_F(SwhostFixture, ThePictureIsThePngOfTheTreeControl) {
    copyData("plate-without-open-slot.json");
    copyData("sessions/deleted-sketch.session");
    ASSERT_EQ(swhost({"run", "deleted-sketch.session"}).status, 0);
    const std::string picture = TestSupport::readBytes(work("tree.png"));
    ASSERT_GT(picture.size(), 8u);
    // These eight bytes are the PNG signature. None of them is zero, so the comparison with a C
    // string covers them all.
    EXPECT_EQ(picture.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

} // namespace

} // namespace EndToEndTest
