/*
 * Checks how objects inside a component behave when they are reached through the assembly: which
 * component they report, how their transforms compose, and how suppression and selection treat
 * them. The fixture opens the assembly and keeps its extension, which turns an object into
 * reference bytes and such bytes back into an object. Objects are addressed by a path of ids, so
 * {1, 3} is object 3 inside component 1. The last tests carry reference bytes past the closing of
 * the document, and one of them past saving and reopening.
 */
#include "HostApplication.h"
#include "HostValues.h"
#include "TempFolder.h"
#include "TestData.h"

#include "model/Editing.h"
#include "model/PersistentReference.h"

#include <atl/ComBSTR.h>
#include <sldworks/Constants.h>
#include <sldworks/Features.h>
#include <sldworks/Selection.h>
#include <sldworks/Sketch.h>

using namespace swhost;
using SldWorks::IComponent2;
using SldWorks::IEntity;
using TestSupport::TempFolder;
using TestSupport::testData;

namespace {

class AssemblyContext : public TestSupport::HostApplication {
protected:
    void SetUp() override {
        assembly = open("assembly-with-component.json");
        CComPtr<SldWorks::IModelDocExtension> got;
        ASSERT_EQ(assembly->get_Extension(&got), S_OK);
        extension = got;
    }
    // Gives null for an object that is in no component, and the call still answers S_OK.
    CComPtr<IComponent2> componentOf(IEntity* entity) {
        CComPtr<IComponent2> component;
        EXPECT_EQ(entity->IGetComponent2(&component), S_OK);
        return component;
    }
    // Fetches the bytes and also asks for their count, since the two members have to agree on the
    // length for a caller that sizes its buffer by the count.
    std::vector<std::uint8_t> referenceOf(IDispatch* object) {
        CComVariant bytes;
        EXPECT_EQ(extension->GetPersistReference3(object, &bytes), S_OK);
        std::vector<std::uint8_t> values;
        EXPECT_EQ(readBytes(bytes, values), S_OK);
        LONG count = 0;
        EXPECT_EQ(extension->GetPersistReferenceCount3(object, &count), S_OK);
        EXPECT_EQ(static_cast<std::size_t>(count), values.size());
        return values;
    }
    // The call must answer S_OK whatever the bytes are, so null is the only sign here that nothing
    // was found.
    CComPtr<IDispatch> lookUp(const std::vector<std::uint8_t>& bytes) {
        CComVariant reference;
        EXPECT_EQ(putBytes(bytes, &reference), S_OK);
        LONG error = -1;
        CComPtr<IDispatch> found;
        EXPECT_EQ(extension->GetObjectByPersistReference3(reference, &error, &found), S_OK);
        return found;
    }

    Document* assembly = nullptr;
    CComPtr<SldWorks::IModelDocExtension> extension;
};

} // namespace

TEST_F(AssemblyContext, ObjectsInAComponentReportItAndComeBackByReference) {
    const auto sketch = object<IEntity>(assembly, {1, 3});
    const auto component = componentOf(sketch);
    ASSERT_NE(component, nullptr);
    CComBSTR name;
    ASSERT_EQ(component->get_Name2(&name), S_OK);
    EXPECT_EQ(com::WString(name, name.Length()), u"Part1-1");

    const auto found = lookUp(referenceOf(sketch.p));
    // The lookup has to return the very same object, not an equal one.
    EXPECT_EQ(as<IEntity>(found), sketch);
    EXPECT_EQ(componentOf(object<IEntity>(assembly, {1, 1})), component);

    Document* part = open("part-with-sketch.json");
    EXPECT_EQ(componentOf(object<IEntity>(part, {3})), nullptr);
    // The same sketch in the part's own document is a separate object, and the assembly's
    // extension refuses to make a reference to it.
    EXPECT_NE(object<IEntity>(part, {3}), sketch);
    CComVariant foreign;
    EXPECT_EQ(extension->GetPersistReference3(object<IDispatch>(part, {3}), &foreign),
              E_INVALIDARG);
}

TEST_F(AssemblyContext, CoordinateSystemTransformComposesWithTheComponentTransform) {
    const auto system = object<SldWorks::IFeature>(assembly, {1, 2});
    IDispatch* definition = nullptr;
    ASSERT_EQ(system->GetDefinition(&definition), S_OK);
    const auto data = taken<SldWorks::ICoordinateSystemFeatureData>(definition);
    CComPtr<SldWorks::IMathTransform> frame;
    ASSERT_EQ(data->get_Transform(&frame), S_OK);
    CComPtr<SldWorks::IMathTransform> placement;
    // The system's own transform leads only as far as the component's space. The component's
    // placement has to be multiplied in to reach the assembly.
    ASSERT_EQ(componentOf(as<IEntity>(system.p))->get_Transform2(&placement), S_OK);

    IDispatch* product = nullptr;
    ASSERT_EQ(placement->Multiply(frame, &product), S_OK);
    const auto toAssembly = arrayDataOf(taken<SldWorks::IMathTransform>(product).p);
    // Elements 9 to 11 of the array hold the translation in metres, so this is an x of 110 mm. The
    // tolerance allows for rounding in the composition.
    EXPECT_NEAR(toAssembly[9], 0.11, 1e-15);
    EXPECT_EQ(toAssembly[10], 0.0);
}

TEST_F(AssemblyContext, SuppressingTheComponentSuppressesItsFeatures) {
    const auto sketch = object<SldWorks::IFeature>(assembly, {1, 3});
    VARIANT_BOOL suppressed = VARIANT_TRUE;
    ASSERT_EQ(sketch->IsSuppressed(&suppressed), S_OK);
    EXPECT_EQ(suppressed, VARIANT_FALSE);
    // Only component 1 is changed in the model. The feature pointer was fetched earlier and must
    // still report the new state, so it can't keep a copy of the old one.
    model::setSuppressed(assembly->model(), 1, true);
    ASSERT_EQ(sketch->IsSuppressed(&suppressed), S_OK);
    EXPECT_EQ(suppressed, VARIANT_TRUE);
    ASSERT_EQ(componentOf(as<IEntity>(sketch.p))->IsSuppressed(&suppressed), S_OK);
    EXPECT_EQ(suppressed, VARIANT_TRUE);
}

TEST_F(AssemblyContext, SelectionKnowsTheComponentAndDeselectsByItsName) {
    CComPtr<IDispatch> manager;
    ASSERT_EQ(assembly->get_SelectionManager(&manager), S_OK);
    const auto selection = as<SldWorks::ISelectionMgr>(manager);
    CComPtr<SldWorks::ISelectData> data;
    ASSERT_EQ(selection->CreateSelectData(&data), S_OK);
    // The mark is set before the selection is made, because the query below finds the sketch by
    // this mark.
    data->put_Mark(64);
    const auto sketch = object<IEntity>(assembly, {1, 3});
    VARIANT_BOOL done = VARIANT_FALSE;
    ASSERT_EQ(sketch->Select4(VARIANT_FALSE, data, &done), S_OK);

    CComPtr<IDispatch> selected;
    // The index counts from 1 among the selections with mark 64.
    ASSERT_EQ(selection->GetSelectedObjectsComponent4(1, 64, &selected), S_OK);
    const auto component = as<IComponent2>(selected);
    EXPECT_EQ(component, componentOf(sketch));

    CComBSTR byId;
    ASSERT_EQ(component->GetSelectByIDString(&byId), S_OK);
    EXPECT_EQ(com::WString(byId, byId.Length()), u"Part1-1@assembly-with-component");
    // The sketch was selected, not the component, yet naming the component as component@assembly
    // clears it.
    ASSERT_EQ(assembly->DeSelectByID(byId, CComBSTR("COMPONENT"), 0, 0, 0, &done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    LONG count = -1;
    // Counts selections under any mark, so 0 means that nothing was left behind under another one.
    ASSERT_EQ(selection->GetSelectedObjectCount2(SldWorks::swSelMarkAny, &count), S_OK);
    EXPECT_EQ(count, 0);
}

TEST_F(AssemblyContext, LookupsFindNothingForDeletedObjectsMalformedBytesOrAClosedDocument) {
    const auto sketch = object<IDispatch>(assembly, {1, 3});
    // Taken while the document is open, so the lookup after closing fails because of the closing
    // and not because of bad bytes.
    const auto reference = referenceOf(sketch);
    EXPECT_EQ(lookUp({}), nullptr);
    EXPECT_EQ(lookUp({0xA5, 1, 0, 0}), nullptr);
    // These bytes are well formed, but the path is empty, so they name object 3 of the assembly
    // itself and not the one in the component.
    EXPECT_EQ(lookUp(model::encodeReference({}, 3)), nullptr);

    application->close(assembly);
    EXPECT_EQ(lookUp(reference), nullptr);
    // An object the caller still holds outlives the closed document and goes on answering; only
    // lookups stop.
    CComPtr<SldWorks::IFeature> stillThere = as<SldWorks::IFeature>(sketch);
    CComBSTR name;
    ASSERT_EQ(stillThere->get_Name(&name), S_OK);
    EXPECT_EQ(com::WString(name, name.Length()), u"Sketch1");
}

TEST_F(AssemblyContext, ReferencesSurviveSavingAndReopening) {
    const auto reference = referenceOf(object<IDispatch>(assembly, {1, 5}));
    // The component's file is relative, so the saved assembly needs the part beside it.
    TempFolder folder;
    std::filesystem::copy_file(testData("part-with-sketch.json"),
                               folder.file("part-with-sketch.json"));
    application->save(assembly, folder.file("assembly.json"));
    // Closing first makes the next open read the saved file and build new objects, so the bytes
    // can't succeed by leading to an object still in memory.
    application->close(assembly);
    assembly = application->open(folder.file("assembly.json"));
    CComPtr<SldWorks::IModelDocExtension> reopened;
    ASSERT_EQ(assembly->get_Extension(&reopened), S_OK);
    // The old extension belongs to the closed document and would find nothing, so lookUp has to go
    // through the new one.
    extension = reopened;
    const auto point = as<SldWorks::ISketchPoint>(lookUp(reference));
    ASSERT_NE(point, nullptr);
    double x = 0;
    point->get_X(&x);
    EXPECT_EQ(x, 0.02);
    EXPECT_NE(componentOf(object<IEntity>(assembly, {1, 3})), nullptr);
}
