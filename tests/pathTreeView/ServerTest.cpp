// The module as a COM server: its class, its entry points, its registration, its interface
// description and the resources it brings.
#include "ServerModule.h"
#include "TestApplication.h"

#include "utils/IToolPathCB.h"

#include <com/Registry.h>
#include <win/OleWindow.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QMetaClassInfo>
#include <QTemporaryDir>
#include <QWidget>

using namespace PathTreeViewTest;
using ::testing::HasSubstr;

namespace {

// These ids are the module's own, written out again here, so a changed id in the module shows up
// as a failed test.
const std::string classKey = "HKEY_CLASSES_ROOT\\CLSID\\{417A4149-8965-460F-B72D-C0A654559B5A}";
const std::string typeLibKey = "HKEY_CLASSES_ROOT\\TypeLib\\{5F3EAB2A-FD9C-474C-82D3-0D8D9AD3403F}";
const std::string appIdKey = "HKEY_CLASSES_ROOT\\AppID\\{6473DAB7-1DFA-4C7E-B1A8-58A0C2CB7742}";

// The negative check is skipped when an earlier test has loaded the module, because its resources
// then stay registered for the rest of the process.
TEST(ControlServer, IconsResolveAsSoonAsTheModuleIsLoaded) {
    ensureApplication();
    // Alone in its process, the test sees the resources come with the module.
    if (!ServerModule::isLoaded()) {
        EXPECT_FALSE(QFile::exists(":/icons/toolpath.png"));
    }
    ServerModule::loaded();
    struct Icon {
        const char* path;
        QSize size;
        bool alpha;
    };
    for (const Icon& icon :
         {Icon{":/icons/Invalid.png", {16, 15}, true}, Icon{":/icons/toolpath.png", {16, 16}, true},
          Icon{":/icons/ToolPathTree.png", {16, 16}, false}}) {
        // A path that does not resolve gives a null image of size 0 x 0, so the size check also
        // proves that the resource exists.
        const QImage image(QString::fromLatin1(icon.path));
        EXPECT_EQ(image.size(), icon.size) << icon.path;
        EXPECT_EQ(image.hasAlphaChannel(), icon.alpha) << icon.path;
    }
}

TEST(ControlServer, OnlyTheControlsClassHasAFactory) {
    ServerModule& module = ServerModule::loaded();
    // The pointer starts out non-null so that finding it null afterwards proves the failing call
    // cleared it. A caller may then release or test the result without looking at the error first.
    void* object = &module;
    const CLSID other = com::makeGuid("{FB70CADC-5BBE-41E0-862B-2AEE612200AF}");
    EXPECT_EQ(module.getClassObject(other, com::iidOf<IClassFactory>(), &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    // With nowhere to store the result the call must report E_POINTER and not write through the
    // null pointer.
    EXPECT_EQ(module.getClassObject(toolPathTreeClass, com::iidOf<IClassFactory>(), nullptr),
              E_POINTER);
    object = &module;
    // The class is right but a factory does not offer IDispatch, so this fails on the interface
    // and not on the class id.
    EXPECT_EQ(module.getClassObject(toolPathTreeClass, com::iidOf<IDispatch>(), &object),
              E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

// All successful queries must give the same address as the control's dispatch pointer, while an
// interface the control merely consumes is refused.
TEST(ControlServer, ControlAnswersItsInterfaceIdIDispatchAndIUnknownAsOneObject) {
    CComPtr<IDispatch> control = ServerModule::loaded().createControl();
    void* asDispatch = nullptr;
    void* asUnknown = nullptr;
    // Starts non-null for the same reason as above: the refused query has to reset it.
    void* asCallback = &asDispatch;
    EXPECT_EQ(control->QueryInterface(com::iidOf<IDispatch>(), &asDispatch), S_OK);
    EXPECT_EQ(control->QueryInterface(com::iidOf<IUnknown>(), &asUnknown), S_OK);
    EXPECT_EQ(control->QueryInterface(com::iidOf<IToolPathCB>(), &asCallback), E_NOINTERFACE);
    EXPECT_EQ(asDispatch, static_cast<void*>(control.p));
    EXPECT_EQ(asUnknown, static_cast<void*>(control.p));
    EXPECT_EQ(asCallback, nullptr);
    EXPECT_EQ(control->QueryInterface(com::iidOf<IUnknown>(), nullptr), E_POINTER);
    // The two successful queries each added a reference into a raw pointer that nothing releases
    // by itself. The reference held by the smart pointer is separate and goes at the end of the
    // test.
    control->Release();
    control->Release();
}

TEST(ControlServer, ControlGivesItsWidgetsWindowThroughIOleWindow) {
    CComPtr<IDispatch> control = ServerModule::loaded().createControl();
    CComPtr<IOleWindow> window;
    ASSERT_EQ(
        control->QueryInterface(com::iidOf<IOleWindow>(), reinterpret_cast<void**>(&window.p)),
        S_OK);
    HWND handle = nullptr;
    ASSERT_EQ(window->GetWindow(&handle), S_OK);
    // Turns the window handle back into the widget with that window id. It gives null for an id Qt
    // does not know, hence the check before the widget is used.
    const QWidget* widget = QWidget::find(reinterpret_cast<WId>(handle));
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), "ToolPathTree");
    EXPECT_EQ(window->GetWindow(nullptr), E_POINTER);
    CComPtr<IUnknown> identity;
    // COM compares objects by their IUnknown pointer, so asking through the window interface must
    // lead to the same address as the control itself.
    ASSERT_EQ(window->QueryInterface(com::iidOf<IUnknown>(), reinterpret_cast<void**>(&identity.p)),
              S_OK);
    EXPECT_EQ(static_cast<void*>(identity.p), static_cast<void*>(control.p));
}

// A non-null outer object asks for aggregation. A second control serves as that outer object,
// since any valid IUnknown will do.
TEST(ControlServer, FactoryRefusesAggregation) {
    CComPtr<IClassFactory> factory = ServerModule::loaded().classFactory();
    CComPtr<IDispatch> outer = ServerModule::loaded().createControl();
    // Points at something valid beforehand, so the null check below shows that the refusal cleared
    // the result.
    void* object = &outer.p;
    EXPECT_EQ(factory->CreateInstance(outer, toolPathTreeInterface, &object),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
}

TEST(ControlServer, ModuleCanUnloadOnlyWithoutControlsAndServerLocks) {
    ServerModule& module = ServerModule::loaded();
    // Compared as a difference, so the test does not depend on how many control widgets exist when
    // it starts.
    const int controlsBefore = liveControlCount();
    CComPtr<IClassFactory> factory = module.classFactory();
    // The factory is already held at this point, so holding a factory alone does not keep the
    // module in use. A control or a server lock does.
    EXPECT_EQ(module.canUnloadNow(), S_OK);
    {
        // The inner block bounds the control's life: its last reference goes at the closing brace,
        // and both the widget count and the unload answer must be back to their earlier values
        // right after it.
        CComPtr<IDispatch> control = module.createControl();
        EXPECT_EQ(liveControlCount(), controlsBefore + 1);
        EXPECT_EQ(module.canUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(liveControlCount(), controlsBefore);
    EXPECT_EQ(module.canUnloadNow(), S_OK);
    // The lock has to be undone by a matching LockServer(FALSE). Leaving it out would make later
    // unload checks in this process answer S_FALSE.
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    EXPECT_EQ(module.canUnloadNow(), S_FALSE);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    EXPECT_EQ(module.canUnloadNow(), S_OK);
}

TEST(ControlServer, ControlCarriesItsIdentitiesAsClassInformation) {
    CComPtr<IDispatch> control = ServerModule::loaded().createControl();
    QWidget& widget = newestControlWidget();
    const QMetaObject& meta = *widget.metaObject();
    EXPECT_STREQ(meta.superClass()->className(), "QWidget");
    // The count includes entries inherited from base classes and the offset is where the class's
    // own entries begin, so the difference is what the control declares itself.
    ASSERT_EQ(meta.classInfoCount() - meta.classInfoOffset(), 3);
    const std::pair<const char*, const char*> expected[] = {
        {"ClassID", "{417A4149-8965-460F-B72D-C0A654559B5A}"},
        {"InterfaceID", "{E1FFE80A-C85F-4258-A6C6-7CEA50CD2496}"},
        {"EventsID", "{AE980C71-396D-4215-8858-F02A34B929C4}"}};
    // The entries are compared by position, so declaring them in another order fails as well.
    for (int i = 0; i < 3; ++i) {
        const QMetaClassInfo info = meta.classInfo(meta.classInfoOffset() + i);
        EXPECT_STREQ(info.name(), expected[i].first);
        EXPECT_STREQ(info.value(), expected[i].second);
    }
    // An equal count and offset mean that the control adds no properties to those of QWidget.
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
    // Looks up a base class by name at run time, which needs no declaration of it here and gives
    // null when the class does not list that base.
    EXPECT_NE(widget.qt_metacast("QAxBindable"), nullptr);
    // The pointer type must be registered under this exact name to be found. An unregistered name
    // gives UnknownType.
    EXPECT_NE(QMetaType::type("ToolPathTree*"), QMetaType::UnknownType);
}

// Points the process-wide registry at a file of its own for each test, so that registration starts
// from an empty state and leaves nothing for other tests.
class Registration : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so nothing is registered without a
    // usable folder.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        com::registry::useFile(file());
    }
    void TearDown() override { com::registry::useMemory(); }
    std::string file() const { return folder.filePath("registry.txt").toStdString(); }

    QTemporaryDir folder;
    // The module outlives the fixture, as it stays loaded for the whole process. Only the registry
    // behind it changes from test to test.
    ServerModule& module = ServerModule::loaded();
};

TEST_F(Registration, RegisteringWritesTheControlsKeysIntoTheRegistryFile) {
    ASSERT_EQ(module.registerServer(), S_OK);
    com::registry::useFile(file());

    const auto path = com::registry::stringValue(classKey + "\\InprocServer32");
    // Must stop the test when the value is absent, because the lines below dereference the
    // optional.
    ASSERT_TRUE(path.has_value());
    EXPECT_THAT(*path, HasSubstr("libPathTreeView.so"));
    // A leading slash means an absolute path, so a host finds the library whatever its working
    // directory is.
    EXPECT_EQ(path->front(), '/');
    // An in-process class without a ThreadingModel value is created by COM in the process's main
    // single-threaded apartment. Adding the value would change the thread on which controls are
    // made.
    EXPECT_FALSE(com::registry::stringValue(classKey + "\\InprocServer32", "ThreadingModel"));
    EXPECT_EQ(com::registry::stringValue(classKey), "ToolPathTree Class");
    EXPECT_EQ(com::registry::stringValue(classKey + "\\TypeLib"),
              "{5F3EAB2A-FD9C-474C-82D3-0D8D9AD3403F}");
    EXPECT_EQ(com::registry::stringValue(classKey, "AppID"),
              "{6473DAB7-1DFA-4C7E-B1A8-58A0C2CB7742}");
    EXPECT_TRUE(com::registry::keyExists(typeLibKey + "\\1.0"));
    EXPECT_TRUE(com::registry::keyExists(appIdKey));
}

TEST_F(Registration, UnregisteringRemovesTheControlsKeysAndLeavesTheirParents) {
    // Another class beside the control's own under CLSID. It shows that unregistering removes the
    // control's subtree and does not clear the parent key.
    const std::string neighbour =
        "HKEY_CLASSES_ROOT\\CLSID\\{D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F}";
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, u"CLSID\\{D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F}",
                              0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_EQ(module.registerServer(), S_OK);

    ASSERT_EQ(module.unregisterServer(), S_OK);
    EXPECT_FALSE(com::registry::keyExists(classKey));
    EXPECT_FALSE(com::registry::keyExists(typeLibKey));
    EXPECT_FALSE(com::registry::keyExists(appIdKey));
    for (const char* parent : {"CLSID", "TypeLib", "AppID"}) {
        EXPECT_TRUE(com::registry::keyExists(std::string("HKEY_CLASSES_ROOT\\") + parent));
    }
    EXPECT_TRUE(com::registry::keyExists(neighbour));
    // Unregistering again must succeed although the keys are already gone.
    EXPECT_EQ(module.unregisterServer(), S_OK);
}

TEST(ControlServer, InterfaceDescriptionNamesTheIdentitiesAndTheSixteenMembers) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("PathTreeView.idl");
    ASSERT_EQ(ServerModule::loaded().dumpIdl(file, "1.0"), S_OK);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::string idl = written.readAll().toStdString();

    // find gives npos, the largest value, for a missing text. Once coclass is known to be found,
    // the chain of less-than checks therefore proves that the other three were found too, besides
    // their order.
    const auto typeLib = idl.find("uuid(5F3EAB2A-FD9C-474C-82D3-0D8D9AD3403F)");
    const auto dispatch = idl.find("uuid(E1FFE80A-C85F-4258-A6C6-7CEA50CD2496)");
    const auto events = idl.find("uuid(AE980C71-396D-4215-8858-F02A34B929C4)");
    const auto coclass = idl.find("uuid(417A4149-8965-460F-B72D-C0A654559B5A)");
    ASSERT_NE(coclass, std::string::npos);
    EXPECT_LT(typeLib, dispatch);
    EXPECT_LT(dispatch, events);
    EXPECT_LT(events, coclass);
    // Ids run from 54 to 69, which makes 69 - 54 + 1 = 16 members. The samples cover both ends of
    // that range, and the absence of 70 closes it. Hosts call by these numbers, so inserting a
    // member in the middle would redirect existing calls.
    EXPECT_THAT(idl, HasSubstr("[id(54), restricted] void resizeEvent("));
    EXPECT_THAT(idl, HasSubstr("[id(58)] void addToolPathToTree([in] BSTR name);"));
    EXPECT_THAT(idl, HasSubstr("[id(65)] void setCallback([in] IUnknown* callback);"));
    EXPECT_THAT(idl, HasSubstr("[id(66)] void setDisableTree([in] VARIANT_BOOL disable);"));
    EXPECT_THAT(idl, HasSubstr("[id(69)] void updateView();"));
    EXPECT_EQ(idl.find("[id(70)"), std::string::npos);

    // The parent folder does not exist, so the file cannot be created, and that has to come back
    // as an error code.
    EXPECT_EQ(ServerModule::loaded().dumpIdl(folder.filePath("missing/x.idl"), "1.0"), E_FAIL);
}

} // namespace
