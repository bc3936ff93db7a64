// The tree control's methods that the controllers call, by their dispatch ids. A failing call
// throws _com_error, which is not a std::exception.
#pragma once

#include "toolPathModel/ToolPath.h"

#include <com/Dispatch.h>
#include <gsl/gsl>

// Each of the three takes the name over and frees it, also when the call fails.
void treeAddToolPath(gsl::not_null<IDispatch*> tree, BSTR name);
// Appends the segment under the tree's current item.
void treeAddSegment(gsl::not_null<IDispatch*> tree, BSTR name);
// Renames the tree's current item.
void treeChangeItem(gsl::not_null<IDispatch*> tree, BSTR name);

void treeSetDisabled(gsl::not_null<IDispatch*> tree, bool disabled);
// Builds the tree's items anew from the toolpath.
void treeShowToolPath(gsl::not_null<IDispatch*> tree,
                      gsl::not_null<ToolPathModel::ToolPath*> toolPath);
