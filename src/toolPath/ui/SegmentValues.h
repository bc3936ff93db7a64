// What the segment page shows and collects; the speed in metres per second.
#pragma once

#include "swImplementation/SketchItem.h"
#include "swImplementation/SketchPoint.h"

#include <memory>
#include <string>

struct SegmentValues {
    std::string name;
    double tcpSpeed = 0.0;
    bool flipTravelDirection = false;
    bool useSharedTcpSpeed = false;
    // Null until a sketch is chosen.
    std::shared_ptr<SolidWorksImplementation::SketchItem> sketch;
    // Null for none.
    std::shared_ptr<SolidWorksImplementation::SketchPoint> startPoint;
};
