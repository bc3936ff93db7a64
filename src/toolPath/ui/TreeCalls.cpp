#include "ui/TreeCalls.h"

#include <atl/ComBSTR.h>
#include <comsupport/DispatchMethod.h>

namespace {

constexpr DISPID addToolPathToTreeId = 58;
constexpr DISPID addSegmentToTreeId = 59;
constexpr DISPID changeItemInTreeId = 64;
constexpr DISPID setDisableTreeId = 66;
constexpr DISPID updateModelId = 67;

void callWithName(IDispatch* tree, DISPID id, BSTR name) {
    CComBSTR owned;
    owned.Attach(name);
    comsupport::invokeMethod(tree, id, {owned.m_str});
}

} // namespace

void treeAddToolPath(gsl::not_null<IDispatch*> tree, BSTR name) {
    callWithName(tree, addToolPathToTreeId, name);
}

void treeAddSegment(gsl::not_null<IDispatch*> tree, BSTR name) {
    callWithName(tree, addSegmentToTreeId, name);
}

void treeChangeItem(gsl::not_null<IDispatch*> tree, BSTR name) {
    callWithName(tree, changeItemInTreeId, name);
}

void treeSetDisabled(gsl::not_null<IDispatch*> tree, bool disabled) {
    comsupport::invokeMethod(tree, setDisableTreeId, {disabled});
}

void treeShowToolPath(gsl::not_null<IDispatch*> tree,
                      gsl::not_null<ToolPathModel::ToolPath*> toolPath) {
    comsupport::invokeMethod(tree, updateModelId, {static_cast<IUnknown*>(toolPath.get())});
}
