/*
 * Checks files::loadDocument and files::saveDocument against JSON documents. Input comes from the
 * shared test data or is written as text into a TempFolder, then loaded, and the model that
 * results is compared with what the text says. For faulty input the exception is either only
 * expected or turned into text by loadFailure, so that the path, the place in the file and the
 * fault can be compared. The later tests cover nested brackets, file size and assemblies that
 * place themselves, each other or the same file twice. Tests that write files make their own
 * folder, so they share no files and may run in any order.
 */
#include "TempFolder.h"
#include "TestData.h"

#include "files/DocumentFile.h"

#include <sldworks/Constants.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace swhost;
using ::testing::HasSubstr;
using TestSupport::TempFolder;
using TestSupport::testData;

namespace {

// Copies the whole stream buffer into a string. A file that cannot be opened gives an empty string
// rather than an error, so it is meant for files that a save has already written.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(DocumentFile, LoadsSketchWithSharedVerticesAndOneClosedContour) {
    const auto document = files::loadDocument(testData("part-with-sketch.json"));
    ASSERT_EQ(document->type, SldWorks::swDocPART);
    ASSERT_EQ(document->sketches.size(), 1u);
    const auto& sketch = *document->sketches.front();
    ASSERT_EQ(sketch.segments.size(), 5u);
    // Pointers are compared here, not coordinates: the line's end and the arc's start must be one
    // and the same point object. Two separate points at equal positions would fail.
    EXPECT_EQ(sketch.segments[0]->ends[1], sketch.segments[1]->ends[0]);
    EXPECT_EQ(sketch.segments[1]->type, SldWorks::swSketchARC);
    // Evaluating the arc at its end parameter must land on its second end point, which ties the
    // curve's parameter range to the points named in the file.
    EXPECT_EQ(sketch.segments[1]->curve->evaluate(sketch.segments[1]->curve->endParameter()).point,
              sketch.segments[1]->ends[1]->position);
    const auto contours = sketch.contours();
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_TRUE(contours[0].closed);
    // The sketch has five segments but the contour only four, so one segment stays outside it.
    EXPECT_EQ(contours[0].segments.size(), 4u);
    // The stream holds a zero byte and bytes above 0x7F, which would be cut off or altered if it
    // were handled as plain text instead of raw bytes.
    EXPECT_EQ((document->storage.at("ToolPathPluginStorage")),
              (std::vector<std::uint8_t>{0x00, 0x01, 0xFF, 0x80}));
    // What the file brought in is found by id, down to the sketch's points and segments.
    EXPECT_EQ(document->find(document->sketches.front()->id), document->sketches.front());
    EXPECT_EQ(document->find(sketch.points.back()->id), sketch.points.back());
    EXPECT_EQ(document->find(sketch.segments.back()->id), sketch.segments.back());
}

TEST(DocumentFile, SavedDocumentReopensUnchanged) {
    TempFolder folder;
    auto document = files::loadDocument(testData("part-with-sketch.json"));
    // 300 is a multiple of 3, so this stream becomes 400 characters of base64 without padding.
    document->storage["Other"] = std::vector<std::uint8_t>(300, 0xFE);
    // This segment is part of the closed contour. As construction geometry it no longer counts
    // towards it, so the reopened sketch below still has one contour, but an open one.
    document->sketches.front()->segments[2]->construction = true;
    files::saveDocument(*document, folder.file("first.json"));
    // A successful save also points the document at the file it wrote.
    EXPECT_EQ(document->path, folder.file("first.json"));

    auto reopened = files::loadDocument(folder.file("first.json"));
    EXPECT_EQ(reopened->storage, document->storage);
    EXPECT_TRUE(reopened->sketches.front()->segments[2]->construction);
    const auto contours = reopened->sketches.front()->contours();
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_FALSE(contours[0].closed);
    // Saving the reopened document must repeat the first file byte for byte. This catches a value
    // that loading drops, or an order that changes between saves, even where no field is compared
    // above.
    files::saveDocument(*reopened, folder.file("second.json"));
    EXPECT_EQ(readFile(folder.file("first.json")), readFile(folder.file("second.json")));
}

TEST(DocumentFile, AssemblyLoadsThePartItsComponentPlaces) {
    const auto assembly = files::loadDocument(testData("assembly-with-component.json"));
    ASSERT_EQ(assembly->type, SldWorks::swDocASSEMBLY);
    ASSERT_EQ(assembly->components.size(), 1u);
    const auto& component = *assembly->components.front();
    EXPECT_EQ(component.name, "Part1-1");
    EXPECT_EQ(component.transform.translation().x, 0.1);
    // Asserted rather than expected, since the next line dereferences the placed document.
    ASSERT_TRUE(component.document);
    EXPECT_EQ(component.document->sketches.front()->name, "Sketch1");
}

TEST(DocumentFile, DeletedIdsAreNotReusedAfterReopen) {
    TempFolder folder;
    auto document = files::loadDocument(testData("part-with-sketch.json"));
    // No object receives this id, so only the saved counter can tell that it was handed out. If
    // loading rebuilt the counter from the highest id in use, the reopened document would return
    // the same number again and the comparison below would fail.
    const auto last = document->newId();
    files::saveDocument(*document, folder.file("part.json"));
    EXPECT_GT(files::loadDocument(folder.file("part.json"))->newId(), last);
}

TEST(DocumentFile, RejectsMalformedDocuments) {
    // These cases require only that a runtime_error is thrown; the exact messages are compared
    // further down. The assembly case names bad.json, the file every text is written to, so it
    // refers to itself only as long as the two names agree.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"unknown type", R"({"type": "drawing"})"},
        {"id used twice", R"({"type": "part", "planes": [{"id": 1}, {"id": 1}]})"},
        {"segment without its point",
         R"({"type": "part", "sketches": [{"id": 1, "segments": [{"id": 2, "type": "line", "start": 3, "end": 4}]}]})"},
        {"unknown segment",
         R"({"type": "part", "sketches": [{"id": 1, "segments": [{"id": 2, "type": "parabola"}]}]})"},
        {"sketch on nothing", R"({"type": "part", "sketches": [{"id": 1, "on": 9}]})"},
        {"bad storage", R"({"type": "part", "storage": {"S": "abc"}})"},
        {"assembly placing itself",
         R"({"type": "assembly", "components": [{"id": 1, "file": "bad.json"}]})"},
        {"not JSON", "{"},
    };
    TempFolder folder;
    for (const auto& [what, text] : cases) {
        // The stream is a temporary, destroyed at the end of the statement. That flushes and
        // closes the file before it is loaded, and opening it again for the next case discards the
        // old text.
        std::ofstream(folder.file("bad.json")) << text;
        EXPECT_THROW(files::loadDocument(folder.file("bad.json")), std::runtime_error) << what;
    }
    EXPECT_THROW(files::loadDocument(folder.file("missing.json")), std::runtime_error);
}

namespace {

// A part whose one sketch holds the given points and segments, as JSON text.
std::string sketchPart(const std::string& points, const std::string& segments) {
    // The plane takes id 1 and the sketch id 2, so points and segments passed in have to start at
    // 3, unless a repeated id is wanted. Both arguments are the inside of a JSON array, and an
    // empty string gives an empty array.
    return R"({"type": "part", "planes": [{"id": 1}], "sketches": [{"id": 2, "on": 1, "points": [)" +
           points + R"(], "segments": [)" + segments + "]}]}";
}

// The points lie 0.01 m apart on the x axis. A centre at [0.005, 0, 0] is therefore 0.005 m from
// both, which the arcs and ellipses below rely on.
const std::string twoPoints = R"({"id": 3, "at": [0, 0, 0]}, {"id": 4, "at": [0.01, 0, 0]})";

// Returns "loaded" when nothing is thrown, so a document that is accepted by mistake appears as a
// readable mismatch. An exception that is not a runtime_error passes through and fails the calling
// test.
std::string loadFailure(const std::string& path) {
    try {
        files::loadDocument(path);
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return "loaded";
}

struct FaultyDocument {
    const char* what;
    std::string text;
    // Holds the text after the path and colon, which the loop puts in front.
    std::string message;
};

} // namespace

TEST(DocumentFile, FirstFaultIsNamedWithItsPlaceInTheFile) {
    // Left open after "center", so that each case adds the centre, its own normal and the closing
    // brace. The centre used is valid, which leaves the normal as the only fault: first zero, then
    // [1, 0, 0], which runs along the radius to the end points instead of across it.
    const std::string arcAt = R"({"id": 5, "type": "arc", "start": 3, "end": 4, "center": )";
    // Places count from zero, so at[2] is the z coordinate. Ids stop at 4294967294 while nextId
    // may reach 4294967295, the largest 32-bit value, which leaves the counter room to stand one
    // above the highest id. In a transform, values 0 to 8 are the rotation by rows, 9 to 11 the
    // translation and 12 the scale; hence 1e308 as the tenth value is reported at transform[9],
    // and a zero scale at transform[12].
    const FaultyDocument cases[] = {
        {"not an object", "[]", "must be an object"},
        {"no type", "{}", "needs \"type\""},
        {"spline without points",
         sketchPart(twoPoints, R"({"id": 5, "type": "spline", "points": []})"),
         "sketches[0].segments[0].points: a spline needs at least 2 points"},
        {"spline naming a missing point",
         sketchPart(twoPoints, R"({"id": 5, "type": "spline", "points": [3, 9]})"),
         "sketches[0].segments[0].points[1]: the sketch has no point 9"},
        {"fractional id", R"({"type": "part", "planes": [{"id": 1.5}]})",
         "planes[0].id: must be a whole number from 1 to 4294967294"},
        {"negative id", R"({"type": "part", "planes": [{"id": -1}]})",
         "planes[0].id: must be a whole number from 1 to 4294967294"},
        {"id beyond the ids", R"({"type": "part", "planes": [{"id": 4294967295}]})",
         "planes[0].id: must be a whole number from 1 to 4294967294"},
        {"nextId beyond the ids", R"({"type": "part", "nextId": 1e20})",
         "nextId: must be a whole number from 1 to 4294967295"},
        {"id used twice", R"({"type": "part", "planes": [{"id": 1}], "faces": [{"id": 1}]})",
         "faces[0].id: id 1 is used twice"},
        {"name not a text", R"({"type": "part", "planes": [{"id": 1, "name": 5}]})",
         "planes[0].name: must be a text"},
        {"flag not a flag", R"({"type": "part", "planes": [{"id": 1, "suppressed": "no"}]})",
         "planes[0].suppressed: must be true or false"},
        {"list not an array", R"({"type": "part", "sketches": {}})", "sketches: must be an array"},
        {"point without coordinates", sketchPart(R"({"id": 3})", ""),
         "sketches[0].points[0]: needs \"at\""},
        {"coordinate far out", sketchPart(R"({"id": 3, "at": [0, 0, -2e6]})", ""),
         "sketches[0].points[0].at[2]: must lie within 1000000 m of the origin"},
        {"two coordinates", sketchPart(R"({"id": 3, "at": [0, 0]})", ""),
         "sketches[0].points[0].at: needs three coordinates"},
        {"segment naming a missing point",
         sketchPart(twoPoints, R"({"id": 5, "type": "line", "start": 3, "end": 7})"),
         "sketches[0].segments[0].end: the sketch has no point 7"},
        {"line of no length",
         sketchPart(twoPoints, R"({"id": 5, "type": "line", "start": 3, "end": 3})"),
         "sketches[0].segments[0]: A line needs two distinct end points."},
        {"zero normal", sketchPart(twoPoints, arcAt + R"([0.005, 0, 0], "normal": [0, 0, 0]})"),
         "sketches[0].segments[0].normal: must not be the zero vector"},
        {"normal along the radius",
         sketchPart(twoPoints, arcAt + R"([0.005, 0, 0], "normal": [1, 0, 0]})"),
         "sketches[0].segments[0]: An arc needs a normal across its radius."},
        {"zero major axis",
         sketchPart(twoPoints,
                    R"({"id": 5, "type": "ellipse", "start": 3, "end": 4, "center": [0.005, 0, 0],
                        "majorAxis": [0, 0, 0], "minorRadius": 0.001})"),
         "sketches[0].segments[0].majorAxis: must not be the zero vector"},
        {"huge minor radius",
         sketchPart(twoPoints,
                    R"({"id": 5, "type": "ellipse", "start": 3, "end": 4, "center": [0.005, 0, 0],
                        "majorAxis": [0.005, 0, 0], "minorRadius": 1e308})"),
         "sketches[0].segments[0].minorRadius: must be above 0 and at most 1000000 m"},
        {"zero minor radius",
         sketchPart(twoPoints,
                    R"({"id": 5, "type": "ellipse", "start": 3, "end": 4, "center": [0.005, 0, 0],
                        "majorAxis": [0.005, 0, 0], "minorRadius": 0})"),
         "sketches[0].segments[0].minorRadius: must be above 0 and at most 1000000 m"},
        {"sketch on a missing plane", R"({"type": "part", "sketches": [{"id": 1, "on": 9}]})",
         "sketches[0].on: the document has no plane or face 9 for the sketch to lie on"},
        {"transform too short", R"({"type": "part", "planes": [{"id": 1, "transform": [1, 0]}]})",
         "planes[0].transform: needs 16 values"},
        {"transform far out",
         R"({"type": "part", "planes": [{"id": 1,
             "transform": [1, 0, 0, 0, 1, 0, 0, 0, 1, 1e308, 0, 0, 1, 0, 0, 0]}]})",
         "planes[0].transform[9]: must lie within 1000000 m of the origin"},
        {"transform that is no rotation",
         R"({"type": "part", "faces": [{"id": 1,
             "transform": [1e308, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0]}]})",
         "faces[0].transform: its first 9 values must be a rotation, rows of length 1 at right "
         "angles"},
        {"zero scale",
         R"({"type": "part", "coordinateSystems": [{"id": 1,
             "transform": [1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0]}]})",
         "coordinateSystems[0].transform[12]: the scale must lie from 1/1000 to 1000"},
        {"storage not a text", R"({"type": "part", "storage": {"S": 5}})",
         "storage.S: must be a text"},
        {"storage not base64", R"({"type": "part", "storage": {"S": "abc"}})",
         "storage.S: base64 text length is not a multiple of 4"},
        {"component without its file",
         R"({"type": "assembly", "components": [{"id": 1, "file": ""}]})",
         "components[0].file: must name a file"},
    };
    TempFolder folder;
    const std::string path = folder.file("faulty.json");
    for (const FaultyDocument& c : cases) {
        std::ofstream(path) << c.text;
        // The whole message is compared, so a change of wording or of the order in which faults
        // are checked shows up here.
        EXPECT_EQ(loadFailure(path), path + ": " + c.message) << c.what;
    }
}

TEST(DocumentFile, ArcAndEllipseOfTheFormatStillLoad) {
    TempFolder folder;
    // The arc's normal has length 2: it needs a direction, not unit length. The text segment names
    // no points at all and must still load.
    std::ofstream(folder.file("curves.json")) << sketchPart(
        twoPoints + R"(, {"id": 5, "at": [0.005, 0.002, 0]})",
        R"({"id": 6, "type": "arc", "start": 3, "end": 4, "center": [0.005, 0, 0], "normal": [0, 0, 2]},
           {"id": 7, "type": "ellipse", "start": 4, "end": 3, "center": [0.005, 0, 0],
            "majorAxis": [0.005, 0, 0], "minorRadius": 0.002},
           {"id": 8, "type": "spline", "points": [3, 5, 4]}, {"id": 9, "type": "text"})");
    const auto document = files::loadDocument(folder.file("curves.json"));
    EXPECT_EQ(document->sketches.front()->segments.size(), 4u);
    // The text gives no nextId, so it follows from the ids in use: the highest is 9, on the text
    // segment, and the next one is 10.
    EXPECT_EQ(document->nextId, 10u);
}

TEST(DocumentFile, DeepNestingIsRefusedBeforeParsingAndBracketsInTextsDoNotCount) {
    TempFolder folder;
    const std::string path = folder.file("deep.json");
    // With 100000 levels, a parser that calls itself for each one could run out of stack. The
    // depth therefore has to be checked before the text is parsed.
    std::ofstream(path) << R"({"type": "part", "comment": )" << std::string(100000, '[')
                        << std::string(100000, ']') << "}";
    EXPECT_EQ(loadFailure(path), path + ": arrays and objects nest deeper than 64 levels");

    const std::string inText = folder.file("in-text.json");
    // The comment starts with an escaped quote. A scan that ignored the backslash would take the
    // text as ended there and count the 100 brackets, which is above the limit of 64.
    std::ofstream(inText) << R"({"type": "part", "comment": "\")" << std::string(100, '[')
                          << R"("})";
    EXPECT_NO_THROW(files::loadDocument(inText));
}

TEST(DocumentFile, FileLargerThanTheLimitIsRefusedUnread) {
    TempFolder folder;
    const std::string path = folder.file("large.json");
    std::ofstream(path) << "{}";
    // Growing the file fills it with zero bytes, which are not JSON. The message must still name
    // the size, so the size is checked before the content. One byte over the limit is the smallest
    // file to be refused.
    std::filesystem::resize_file(path, files::maxFileBytes + 1);
    EXPECT_EQ(loadFailure(path), path + ": is larger than 64 MB");
}

TEST(DocumentFile, AssemblyPlacingItselfByAnySpellingIsRefused) {
    TempFolder folder;
    // The folder has to exist, because the system walks through it when it resolves
    // sub/../second.json.
    std::filesystem::create_directory(folder.file("sub"));
    const auto placing = [&](const std::string& name, const std::string& file) {
        std::ofstream(folder.file(name))
            << R"({"type": "assembly", "components": [{"id": 1, "file": ")" + file + R"("}]})";
    };
    placing("self.json", "./self.json");
    placing("first.json", "sub/../second.json");
    placing("second.json", folder.file("first.json"));
    // The message repeats the path as the assembly spells it, with "/./" kept, although the file
    // is recognised as the same one.
    EXPECT_EQ(loadFailure(folder.file("self.json")),
              folder.file("self.json") + ": components[0].file: " + folder.path() +
                  "/./self.json: the assembly places itself");
    // Here the circle takes two files: first places second, and second places first again by its
    // path from the folder.
    EXPECT_THAT(loadFailure(folder.file("first.json")), HasSubstr("the assembly places itself"));
}

TEST(DocumentFile, DocumentPlacedTwiceIsLoadedOnceAndShared) {
    // Each file places the next one twice: reading every placement anew would read the last
    // file 2^17 times.
    TempFolder folder;
    // This variable has the name of the namespace. Name lookup before :: ignores variables, so
    // files::loadDocument below still finds the function.
    constexpr int files = 18;
    std::ofstream(folder.file("17.json")) << R"({"type": "part"})";
    for (int i = 0; i + 1 < files; ++i) {
        const std::string next = std::to_string(i + 1) + ".json";
        std::ofstream(folder.file(std::to_string(i) + ".json"))
            << R"({"type": "assembly", "components": [{"id": 1, "file": ")" << next
            << R"("}, {"id": 2, "file": ")" << next << R"("}]})";
    }
    auto document = files::loadDocument(folder.file("0.json"));
    for (int i = 0; i + 1 < files; ++i) {
        ASSERT_EQ(document->components.size(), 2u);
        // Equal pointers show that both placements share one document. The loop then steps down a
        // level, 17 times in all, from 0.json to the part in 17.json.
        EXPECT_EQ(document->components[0]->document, document->components[1]->document);
        document = document->components[0]->document;
    }
    EXPECT_EQ(document->type, SldWorks::swDocPART);
}

TEST(DocumentFile, AssembliesNestedBeyondTheLimitAreRefused) {
    TempFolder folder;
    // Makes one file more than the limit. With the 32 levels named in the message, these are
    // 0.json to 32.json, the last being the part.
    const std::size_t depth = files::maxPlacementDepth + 1;
    std::ofstream(folder.file(std::to_string(depth - 1) + ".json")) << R"({"type": "part"})";
    for (std::size_t i = 0; i + 1 < depth; ++i) {
        std::ofstream(folder.file(std::to_string(i) + ".json"))
            << R"({"type": "assembly", "components": [{"id": 1, "file": ")" << i + 1
            << R"(.json"}]})";
    }
    EXPECT_THAT(loadFailure(folder.file("0.json")),
                HasSubstr("assemblies place each other deeper than 32 levels"));
    // Starting one file further down leaves exactly 32 documents, counting the outermost, and that
    // is still accepted.
    EXPECT_NO_THROW(files::loadDocument(folder.file("1.json")));
}
