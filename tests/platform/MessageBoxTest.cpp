#include <win/DesktopJournal.h>
#include <win/MessageBox.h>

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxes, EachBoxIsJournalledAsAskedAndAnsweredOk) {
    win::desktopJournal().clear();
    const HWND owner = reinterpret_cast<HWND>(0x10001);

    EXPECT_EQ(MessageBoxW(owner, u"Toolpath successfully exported", u"Information", MB_OK), IDOK);
    EXPECT_EQ(MessageBoxW(nullptr, nullptr, u"Error", MB_ICONERROR), IDOK);

    const auto& boxes = win::desktopJournal().messageBoxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_EQ(boxes[0].text, u"Toolpath successfully exported");
    EXPECT_EQ(boxes[0].caption, u"Information");
    EXPECT_EQ(boxes[0].style, MB_OK);
    EXPECT_EQ(boxes[1].owner, nullptr);
    EXPECT_FALSE(boxes[1].text.has_value());
    EXPECT_EQ(boxes[1].style, MB_ICONERROR);

    win::desktopJournal().clear();
    EXPECT_TRUE(win::desktopJournal().messageBoxes.empty());
}

} // namespace
