/*
 * Checks that the document's window handle is that of the host's active view, and how a failing
 * call and a missing view are reported.
 */
#include "StorageFixture.h"

#include "utils/Exceptions.h"

#include "files/DocumentFile.h"

#include <cstdint>

namespace {

using TestSupport::testData;

using DocumentWindowTest = StorageFixture;

TEST_F(DocumentWindowTest, HwndIsTheActiveViewsWindow) {
    ASSERT_NE(hostDocument->view(), nullptr);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(document.getHwnd()), hostDocument->view()->window());
}

TEST_F(DocumentWindowTest, HwndFailureNamesTheOperation) {
    session().faults.inject("IModelView::GetViewHWndx64", swhost::Fault::failure(E_FAIL));
    try {
        document.getHwnd();
        FAIL() << "no failure";
    } catch (const Utils::ComStatusError& e) {
        EXPECT_STREQ(e.what(), "Can't get document HWND. error code : -2147467259");
    }
}

TEST_F(DocumentWindowTest, DocumentWithoutAViewHasNoHwnd) {
    auto model = swhost::files::loadDocument(testData("storage/part.json"));
    // Without a view there is no object to ask for a handle, so a broken precondition is expected
    // here, not the ComStatusError of a failed call.
    SolidWorksImplementation::Document hidden{
        CComPtr<SldWorks::IModelDoc2>(application->open(model, /*withView=*/false))};
    EXPECT_THROW(hidden.getHwnd(), gsl::fail_fast);
}

} // namespace
