// What the toolpath page shows and collects: lengths in metres, speeds in metres per second.
#pragma once

#include "swImplementation/CoordinateSystem.h"

#include <memory>
#include <string>

struct ToolPathValues {
    std::string name;
    double clearanceHeight = 0.0;
    double retractHeight = 0.0;
    double tcpSpeed = 0.0;
    double toolHeight = 0.0;
    double freeMovementSpeed = 0.0;
    double tolerance = 0.0;
    // The part coordinate system; null for none.
    std::shared_ptr<SolidWorksImplementation::CoordinateSystem> coordinateSystem;
};
