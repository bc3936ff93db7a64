#include "TempFolder.h"
#include "TestData.h"

#include "files/DocumentFile.h"

#include <sldworks/Constants.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace swhost;
using TestSupport::TempFolder;
using TestSupport::testData;

namespace {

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
    EXPECT_EQ(sketch.segments[0]->ends[1], sketch.segments[1]->ends[0]);
    EXPECT_EQ(sketch.segments[1]->type, SldWorks::swSketchARC);
    EXPECT_EQ(sketch.segments[1]->curve->evaluate(sketch.segments[1]->curve->endParameter()).point,
              sketch.segments[1]->ends[1]->position);
    const auto contours = sketch.contours();
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_TRUE(contours[0].closed);
    EXPECT_EQ(contours[0].segments.size(), 4u);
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
    document->storage["Other"] = std::vector<std::uint8_t>(300, 0xFE);
    document->sketches.front()->segments[2]->construction = true;
    files::saveDocument(*document, folder.file("first.json"));
    EXPECT_EQ(document->path, folder.file("first.json"));

    auto reopened = files::loadDocument(folder.file("first.json"));
    EXPECT_EQ(reopened->storage, document->storage);
    EXPECT_TRUE(reopened->sketches.front()->segments[2]->construction);
    const auto contours = reopened->sketches.front()->contours();
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_FALSE(contours[0].closed);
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
    ASSERT_TRUE(component.document);
    EXPECT_EQ(component.document->sketches.front()->name, "Sketch1");
}

TEST(DocumentFile, DeletedIdsAreNotReusedAfterReopen) {
    TempFolder folder;
    auto document = files::loadDocument(testData("part-with-sketch.json"));
    const auto last = document->newId();
    files::saveDocument(*document, folder.file("part.json"));
    EXPECT_GT(files::loadDocument(folder.file("part.json"))->newId(), last);
}

TEST(DocumentFile, RejectsMalformedDocuments) {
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
        std::ofstream(folder.file("bad.json")) << text;
        EXPECT_THROW(files::loadDocument(folder.file("bad.json")), std::runtime_error) << what;
    }
    EXPECT_THROW(files::loadDocument(folder.file("missing.json")), std::runtime_error);
}
