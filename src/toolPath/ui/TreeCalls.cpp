/*
 * Turns each tree operation into one late-bound call on the control's IDispatch, chosen by
 * dispatch id. The three calls that carry a name share callWithName, which settles who frees it.
 */
#include "ui/TreeCalls.h"

#include "utils/ToolPathTreeDispatchIds.h"

#include <atl/ComBSTR.h>
#include <comsupport/DispatchMethod.h>

namespace {

void callWithName(IDispatch* tree, DISPID id, BSTR name) {
    CComBSTR owned;
    // Attach takes the string without copying it, so the destructor frees it on return and on a
    // throw; callers must not free or reuse it.
    owned.Attach(name);
    comsupport::invokeMethod(tree, id, {owned.m_str});
}

} // namespace

void treeAddToolPath(gsl::not_null<IDispatch*> tree, BSTR name) {
    callWithName(tree, ToolPathTreeDispatchId::addToolPathToTree, name);
}

void treeAddSegment(gsl::not_null<IDispatch*> tree, BSTR name) {
    callWithName(tree, ToolPathTreeDispatchId::addSegmentToTree, name);
}

void treeChangeItem(gsl::not_null<IDispatch*> tree, BSTR name) {
    callWithName(tree, ToolPathTreeDispatchId::changeItemInTree, name);
}

void treeSetDisabled(gsl::not_null<IDispatch*> tree, bool disabled) {
    comsupport::invokeMethod(tree, ToolPathTreeDispatchId::setDisableTree, {disabled});
}

void treeShowToolPath(gsl::not_null<IDispatch*> tree,
                      gsl::not_null<ToolPathModel::ToolPath*> toolPath) {
    // Passes the toolpath as a plain IUnknown pointer, the form in which a dispatch argument
    // carries an object.
    comsupport::invokeMethod(tree, ToolPathTreeDispatchId::updateModel,
                             {static_cast<IUnknown*>(toolPath.get())});
}
