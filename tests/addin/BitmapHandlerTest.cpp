/*
 * Tests the bitmap handler of the loaded library: the image files it writes from resources, their
 * deletion by Dispose, calls through IDispatch, and what is answered and left behind when a step
 * fails. The fixture points the temporary folder at a folder of its own, so files() shows what the
 * handler left there. Failures are armed through the com::test hooks just before the call they are
 * meant for, and the fixture's destructor clears them.
 */
#include "AddinModule.h"
#include "ClassLibraryFailure.h"
#include "FileBytes.h"
#include "TempFolder.h"

#include <atl/ComBSTR.h>
#include <com/Bstr.h>
#include <com/TestHooks.h>
#include <com/Variant.h>
#include <win/TemporaryFiles.h>
#include <win/WideText.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using AddinTest::AddinModule;
namespace fs = std::filesystem;

// Goes from the last byte to the first, so the last ends up highest: the bytes 36 04 00 00 give
// 0x436, which is 1078. The cast keeps bytes from 0x80 up from being sign-extended. The caller
// makes sure that at + size lies within the text.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

class BitmapHandler : public ::testing::Test {
protected:
    // The members are built before this body runs, so the folder exists by now, and the handler
    // was made before the temporary folder was set.
    BitmapHandler() { win::test::setTemporaryFolder(folder.path()); }
    // Both settings live outside the fixture; an armed failure that a test did not use up could
    // otherwise strike in the next one.
    ~BitmapHandler() override {
        com::test::clearFailures();
        win::test::setTemporaryFolder({});
    }

    // The files in the temporary folder, by name.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Takes the length from the BSTR and does not look for a terminator. The string stays the
    // caller's.
    static std::string utf8(BSTR path) {
        return win::toUtf8(com::WString(path, SysStringLen(path)));
    }

    // Declared before the handler and so destroyed after it: the handler is released while its
    // folder still exists.
    TestSupport::TempFolder folder;
    CComPtr<IBitmapHandler> handler = AddinModule::loaded().createBitmapHandler();
};

// The bitmaps are square, so side is checked against both the width and the height.
struct BitmapCase {
    ULONG resourceId;
    std::uint32_t side;
    std::uint32_t bitsPerPixel;
};

TEST_F(BitmapHandler, EachResourceBitmapBecomesACompleteImageFileOfItsSize) {
    // Only the low 16 bits of the id name the bitmap.
    const BitmapCase cases[] = {{106, 32, 24}, {107, 20, 24}, {108, 32, 24},
                                {109, 20, 24}, {110, 16, 8},  {0x10000 + 110, 16, 8}};
    for (const BitmapCase& bitmap : cases) {
        SCOPED_TRACE(bitmap.resourceId);
        // Declared inside the loop, so each call gets an empty string to fill and the previous one
        // is freed.
        CComBSTR path;
        ASSERT_EQ(handler->CreateBitmapFileFromResource(bitmap.resourceId, &path), S_OK);
        const fs::path file(utf8(path));
        EXPECT_EQ(file.parent_path(), fs::path(folder.path()));
        EXPECT_EQ(file.filename().string().substr(0, 3), "swt");
        EXPECT_EQ(file.extension(), ".tmp");

        const std::string bytes = TestSupport::readBytes(file.string());
        // The file header takes 14 bytes and the info header 40. The assertion stops the test
        // here, so the reads below stay inside the text.
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(littleEndian(bytes, 2, 4), bytes.size()) << "the file's size in its header";
        EXPECT_EQ(littleEndian(bytes, 14, 4), 40u) << "info header";
        EXPECT_EQ(littleEndian(bytes, 18, 4), bitmap.side);
        EXPECT_EQ(littleEndian(bytes, 22, 4), bitmap.side);
        EXPECT_EQ(littleEndian(bytes, 28, 2), bitmap.bitsPerPixel);
        // Rows are rounded up to a multiple of 4 bytes. The sizes here already are one: 32 pixels
        // of 24 bits take 96 bytes, 20 take 60, and 16 pixels of 8 bits take 16.
        const std::uint32_t rowBytes = (bitmap.side * bitmap.bitsPerPixel / 8 + 3) / 4 * 4;
        // An 8-bit image has 256 palette entries of 4 bytes before its rows, which then start at
        // 54 + 1024 = 1078; a 24-bit image has none and starts them at 54.
        const std::uint32_t paletteBytes = bitmap.bitsPerPixel == 8 ? 256 * 4 : 0;
        EXPECT_EQ(littleEndian(bytes, 10, 4), 54 + paletteBytes) << "offset of the rows";
        // For id 107 this is 54 + 60 * 20 = 1254 bytes, for id 110 it is 1078 + 16 * 16 = 1334.
        EXPECT_EQ(bytes.size(), 54 + paletteBytes + rowBytes * bitmap.side);
    }
    // One file for each case: the last one names the same bitmap as id 110 but still gets its own
    // file.
    EXPECT_EQ(files().size(), 6u);
}

TEST_F(BitmapHandler, TheSameResourceTwiceMakesTwoFilesAndDisposeDeletesBoth) {
    CComBSTR first;
    CComBSTR second;
    ASSERT_EQ(handler->CreateBitmapFileFromResource(110, &first), S_OK);
    ASSERT_EQ(handler->CreateBitmapFileFromResource(110, &second), S_OK);
    EXPECT_NE(utf8(first), utf8(second));
    EXPECT_EQ(TestSupport::readBytes(utf8(first)), TestSupport::readBytes(utf8(second)));

    EXPECT_EQ(handler->Dispose(), S_OK);
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(handler->Dispose(), S_OK) << "nothing left to delete";
}

TEST_F(BitmapHandler, DisposeDeletesOnlyTheFilesMadeSinceTheLastDispose) {
    CComBSTR before;
    ASSERT_EQ(handler->CreateBitmapFileFromResource(106, &before), S_OK);
    ASSERT_EQ(handler->Dispose(), S_OK);
    // Someone else's file under the deleted file's name is not the handler's to delete.
    std::ofstream(utf8(before)) << "someone else's";
    CComBSTR after;
    ASSERT_EQ(handler->CreateBitmapFileFromResource(107, &after), S_OK);

    // If the first name were still on the handler's list, this call would delete the other file
    // too and the folder would be empty.
    ASSERT_EQ(handler->Dispose(), S_OK);
    EXPECT_EQ(files(), std::vector<std::string>{fs::path(utf8(before)).filename().string()});
}

TEST_F(BitmapHandler, DestroyingTheHandlerWithoutDisposeLeavesItsFiles) {
    CComBSTR path;
    ASSERT_EQ(handler->CreateBitmapFileFromResource(108, &path), S_OK);
    // Gives up the fixture's only reference, so the handler is gone when the file is looked for.
    handler.Release();
    EXPECT_TRUE(fs::exists(utf8(path)));
}

TEST_F(BitmapHandler, CallsByNameThroughDispatchAnswerThePathAndDispose) {
    CComPtr<IDispatch> dispatch;
    ASSERT_EQ(handler->QueryInterface(com::iidOf<IDispatch>(), reinterpret_cast<void**>(&dispatch)),
              S_OK);
    // The name is taken by value because LPOLESTR needs writable characters. The result code is
    // not looked at: a failed lookup leaves DISPID_UNKNOWN, which is -1 and matches neither id
    // expected below.
    const auto idOf = [&](std::u16string name) {
        LPOLESTR names[] = {name.data()};
        DISPID id = DISPID_UNKNOWN;
        dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
        return id;
    };
    ASSERT_EQ(idOf(u"CreateBitmapFileFromResource"), 1);
    ASSERT_EQ(idOf(u"Dispose"), 2);

    VARIANT resourceId{};
    resourceId.vt = VT_I4;
    resourceId.lVal = 110;
    // One positional argument and no named ones. The path, an out-parameter in the direct call,
    // comes back here as the result.
    DISPPARAMS arguments{&resourceId, nullptr, 1, 0};
    VARIANT result{};
    ASSERT_EQ(dispatch->Invoke(1, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &arguments,
                               &result, nullptr, nullptr),
              S_OK);
    ASSERT_EQ(result.vt, VT_BSTR);
    // Copied before VariantClear frees the BSTR.
    const std::string path = utf8(result.bstrVal);
    VariantClear(&result);
    EXPECT_EQ(TestSupport::readBytes(path).substr(0, 2), "BM");

    DISPPARAMS none{nullptr, nullptr, 0, 0};
    ASSERT_EQ(dispatch->Invoke(2, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr,
                               nullptr, nullptr),
              S_OK);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(BitmapHandler, AnUnknownResourceOrAMissingTemporaryFolderMakesNoFile) {
    CComBSTR path;
    EXPECT_EQ(handler->CreateBitmapFileFromResource(105, &path), E_FAIL);
    EXPECT_EQ(path.m_str, nullptr);
    EXPECT_TRUE(files().empty());

    // The path is still null from the first call, so the check after this second one is not misled
    // by an old string.
    win::test::setTemporaryFolder(folder.file("missing"));
    EXPECT_EQ(handler->CreateBitmapFileFromResource(110, &path), E_FAIL);
    EXPECT_EQ(path.m_str, nullptr);
}

TEST_F(BitmapHandler, AFailedSaveAnswersEFailAndLeavesNoFileBehind) {
    // The failure strikes while the image is being written, so a file already created by then has
    // to be removed again.
    com::test::failNextStreamCall(com::test::StreamCall::Write, E_FAIL);
    CComBSTR path;
    EXPECT_EQ(handler->CreateBitmapFileFromResource(110, &path), E_FAIL);
    EXPECT_EQ(path.m_str, nullptr);
    EXPECT_TRUE(files().empty());
}

TEST_F(BitmapHandler, NoMemoryForThePathIsTheClassLibrarysFailure) {
    com::test::failNextBstrAllocation();
    CComBSTR path;
    // This failure leaves the call as an exception and not as a result code, so the lambda drops
    // the HRESULT and the helper reports the code that was thrown.
    EXPECT_EQ(TestSupport::classLibraryFailureOf(
                  [&] { handler->CreateBitmapFileFromResource(110, &path); }),
              E_OUTOFMEMORY);
    EXPECT_EQ(path.m_str, nullptr);
    EXPECT_TRUE(files().empty());
}

TEST_F(BitmapHandler, ANullResultPointerIsRefused) {
    EXPECT_EQ(handler->CreateBitmapFileFromResource(110, nullptr), E_POINTER);
    EXPECT_TRUE(files().empty());
}

} // namespace
