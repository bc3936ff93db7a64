/*
 * Predicts what the open documents, their pages and their files hold after each user action. A
 * toolpath lives in up to three places: current is what the add-in works on, stored is what the
 * document carries, and onDisk_ is what its file holds; save, reload, connect and open copy
 * between them. refusal tells whether an action is possible in the present state and hostRefusal
 * whether the host turns a possible one down. Both must be asked before apply, which changes the
 * state and checks nothing itself.
 */
#include "SessionModel.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace RandomSessions {

namespace {

const std::string startPointLabel = "Start Point";
const std::string sketchLabel = "2D Sketch";
const std::string flipLabel = "Flip Travel Direction";
const std::string sharedLabel = "Use Shared TCP Speed";
const std::string speedLabel = "TCP Speed, per second";
// What a page can pick depends on the kind of document, not on the single file: every part has the
// same two sketches, and every assembly the same one.
const std::vector<std::string> partSketches = {"Open Slot", "Closed Pocket"};
const std::vector<std::string> assemblySketches = {"Bracket-1/Hole"};
const std::vector<std::string> assemblySystems = {"Coordinate System1"};
const std::string systemLabel = "Part Coordinate System";

// As the host's page view writes a number box.
std::string number(double value) {
    // Twelve digits hide the rounding error of binary fractions, so 0.005 prints as 0.005; small
    // values switch to exponents, 0.00001 giving 1e-05.
    std::ostringstream text;
    text << std::setprecision(12) << value;
    return text.str();
}

// Text that does not start with a number gives 0 and no error.
double numberOf(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Returns a pointer into the given toolpath, or null for a label that is not a number box. refusal
// uses the null to test a label, which lets apply write through the pointer unchecked.
double* toolPathNumber(ToolPathState& toolPath, const std::string& label) {
    if (label == "Clearance Height") {
        return &toolPath.clearanceHeight;
    }
    if (label == "Retract Height") {
        return &toolPath.retractHeight;
    }
    if (label == speedLabel) {
        return &toolPath.tcpSpeed;
    }
    if (label == "Tool Height") {
        return &toolPath.toolHeight;
    }
    if (label == "Tolerance") {
        return &toolPath.tolerance;
    }
    if (label == "Free Movement Speed, per second") {
        return &toolPath.freeMovementSpeed;
    }
    return nullptr;
}

bool isExportCommand(const std::string& text) {
    return text == "One .nc file for all segments" || text == "One .nc file for each segment";
}

} // namespace

// The kind comes from the name alone: "sub/asm.json" and "asm-copy.json" are assemblies, "a.json"
// is a part. A file added to the sessions has to keep to this.
bool isAssembly(const std::string& file) {
    return file.find("asm") != std::string::npos;
}

const std::vector<std::string>& coordinateSystemsOf(const std::string& file) {
    // Static, so that the returned reference outlives the call.
    static const std::vector<std::string> none;
    return isAssembly(file) ? assemblySystems : none;
}

const std::vector<std::string>& sketchesOf(const std::string& file) {
    return isAssembly(file) ? assemblySketches : partSketches;
}

std::vector<std::string> startPointsOf(const std::string& sketch) {
    // The hole is a circle whose only point is its seam, which no path may start at.
    const int count = sketch == "Closed Pocket" ? 4 : 0;
    // "Closed Pocket" gives "Closed Pocket/Point1" to "Closed Pocket/Point4"; any other sketch,
    // and no sketch, gives an empty list.
    std::vector<std::string> points;
    for (int i = 1; i <= count; ++i) {
        points.push_back(sketch + "/Point" + std::to_string(i));
    }
    return points;
}

// The toolpath and its segments share one set of names, because the tree's menus find an item by
// its name alone.
bool ToolPathState::holdsName(const std::string& itemName) const {
    return name == itemName || segment(itemName) != nullptr;
}

// The pointer leads into the segments vector, so adding or removing a segment can leave it
// dangling.
const SegmentState* ToolPathState::segment(const std::string& itemName) const {
    const auto found = std::find_if(segments.begin(), segments.end(),
                                    [&](const SegmentState& s) { return s.name == itemName; });
    return found == segments.end() ? nullptr : &*found;
}

SegmentState* ToolPathState::segment(const std::string& itemName) {
    return const_cast<SegmentState*>(static_cast<const ToolPathState*>(this)->segment(itemName));
}

// The text must match the page view line for line, including the order of the controls.
std::vector<std::string> pageLines(const PageState& page) {
    std::vector<std::string> lines{"page Toolpath"};
    if (page.forToolPath()) {
        const ToolPathState& t = page.toolPath;
        lines.push_back("  Name: \"" + t.name + "\"");
        lines.push_back("  Part Coordinate System: [" + t.coordinateSystem + "]");
        lines.push_back("  Clearance Height: " + number(t.clearanceHeight));
        lines.push_back("  Retract Height: " + number(t.retractHeight));
        lines.push_back("  TCP Speed, per second: " + number(t.tcpSpeed));
        lines.push_back("  Tool Height: " + number(t.toolHeight));
        lines.push_back("  Tolerance: " + number(t.tolerance));
        lines.push_back("  Free Movement Speed, per second: " + number(t.freeMovementSpeed));
        return lines;
    }
    const SegmentState& s = page.segment;
    lines.push_back("  Name: \"" + s.name + "\"");
    lines.push_back("  2D Sketch: [" + s.sketch + "]");
    lines.push_back("  Start Point: [" + s.startPoint + "]");
    lines.push_back(std::string("  Use Shared TCP Speed: ") + (s.sharedSpeed ? "[x]" : "[ ]"));
    // The page has a speed box only while the shared speed is off, and set is refused for it
    // otherwise.
    if (!s.sharedSpeed) {
        lines.push_back("  TCP Speed, per second: " + number(s.tcpSpeed));
    }
    lines.push_back(std::string("  Flip Travel Direction: ") + (s.flip ? "[x]" : "[ ]"));
    return lines;
}

std::string describe(const ToolPathState& t) {
    std::ostringstream text;
    // Seventeen digits tell any two different doubles apart, so a small change in a value shows
    // here even where the twelve digits of number would hide it.
    text << std::setprecision(17) << t.name << " " << t.clearanceHeight << " " << t.retractHeight
         << " " << t.tcpSpeed << " " << t.toolHeight << " " << t.freeMovementSpeed << " "
         << t.tolerance << " " << t.coordinateSystem;
    for (const SegmentState& s : t.segments) {
        text << " | " << s.name << " " << s.tcpSpeed << " " << s.flip << s.sharedSpeed << " "
             << s.sketch << " " << s.startPoint;
    }
    return text.str();
}

SessionModel::SessionModel(std::vector<std::string> files) : files_(std::move(files)) {
    for (const std::string& file : files_) {
        // Each file starts without a stored toolpath. The loop reads files_, as the parameter has
        // been moved from.
        onDisk_[file] = std::nullopt;
    }
}

// Documents are found by file name. That is unambiguous because refusal lets no file be opened
// twice, nor saved under the name of an open one.
const DocumentState* SessionModel::active() const {
    for (const DocumentState& document : documents_) {
        if (document.file == active_) {
            return &document;
        }
    }
    return nullptr;
}

DocumentState* SessionModel::activeDocument() {
    return const_cast<DocumentState*>(static_cast<const SessionModel*>(this)->active());
}

bool SessionModel::isOpen(const std::string& file) const {
    return std::any_of(documents_.begin(), documents_.end(),
                       [&](const DocumentState& d) { return d.file == file; });
}

// An export needs the add-in, a closed page and a toolpath with at least one segment.
bool SessionModel::canExport() const {
    const DocumentState* document = active();
    return connected_ && document && !document->page && document->current &&
           !document->current->segments.empty();
}

// An empty result means that the action is possible; other text says why not. The checks run from
// the least state needed to the most: verbs that work without a document, then those that need
// one, then those that need an open page. Each later part relies on the earlier returns when it
// dereferences document or its page.
std::string SessionModel::refusal(const Words& w) const {
    if (w.empty()) {
        return "an empty action";
    }
    const std::string& verb = w[0];
    const DocumentState* document = active();
    // Only the last word is looked up, which fits both "open FILE" and "save as FILE". A lone verb
    // looks up an empty name.
    const bool known =
        std::find(files_.begin(), files_.end(), w.size() > 1 ? w.back() : "") != files_.end();
    if (verb == "open") {
        return w.size() == 2 && known && !isOpen(w[1]) ? "" : "not a file to open";
    }
    if (verb == "folder") {
        return w.size() == 2 && (w[1] == "out" || w[1] == "cancel") ? "" : "folder out or cancel";
    }
    if (verb == "connect") {
        return w.size() == 1 && !connected_ ? "" : "connected already";
    }
    if (verb == "disconnect") {
        return w.size() == 1 && connected_ ? "" : "not connected";
    }
    if (document == nullptr) {
        return "no document is open";
    }
    if (verb == "activate") {
        return w.size() == 2 && isOpen(w[1]) && w[1] != active_ ? "" : "not another open document";
    }
    if (verb == "save") {
        if (w.size() == 1) {
            return "";
        }
        // An assembly saved as a part's file would take the part's place in the session.
        return w.size() == 3 && w[1] == "as" && known && !isOpen(w[2]) &&
                       isAssembly(w[2]) == isAssembly(document->file)
                   ? ""
                   : "not a file to save as";
    }
    if (verb == "reload" || verb == "rebuild") {
        return w.size() == 1 ? "" : "takes no words";
    }
    if (verb == "close") {
        return w.size() == 1 || (w.size() == 2 && w[1] == "discard") ? "" : "close [discard]";
    }
    if (verb == "click") {
        // The click needs a folder answer given earlier. apply clears the answer with the click,
        // so each export needs a folder action of its own.
        return w.size() == 2 && isExportCommand(w[1]) && canExport() && !folderAnswer_.empty()
                   ? ""
                   : "the export is not possible";
    }
    if (verb == "menu") {
        // An open page blocks the tree's menus, so a document has one page at a time.
        if (!connected_ || document->page) {
            return "the tree takes no menu now";
        }
        const HeldToolPath& t = document->current;
        if (w.size() == 2) {
            return w[1] == "Add Toolpath" && !t ? "" : "no such menu";
        }
        if (w.size() != 4 || w[2] != "on" || !t) {
            return "no such menu";
        }
        if (w[1] == "Add 2D Segment") {
            return w[3] == t->name ? "" : "not the toolpath";
        }
        return (w[1] == "Edit" || w[1] == "Remove") && t->holdsName(w[3]) ? "" : "no such item";
    }
    if (!document->page) {
        return "no page is open";
    }
    const PageState& page = *document->page;
    if (verb == "ok" || verb == "cancel") {
        return w.size() == 1 ? "" : "takes no words";
    }
    if (verb == "type") {
        return w.size() == 3 && w[1] == "Name" && !w[2].empty() ? "" : "types only a name";
    }
    if (verb == "set") {
        if (w.size() != 3) {
            return "set LABEL NUMBER";
        }
        if (page.forToolPath()) {
            // A throwaway toolpath is enough here, as only the label is tested.
            ToolPathState copy;
            return toolPathNumber(copy, w[1]) ? "" : "no such number box";
        }
        return w[1] == speedLabel && !page.segment.sharedSpeed ? "" : "no such number box";
    }
    if (page.forToolPath()) {
        const auto& systems = coordinateSystemsOf(document->file);
        return verb == "select" && w.size() == 3 && w[1] == systemLabel &&
                       std::find(systems.begin(), systems.end(), w[2]) != systems.end()
                   ? ""
                   : "the toolpath page has no such control";
    }
    const SegmentState& s = page.segment;
    if (verb == "tick" || verb == "untick") {
        const bool ticking = verb == "tick";
        if (w.size() != 2) {
            return "tick LABEL";
        }
        // Ticking is refused when the box already has that state, so an accepted action changes
        // it.
        if (w[1] == flipLabel) {
            return s.flip != ticking ? "" : "as it is";
        }
        if (w[1] == sharedLabel) {
            return s.sharedSpeed != ticking ? "" : "as it is";
        }
        return "no such check box";
    }
    if (verb == "select") {
        if (w.size() != 3) {
            return "select LABEL OBJECT";
        }
        if (w[1] == sketchLabel) {
            const auto& sketches = sketchesOf(document->file);
            return std::find(sketches.begin(), sketches.end(), w[2]) != sketches.end()
                       ? ""
                       : "not a sketch of the document";
        }
        // Start points can be picked only for a sketch chosen since the last reload; selecting the
        // sketch again lifts the restriction.
        const std::vector<std::string> points = startPointsOf(s.sketch);
        return w[1] == startPointLabel && !page.sketchBeforeReload &&
                       std::find(points.begin(), points.end(), w[2]) != points.end()
                   ? ""
                   : "not a start point of the picked sketch";
    }
    if (verb == "clear") {
        if (w.size() != 2) {
            return "clear LABEL";
        }
        // While a start point is set, it has to be cleared before its sketch can be.
        if (w[1] == sketchLabel) {
            return !s.sketch.empty() && s.startPoint.empty() ? "" : "nothing to clear";
        }
        return w[1] == startPointLabel && !s.startPoint.empty() ? "" : "nothing to clear";
    }
    return "not an action of these sessions";
}

std::vector<std::string> SessionModel::messagesOf(const Words& w) const {
    std::vector<std::string> boxes;
    if (w[0] == "disconnect") {
        for (const DocumentState& document : documents_) {
            // Gives one box for each document that loses changes. modified alone would not do: it
            // stays set when the add-in reconnects, while connecting clears changedSinceStored, so
            // a second disconnect without new edits warns of nothing.
            if (document.changedSinceStored && document.modified) {
                boxes.push_back("Warning: The add-in was disconnected: the toolpath changes not "
                                "saved in this document are lost.");
            }
        }
    }
    return boxes;
}

// Expects an action that refusal has let through, since it uses the active document unchecked. An
// empty result means that the host carries the action out.
std::string SessionModel::hostRefusal(const Words& w) const {
    // Only the plain close is turned down; "close discard" drops the changes.
    if (w[0] == "close" && w.size() == 1 && active()->modified) {
        return active()->file + " has unsaved changes";
    }
    // The page checks a typed name against its toolpath, which it needs for that.
    if (w[0] == "type" && active()->page && targetGone(*active())) {
        // A reload can take away what an open page edits. The text follows the kind of page, so a
        // segment page names its segment even when the whole toolpath is gone.
        return active()->page->kind == PageKind::EditSegment
                   ? "typing into Name failed with 0x80004005: The segment " +
                         active()->page->target + " is no longer in the toolpath"
                   : "typing into Name failed with 0x80004005: The toolpath is no longer in the "
                     "document";
    }
    return {};
}

// Call this only for an action that both refusal and hostRefusal let through: words, document,
// page and label are used here without checks.
void SessionModel::apply(const Words& w) {
    const std::string& verb = w[0];
    DocumentState* document = activeDocument();
    if (verb == "open") {
        DocumentState opened;
        opened.file = w[1];
        // The document starts from what its file holds, and current equals stored until the first
        // edit.
        opened.stored = onDisk_[w[1]];
        opened.current = opened.stored;
        documents_.push_back(opened);
        active_ = w[1];
    } else if (verb == "activate") {
        active_ = w[1];
    } else if (verb == "folder") {
        folderAnswer_ = w[1];
    } else if (verb == "click") {
        folderAnswer_.clear();
    } else if (verb == "connect") {
        connected_ = true;
        for (DocumentState& each : documents_) {
            // Connecting reads the toolpath anew from the document. One added and not saved before
            // a disconnect is therefore gone afterwards, while modified stays true.
            each.current = each.stored;
            each.changedSinceStored = false;
        }
    } else if (verb == "disconnect") {
        // The pages go with the add-in's projects, closing without values.
        connected_ = false;
        for (DocumentState& each : documents_) {
            each.page.reset();
        }
    } else if (verb == "save") {
        // Without the add-in nothing brings current into the document, so the save writes the
        // toolpath stored before.
        if (connected_) {
            document->stored = document->current;
            document->changedSinceStored = false;
        }
        // Saving under a new name moves the open document to it, and the old file keeps what it
        // held. active_ has to change along, or active() would find no document; the write to
        // onDisk_ comes after, so it goes to the new name.
        if (w.size() == 3) {
            document->file = w[2];
            active_ = w[2];
        }
        onDisk_[document->file] = document->stored;
        document->modified = false;
    } else if (verb == "reload") {
        document->stored = onDisk_[document->file];
        document->current = document->stored;
        document->modified = false;
        document->changedSinceStored = false;
        // The page survives the reload with its sketch still shown, but start points cannot be
        // picked on it until the sketch is selected again.
        if (document->page && !document->page->segment.sketch.empty()) {
            document->page->sketchBeforeReload = true;
        }
    } else if (verb == "close") {
        documents_.erase(std::find_if(documents_.begin(), documents_.end(),
                                      [&](const DocumentState& d) { return d.file == active_; }));
        // The last document in the list becomes active, not the one active before: after opening
        // a, b and c and activating a, closing a leads to c.
        active_ = documents_.empty() ? std::string() : documents_.back().file;
    } else if (verb == "menu") {
        const HeldToolPath& t = document->current;
        if (w.size() == 2) {
            document->page = PageState{PageKind::AddToolPath, ToolPathState{}, {}, {}};
        } else if (w[1] == "Add 2D Segment") {
            document->page = PageState{PageKind::AddSegment, {}, SegmentState{}, {}};
        } else if (w[1] == "Edit" && w[3] == t->name) {
            ToolPathState values = *t;
            // The page holds only the toolpath's own values; confirmPage puts the document's
            // segments back on OK.
            values.segments.clear();
            document->page = PageState{PageKind::EditToolPath, values, {}, {}};
        } else if (w[1] == "Edit") {
            // The target keeps the name the segment had when the page opened, so that OK still
            // finds it after a new name is typed.
            document->page = PageState{PageKind::EditSegment, {}, *t->segment(w[3]), w[3]};
        } else if (w[3] == t->name) {
            // Removing the toolpath takes all its segments with it.
            document->current.reset();
            document->modified = true;
            document->changedSinceStored = true;
        } else {
            auto& segments = document->current->segments;
            segments.erase(std::find_if(segments.begin(), segments.end(),
                                        [&](const SegmentState& s) { return s.name == w[3]; }));
            document->modified = true;
            document->changedSinceStored = true;
        }
    } else if (verb == "ok") {
        // The page may still be open after this, when its values are not valid.
        confirmPage(*document);
    } else if (verb == "cancel") {
        document->page.reset();
    } else if (verb == "type") {
        (document->page->forToolPath() ? document->page->toolPath.name
                                       : document->page->segment.name) = w[2];
    } else if (verb == "set") {
        if (document->page->forToolPath()) {
            *toolPathNumber(document->page->toolPath, w[1]) = numberOf(w[2]);
        } else {
            document->page->segment.tcpSpeed = numberOf(w[2]);
        }
    } else if (verb == "tick" || verb == "untick") {
        SegmentState& s = document->page->segment;
        (w[1] == flipLabel ? s.flip : s.sharedSpeed) = verb == "tick";
    } else if (verb == "select" && document->page->forToolPath()) {
        document->page->toolPath.coordinateSystem = w[2];
    } else if (verb == "select" || verb == "clear") {
        SegmentState& s = document->page->segment;
        // Clearing is handled as picking nothing, so both verbs share the rules below.
        const std::string picked = verb == "select" ? w[2] : std::string();
        if (w[1] == sketchLabel) {
            // A new sketch drops the start point picked on the old one.
            s.sketch = picked;
            s.startPoint.clear();
            document->page->sketchBeforeReload = false;
        } else {
            s.startPoint = picked;
        }
    }
}

// Needs an open page. The default case covers editing the toolpath and adding a segment, which
// both need a toolpath but no particular segment.
bool SessionModel::targetGone(const DocumentState& document) {
    const PageState& page = *document.page;
    const HeldToolPath& t = document.current;
    switch (page.kind) {
    case PageKind::AddToolPath:
        return false;
    case PageKind::EditSegment:
        return !t || !t->segment(page.target);
    default:
        return !t;
    }
}

// OK applies the page's values when they are valid for the document's toolpath as it is now,
// which a reload may have replaced while the page was open; otherwise the page stays open.
void SessionModel::confirmPage(DocumentState& document) {
    PageState& page = *document.page;
    HeldToolPath& t = document.current;
    switch (page.kind) {
    case PageKind::AddToolPath:
        // Nothing is checked here, so a toolpath that a reload brought in while the page was open
        // is replaced, segments included.
        t = page.toolPath;
        break;
    case PageKind::EditToolPath: {
        // An unchanged name has to be let through first, because holdsName also finds the toolpath
        // itself. Renaming it to the name of one of its segments leaves the page open.
        if (!t || (page.toolPath.name != t->name && t->holdsName(page.toolPath.name))) {
            return;
        }
        ToolPathState changed = page.toolPath;
        // The segments come from the document as it is now, so those a reload brought in are kept.
        changed.segments = t->segments;
        t = changed;
        break;
    }
    case PageKind::AddSegment:
        // The test for a toolpath comes first, since the later ones look into it.
        if (!t || page.segment.sketch.empty() || t->holdsName(page.segment.name) ||
            page.segment.name.empty()) {
            return;
        }
        t->segments.push_back(page.segment);
        break;
    case PageKind::EditSegment: {
        // The segment may keep its own name, but not take that of the toolpath or of another
        // segment. Looking it up by target also catches one that a reload removed.
        if (!t || !t->segment(page.target) || page.segment.sketch.empty() ||
            (page.segment.name != page.target && t->holdsName(page.segment.name))) {
            return;
        }
        *t->segment(page.target) = page.segment;
        break;
    }
    }
    // Reached only when the values were applied, as the rejected cases have returned. The document
    // counts as changed even if OK was given on values nobody had edited.
    document.page.reset();
    document.modified = true;
    document.changedSinceStored = true;
}

} // namespace RandomSessions
