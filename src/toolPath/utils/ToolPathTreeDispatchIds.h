// The dispatch ids of the tree control's sixteen public slots. The control's type information
// numbers its own slots from 54 on in declaration order, so these follow the slot order of
// ToolPathTree and move with it.
#pragma once

#include <com/Types.h>

namespace ToolPathTreeDispatchId {

constexpr DISPID resizeEvent = 54;
constexpr DISPID showContextMenu = 55;
constexpr DISPID addToolPath = 56;
constexpr DISPID addSegment = 57;
constexpr DISPID addToolPathToTree = 58;
constexpr DISPID addSegmentToTree = 59;
constexpr DISPID removeItem = 60;
constexpr DISPID removeItemFromTree = 61;
constexpr DISPID changeToolPath = 62;
constexpr DISPID changeSegment = 63;
constexpr DISPID changeItemInTree = 64;
constexpr DISPID setCallback = 65;
constexpr DISPID setDisableTree = 66;
constexpr DISPID updateModel = 67;
constexpr DISPID resetExternalModel = 68;
constexpr DISPID updateView = 69;

} // namespace ToolPathTreeDispatchId
