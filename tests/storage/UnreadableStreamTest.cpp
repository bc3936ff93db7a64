// Crafted streams, loaded into a document that held nothing or the sample toolpath: what the
// load reports, and what the next save leaves in the document when the user changed nothing,
// created or removed the toolpath, or edited the held one in place.
#include "StorageFixture.h"

#include "swImplementation/CoordinateSystem.h"
#include "swImplementation/SketchItem.h"
#include "utils/Exceptions.h"

#include <cstdlib>
#include <functional>
#include <optional>

using SolidWorksImplementation::Document;
using SolidWorksImplementation::LoadOutcome;
using ToolPathModel::Segment;
using ToolPathModel::ToolPath;

namespace {

using Craft = std::function<std::string(const std::string& golden)>;

// One row of the table. The bytes are a function of the golden stream rather than a fixed text, so
// a row states just how it departs from a valid stream. failStorageRead comes last with a default,
// so that rows without a host fault can leave it out.
struct CraftedStream {
    const char* name;
    Craft bytes;
    LoadOutcome outcome;
    bool failStorageRead = false;
};

// The tokens are captured by value: the table keeps these functions long after the temporary
// strings in its initializers are gone.
Craft replacing(const std::string& token, const std::string& by) {
    return [token, by](const std::string& golden) { return replaced(golden, token, by); };
}

// An empty tail gives the golden stream unchanged. The valid row uses this, and so does the failed
// storage read, where the bytes are good and the fault comes from the host.
Craft appending(const std::string& tail) {
    return [tail](const std::string& golden) { return golden + tail; };
}

// substr clamps the length, so a cut at or beyond the end would leave a whole, readable stream. A
// cut has to stay below the golden stream's length to test anything.
Craft cutAt(std::size_t length) {
    return [length](const std::string& golden) { return golden.substr(0, length); };
}

// Short names for the table. Inside the fixture and its tests the member function loaded() hides
// this constant, so the code there spells out LoadOutcome::Loaded.
constexpr LoadOutcome loaded = LoadOutcome::Loaded;
constexpr LoadOutcome unreadable = LoadOutcome::Unreadable;

// The tokens replaced are those of the sample's stream: the toolpath's class preamble, its tool
// height and tolerance, the preambles of the coordinate system's optional and pointer, of the
// segment list (with its count and item version), of segment B, and of A's and B's start point.
const CraftedStream craftedStreams[] = {
    {"valid", appending(""), loaded},
    {"white space after the archive", appending(" \t\r\n\n"), loaded},
    {"cut within Boost's header", cutAt(40), unreadable},
    {"cut after the archive header", cutAt(behindArchiveHeader + 12), unreadable},
    {"newer header version", replacing(versionHeader(0), versionHeader(1)), unreadable},
    {"newer Boost library", replacing("archive 18 ", "archive 99 "), unreadable},
    {"failed storage read", appending(""), unreadable, true},
    {"infinite tool height", replacing("1.00000000000000002e-03", "inf"), unreadable},
    {"segment speed not a number", replacing("7.00000000000000067e-02", "nan"), unreadable},
    {"speed beyond the doubles", replacing("7.00000000000000067e-02", "1e400"), unreadable},
    {"tolerance 0", replacing("1.00000000000000008e-05", "0.00000000000000000e+00"), unreadable},
    {"negative tolerance", replacing("1.00000000000000008e-05", "-1.00000000000000008e-05"),
     unreadable},
    {"toolpath class version 1", replacing("18 0 1 0\n", "18 0 1 1\n"), unreadable},
    {"coordinate system optional version 2", replacing("e-05 0 1 1 0 1 14", "e-05 0 2 1 0 1 14"),
     unreadable},
    {"coordinate system pointer version 2", replacing("e-05 0 1 1 0 1 14", "e-05 0 1 1 0 2 14"),
     unreadable},
    {"segment list version 1", replacing(" 0 0 2 0 1 A", " 0 1 2 0 1 A"), unreadable},
    {"segment item version 1", replacing(" 0 0 2 0 1 A", " 0 0 2 1 1 A"), unreadable},
    {"segment class version 1", replacing("  0 0 1 B", "  0 1 1 B"), unreadable},
    {"start point optional version 2", replacing("0 1 0 1 0 15 165 0 10", "0 1 0 2 0 15 165 0 10"),
     unreadable},
    {"start point pointer version 2", replacing("1 0 1 0 1 15 165 0 21", "1 0 1 0 2 15 165 0 21"),
     unreadable},
    {"bytes after the archive", appending("0"), unreadable},
    {"segment count lowered", replacing(" 0 0 2 0 1 A", " 0 0 1 0 1 A"), unreadable},
};

// A change made through the ToolPath alone. The function gets no Document, so a save has to pick
// up the change without any call to setToolPath().
struct Edit {
    const char* name;
    std::function<void(ToolPath&)> change;
};

// What the controllers do to the held toolpath.
const Edit inPlaceEdits[] = {
    {"segment added",
     [](ToolPath& toolPath) {
         // The reference points into the list that addSegment() is about to extend. It is read
         // while the new segment is being built, before that call runs, and so is still valid
         // there.
         const Segment& a = toolPath.getSegments().front();
         toolPath.addSegment(Segment("C", 0.03, false, true, a.getSketch(), {}));
     }},
    {"segment removed", [](ToolPath& toolPath) { toolPath.removeSegment("A"); }},
    {"values swapped in",
     [](ToolPath& toolPath) {
         // The new values travel in a second toolpath and are exchanged with the held one, so the
         // held object stays where it is and the document's pointer to it remains good.
         ToolPath edited("Renamed", 0.06, 0.02, 0.05, 0.001, 0.1, 1e-5, {}, {});
         toolPath.swapParameters(edited);
     }},
    {"segment swapped",
     [](ToolPath& toolPath) {
         Segment& b = *toolPath.findSegment("B");
         // Keeps B's name and sketch, so the edit shows in the remaining values alone and a save
         // that compared just names or sketches would miss it.
         Segment edited("B", 0.08, true, false, b.getSketch(), {});
         b.swap(edited);
     }},
    {"start point removed",
     [](ToolPath& toolPath) { toolPath.findSegment("B")->setStartPoint({}); }},
};

} // namespace

class UnreadableStreamTest : public StorageFixture {
protected:
    // A document over the host document that holds the crafted stream, after its load.
    std::unique_ptr<Document> loaded(const CraftedStream& crafted, bool holdingSample) {
        // A new document for each call, so no state from an earlier row's load or save carries
        // over; the host document beneath is shared, and its stream is set afresh below.
        auto loading = std::make_unique<Document>(CComPtr<SldWorks::IModelDoc2>(hostDocument));
        if (holdingSample) {
            loading->setToolPath(sampleToolPath());
        }
        bytes = crafted.bytes(goldenStream());
        setStream(bytes);
        changes.clear();
        // Registered after the sample was set, so that changes records what the load itself
        // reports and not the preparation.
        loading->setToolPathChangedCallback(
            [this](ToolPath* toolPath) { changes.push_back(toolPath); });
        // Injected right before the load, so that the load's own storage request is the one that
        // meets the fault.
        if (crafted.failStorageRead) {
            session().faults.inject("IModelDoc2::IGet3rdPartyStorage",
                                    swhost::Fault::failure(E_FAIL));
        }

        EXPECT_EQ(loading->loadToolPath(), crafted.outcome);

        const bool unreadable = crafted.outcome == LoadOutcome::Unreadable;
        EXPECT_EQ(loading->storedToolPathUnreadable(), unreadable);
        if (!unreadable) {
            // A readable stream is reported exactly once, with the toolpath the document now
            // holds, whether or not it held one before.
            EXPECT_EQ(changes, std::vector<ToolPath*>{loading->getToolPath()});
        } else {
            // As a document first opened over the stream, whatever it held before.
            EXPECT_EQ(loading->getToolPath(), nullptr);
            // Losing the held sample is reported once, as null. A document that held nothing has
            // nothing to lose and must stay silent.
            EXPECT_EQ(changes,
                      holdingSample ? std::vector<ToolPath*>{nullptr} : std::vector<ToolPath*>{});
        }
        // Loading must not alter the stored bytes, and each storage request needs its release on
        // the failing paths as well as on the good one.
        EXPECT_EQ(stream(), bytes);
        EXPECT_EQ(requests(), releases());
        return loading;
    }

    // What a save of the toolpath writes into the host document's storage, which it replaces.
    std::string storedForm(const ToolPath* toolPath) {
        // The expected bytes come from a second document that never loads, so neither a kept
        // stream nor an earlier toolpath can influence them. Null leaves it without a toolpath,
        // which gives the stored form of an emptied document. Callers must copy stream() before
        // calling this, since the save overwrites it.
        Document scratch{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
        if (toolPath != nullptr) {
            scratch.setToolPath(*toolPath);
        }
        scratch.saveToolPath();
        return stream();
    }

    // The crafted stream of the latest loaded() call and the notifications since then; the next
    // call replaces both.
    std::string bytes;
    std::vector<ToolPath*> changes;
};

TEST_F(UnreadableStreamTest, SaveRightAwayKeepsWhatWasStored) {
    for (const CraftedStream& crafted : craftedStreams) {
        for (const bool holdingSample : {false, true}) {
            SCOPED_TRACE(std::string(crafted.name) + (holdingSample ? ", holding" : ""));
            const std::unique_ptr<Document> loading = loaded(crafted, holdingSample);
            loading->saveToolPath();
            // The second save shows that the first one did not end the keeping: an unreadable
            // stream has to survive any repeated saving, not just one save.
            loading->saveToolPath();
            const std::string written = stream();
            if (crafted.outcome == LoadOutcome::Unreadable) {
                EXPECT_EQ(written, bytes);
                EXPECT_TRUE(loading->storedToolPathUnreadable());
            } else {
                // Compared with the golden stream and not with bytes, because a readable stream is
                // written anew: the white space appended in the second row is gone after the save.
                EXPECT_EQ(written, goldenStream());
            }
        }
    }
}

TEST_F(UnreadableStreamTest, CreatedOrRemovedToolPathIsWrittenAtTheNextSave) {
    for (const CraftedStream& crafted : craftedStreams) {
        for (const bool holdingSample : {false, true}) {
            SCOPED_TRACE(std::string(crafted.name) + (holdingSample ? ", holding" : ""));
            std::unique_ptr<Document> loading = loaded(crafted, holdingSample);
            ToolPath created = sampleToolPath();
            // Without B the created toolpath differs from the sample, so neither the golden stream
            // nor the sample held earlier can pass for it.
            created.removeSegment("B");
            loading->setToolPath(created);
            // The flag falls as soon as a toolpath is set, before any save; from then on the
            // unreadable bytes may be replaced.
            EXPECT_FALSE(loading->storedToolPathUnreadable());
            loading->saveToolPath();
            const std::string written = stream();
            EXPECT_EQ(written, storedForm(&created));

            // Starts over with a new document and the crafted stream, because storedForm() has
            // just overwritten the storage. Removing must end the keeping even where the load left
            // no toolpath to remove.
            loading = loaded(crafted, holdingSample);
            loading->removeToolPath();
            EXPECT_FALSE(loading->storedToolPathUnreadable());
            loading->saveToolPath();
            const std::string emptied = stream();
            EXPECT_EQ(emptied, storedForm(nullptr));
        }
    }
}

TEST_F(UnreadableStreamTest, HeldToolPathEditedInPlaceIsWrittenAtTheNextSave) {
    for (const CraftedStream& crafted : craftedStreams) {
        for (const Edit& edit : inPlaceEdits) {
            SCOPED_TRACE(std::string(crafted.name) + ", " + edit.name);
            const std::unique_ptr<Document> loading = loaded(crafted, true);
            ToolPath* held = loading->getToolPath();
            // An unreadable stream leaves nothing to edit, which loaded() has already checked.
            // Just the two readable rows of the table go on to the edits.
            if (held == nullptr) {
                continue;
            }
            edit.change(*held);
            loading->saveToolPath();
            const std::string written = stream();
            // For the row with trailing white space this would hold even without an edit, as a
            // save drops the tail; the comparison with storedForm() is what proves that the edit
            // was written.
            EXPECT_NE(written, bytes);
            EXPECT_EQ(written, storedForm(held));
            EXPECT_FALSE(loading->storedToolPathUnreadable());
        }
    }
}

TEST_F(UnreadableStreamTest, LaterLoadOfAReadableStreamEndsTheKeeping) {
    // Taken first, because storedForm() replaces the stream that the steps below set up.
    const std::string emptyStream = storedForm(nullptr);
    Document loading{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
    // The golden stream with its first 28 characters exchanged for a header of version 1, which
    // the load refuses.
    setStream(versionHeader(1) + goldenStream().substr(28));
    ASSERT_EQ(loading.loadToolPath(), LoadOutcome::Unreadable);
    setStream(goldenStream());
    ASSERT_EQ(loading.loadToolPath(), LoadOutcome::Loaded);
    EXPECT_FALSE(loading.storedToolPathUnreadable());
    // With the toolpath removed, the save must write the empty form. Had the second load not ended
    // the keeping, the refused bytes could come back here.
    loading.removeToolPath();
    loading.saveToolPath();
    EXPECT_EQ(stream(), emptyStream);

    setStream(versionHeader(1));
    ASSERT_EQ(loading.loadToolPath(), LoadOutcome::Unreadable);
    // Here the keeping ends because the storage is empty, not because a good stream was read. The
    // save must then write the empty form and not bring back the header refused before.
    hostDocument->model().storage.clear();
    ASSERT_EQ(loading.loadToolPath(), LoadOutcome::NothingStored);
    EXPECT_FALSE(loading.storedToolPathUnreadable());
    loading.saveToolPath();
    EXPECT_EQ(stream(), emptyStream);
}

TEST_F(UnreadableStreamTest, ToolPathThatCannotBeStoredFailsTheSaveAndKeepsTheStream) {
    Document loading{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
    const std::string newer = versionHeader(1) + goldenStream().substr(28);
    setStream(newer);
    ASSERT_EQ(loading.loadToolPath(), LoadOutcome::Unreadable);
    ToolPath broken = sampleToolPath();
    // An explicit null pointer, unlike the {} used above for a value that is absent: the toolpath
    // claims a coordinate system that cannot be written.
    broken.setCoordinateSystem(std::shared_ptr<SolidWorksImplementation::CoordinateSystem>());
    loading.setToolPath(broken);
    EXPECT_THROW(loading.saveToolPath(), Utils::IncorrectUsage);
    // Setting the toolpath gave up the keeping, so this save does try to write. It has to fail
    // before it touches the storage, or the user would lose the old stream and gain nothing.
    EXPECT_EQ(stream(), newer);
}

// Any finite tolerance above 0 is read, and saved again as it was stored.
TEST_F(UnreadableStreamTest, FineTolerancesAreReadAndSavedBackByteForByte) {
    // From just below the sample's 1e-5 down to the smallest positive double. With 17 significant
    // digits each text reads back to the same double, which is what makes a byte-for-byte
    // comparison possible.
    for (const char* tolerance : {"9.99999999999999912e-06", "9.99999999999999955e-08",
                                  "1.00000000000000003e-300", "4.94065645841246544e-324"}) {
        SCOPED_TRACE(tolerance);
        const CraftedStream fine{tolerance, replacing("1.00000000000000008e-05", tolerance),
                                 LoadOutcome::Loaded};
        const std::unique_ptr<Document> loading = loaded(fine, true);
        ASSERT_NE(loading->getToolPath(), nullptr);
        // Exact equality is meant. The document held the sample with 1e-5 before, so this also
        // shows that the load replaced it. The last text is a subnormal number, for which
        // std::strtod still returns the value while std::stod may throw.
        EXPECT_EQ(loading->getToolPath()->getTolerance(), std::strtod(tolerance, nullptr));
        loading->saveToolPath();
        EXPECT_EQ(stream(), bytes);
    }
}
