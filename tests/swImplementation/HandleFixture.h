// A host application with the handle test documents, and what the tests ask of the host
// around the handles: its objects by id, its selection, faults and a scratch folder.
#pragma once

#include "HostApplication.h"
#include "TempFolder.h"

#include "model/Editing.h"
#include "objects/Application.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <optional>
#include <string>
#include <vector>

class HandleFixture : public TestSupport::HostApplication {
public:
    // Ids of tests/data/handles/part.json.
    enum Id : swhost::model::ObjectId {
        CoordinateSystem1 = 2,
        SuppressedCoordinateSystem = 3,
        Triangle = 10,
        TrianglePoint = 12,
        TwoLines = 20,
        SecondLine = 26,
        SuppressedLine = 30,
        LineA = 40,
        LineAPoint = 41,
        // The component of tests/data/handles/assembly.json.
        Part1 = 1,
    };

protected:
    swhost::Document* open(const std::string& name) {
        return HostApplication::open("handles/" + name);
    }
    swhost::Document* part() { return open("part.json"); }
    swhost::Document* assembly() { return open("assembly.json"); }

    // The host object the ids name (components first).
    static CComPtr<IDispatch> object(swhost::Document* document,
                                     const std::vector<swhost::model::ObjectId>& ids) {
        return HostApplication::object<IDispatch>(document, ids);
    }

    // The document's selection as (object, mark) pairs, oldest first.
    static std::vector<std::pair<IDispatch*, LONG>> selection(swhost::Document* document) {
        std::vector<std::pair<IDispatch*, LONG>> entries;
        for (const auto& entry : document->state().selection()) {
            entries.emplace_back(entry.object.p, entry.mark);
        }
        return entries;
    }

    // Saves the document into a scratch folder, closes it and opens the saved file. The closed
    // document stays alive for the handles that point at it.
    swhost::Document* saveAndReopen(swhost::Document* document) {
        if (!scratch) {
            scratch.emplace();
        }
        const std::string path = scratch->file("saved.json");
        application->save(document, path);
        closed.emplace_back(document);
        application->close(document);
        return application->open(path);
    }

    swhost::FaultTable& faults() { return session().faults; }

private:
    std::optional<TestSupport::TempFolder> scratch;
    std::vector<CComPtr<swhost::Document>> closed;
};
