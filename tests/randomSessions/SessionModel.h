// What each document of a random session should hold, followed action by action: the files
// on disk, the open documents with their toolpath, the stream their last save or load left in
// them and the page open on each, the active document and whether the add-in is connected.
// The model takes the actions of a session script and says beforehand whether one is a thing
// the user can do now.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace RandomSessions {

using Words = std::vector<std::string>;

struct SegmentState {
    std::string name;
    double tcpSpeed = 0.05;
    bool flip = false;
    bool sharedSpeed = true;
    // Empty when none is picked.
    std::string sketch;
    std::string startPoint;
};

struct ToolPathState {
    std::string name = "Toolpath";
    // The coordinate system the program is written in; empty for the document's own.
    std::string coordinateSystem;
    double clearanceHeight = 0.03;
    double retractHeight = 0.02;
    double tcpSpeed = 0.05;
    double toolHeight = 0.001;
    double freeMovementSpeed = 0.1;
    double tolerance = 1e-5;
    std::vector<SegmentState> segments;

    bool holdsName(const std::string& name) const;
    const SegmentState* segment(const std::string& name) const;
    SegmentState* segment(const std::string& name);
};

using HeldToolPath = std::optional<ToolPathState>;

enum class PageKind { AddToolPath, EditToolPath, AddSegment, EditSegment };

struct PageState {
    PageKind kind;
    ToolPathState toolPath;
    SegmentState segment;
    // The edited segment's name as it is in the document.
    std::string target;
    // The sketch box holds a sketch of the document as it was before a reload; the page
    // takes no start point on it.
    bool sketchBeforeReload = false;

    bool forToolPath() const {
        return kind == PageKind::AddToolPath || kind == PageKind::EditToolPath;
    }
};

struct DocumentState {
    std::string file;
    // What the add-in holds while connected.
    HeldToolPath current;
    // What the document's stream holds: the last save, open or reload.
    HeldToolPath stored;
    // The host's modified flag.
    bool modified = false;
    // The add-in's own record of changes since it last read or stored the toolpath, which a
    // disconnect loses.
    bool changedSinceStored = false;
    std::optional<PageState> page;
};

// An assembly that places a part with its sketch, rather than a part with sketches of its own.
bool isAssembly(const std::string& file);
// The coordinate systems a toolpath can take in the file's document.
const std::vector<std::string>& coordinateSystemsOf(const std::string& file);
// The 2D sketches a segment can take in the file's document, as the user names them.
const std::vector<std::string>& sketchesOf(const std::string& file);
// The sketch's points a segment can start at; none when it takes no start point.
std::vector<std::string> startPointsOf(const std::string& sketch);

// The lines of `print page` for the page's values.
std::vector<std::string> pageLines(const PageState& page);
// The values and segment names, in a form two equal toolpaths share.
std::string describe(const ToolPathState& toolPath);

class SessionModel {
public:
    // The documents the session may open; none is open, the add-in is connected.
    explicit SessionModel(std::vector<std::string> files);

    // Empty when the user can take the action now, else why not. Actions the generator
    // does not make are refused too.
    std::string refusal(const Words& action) const;
    // Empty when the host should take the possible action, else a part of the reason it
    // should give for refusing it (the model then stays as it is).
    std::string hostRefusal(const Words& action) const;
    // Changes the model as the action should change the documents; the action is possible.
    void apply(const Words& action);

    const std::vector<std::string>& files() const { return files_; }
    const std::vector<DocumentState>& documents() const { return documents_; }
    // Null when no document is open.
    const DocumentState* active() const;
    bool connected() const { return connected_; }
    bool isOpen(const std::string& file) const;
    // The export commands are enabled: the active document shows its toolpath, with a
    // segment, and no page.
    bool canExport() const;
    // The next export's folder dialog is cancelled.
    bool exportCancelled() const { return folderAnswer_ == "cancel"; }
    // The message boxes the action should show, as "Caption: text", but for an export's.
    std::vector<std::string> messagesOf(const Words& action) const;

private:
    DocumentState* activeDocument();
    void confirmPage(DocumentState& document);
    // What the open page changes is no longer in the document.
    static bool targetGone(const DocumentState& document);

    std::vector<std::string> files_;
    std::map<std::string, HeldToolPath> onDisk_;
    std::vector<DocumentState> documents_;
    std::string active_;
    bool connected_ = true;
    // How the next folder dialog is answered: out, cancel, or not yet.
    std::string folderAnswer_;
};

} // namespace RandomSessions
