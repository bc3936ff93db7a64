#include <atl/ComBSTR.h>
#include <atl/Module.h>
#include <win/DesktopJournal.h>
#include <win/Resources.h>
#include <win/Shell.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

const win::StringResource greeting{901, u"Hello, module"};

TEST(StringResources, TheModuleObjectFindsTheStringsItsModuleDefines) {
    // In static storage, as a module's own module object is; only for this test.
    static std::optional<ATL::CAtlModule> module;
    module.emplace();
    EXPECT_EQ(module->GetResourceInstance(), win::moduleHandleOf(&greeting));
    CComBSTR text;
    EXPECT_TRUE(text.LoadString(greeting.id()));
    EXPECT_EQ(com::WString(text.m_str, text.Length()), u"Hello, module");
    EXPECT_FALSE(text.LoadString(902));
    EXPECT_EQ(text.m_str, nullptr);
    module.reset();
}

TEST(StringResources, WithoutAModuleObjectNothingIsLoaded) {
    CComBSTR text(u"before");
    EXPECT_FALSE(text.LoadString(greeting.id()));
    EXPECT_EQ(text.m_str, nullptr);
}

TEST(StringResources, AStringIsCutToTheBufferAndAlwaysTerminated) {
    const HINSTANCE module = win::moduleHandleOf(&greeting);
    struct Row {
        int bufferMax;
        int copied;
        com::WString text;
    };
    for (const Row& row : {Row{1, 0, u""}, Row{6, 5, u"Hello"}, Row{40, 13, u"Hello, module"}}) {
        SCOPED_TRACE(row.bufferMax);
        OLECHAR buffer[40];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        EXPECT_EQ(LoadStringW(module, greeting.id(), buffer, row.bufferMax), row.copied);
        EXPECT_EQ(com::WString(buffer), row.text);
    }
    LPCWSTR direct = nullptr;
    EXPECT_EQ(LoadStringW(module, greeting.id(), reinterpret_cast<LPWSTR>(&direct), 0), 13);
    EXPECT_EQ(com::WString(direct, 13), u"Hello, module");
    OLECHAR buffer[4] = u"abc";
    EXPECT_EQ(LoadStringW(module, 902, buffer, 4), 0);
    EXPECT_EQ(LoadStringW(nullptr, greeting.id(), buffer, 4), 0);
}

TEST(Shell, ARequestIsJournalledAsMadeAndAnswersSuccess) {
    win::desktopJournal().clear();
    const auto answer = reinterpret_cast<std::intptr_t>(
        ShellExecuteW(nullptr, nullptr, u"https://example.com/", u"", nullptr, SW_SHOW));
    EXPECT_GT(answer, 32);
    ASSERT_EQ(win::desktopJournal().shellExecutions.size(), 1u);
    const win::ShellExecution& made = win::desktopJournal().shellExecutions.front();
    EXPECT_EQ(made.owner, nullptr);
    EXPECT_FALSE(made.operation.has_value());
    EXPECT_EQ(made.file, com::WString(u"https://example.com/"));
    EXPECT_EQ(made.parameters, com::WString());
    EXPECT_FALSE(made.directory.has_value());
    EXPECT_EQ(made.show, SW_SHOW);
    win::desktopJournal().clear();
    EXPECT_TRUE(win::desktopJournal().shellExecutions.empty());
}

} // namespace
