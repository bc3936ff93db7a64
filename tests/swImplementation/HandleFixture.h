// A host application with the handle test documents, and what the tests ask of the host
// around the handles: its objects by id, its selection, faults and a scratch folder.
#pragma once

#include "model/Editing.h"
#include "objects/Application.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class HandleFixture : public ::testing::Test {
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
    ~HandleFixture() override {
        if (!scratch.empty()) {
            std::filesystem::remove_all(scratch);
        }
    }

    swhost::Document* open(const std::string& name) {
        return app->open(std::string(TOOLPATH_TEST_DATA) + "/handles/" + name);
    }
    swhost::Document* part() { return open("part.json"); }
    swhost::Document* assembly() { return open("assembly.json"); }

    // The host object the ids name (components first).
    static CComPtr<IDispatch> object(swhost::Document* document,
                                     const std::vector<swhost::model::ObjectId>& ids) {
        CComPtr<IDispatch> found = document->object(ids);
        EXPECT_NE(found, nullptr);
        return found;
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
        if (scratch.empty()) {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "handles-XXXXXX").string();
            scratch = mkdtemp(pattern.data());
        }
        const std::string path = (scratch / "saved.json").string();
        app->save(document, path);
        closed.emplace_back(document);
        app->close(document);
        return app->open(path);
    }

    swhost::FaultTable& faults() { return app->session().faults; }

    CComPtr<swhost::Application> app = swhost::Application::create();

private:
    std::filesystem::path scratch;
    std::vector<CComPtr<swhost::Document>> closed;
};
