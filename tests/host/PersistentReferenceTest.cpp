/*
 * Checks that the bytes of a reference lead back to the same model object, in the same document,
 * after saving and reopening, and through a component of an assembly. A reference is encoded from
 * a path of components and an object id, and resolving it gives the object together with that
 * path, or nothing. The tests work on the model and its files directly, without the host's COM
 * objects.
 */
#include "TempFolder.h"
#include "TestData.h"

#include "files/DocumentFile.h"
#include "model/PersistentReference.h"

#include <gtest/gtest.h>

using namespace swhost;
using namespace swhost::model;
using TestSupport::TempFolder;
using TestSupport::testData;

TEST(PersistentReference, SurvivesSaveAndReopen) {
    TempFolder folder;
    auto document = files::loadDocument(testData("part-with-sketch.json"));
    const auto point = document->sketches.front()->points[2];
    // The empty path says that the object belongs to the document itself and not to a component.
    const auto bytes = encodeReference({}, point->id);
    files::saveDocument(*document, folder.file("part.json"));

    const auto reopened = files::loadDocument(folder.file("part.json"));
    const auto resolved = resolveReference(*reopened, bytes);
    ASSERT_TRUE(resolved);
    const auto found = std::dynamic_pointer_cast<SketchPoint>(resolved->object);
    ASSERT_TRUE(found);
    // Reopening builds new objects, so the position is compared and not the pointer.
    EXPECT_EQ(found->position, point->position);
    EXPECT_TRUE(resolved->context.empty());
}

TEST(PersistentReference, FindsNothingForADeletedObjectAlsoAfterReopen) {
    TempFolder folder;
    auto document = files::loadDocument(testData("part-with-sketch.json"));
    // A pointer of its own keeps the sketch alive after its removal, so that the deleted mark can
    // still be read.
    const auto sketch = document->sketches.front();
    const auto sketchBytes = encodeReference({}, sketch->id);
    const auto pointBytes = encodeReference({}, sketch->points[0]->id);
    document->remove(sketch->id);
    EXPECT_TRUE(sketch->deleted);
    EXPECT_FALSE(resolveReference(*document, sketchBytes));
    // Removing the sketch takes its points with it: the point was not removed by name, yet its
    // reference finds nothing either.
    EXPECT_FALSE(resolveReference(*document, pointBytes));

    files::saveDocument(*document, folder.file("part.json"));
    auto reopened = files::loadDocument(folder.file("part.json"));
    EXPECT_FALSE(resolveReference(*reopened, sketchBytes));
    // A plane that was not removed still resolves, which shows that the reopened file has content
    // and the miss above is due to the deletion.
    EXPECT_TRUE(resolveReference(*reopened, encodeReference({}, document->planes[0]->id)));
}

TEST(PersistentReference, TakenInAnAssemblyComesBackInItsComponent) {
    const auto assembly = files::loadDocument(testData("assembly-with-component.json"));
    const auto component = assembly->components.front();
    const auto sketch = component->document->sketches.front();
    const auto resolved = resolveReference(*assembly, encodeReference({component}, sketch->id));
    ASSERT_TRUE(resolved);
    // Nothing was reloaded here, so the very same sketch object is expected, along with the one
    // component it was reached through.
    EXPECT_EQ(resolved->object, sketch);
    ASSERT_EQ(resolved->context.size(), 1u);
    EXPECT_EQ(resolved->context[0], component);
    // Without the component the id names nothing of the assembly itself.
    EXPECT_FALSE(resolveReference(*assembly, encodeReference({}, sketch->id)));
}

TEST(PersistentReference, MalformedBytesFindNothing) {
    const auto document = files::loadDocument(testData("part-with-sketch.json"));
    const auto good = encodeReference({}, 3);
    // The unchanged bytes must resolve first. Otherwise the failures below would say nothing about
    // the changes made to them.
    ASSERT_TRUE(resolveReference(*document, good));
    const std::vector<std::uint8_t> shortened(good.begin(), good.end() - 1);
    auto retagged = good;
    retagged[0] = 0;
    auto deeper = good;
    deeper[1] = 1;
    // Besides the empty list, each variant differs from the good bytes in one place: the last byte
    // dropped, the first set to 0 or the second set to 1.
    for (const auto& bytes : {std::vector<std::uint8_t>{}, shortened, retagged, deeper}) {
        EXPECT_FALSE(resolveReference(*document, bytes));
    }
}
