/*
 * Runs short session scripts that must each fail at their last line, and checks the line number
 * and the reason swhost reports. One parameterised test does the work for every row, and the four
 * instantiations only group the rows: general refusals, disabled commands, answers of a page and
 * answers of the folder dialog. Each row gets its own fixture and its own copies of the documents,
 * so no row sees what another did. The expected line number is not written in the rows but counted
 * from the script, which ties the form of a script to the check.
 */
#include "SwhostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace EndToEndTest {

namespace {

// A session that stops at its last line, and the reason it gives.
struct Refusal {
    // The whole session, one action a line. Every line ends with a newline, the last one too,
    // because the newlines are counted to find the expected line. The lines before the last must
    // succeed, and the last must be the one refused.
    const char* script;
    // The text after the file name and line number, without a newline at its end, as the test adds
    // both. It has to be complete, since it is compared and not searched for.
    const char* reason;
};

// GoogleTest finds this function by its name and the argument's type and prints a row with it when
// a test fails. Without it the row would show as raw bytes, as the struct has no output operator.
// The script is enough to tell the rows apart.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.script;
}

// WithParamInterface adds GetParam to the ordinary fixture, so each row runs as a test of its own,
// with its own set-up. One failing row therefore does not keep the others from running.
class SessionRefusals : public SwhostFixture, public ::testing::WithParamInterface<Refusal> {};

// The same steps serve all four groups, so a new refusal needs only a new row, as long as its
// document is copied here and its last line is the one refused.
TEST_P(SessionRefusals, StopTheRunAtTheLineWithItsReason) {
    copyExample("plate.json");
    // Each document brings a state the rows need. The first has the toolpath Plate with its
    // segments, and the second a stored toolpath that cannot be read. The third has sketches with
    // two chains of curves and with none, and the last a circle too large to compute. plate.json,
    // copied above, has no toolpath. All are copied for each row, though a row opens only one or
    // two of them.
    for (const char* document : {"plate-toolpath.json", "plate-cut-stream.json",
                                 "plate-loose-sketches.json", "plate-ring.json"}) {
        copyData(document);
    }
    // Copied into a string so that its newlines can be counted below.
    const std::string script = GetParam().script;
    writeScript("refused.session", script);
    // The number of newlines is the number of the last line: "open plate.json\nmenu Edit\n" holds
    // two, so the message must start with "refused.session:2: ". Comment lines count as well, as
    // in the row that begins with "# no document yet". A script without its last newline would
    // give a number one too low.
    const auto lines = std::count(script.begin(), script.end(), '\n');
    const Outcome run = swhost({"run", "refused.session"});
    // A refused action ends the run with status 1, the same as a refused export, and not with the
    // 2 of a malformed command line.
    EXPECT_EQ(run.status, 1);
    // Comparing all of standard error checks three things at once: the run stopped at the last
    // line and no earlier, it gave this reason, and the lines before wrote nothing there. A row
    // whose first lines fail by mistake therefore shows up through its line number.
    EXPECT_EQ(run.err,
              "refused.session:" + std::to_string(lines) + ": " + GetParam().reason + "\n");
}

// The rows on number boxes lie just outside the range: 9.99e-06 under the least value 1e-05, and
// 1000000.5 over the greatest, 1000000. The row that saves as ./plate.json shows that an open
// document is recognised although its path is written differently. The rows ending in close each
// make one kind of change first, so a change that did not mark the document as modified would let
// close succeed and fail the row. Tests are named by index from case0, as scripts hold characters
// a test name cannot, so a row put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    EndToEnd, SessionRefusals,
    ::testing::Values(
        Refusal{"jump\n", "no action jump"},
        Refusal{"open plate.json\nmenu Edit\n",
                "the context menu has no entry Edit (it offers Add Toolpath)"},
        Refusal{"open plate-toolpath.json\nmenu Edit on Nothing\n",
                "the tree shows no item Nothing"},
        Refusal{"open plate.json\nok\n", "no page is open"},
        Refusal{"# no document yet\nprint tree\n", "no document is open"},
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\nset Name 3\n",
                "Name is a text box, not a number box"},
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\nset \"Tool Height\" high\n",
                "high is not a number"},
        Refusal{"open plate-toolpath.json\nmenu Edit on \"Open Slot\"\n"
                "set \"TCP Speed, per second\" 0.2\n",
                "the page does not show TCP Speed, per second now"},
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\nselect \"Part Coordinate System\" "
                "\"Open Slot\"\n",
                "Part Coordinate System does not take Open Slot"},
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\nselect \"Part Coordinate System\" "
                "\"Front Plane/Point1\"\n",
                "the document has no object named Front Plane/Point1"},
        Refusal{"open plate-toolpath.json\nclick \"One .nc file for all segments\"\n",
                "the folder dialog opened with no answer given before the click"},
        Refusal{"open plate-toolpath.json\nmenu Edit on Plate\nmenu Remove on Plate\n",
                "no context menu opens on the item Plate"},
        Refusal{"open plate-toolpath.json\ndisconnect\nprint tree\n",
                "the document plate-toolpath.json shows no tree"},
        Refusal{"open plate-toolpath.json\ndisconnect\nclick \"One .nc file for all segments\"\n",
                "no add-in is connected"},
        Refusal{"open plate.json\ntype Name \"open\n", "a quote is not closed"},
        Refusal{"open plate.json\nopen plate-toolpath.json\nsave as ./plate.json\n",
                "./plate.json is open: close it first"},
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\ntick \"Name\"\n",
                "Name is a text box, not a check box"},
        // A number box takes what lies within the range its page gave it.
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\nset Tolerance 9.99e-06\n",
                "Tolerance takes values from 1e-05 to 1000000"},
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\nset \"Free Movement Speed, per second\" "
                "-1\n",
                "Free Movement Speed, per second takes values from 1e-05 to 1000000"},
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\nset \"Clearance Height\" 1000000.5\n",
                "Clearance Height takes values from -1000000 to 1000000"},
        Refusal{"open plate-toolpath.json\nmenu Edit on \"Open Slot\"\n"
                "untick \"Use Shared TCP Speed\"\nset \"TCP Speed, per second\" 0\n",
                "TCP Speed, per second takes values from 1e-05 to 1000000"},
        // Every change of the toolpath leaves the document modified until it is saved.
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\nok\nclose\n",
                "plate.json has unsaved changes: save it, or close discard"},
        Refusal{"open plate-toolpath.json\nmenu Edit on Plate\nset \"Tool Height\" 0.003\nok\n"
                "close\n",
                "plate-toolpath.json has unsaved changes: save it, or close discard"},
        Refusal{"open plate-toolpath.json\nmenu \"Add 2D Segment\" on Plate\ntype Name Again\n"
                "select \"2D Sketch\" \"Open Slot\"\nok\nclose\n",
                "plate-toolpath.json has unsaved changes: save it, or close discard"},
        Refusal{"open plate-toolpath.json\nmenu Edit on \"Open Slot\"\n"
                "tick \"Flip Travel Direction\"\nok\nclose\n",
                "plate-toolpath.json has unsaved changes: save it, or close discard"},
        Refusal{"open plate-toolpath.json\nmenu Remove on \"Open Slot\"\nclose\n",
                "plate-toolpath.json has unsaved changes: save it, or close discard"},
        Refusal{"open plate-toolpath.json\nmenu Remove on Plate\nclose\n",
                "plate-toolpath.json has unsaved changes: save it, or close discard"},
        Refusal{"open plate.json\nclose now\n", "write close, or close discard"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A disabled command says why, as the host sees the document.
INSTANTIATE_TEST_SUITE_P(
    DisabledCommands, SessionRefusals,
    ::testing::Values(
        Refusal{"open plate.json\nclick \"One .nc file for all segments\"\n",
                "the command One .nc file for all segments is disabled: plate.json has no "
                "toolpath"},
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\ntype Name Plate\nok\n"
                "click \"One .nc file for each segment\"\n",
                "the command One .nc file for each segment is disabled: the toolpath Plate has "
                "no segments"},
        Refusal{"open plate-toolpath.json\nmenu Edit on Plate\n"
                "click \"One .nc file for all segments\"\n",
                "the command One .nc file for all segments is disabled: the page Toolpath is "
                "open"},
        Refusal{"open plate-cut-stream.json\nclick \"One .nc file for all segments\"\n",
                "the command One .nc file for all segments is disabled: the toolpath stored in "
                "plate-cut-stream.json could not be read"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A pick the page refuses, or a choice it puts back, stops the run with the page's message.
INSTANTIATE_TEST_SUITE_P(
    PageAnswers, SessionRefusals,
    ::testing::Values(
        Refusal{"open plate-toolpath.json\nmenu \"Add 2D Segment\" on Plate\n"
                "select \"2D Sketch\" \"Closed Pocket\"\n"
                "select \"Start Point\" \"Open Slot/Point1\"\n",
                "the page refused Open Slot/Point1 in Start Point: Point is not valid. Change "
                "point on sketch and try again."},
        Refusal{"open plate-toolpath.json\nmenu \"Add 2D Segment\" on Plate\n"
                "select \"2D Sketch\" \"Open Slot\"\ntick \"Flip Travel Direction\"\n"
                "select \"Start Point\" \"Open Slot/Point1\"\n",
                "the page refused Open Slot/Point1 in Start Point: The segment would have no "
                "path from this start point in this direction, and the export would leave it "
                "out. Choose another start point or change Flip Travel Direction."},
        Refusal{"open plate-loose-sketches.json\nmenu \"Add Toolpath\"\ntype Name Plate\nok\n"
                "menu \"Add 2D Segment\" on Plate\nselect \"2D Sketch\" \"Two Slots\"\n",
                "the page refused Two Slots in 2D Sketch: A segment's sketch needs exactly one "
                "chain of curves, open or closed; this sketch holds 2."},
        Refusal{"open plate-loose-sketches.json\nmenu \"Add Toolpath\"\ntype Name Plate\nok\n"
                "menu \"Add 2D Segment\" on Plate\nselect \"2D Sketch\" \"Guide Line\"\n",
                "the page refused Guide Line in 2D Sketch: A segment's sketch needs exactly one "
                "chain of curves, open or closed; this sketch holds 0."},
        Refusal{"open plate-toolpath.json\nmenu \"Add 2D Segment\" on Plate\n"
                "select \"2D Sketch\" \"Open Slot\"\n"
                "select \"Start Point\" \"Open Slot/Point1\"\ntick \"Flip Travel Direction\"\n",
                "the page put Flip Travel Direction back: The segment would have no path from "
                "this start point in this direction, and the export would leave it out. Choose "
                "another start point or change Flip Travel Direction."},
        // A circle of 18 km radius needs more points than the host gives.
        Refusal{"open plate-ring.json\nmenu \"Add Toolpath\"\nok\n"
                "menu \"Add 2D Segment\" on Toolpath\nselect \"2D Sketch\" Ring\n"
                "tick \"Flip Travel Direction\"\n",
                "the page put Flip Travel Direction back: The path of this segment could not be "
                "computed: Can't get curve tesselation points. In function tess(). error code : "
                "-2147024882"},
        // What a page edits can go with a reload while it is open: typing then says so.
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\nok\nmenu Edit on Toolpath\nreload\n"
                "type Name Other\n",
                "typing into Name failed with 0x80004005: The toolpath is no longer in the "
                "document: it was removed or loaded again. Cancel the page."},
        Refusal{"open plate.json\nmenu \"Add Toolpath\"\nok\nmenu \"Add 2D Segment\" on Toolpath\n"
                "reload\ntype Name Cut\n",
                "typing into Name failed with 0x80004005: The toolpath is no longer in the "
                "document: it was removed or loaded again. Cancel the page."},
        Refusal{"open plate-toolpath.json\nmenu \"Add 2D Segment\" on Plate\ntype Name Cut\n"
                "select \"2D Sketch\" \"Open Slot\"\nok\nmenu Edit on Cut\nreload\n"
                "type Name Other\n",
                "typing into Name failed with 0x80004005: The segment Cut is no longer in the "
                "toolpath: it was removed or the toolpath was loaded again. Cancel the page."}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A folder dialog picks only a folder that is there.
INSTANTIATE_TEST_SUITE_P(FolderAnswers, SessionRefusals,
                         ::testing::Values(Refusal{"open plate-toolpath.json\nfolder out-all\n",
                                                   "no folder out-all"},
                                           Refusal{"open plate-toolpath.json\nfolder plate.json\n",
                                                   "no folder plate.json"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace

} // namespace EndToEndTest
