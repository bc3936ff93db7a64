// The model objects as the controllers find and make them.
#pragma once

#include "swImplementation/Document.h"
#include "toolPathModel/Segment.h"
#include "toolPathModel/ToolPath.h"
#include "ui/SegmentValues.h"
#include "ui/ToolPathValues.h"

#include <gsl/gsl>

// The document's toolpath; Utils::NullPtr when it has none, since it may have been removed or
// reloaded after the controller was made.
ToolPathModel::ToolPath&
controlledToolPath(gsl::not_null<const SolidWorksImplementation::Document*> model);

// What a controller of the document's toolpath tells the user once the toolpath has gone.
extern const char* const toolPathGoneText;

// The values' name and numbers, no segments, and the values' coordinate system when they hold
// one.
ToolPathModel::ToolPath makeToolPath(const ToolPathValues& values);
// A segment of the values; values without a sketch throw gsl::fail_fast.
ToolPathModel::Segment makeSegment(const SegmentValues& values);
