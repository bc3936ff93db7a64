/*
 * Exercises the path a bitmap takes from program resource to file: load it, wrap it in a picture,
 * save that to a memory stream and write the stream's block to a temporary file. The parameterised
 * test compares the resulting BMP field by field with the source bitmap. The remaining tests cover
 * the single steps and their failures: handle lifetime, picture ownership, temporary names and
 * file dispositions. A fixture directs the temporary folder to a directory of its own.
 */
#include "FileBytes.h"
#include "TempFolder.h"

#include <com/MemoryStream.h>
#include <com/TestHooks.h>
#include <win/Files.h>
#include <win/Picture.h>
#include <win/Resources.h>
#include <win/TemporaryFiles.h>
#include <win/WideText.h>

#include <atl/ComPtr.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// The bitmaps are compiled into this program as 110 and 109 (see CMakeLists.txt).
const int moduleAnchor = 0;
// The address of an object in this program identifies the module whose resources are searched.
HINSTANCE thisModule() {
    return win::moduleHandleOf(&moduleAnchor);
}

// Reads a little-endian number by starting at its highest byte: 36 04 00 00 gives 4, then 4 * 256
// + 0x36 = 1078. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over
// the other bits. The caller must make sure that at + size lies within the bytes.
std::uint32_t le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

class BitmapFiles : public ::testing::Test {
protected:
    // The folder member is constructed before this body runs, so its path exists already. In
    // reverse, the destructor's body resets the setting before the folder goes away.
    BitmapFiles() { win::test::setTemporaryFolder(folder.path()); }
    ~BitmapFiles() override { win::test::setTemporaryFolder({}); }

    // Width and height 0 without LR_DEFAULTSIZE ask for the bitmap's own size. The caller owns the
    // handle and must delete it, unless it is passed to an owning picture.
    static HBITMAP load(UINT id) {
        return static_cast<HBITMAP>(LoadImageW(thisModule(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0,
                                               0, LR_CREATEDIBSECTION));
    }

    // With own left FALSE the picture merely refers to the bitmap, which must then outlive any
    // save. With TRUE the picture deletes the bitmap when it is released, and the caller must not.
    static CComPtr<IPicture> pictureOf(HBITMAP bitmap, BOOL own = FALSE) {
        PICTDESC description{sizeof(PICTDESC), PICTYPE_BITMAP, {{bitmap, nullptr}}};
        CComPtr<IPicture> picture;
        EXPECT_EQ(OleCreatePictureIndirect(&description, com::iidOf<IPicture>(), own,
                                           reinterpret_cast<void**>(&picture)),
                  S_OK);
        return picture;
    }

    // A new temporary file as the system names it.
    static com::WString temporaryFile() {
        OLECHAR folder[MAX_PATH];
        EXPECT_GT(GetTempPathW(MAX_PATH, folder), 0u);
        OLECHAR name[MAX_PATH];
        // The number 0 asks the system to choose a unique one and to create the empty file, which
        // reserves the name.
        EXPECT_NE(GetTempFileNameW(folder, u"swt", 0, name), 0u);
        return name;
    }

    // The resource saved as a picture into memory and from there into a new temporary file,
    // the way bitmaps become icon files.
    static std::string saveToTemporaryFile(UINT id) {
        const HBITMAP bitmap = load(id);
        const com::WString path = temporaryFile();
        CComPtr<IStream> stream;
        // TRUE lets the stream free its memory block on release. The handle fetched from it below
        // is therefore borrowed: it must be used while the stream lives and is not freed here.
        EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
        LONG size = 0;
        EXPECT_EQ(pictureOf(bitmap)->SaveAsFile(stream, TRUE, &size), S_OK);
        HGLOBAL block = nullptr;
        EXPECT_EQ(GetHGlobalFromStream(stream, &block), S_OK);
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        // Writes the size that the save reported and not the size of the block, since a global
        // block can be larger than the data in it.
        EXPECT_TRUE(
            WriteFile(file, GlobalLock(block), static_cast<DWORD>(size), &written, nullptr));
        EXPECT_EQ(written, static_cast<DWORD>(size));
        GlobalUnlock(block);
        EXPECT_TRUE(CloseHandle(file));
        // The picture did not own the bitmap and is gone since the end of the save statement, so
        // the handle is deleted here exactly once.
        EXPECT_TRUE(DeleteObject(bitmap));
        return win::toUtf8(path);
    }

    TestSupport::TempFolder folder;
};

// What one resource must look like once saved. Both bitmaps are square, so one side length serves
// for width and height, and colours is 0 when there is no colour table.
struct SavedBitmap {
    UINT id;
    const char* source;
    std::uint32_t side;
    std::uint32_t bitsPerPixel;
    std::uint32_t colours;
};

class SavedBitmaps : public BitmapFiles, public ::testing::WithParamInterface<SavedBitmap> {};

TEST_P(SavedBitmaps, AResourceSavedToATemporaryFileIsACompleteBmpOfTheResourcesPixels) {
    const SavedBitmap expected = GetParam();
    const std::string path = saveToTemporaryFile(expected.id);
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_EQ(std::filesystem::path(path).parent_path(), folder.path());
    EXPECT_EQ(name.substr(0, 3), "swt");
    // The prefix, four hexadecimal digits and ".tmp" make 3 + 4 + 4 = 11 characters.
    EXPECT_EQ(name.size(), 11u);

    const std::string file = TestSupport::readBytes(path);
    const std::string source =
        TestSupport::readBytes(std::string(TOOLPATH_PLATFORM_BITMAPS) + "/" + expected.source);
    // The file header takes 14 bytes, the info header 40 and each colour 4: 54 + 4 * 256 = 1078
    // with the palette and 54 without one.
    const std::uint32_t bitsOffset = 14 + 40 + 4 * expected.colours;
    // Rows are padded to whole groups of 32 bits. 16 pixels of 8 bits need 128 bits, so 16 bytes;
    // 20 pixels of 24 bits need 480 bits, so 60 bytes. The files are thus 1078 + 16 * 16 = 1334
    // and 54 + 60 * 20 = 1254 bytes long.
    const std::uint32_t rowBytes = (expected.side * expected.bitsPerPixel + 31) / 32 * 4;
    // Has to stop the test on a mismatch, because the reads below index into the file without
    // checking its length.
    ASSERT_EQ(file.size(), bitsOffset + rowBytes * expected.side);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(le(file, 2, 4), file.size());
    EXPECT_EQ(le(file, 10, 4), bitsOffset);
    EXPECT_EQ(le(file, 14, 4), 40u);
    EXPECT_EQ(le(file, 18, 4), expected.side);
    // A positive height means that the rows are stored bottom up.
    EXPECT_EQ(le(file, 22, 4), expected.side);
    EXPECT_EQ(le(file, 26, 2), 1u);
    EXPECT_EQ(le(file, 28, 2), expected.bitsPerPixel);
    EXPECT_EQ(le(file, 30, 4), 0u);
    EXPECT_EQ(le(file, 46, 4), expected.colours);
    // Colour table and rows as the resource has them.
    const std::uint32_t sourceOffset = le(source, 10, 4);
    // Both tables start right after the 54 header bytes. Without colours the two pieces are empty
    // and compare equal.
    EXPECT_EQ(file.substr(54, 4 * expected.colours), source.substr(54, 4 * expected.colours));
    EXPECT_EQ(file.substr(bitsOffset), source.substr(sourceOffset));
}

INSTANTIATE_TEST_SUITE_P(Resources, SavedBitmaps,
                         ::testing::Values(SavedBitmap{110, "palette16.bmp", 16, 8, 256},
                                           SavedBitmap{109, "colour20.bmp", 20, 24, 0}));

TEST_F(BitmapFiles, OnlyTheModulesOwnBitmapsLoadAtTheirOwnSizeAndLiveUntilDeleted) {
    // Each of these calls has one thing wrong: an id without a bitmap, no module, a size that
    // would need scaling, and an image type other than bitmap.
    EXPECT_EQ(load(111), nullptr);
    EXPECT_EQ(LoadImageW(nullptr, MAKEINTRESOURCEW(110), IMAGE_BITMAP, 0, 0, 0), nullptr);
    EXPECT_EQ(LoadImageW(thisModule(), MAKEINTRESOURCEW(110), IMAGE_BITMAP, 32, 32, 0), nullptr);
    EXPECT_EQ(LoadImageW(thisModule(), MAKEINTRESOURCEW(110), 1, 0, 0, 0), nullptr);

    const HBITMAP first = load(110);
    const HBITMAP second = load(110);
    ASSERT_NE(first, nullptr);
    // Loading twice gives two separate bitmaps, so deleting one below must leave the other usable.
    EXPECT_NE(first, second);
    const win::Dib* dib = win::dibOf(first);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(dib->width, 16);
    EXPECT_EQ(dib->height, 16);
    EXPECT_EQ(dib->bitsPerPixel, 8);
    EXPECT_EQ(dib->palette.size(), 256u);
    // One byte per pixel and no padding at this width: 16 * 16 = 256.
    EXPECT_EQ(dib->bits.size(), 256u);

    EXPECT_TRUE(DeleteObject(first));
    // A deleted handle is refused and no longer leads to any pixels.
    EXPECT_FALSE(DeleteObject(first));
    EXPECT_EQ(win::dibOf(first), nullptr);
    EXPECT_NE(win::dibOf(second), nullptr);
    EXPECT_TRUE(DeleteObject(second));
}

TEST_F(BitmapFiles, APictureNeedsALiveBitmapAndReportsAFailedSave) {
    const HBITMAP bitmap = load(109);
    PICTDESC description{sizeof(PICTDESC), PICTYPE_BITMAP, {{bitmap, nullptr}}};
    void* none = nullptr;
    EXPECT_EQ(OleCreatePictureIndirect(&description, com::iidOf<IStream>(), FALSE, &none),
              E_NOINTERFACE);
    description.cbSizeofstruct = 16;
    EXPECT_EQ(OleCreatePictureIndirect(&description, com::iidOf<IPicture>(), FALSE, &none),
              E_INVALIDARG);
    EXPECT_EQ(none, nullptr);

    CComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    const CComPtr<IPicture> borrowing = pictureOf(bitmap);
    // Arms a single failure for the next write on a stream, which the save must pass on unchanged.
    // The size keeps its -1, showing that a failed save does not report one.
    com::test::failNextStreamCall(com::test::StreamCall::Write, STG_E_INVALIDFUNCTION);
    LONG size = -1;
    EXPECT_EQ(borrowing->SaveAsFile(stream, TRUE, &size), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(size, -1);

    // An owning picture takes the bitmap with it; the borrowing one then has nothing to save.
    pictureOf(bitmap, TRUE);
    // The owning picture was a temporary, so it was released, and the bitmap deleted, at the end
    // of the statement above.
    EXPECT_EQ(win::dibOf(bitmap), nullptr);
    EXPECT_EQ(borrowing->SaveAsFile(stream, TRUE, &size), E_FAIL);
}

TEST_F(BitmapFiles, TemporaryFilesAreNewEmptyAndUniqueInTheTemporaryFolder) {
    OLECHAR path[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, path);
    EXPECT_EQ(win::toUtf8(path), folder.path() + "/");
    // The returned length counts the trailing slash but not the terminating null.
    EXPECT_EQ(length, folder.path().size() + 1);
    // Too small a buffer gives the size needed including the null, hence one more than the length
    // above, and its contents stay as they were.
    OLECHAR tooSmall[4] = {u'x', 0, 0, 0};
    EXPECT_EQ(GetTempPathW(4, tooSmall), length + 1);
    EXPECT_EQ(tooSmall[0], u'x');

    const std::string first = win::toUtf8(temporaryFile());
    const std::string second = win::toUtf8(temporaryFile());
    EXPECT_NE(first, second);
    for (const std::string& made : {first, second}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(made));
        EXPECT_EQ(std::filesystem::file_size(made), 0u);
    }

    OLECHAR name[MAX_PATH];
    // A number other than 0 is returned as given, but the name uses the first three letters of the
    // prefix and the low 16 bits: 0x1ABCD becomes ABCD. No file is created in this case, so the
    // name is not reserved.
    EXPECT_EQ(GetTempFileNameW(path, u"swtlong", 0x1ABCD, name), 0x1ABCDu);
    EXPECT_EQ(win::toUtf8(name), folder.file("swtABCD.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder.file("swtABCD.tmp")));

    const com::WString missing = win::toUtf16(folder.file("missing"));
    EXPECT_EQ(GetTempFileNameW(missing.c_str(), u"swt", 0, name), 0u);
    // A folder name that already fills MAX_PATH leaves no room for the file name.
    const com::WString deep(MAX_PATH, u'd');
    EXPECT_EQ(GetTempFileNameW(deep.c_str(), u"swt", 0, name), 0u);
}

TEST_F(BitmapFiles, FilesAreCreatedOverwrittenWrittenClosedOnceAndDeleted) {
    const std::string path = folder.file("icon.bmp");
    const com::WString wide = win::toUtf16(path);
    const auto create = [&](DWORD disposition) {
        return CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    // The file does not exist yet, and OPEN_EXISTING must not create it.
    EXPECT_EQ(create(OPEN_EXISTING), INVALID_HANDLE_VALUE);

    // The second text is shorter on purpose: if CREATE_ALWAYS did not empty the file, it would
    // read "shortger first text".
    for (const std::string text : {"a longer first text", "short"}) {
        const HANDLE file = create(CREATE_ALWAYS);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        EXPECT_TRUE(
            WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr));
        EXPECT_EQ(written, text.size());
        EXPECT_TRUE(CloseHandle(file));
        // A closed handle has to be refused for closing and for writing, and the content check
        // that follows shows that the refused write added nothing.
        EXPECT_FALSE(CloseHandle(file));
        EXPECT_FALSE(WriteFile(file, text.data(), 1, &written, nullptr));
        EXPECT_EQ(TestSupport::readBytes(path), text);
    }
    // The file is there from the loop above, and CREATE_NEW fails rather than replace it.
    EXPECT_EQ(create(CREATE_NEW), INVALID_HANDLE_VALUE);

    EXPECT_TRUE(DeleteFileW(wide.c_str()));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(DeleteFileW(wide.c_str()));
}

} // namespace
