// An open part in the simulated host with the segment page made on it as the page holder makes
// it, driven by a controller that writes down what the page asks of it. The part is
// segmentPage/part.json unless the test names another: it holds the sketches Corner (10: lines
// 11-12 and 12-13, free point 14), Other (20: line 21-22), TwoContours (30) and Sketch3D (40).
#pragma once

#include "HostPageFixture.h"
#include "PublishedApplication.h"

#include "swImplementation/Document.h"
#include "ui/ISegmentController.h"
#include "ui/Manipulator.h"
#include "ui/PropertyPage.h"
#include "ui/TPSegmentPropertyPageHandler.h"

#include "objects/MathPoint.h"
#include "objects/MathVector.h"

#include <atl/ComBSTR.h>
#include <atl/ComObject.h>
#include <atl/ComPtr.h>
#include <atl/Module.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace SegmentPageTest {

// Names "Taken" and "Toolpath" are in use.
class RecordingController : public ISegmentController {
public:
    SegmentValues initialValues() const override { return initial; }
    // Keeps a copy of the values for the test to read, then gives back applyAnswer. That is empty
    // unless a test fills it to play a controller that could not apply.
    std::string apply(const SegmentValues& values) override {
        applied.push_back(values);
        return applyAnswer;
    }
    bool isNameValid(const std::string& name) const override {
        return name != "Taken" && name != "Toolpath";
    }
    void setTreeDisabled(bool disabled) override { treeDisabled.push_back(disabled); }
    std::string targetMissing() const override { return missing; }

    // The order is name, speed, flip, shared speed, sketch, start point. The two flags stand side
    // by side and swap unnoticed: {"A", 0.07, true, false, ...} opens with Flip checked and the
    // speed box visible.
    SegmentValues initial{"", 0.05, false, true, nullptr, nullptr};
    std::string applyAnswer;
    std::string missing;
    std::vector<SegmentValues> applied;
    // Opening the page adds true and closing it adds false, so one complete showing leaves {true,
    // false}.
    std::vector<bool> treeDisabled;
};

// Control ids in page order.
enum Control : LONG { name, sketch, startPoint, useSharedTcpSpeed, tcpSpeed, flip };

constexpr LONG sketchType = SldWorks::swSelSKETCHES;
constexpr LONG sketchPointType = SldWorks::swSelEXTSKETCHPOINTS;
using TestSupport::invalidLook;

class SegmentPageFixture : public TestSupport::HostPageFixture {
protected:
    explicit SegmentPageFixture(const std::string& part = "segmentPage/part.json")
        : hostDocument(open(part)) {}

    using Handler = ATL::CComObject<Ui::Details::TPSegmentPropertyPageHandler>;

    // Leaves the page made but not shown: a test first sets controller->initial or another
    // controller, then calls show(). The assertion comes before createControls because the
    // controls are made on that page.
    void SetUp() override {
        makePage(handler, page, u"Segment", TestSupport::holderPageOptions);
        ASSERT_TRUE(page);
        handler->createControls(page, &document);
        handler->setController(controller);
    }

    CComPtr<IDispatch> object(swhost::model::ObjectId id) const {
        return hostDocument->object({id});
    }

    HRESULT pickSketch(swhost::model::ObjectId id) {
        return hostPage().pick(sketch, object(id), sketchType);
    }
    HRESULT pickPoint(swhost::model::ObjectId id) {
        return hostPage().pick(startPoint, object(id), sketchPointType);
    }
    // Compares object pointers, not contents, and is false for an empty box as well as for one
    // with more than one object.
    bool holds(LONG box, swhost::model::ObjectId id) const {
        const auto& selection = hostControl(box).selection();
        return selection.size() == 1 && selection.front() == object(id);
    }

    const std::vector<swhost::ui::Manipulator*>& arrows() const {
        return hostDocument->view()->manipulators().shown();
    }
    static std::array<double, 3> xyz(const swhost::geometry::Vec3& value) {
        return {value.x, value.y, value.z};
    }
    // Reads the first arrow without a check, so a test must first assert that one is shown;
    // front() on an empty list is undefined.
    std::array<double, 3> arrowOrigin() const {
        return xyz(
            static_cast<swhost::MathPoint*>(arrows().front()->dragArrow().origin())->value());
    }
    std::array<double, 3> arrowDirection() const {
        return xyz(
            static_cast<swhost::MathVector*>(arrows().front()->dragArrow().direction())->value());
    }

    std::u16string messageText() const { return hostPage().message().text; }
    std::u16string messageCaption() const { return hostPage().message().caption; }

    // Stands ahead of handler so that it exists before the ATL object is made and is still there
    // when the handler is released, members being destroyed in reverse order.
    ATL::CAtlModule module;
    // Must stay declared before document, whose initializer reads this pointer.
    swhost::Document* hostDocument;
    TestSupport::PublishedApplication published{application};
    SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
    // Shared with the handler, so a test can still read what was applied after the page has
    // closed.
    std::shared_ptr<RecordingController> controller = std::make_shared<RecordingController>();
    // Declared last and so released first, while the document whose address it received in
    // createControls still exists.
    CComPtr<Handler> handler;
};

inline const std::u16string pointNotValid =
    u"Point is not valid. Change point on sketch and try again.";
inline const std::u16string noPath =
    u"The segment would have no path from this start point in this direction, and the export "
    u"would leave it out. Choose another start point or change Flip Travel Direction.";
inline const std::u16string errorsNotCorrected =
    u"Toolpath element can not be saved before all errors are corrected.";

} // namespace SegmentPageTest
