// The text of one ".nc" file, built move by move and written into a folder.
//
// The setters take the toolpath's metres and metres per second and keep millimetres and
// millimetres per minute; path points arrive in millimetres already. Every move operation but
// addProgramEnd needs the points of a segment, set first with setSegmentPoints. A move to a
// coordinate, or at a feed, that is not a finite number throws ProgramRefused naming the
// program, and adds no line.
#pragma once

#include "toolPathModel/PathPoint.h"

#include <cstdint>
#include <string>
#include <vector>

class GCodeProgram {
public:
    // The program holds its four header lines; its first move is numbered N30.
    explicit GCodeProgram(const std::string& name);

    void setClearanceHeight(double metres);
    void setRetractHeight(double metres);
    void setToolHeight(double metres);
    void setFreeMovementSpeed(double metresPerSecond);
    // Takes the points over; throws Utils::Failed for an empty list and keeps the points it had.
    void setSegmentPoints(std::vector<PathPoint> segmentPoints);

    // Above the first point at the clearance height.
    void addClearanceApproach();
    // Above the first point at the retract height.
    void addTravelToStart();
    // Down to the first point at the tool height.
    void addPlunge();
    // One line per point at the tool height, all at this cutting speed.
    void addFeedMoves(double metresPerSecond);
    // Above the last point at the retract height.
    void addRetract();
    void addProgramEnd();

    // Writes DIRECTORY/NAME.nc as writeProgramFiles does: replacing a file of that name only
    // once the new one is complete, each line ended by CR LF.
    void writeToFile(const std::string& directory) const;

    const std::string& getName() const { return name; }
    const std::vector<std::string>& getLines() const { return lines; }

private:
    std::int32_t nextLineNumber();
    void addFreeMove(const Point& target);
    void addMove(const Point& target, double feed);

    std::string name;
    std::vector<std::string> lines;
    std::int32_t lineNumber;
    double clearanceHeight = 0.0;
    double retractHeight = 0.0;
    double freeMovementSpeed = 0.0;
    double toolHeight = 0.0;
    std::vector<PathPoint> points;
};
