/*
 * Chooses user actions by weighted chance while a SessionModel follows along, so that each choice
 * fits the documents, pages and connection of that moment. nextActions gathers candidates from the
 * model's state and draws until the model accepts one; generateSession applies it and asks again.
 * All draws come from one generator, so adding, removing or reordering a draw changes the session
 * that a seed stands for.
 */
#include "SessionGenerator.h"

#include <utility>

namespace RandomSessions {

namespace {

const std::vector<std::string> names = {"Stored", "Renamed", "First", "Second", "Third",
                                        "Outer",  "Pocket",  "Slot",  "Plate"};

// The weight is a share of the total: 6 among candidates adding up to 12 is drawn half the time.
// The actions are taken together and in order, but only the first is checked against the model
// when drawn.
struct Candidate {
    int weight;
    std::vector<Words> actions;
};

// The list must not be empty: size() - 1 would wrap round to the largest index. Callers check
// first wherever a list can be empty.
template <class T> const T& pick(const std::vector<T>& from, std::mt19937_64& random) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

void pageActions(const DocumentState& document, std::mt19937_64& random,
                 std::vector<Candidate>& out) {
    const PageState& page = *document.page;
    out.push_back({6, {{"type", "Name", pick(names, random)}}});
    out.push_back({4, {{"ok"}}});
    out.push_back({2, {{"cancel"}}});
    if (page.forToolPath()) {
        const std::vector<std::pair<std::string, std::vector<std::string>>> boxes = {
            {"Clearance Height", {"0.03", "0.05", "0.04"}},
            {"Retract Height", {"0.02", "0.01"}},
            {"TCP Speed, per second", {"0.05", "0.01", "0.005"}},
            {"Tool Height", {"0.001", "0.002"}},
            {"Tolerance", {"1e-05", "0.0005", "0.001"}},
            {"Free Movement Speed, per second", {"0.1", "0.05"}},
        };
        const auto& box = pick(boxes, random);
        out.push_back({3, {{"set", box.first, pick(box.second, random)}}});
        if (const auto& systems = coordinateSystemsOf(document.file); !systems.empty()) {
            out.push_back({2, {{"select", "Part Coordinate System", pick(systems, random)}}});
        }
        return;
    }
    const SegmentState& s = page.segment;
    // A segment page cannot be confirmed without a sketch, so picking one weighs 8 until it is
    // done and 2 afterwards.
    out.push_back({s.sketch.empty() ? 8 : 2,
                   {{"select", "2D Sketch", pick(sketchesOf(document.file), random)}}});
    if (const std::vector<std::string> points = startPointsOf(s.sketch); !points.empty()) {
        out.push_back({2, {{"select", "Start Point", pick(points, random)}}});
    }
    // The sketch can be cleared only while no start point is set, so the two clear actions exclude
    // each other.
    if (!s.startPoint.empty()) {
        out.push_back({1, {{"clear", "Start Point"}}});
    } else if (!s.sketch.empty()) {
        out.push_back({1, {{"clear", "2D Sketch"}}});
    }
    // The verb is the one that changes the box, since the model refuses to tick a ticked box or
    // untick an empty one.
    out.push_back({1, {{s.flip ? "untick" : "tick", "Flip Travel Direction"}}});
    out.push_back({1, {{s.sharedSpeed ? "untick" : "tick", "Use Shared TCP Speed"}}});
    if (!s.sharedSpeed) {
        out.push_back({1,
                       {{"set", "TCP Speed, per second",
                         pick(std::vector<std::string>{"0.02", "0.005"}, random)}}});
    }
}

// A document holds at most one toolpath, so adding one is the only choice until it exists.
void treeActions(const DocumentState& document, std::mt19937_64& random,
                 std::vector<Candidate>& out) {
    if (!document.current) {
        out.push_back({8, {{"menu", "Add Toolpath"}}});
        return;
    }
    const ToolPathState& t = *document.current;
    out.push_back({6, {{"menu", "Add 2D Segment", "on", t.name}}});
    out.push_back({3, {{"menu", "Edit", "on", t.name}}});
    out.push_back({1, {{"menu", "Remove", "on", t.name}}});
    if (!t.segments.empty()) {
        const std::string& segment = pick(t.segments, random).name;
        out.push_back({3, {{"menu", "Edit", "on", segment}}});
        out.push_back({2, {{"menu", "Remove", "on", segment}}});
    }
}

} // namespace

std::vector<Words> nextActions(const SessionModel& model, std::mt19937_64& random) {
    std::vector<Candidate> candidates;
    const DocumentState* active = model.active();
    const std::string& someFile = pick(model.files(), random);
    // With no document open little else can be done, so opening one weighs 20 and is drawn 20
    // times in 21 while connected.
    candidates.push_back({active ? 1 : 20, {{"open", someFile}}});
    if (active != nullptr) {
        if (active->page) {
            pageActions(*active, random, candidates);
        } else if (model.connected()) {
            treeActions(*active, random, candidates);
        }
        candidates.push_back({2, {{"save"}}});
        // The list may hold the active file and others already open; the model refuses those and
        // the draw is repeated.
        std::vector<std::string> sameKind;
        for (const std::string& file : model.files()) {
            if (isAssembly(file) == isAssembly(active->file)) {
                sameKind.push_back(file);
            }
        }
        candidates.push_back({1, {{"save", "as", pick(sameKind, random)}}});
        candidates.push_back({active->page ? 3 : 2, {{"reload"}}});
        candidates.push_back({1, {{"rebuild"}}});
        candidates.push_back({1, {{"close"}}});
        candidates.push_back({1, {{"close", "discard"}}});
        const DocumentState& other = pick(model.documents(), random);
        candidates.push_back({2, {{"activate", other.file}}});
        if (model.canExport()) {
            const std::string command =
                random() % 2 ? "One .nc file for all segments" : "One .nc file for each segment";
            // The folder answer must come before the click, which the model refuses without one.
            candidates.push_back({2, {{"folder", "out"}, {"click", command}}});
            candidates.push_back({1, {{"folder", "cancel"}, {"click", command}}});
        }
    }
    candidates.push_back({1, {{model.connected() ? "disconnect" : "connect"}}});
    if (!model.connected()) {
        candidates.push_back({4, {{"connect"}}});
    }
    int total = 0;
    for (const Candidate& candidate : candidates) {
        total += candidate.weight;
    }
    // Weights are subtracted until the draw falls below zero: for weights 1, 6 and 4 a draw of 5
    // becomes 4, then -2, and takes the second. A refused candidate causes a new draw. The connect
    // or disconnect candidate is possible in every state, so the loop can end.
    while (true) {
        int chosen = std::uniform_int_distribution<int>(0, total - 1)(random);
        for (const Candidate& candidate : candidates) {
            chosen -= candidate.weight;
            if (chosen < 0) {
                if (model.refusal(candidate.actions.front()).empty()) {
                    return candidate.actions;
                }
                break;
            }
        }
    }
}

std::vector<Words> generateSession(std::uint64_t seed, const std::vector<std::string>& files) {
    std::mt19937_64 random(seed);
    const std::size_t length = 10 + random() % 40;
    SessionModel model(files);
    std::vector<Words> session;
    // An export adds two actions at once, so a session can end one past the chosen length.
    while (session.size() < length) {
        for (const Words& action : nextActions(model, random)) {
            // An action the host turns down stays in the session but leaves the model unchanged,
            // as a plain close does on a document with unsaved changes.
            if (model.hostRefusal(action).empty()) {
                model.apply(action);
            }
            session.push_back(action);
        }
    }
    return session;
}

} // namespace RandomSessions
