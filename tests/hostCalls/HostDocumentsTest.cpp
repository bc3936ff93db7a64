// A part and an assembly placing it, reached the way the add-in reaches them: the active and
// the opened documents, objects by their stored reference text, and the sketch, point and
// transform queries.
#include "HostCallsTest.h"
#include "PublishedApplication.h"

#include "utils/ComponentWrappers.h"
#include "utils/DocumentWrappers.h"
#include "utils/MathWrappers.h"
#include "utils/PersistentReferenceWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/SketchSegmentWrappers.h"
#include "utils/SketchWrappers.h"
#include "utils/SldAppWrapper.h"
#include "utils/StringConvertion.h"

namespace {

using SldWorks::IEntity;
using SldWorks::IFeature;
using SldWorks::IMathPoint;
using SldWorks::IMathTransform;
using SldWorks::ISketchPoint;

// Reference texts as a stored toolpath holds them.
const std::string kPartSketch = "165 0 3 0 0 0 ";
// The two part texts are resolved on the part document.
const std::string kPartCoordinateSystem = "165 0 2 0 0 0 ";
// The two component texts are resolved on the assembly, and lead to objects inside its component.
const std::string kComponentSketch = "165 1 1 0 0 0 3 0 0 0 ";
const std::string kComponentPoint = "165 1 1 0 0 0 5 0 0 0 ";

// Opens the part first and the assembly second, which leaves the assembly as the active document;
// the part is then reached by its path.
class HostDocuments : public HostCallsTest {
protected:
    HostDocuments() {
        open("part.json");
        open("assembly.json");
    }

    // Maps a point by way of a host math point. The utility comes from SldAppWrapper, not from the
    // fixture's own application pointer, and the moved point arrives as IDispatch, so it has to be
    // queried for IMathPoint before it can be read.
    std::array<double, 3> transformed(const std::array<double, 3>& p, IMathTransform* transform) {
        const auto point = createMathPoint(SldAppWrapper::getMathUtility().get(), p[0], p[1], p[2]);
        CComPtr<IDispatch> moved;
        EXPECT_EQ(point.get()->MultiplyTransform(transform, &moved), S_OK);
        return getPointVertex(queryInterface<IMathPoint>(moved).get());
    }

    // Initialised before the constructor body opens the documents and destroyed before the base
    // fixture that owns the application it refers to.
    TestSupport::PublishedApplication published{application};
};

TEST_F(HostDocuments, BothDocumentsAreReachedFromTheApplication) {
    const auto active = getActiveDocument(application);
    EXPECT_EQ(getDocumentType(active.get()), SldWorks::swDocASSEMBLY);
    const auto part = getOpenedDocumentByFullPath(application, toBSTR(fixture("part.json")));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(getDocumentType(part), SldWorks::swDocPART);
    EXPECT_TRUE(hasActiveView(part));
    // The suffix of a feature in the part is empty, so the joined text is the bare feature name.
    const auto coordinateSystem =
        queryInterface<IFeature>(getObjectByPersistentReference(part, kPartCoordinateSystem));
    EXPECT_EQ(getFeatureName(coordinateSystem.get()) +
                  getComponentNameSuffix(coordinateSystem.get()),
              "Coordinate System1");
}

TEST_F(HostDocuments, PartSketchLiesInNoComponent) {
    const auto part = getOpenedDocumentByFullPath(application, toBSTR(fixture("part.json")));
    const auto sketch = getSketch(getObjectByPersistentReference(part, kPartSketch));
    EXPECT_EQ(getSketchContourCount(sketch.get()), 1);
    // The sketch is queried for IEntity here and for IFeature below, because the wrappers take
    // different interfaces of the same object.
    EXPECT_EQ(getEntityComponentTransform(queryInterface<IEntity>(sketch.get().p).get()), nullptr);
    EXPECT_EQ(getComponentNameSuffix(queryInterface<IFeature>(sketch.get().p).get()), "");
}

// Takes a point through three spaces: sketch, part model, assembly. The order of the two steps
// matters, since the component transform expects model coordinates.
TEST_F(HostDocuments, ComponentSketchPointReachesAssemblySpace) {
    const auto assembly = getActiveDocument(application);
    const auto sketch = getSketch(getObjectByPersistentReference(assembly.get(), kComponentSketch));
    const auto point = queryInterface<ISketchPoint>(
        getObjectByPersistentReference(assembly.get(), kComponentPoint));
    // Compares pointers: the sketch found through its point must be the very object found through
    // its reference text.
    EXPECT_EQ(getSketchPointSketch(point.get()).get(), sketch.get());
    EXPECT_EQ(getComponentNameSuffix(queryInterface<IFeature>(sketch.get().p).get()), "@Part1-1");

    // The matrix read from the sketch is inverted first; it is the inverse that carries sketch
    // coordinates into the model.
    const auto sketchToModel = getInverseTransform(getSketchTo3DTransform(sketch.get()).get());
    const auto component =
        getEntityComponentTransform(queryInterface<IEntity>(sketch.get().p).get());
    ASSERT_NE(component, nullptr);
    const auto inModel = transformed(getPointCoordinates(point.get()), sketchToModel.get());
    const auto inAssembly = transformed(inModel, component);
    // The component only shifts by 0.5 along z, so the point is at (0.1, 0, 0) in the model and at
    // (0.1, 0, 0.5) in the assembly. The tolerance absorbs rounding from the inversion and the two
    // products.
    EXPECT_NEAR(inAssembly[0], 0.1, 1e-12);
    EXPECT_NEAR(inAssembly[1], 0.0, 1e-12);
    EXPECT_NEAR(inAssembly[2], 0.5, 1e-12);
}

// Compares the host's ledger before and after a run through the same wrappers. What the fixture
// already holds is part of the first snapshot and does not count as a change.
TEST_F(HostDocuments, ScenarioGivesBackEveryObjectItTook) {
    const auto before = session().ledger.snapshot();
    {
        // The inner block matters: its smart pointers must release their objects before the ledger
        // is compared, or they would be reported as still held.
        const auto assembly = getActiveDocument(application);
        const auto sketch =
            getSketch(getObjectByPersistentReference(assembly.get(), kComponentSketch));
        const auto point = queryInterface<ISketchPoint>(
            getObjectByPersistentReference(assembly.get(), kComponentPoint));
        // The results of these calls are dropped on purpose; the temporaries release them at the
        // end of each statement.
        getInverseTransform(getSketchTo3DTransform(sketch.get()).get());
        getEntityComponentTransform(queryInterface<IEntity>(sketch.get().p).get());
        getPointCoordinates(point.get());
        getSketchPointSketch(point.get());
    }
    EXPECT_EQ(session().ledger.changesSince(before), std::vector<std::string>{});
}

} // namespace
