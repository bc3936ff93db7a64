// The control driven as the add-in drives it: created by class id in the loaded module and
// called by dispatch id only; the tree is read back through the control's own view.
#include "FakeToolPath.h"
#include "RecordingCallback.h"
#include "ServerModule.h"
#include "TestApplication.h"

#include "utils/ToolPathTreeDispatchIds.h"

#include <com/Bstr.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QMetaMethod>

#include <memory>
#include <string>
#include <vector>

using namespace PathTreeViewTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

namespace TreeId = ToolPathTreeDispatchId;

// Each test gets a control of its own. Calls go in through dispatch, while names, icons and
// expansion are read from the view and its model.
class ControlTest : public ::testing::Test {
protected:
    QStringList names(const QModelIndex& parent = QModelIndex()) const {
        QStringList result;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            result.append(model.index(row, 0, parent).data().toString());
        }
        return result;
    }
    // at(1, at(0)) is the second segment of the first toolpath. A QModelIndex is not kept up to
    // date when rows change, so tests ask for the index again instead of storing it.
    QModelIndex at(int row, const QModelIndex& parent = QModelIndex()) const {
        return model.index(row, 0, parent);
    }
    // Sets the item that the calls for adding a segment, renaming and removing work on, since they
    // take no position as an argument.
    void makeCurrent(const QModelIndex& index) { view.setCurrentIndex(index); }
    HRESULT call(DISPID id, std::vector<VARIANT> arguments = {}) {
        return invoke(*control, id, std::move(arguments));
    }
    // A toolpath "Toolpath1" with the segments "Seg1" and "Seg2", built by the add-in's calls.
    void addToolPathWithTwoSegments() {
        call(TreeId::addToolPathToTree, {text(u"Toolpath1")});
        // Segments go under the current item, so the toolpath has to be current first. It stays
        // current after Seg1, which makes Seg2 a sibling and not a child of Seg1.
        makeCurrent(at(0));
        call(TreeId::addSegmentToTree, {text(u"Seg1")});
        call(TreeId::addSegmentToTree, {text(u"Seg2")});
    }

    // The order of the members matters: the control must exist before the newest widget is looked
    // up, and view and model are taken from that widget. The callback comes last and is destroyed
    // first, so the control must not touch it while it is being released.
    CComPtr<IDispatch> control = ServerModule::loaded().createControl();
    QWidget& widget = newestControlWidget();
    QTreeView& view = treeViewOf(widget);
    QAbstractItemModel& model = *view.model();
    RecordingCallback callback;
};

// Ties a dispatch id to the name a client looks up and to the slot signature in Qt's normalised
// form.
struct PinnedMember {
    DISPID id;
    const char16_t* name;
    const char* signature;
};

// The rows follow the order in which the slots are declared, because the test compares row k with
// the k-th slot of the widget's own class. A slot inserted in the middle would shift the ones
// after it.
const PinnedMember pinnedMembers[] = {
    {TreeId::resizeEvent, u"resizeEvent", "resizeEvent(QResizeEvent*)"},
    {TreeId::showContextMenu, u"showContextMenu", "showContextMenu(QPoint)"},
    {TreeId::addToolPath, u"addToolPath", "addToolPath()"},
    {TreeId::addSegment, u"addSegment", "addSegment()"},
    {TreeId::addToolPathToTree, u"addToolPathToTree", "addToolPathToTree(QString)"},
    {TreeId::addSegmentToTree, u"addSegmentToTree", "addSegmentToTree(QString)"},
    {TreeId::removeItem, u"removeItem", "removeItem()"},
    {TreeId::removeItemFromTree, u"removeItemFromTree", "removeItemFromTree()"},
    {TreeId::changeToolPath, u"changeToolPath", "changeToolPath()"},
    {TreeId::changeSegment, u"changeSegment", "changeSegment()"},
    {TreeId::changeItemInTree, u"changeItemInTree", "changeItemInTree(QString)"},
    {TreeId::setCallback, u"setCallback", "setCallback(IUnknown*)"},
    {TreeId::setDisableTree, u"setDisableTree", "setDisableTree(bool)"},
    {TreeId::updateModel, u"updateModel", "updateModel(IUnknown*)"},
    {TreeId::resetExternalModel, u"resetExternalModel", "resetExternalModel(IUnknown*)"},
    {TreeId::updateView, u"updateView", "updateView()"},
};

TEST_F(ControlTest, DispatchIdsAreTheSixteenOwnSlotsFrom54InDeclarationOrder) {
    const QMetaObject& meta = *widget.metaObject();
    // methodCount includes inherited methods and methodOffset is the number of those, so the
    // difference counts the slots of this class alone. Sixteen ids from 54 on end at 69.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 16);
    int k = 0;
    for (const auto& member : pinnedMembers) {
        // GetIDsOfNames takes an array of non-const strings, so the constness is cast away for the
        // call.
        OLECHAR* name = const_cast<OLECHAR*>(member.name);
        DISPID id = 0;
        EXPECT_EQ(control->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id), S_OK);
        EXPECT_EQ(id, member.id) << member.signature;
        const QMetaMethod method = meta.method(meta.methodOffset() + k++);
        EXPECT_EQ(method.methodSignature(), QByteArray(member.signature));
        EXPECT_EQ(method.methodType(), QMetaMethod::Slot);
        EXPECT_EQ(method.access(), QMetaMethod::Public);
    }
}

TEST_F(ControlTest, CallsOutsideTheTableOrWithUnfitArgumentsAreRefused) {
    struct Case {
        DISPID id;
        std::vector<VARIANT> arguments;
        HRESULT expected;
    };
    std::vector<Case> cases;
    // 53 and 70 are the neighbours of the range from 54 to 69, one below and one above it.
    cases.push_back({53, {}, DISP_E_MEMBERNOTFOUND});
    cases.push_back({70, {}, DISP_E_MEMBERNOTFOUND});
    cases.push_back({TreeId::resizeEvent, {interfacePointer(nullptr)}, DISP_E_TYPEMISMATCH});
    cases.push_back({TreeId::showContextMenu, {text(u"0,0")}, DISP_E_TYPEMISMATCH});
    cases.push_back({TreeId::addToolPathToTree, {}, DISP_E_BADPARAMCOUNT});
    cases.push_back({TreeId::addToolPathToTree, {boolean(true)}, DISP_E_TYPEMISMATCH});
    // The text "true" is not converted to a boolean; an argument must already have the fitting
    // type.
    cases.push_back({TreeId::setDisableTree, {text(u"true")}, DISP_E_TYPEMISMATCH});
    cases.push_back({TreeId::updateView, {text(u"extra")}, DISP_E_BADPARAMCOUNT});
    for (auto& c : cases) {
        // The starting value 99 is no valid position here, so a 0 afterwards must have been
        // written by the call. It names the single argument as the unfit one.
        UINT argumentError = 99;
        EXPECT_EQ(invoke(*control, c.id, std::move(c.arguments), nullptr, &argumentError),
                  c.expected)
            << "id " << c.id;
        if (c.expected == DISP_E_TYPEMISMATCH) {
            EXPECT_EQ(argumentError, 0u);
        }
    }
    // The refused calls, two of them for adding a toolpath, must have left the tree untouched.
    EXPECT_THAT(names(), IsEmpty());

    VARIANT name = text(u"Toolpath1");
    DISPID named = 0;
    // The fields are the arguments, the ids of named arguments and the two counts. Here the one
    // argument is passed as a named one, which the control refuses.
    DISPPARAMS withName{&name, &named, 1, 1};
    EXPECT_EQ(control->Invoke(TreeId::addToolPathToTree, IID_NULL, 0, DISPATCH_METHOD, &withName,
                              nullptr, nullptr, nullptr),
              DISP_E_NONAMEDARGS);
    DISPPARAMS plain{&name, nullptr, 1, 0};
    // The id and the argument would fit, but a slot is only a method: asking for it as a property
    // gives the same answer as an unknown id.
    EXPECT_EQ(control->Invoke(TreeId::addToolPathToTree, IID_NULL, 0, DISPATCH_PROPERTYGET, &plain,
                              nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    // Arguments stay with the caller in a dispatch call, so the string used by both calls above is
    // freed here.
    VariantClear(&name);

    OLECHAR unknownName[] = u"addFeature";
    OLECHAR* nameList = unknownName;
    DISPID id = 0;
    EXPECT_EQ(control->GetIDsOfNames(IID_NULL, &nameList, 1, 0, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);
}

TEST_F(ControlTest, AddToolPathToTreeTwiceGivesTwoToolPathRowsTheNewerFirst) {
    EXPECT_EQ(call(TreeId::addToolPathToTree, {text(u"First")}), S_OK);
    EXPECT_EQ(call(TreeId::addToolPathToTree, {text(u"Second")}), S_OK);
    // A new toolpath goes in at row 0 and pushes the older one down.
    EXPECT_THAT(names(), ElementsAre("Second", "First"));
}

TEST_F(ControlTest, AddSegmentToTreeAppendsUnderTheCurrentItemAndExpandsIt) {
    addToolPathWithTwoSegments();
    EXPECT_THAT(names(at(0)), ElementsAre("Seg1", "Seg2"));
    EXPECT_TRUE(view.isExpanded(at(0)));

    // Without a current item the segment lands at the top level. It is appended behind the
    // toolpath there, whereas a new toolpath would go to the front.
    view.setCurrentIndex(QModelIndex());
    call(TreeId::addSegmentToTree, {text(u"Loose")});
    EXPECT_THAT(names(), ElementsAre("Toolpath1", "Loose"));
}

TEST_F(ControlTest, ChangeItemInTreeRenamesOnlyTheCurrentItemAndItsIconFollowsTheName) {
    ensureApplication();
    FakeToolPath toolPath("Toolpath1", {});
    // The fake judges validity by name, so the same row changes its icon once it bears a name from
    // this list.
    toolPath.invalidNames = {"Renamed"};
    call(TreeId::resetExternalModel, {interfacePointer(&toolPath)});
    addToolPathWithTwoSegments();
    makeCurrent(at(1, at(0)));
    EXPECT_TRUE(showsResource(at(1, at(0)).data(Qt::DecorationRole), ":/icons/toolpath.png"));

    EXPECT_EQ(call(TreeId::changeItemInTree, {text(u"Renamed")}), S_OK);
    EXPECT_THAT(names(), ElementsAre("Toolpath1"));
    EXPECT_THAT(names(at(0)), ElementsAre("Seg1", "Renamed"));
    EXPECT_TRUE(showsResource(at(1, at(0)).data(Qt::DecorationRole), ":/icons/Invalid.png"));
}

TEST_F(ControlTest, WithoutCurrentItemRenamingAndRemovingChangeNothing) {
    addToolPathWithTwoSegments();
    view.setCurrentIndex(QModelIndex());
    EXPECT_EQ(call(TreeId::changeItemInTree, {text(u"Renamed")}), S_OK);
    EXPECT_EQ(call(TreeId::removeItemFromTree), S_OK);
    EXPECT_THAT(names(), ElementsAre("Toolpath1"));
    EXPECT_THAT(names(at(0)), ElementsAre("Seg1", "Seg2"));
    // An invalid index stands for the root of a Qt model, so renaming without a current item could
    // hit the root; the header text shows that it did not.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Nodes");
}

TEST_F(ControlTest, RemoveItemFromTreeRemovesTheCurrentRow) {
    addToolPathWithTwoSegments();
    makeCurrent(at(0, at(0)));
    EXPECT_EQ(call(TreeId::removeItemFromTree), S_OK);
    EXPECT_THAT(names(at(0)), ElementsAre("Seg2"));
    // The toolpath still has Seg2 under it at this point, and removing the row takes the child
    // along.
    makeCurrent(at(0));
    EXPECT_EQ(call(TreeId::removeItemFromTree), S_OK);
    EXPECT_THAT(names(), IsEmpty());
}

TEST_F(ControlTest, UpdateModelBuildsOneCollapsedToolPathItemWithItsSegmentsInOrder) {
    // This row has to vanish, since updateModel replaces the content of the tree instead of adding
    // to it.
    call(TreeId::addToolPathToTree, {text(u"Old")});
    FakeToolPath empty("Empty", {});
    EXPECT_EQ(call(TreeId::updateModel, {interfacePointer(&empty)}), S_OK);
    EXPECT_THAT(names(), ElementsAre("Empty"));
    EXPECT_EQ(model.rowCount(at(0)), 0);

    // The names are out of alphabetical order on purpose of the check: a sorted result would read
    // A, B, C.
    FakeToolPath three("Toolpath1", {"C", "A", "B"});
    EXPECT_EQ(call(TreeId::updateModel, {interfacePointer(&three)}), S_OK);
    EXPECT_THAT(names(), ElementsAre("Toolpath1"));
    EXPECT_THAT(names(at(0)), ElementsAre("C", "A", "B"));
    EXPECT_FALSE(view.isExpanded(at(0)));

    // Null and an object that is no toolpath are both accepted with S_OK and leave the tree as it
    // was.
    EXPECT_EQ(call(TreeId::updateModel, {interfacePointer(nullptr)}), S_OK);
    EXPECT_EQ(call(TreeId::updateModel, {interfacePointer(&callback)}), S_OK);
    EXPECT_THAT(names(), ElementsAre("Toolpath1"));
}

TEST_F(ControlTest, IconsShowTheValidityTheHandedOverToolPathReports) {
    ensureApplication();
    FakeToolPath toolPath("Toolpath1", {"Good", "Bad"});
    toolPath.invalidNames = {"Toolpath1", "Bad"};
    call(TreeId::updateModel, {interfacePointer(&toolPath)});
    // updateModel takes over the names but does not make the toolpath the source of validity, so
    // Toolpath1 still shows the normal icon although the fake calls it invalid.
    EXPECT_TRUE(showsResource(at(0).data(Qt::DecorationRole), ":/icons/toolpath.png"));

    call(TreeId::resetExternalModel, {interfacePointer(&toolPath)});
    EXPECT_TRUE(showsResource(at(0).data(Qt::DecorationRole), ":/icons/Invalid.png"));
    EXPECT_TRUE(showsResource(at(0, at(0)).data(Qt::DecorationRole), ":/icons/toolpath.png"));
    EXPECT_TRUE(showsResource(at(1, at(0)).data(Qt::DecorationRole), ":/icons/Invalid.png"));

    FakeToolPath allValid("Toolpath1", {"Good", "Bad"});
    // The callback is no toolpath, so the earlier one stays in use and the icon remains invalid.
    // Only the next call, with a real toolpath, changes the answer.
    call(TreeId::resetExternalModel, {interfacePointer(&callback)});
    EXPECT_TRUE(showsResource(at(0).data(Qt::DecorationRole), ":/icons/Invalid.png"));
    call(TreeId::resetExternalModel, {interfacePointer(&allValid)});
    EXPECT_TRUE(showsResource(at(0).data(Qt::DecorationRole), ":/icons/toolpath.png"));
}

TEST_F(ControlTest, NoToolPathHandedOverEmptiesTheTreeSoThatARepaintAsksNothingDeleted) {
    ensureApplication();
    // Held by a unique_ptr so that the toolpath can be destroyed in the middle of the test while
    // the control still knows it.
    auto deleted = std::make_unique<FakeToolPath>("Toolpath1", std::vector<std::string>{"Seg1"});
    call(TreeId::updateModel, {interfacePointer(deleted.get())});
    call(TreeId::resetExternalModel, {interfacePointer(deleted.get())});
    call(TreeId::updateView);
    widget.resize(200, 100);
    widget.show();
    // Expanding and grabbing paints the rows while the toolpath is alive, so the control has
    // really asked it for icons before it goes away.
    view.expandAll();
    widget.grab();
    deleted.reset();

    // The toolpath is already destroyed here, so the control must drop its pointer and its rows
    // without calling the object once more. The grab after it would ask for icons if any row were
    // left.
    EXPECT_EQ(call(TreeId::resetExternalModel, {interfacePointer(nullptr)}), S_OK);
    call(TreeId::updateView);
    widget.grab();
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_FALSE(view.currentIndex().isValid());

    call(TreeId::addToolPathToTree, {text(u"Next")});
    // With no toolpath to ask, a new row falls back to the normal icon.
    EXPECT_TRUE(showsResource(at(0).data(Qt::DecorationRole), ":/icons/toolpath.png"));
}

TEST_F(ControlTest, UpdateViewAnnouncesANewLayoutOfTheTree) {
    int layouts = 0;
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, [&layouts] { ++layouts; });
    EXPECT_EQ(call(TreeId::updateView), S_OK);
    // Exactly one signal is expected, as a repeated one would make the view lay itself out more
    // than once.
    EXPECT_EQ(layouts, 1);
}

TEST_F(ControlTest, SetDisableTreeDisablesAndEnablesTheView) {
    EXPECT_EQ(call(TreeId::setDisableTree, {boolean(true)}), S_OK);
    EXPECT_FALSE(view.isEnabled());
    EXPECT_EQ(call(TreeId::setDisableTree, {boolean(false)}), S_OK);
    EXPECT_TRUE(view.isEnabled());
}

TEST_F(ControlTest, SetCallbackTakesReferencesItNeverReleasesAndNullKeepsThePreviousOne) {
    EXPECT_EQ(call(TreeId::setCallback, {interfacePointer(&callback)}), S_OK);
    // The count is noted after the first call and compared again once the control is released; a
    // release by the control would lower it.
    const ULONG taken = callback.references;
    EXPECT_GT(taken, 0u);
    // Null does not unregister the callback: the addSegment call after it still arrives there.
    EXPECT_EQ(call(TreeId::setCallback, {interfacePointer(nullptr)}), S_OK);
    EXPECT_EQ(call(TreeId::addSegment), S_OK);
    EXPECT_THAT(callback.calls, ElementsAre("addSegment()"));

    // Gives up the fixture's reference and sets the pointer to null, so the member's destructor
    // does not release it a second time.
    control.Release();
    EXPECT_EQ(callback.references, taken);
}

TEST_F(ControlTest, RemoveAndEditPassTheCurrentNameAsUtf8AndLeaveTheTreeToTheAddIn) {
    call(TreeId::setCallback, {interfacePointer(&callback)});
    // Names enter as UTF-16 and reach the callback as UTF-8: U+00E4 becomes the bytes C3 A4, and
    // U+20AC becomes E2 82 AC.
    call(TreeId::addToolPathToTree, {text(u"Bahn \u00e4")});
    makeCurrent(at(0));
    call(TreeId::addSegmentToTree, {text(u"Naht \u20ac")});
    call(TreeId::removeItem);
    makeCurrent(at(0, at(0)));
    call(TreeId::removeItem);
    call(TreeId::changeSegment);
    EXPECT_THAT(callback.calls,
                ElementsAre("removeItem(Bahn \xC3\xA4)", "removeItem(Naht \xE2\x82\xAC)",
                            "changeSegment(Naht \xE2\x82\xAC)"));
    // removeItem only tells the add-in which item is meant. The row stays until the add-in calls
    // removeItemFromTree.
    EXPECT_THAT(names(at(0)), ElementsAre(QString::fromUtf8("Naht \xE2\x82\xAC")));
}

TEST_F(ControlTest, TheAddInRemovingTheItemDuringRemoveItemIsSeenAtOnce) {
    call(TreeId::setCallback, {interfacePointer(&callback)});
    addToolPathWithTwoSegments();
    makeCurrent(at(0, at(0)));
    // The hook runs inside the callback and enters the control again while its removeItem is still
    // active. The current item may therefore be gone when the callback returns, and only Seg1 must
    // be missing afterwards.
    callback.during = [this] { call(TreeId::removeItemFromTree); };
    EXPECT_EQ(call(TreeId::removeItem), S_OK);
    EXPECT_THAT(names(at(0)), ElementsAre("Seg2"));
}

TEST_F(ControlTest, AnExceptionFromTheAddInsRemoveItemStaysInTheControl) {
    call(TreeId::setCallback, {interfacePointer(&callback)});
    addToolPathWithTwoSegments();
    makeCurrent(at(1, at(0)));
    callback.during = [] { throw Utils::Failed("Cannot remove"); };
    // The exception is swallowed and the caller sees S_OK, in contrast to addToolPath, whose
    // exception is handed back as a dispatch error.
    EXPECT_EQ(call(TreeId::removeItem), S_OK);
    EXPECT_THAT(names(at(0)), ElementsAre("Seg1", "Seg2"));
}

TEST_F(ControlTest, AnExceptionFromAddToolPathReturnsAsDispatchExceptionWithItsText) {
    call(TreeId::setCallback, {interfacePointer(&callback)});
    callback.during = [] { throw Utils::Failed("Page already open"); };
    EXCEPINFO exception{};
    // The C++ exception is turned into DISP_E_EXCEPTION, with its text, the source name and E_FAIL
    // in the EXCEPINFO.
    EXPECT_EQ(invoke(*control, TreeId::addToolPath, {}, &exception), DISP_E_EXCEPTION);
    EXPECT_EQ(std::u16string(exception.bstrDescription), u"Page already open");
    EXPECT_EQ(std::u16string(exception.bstrSource), u"ToolPathTree");
    EXPECT_EQ(exception.scode, E_FAIL);
    // The strings in an EXCEPINFO belong to the caller, who has to free them.
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
}

TEST_F(ControlTest, WithoutCallbackTheMenuSlotsDoNothing) {
    addToolPathWithTwoSegments();
    makeCurrent(at(0, at(0)));
    // These five slots report to the callback, and none has been set here, so they must return
    // S_OK without touching the tree.
    for (DISPID id : {TreeId::addToolPath, TreeId::addSegment, TreeId::removeItem,
                      TreeId::changeToolPath, TreeId::changeSegment}) {
        EXPECT_EQ(call(id), S_OK) << "id " << id;
    }
    EXPECT_THAT(names(at(0)), ElementsAre("Seg1", "Seg2"));
}

TEST_F(ControlTest, ResizingTheControlLeavesAMarginOfFiveAroundTheView) {
    widget.resize(200, 100);
    widget.show();
    // The resize and the layout it causes arrive as events, so they have to be processed before
    // the geometry is read.
    QApplication::processEvents();
    // Five on each side leaves 200 - 10 = 190 in width and 100 - 10 = 90 in height.
    EXPECT_EQ(view.geometry(), QRect(5, 5, 190, 90));
}

} // namespace
