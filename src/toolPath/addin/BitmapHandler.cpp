/*
 * Writes a bitmap resource of the add-in to a new temporary file and hands the caller its path.
 * The bitmap goes through an OLE picture into a memory stream, and the stream's bytes go to the
 * file in one write. Small owner classes release the bitmap, the file handle and the memory lock
 * on every way out. Each finished path is also kept in createdFiles_, which Dispose works through
 * to delete the files.
 */
#include "addin/BitmapHandler.h"

#include <atl/AtlThrow.h>
#include <atl/ComPtr.h>
#include <com/Bstr.h>
#include <com/MemoryStream.h>
#include <win/Bitmaps.h>
#include <win/Files.h>
#include <win/Picture.h>
#include <win/Resources.h>
#include <win/TemporaryFiles.h>

namespace {

// The bitmaps are resources of the module this code is linked into.
const int moduleAnchor = 0;

// The anchor's address lies in this module's own data, so the lookup gives the add-in's handle and
// not that of the program that loaded it.
HINSTANCE addinModule() {
    return win::moduleHandleOf(&moduleAnchor);
}

// Bitmaps are handed back to the system once their file is written.
class LoadedBitmap {
public:
    explicit LoadedBitmap(UINT resourceId)
        : bitmap_(static_cast<HBITMAP>(LoadImageW(addinModule(), MAKEINTRESOURCEW(resourceId),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))) {}
    ~LoadedBitmap() {
        if (bitmap_ != nullptr) {
            DeleteObject(bitmap_);
        }
    }
    LoadedBitmap(const LoadedBitmap&) = delete;
    LoadedBitmap& operator=(const LoadedBitmap&) = delete;

    HBITMAP get() const { return bitmap_; }

private:
    HBITMAP bitmap_;
};

class OpenFile {
public:
    explicit OpenFile(BSTR path)
        : handle_(CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OpenFile() {
        if (isOpen()) {
            CloseHandle(handle_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null, so a null test would miss
    // it.
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

class LockedBlock {
public:
    explicit LockedBlock(HGLOBAL block) : block_(block), bytes_(GlobalLock(block)) {}
    ~LockedBlock() {
        if (bytes_ != nullptr) {
            GlobalUnlock(block_);
        }
    }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;

    const void* bytes() const { return bytes_; }

private:
    HGLOBAL block_;
    void* bytes_;
};

} // namespace

HRESULT CBitmapHandler::CreateBitmapFileFromResource(ULONG resID, BSTR* retval) {
    if (retval == nullptr) {
        return E_POINTER;
    }
    *retval = nullptr;
    const LoadedBitmap bitmap(resID);
    // Without the bitmap no file is made, so none is left behind empty.
    if (bitmap.get() == nullptr) {
        return E_FAIL;
    }
    BSTR path = makeTempFileName();
    // An empty path means no file was made, so there is nothing to delete, only the string to
    // free.
    if (SysStringLen(path) == 0) {
        SysFreeString(path);
        return E_FAIL;
    }
    if (!saveBitmapToFile(path, bitmap.get(), nullptr)) {
        // Naming the file made it; a failed save leaves nothing in the temporary folder.
        DeleteFileW(path);
        SysFreeString(path);
        return E_FAIL;
    }
    // The list takes its own copy, because the BSTR passes to the caller, who frees it.
    createdFiles_.emplace_back(path, SysStringLen(path));
    *retval = path;
    return S_OK;
}

HRESULT CBitmapHandler::Dispose() {
    deleteCreatedFiles();
    return S_OK;
}

BSTR CBitmapHandler::makeTempFileName() {
    OLECHAR folder[MAX_PATH];
    OLECHAR file[MAX_PATH];
    const DWORD folderLength = GetTempPathW(MAX_PATH, folder);
    // A length of MAX_PATH or more is the size a larger buffer would need, and `folder` then holds
    // nothing to read.
    const bool named = folderLength != 0 && folderLength < MAX_PATH &&
                       GetTempFileNameW(folder, u"swt", 0, file) != 0;
    BSTR path = SysAllocString(named ? file : u"");
    if (path == nullptr) {
        // GetTempFileNameW has already created the file, and without a path nobody could delete it
        // later.
        if (named) {
            DeleteFileW(file);
        }
        AtlThrow(E_OUTOFMEMORY);
    }
    return path;
}

bool CBitmapHandler::saveBitmapToFile(BSTR path, HBITMAP bitmap, HPALETTE palette) {
    PICTDESC description{};
    description.cbSizeofstruct = sizeof(PICTDESC);
    description.picType = PICTYPE_BITMAP;
    description.bmp.hbitmap = bitmap;
    description.bmp.hpal = palette;
    CComPtr<IPicture> picture;
    // FALSE leaves the bitmap with its LoadedBitmap owner; otherwise both would delete it.
    if (FAILED(OleCreatePictureIndirect(&description, com::iidOf<IPicture>(), FALSE,
                                        reinterpret_cast<void**>(&picture)))) {
        return false;
    }
    CComPtr<IStream> stream;
    // TRUE lets the stream free its memory on release. `locked` is declared later and so is
    // destroyed first, which unlocks the block before it goes.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) {
        return false;
    }
    LONG size = 0;
    if (FAILED(picture->SaveAsFile(stream, TRUE, &size))) {
        return false;
    }
    const OpenFile file(path);
    HGLOBAL block = nullptr;
    if (!file.isOpen() || FAILED(GetHGlobalFromStream(stream, &block))) {
        return false;
    }
    const LockedBlock locked(block);
    DWORD written = 0;
    // The block can be larger than the picture, so the byte count comes from SaveAsFile; a short
    // write counts as a failure.
    return locked.bytes() != nullptr &&
           WriteFile(file.get(), locked.bytes(), static_cast<DWORD>(size), &written, nullptr) &&
           written == static_cast<DWORD>(size);
}

void CBitmapHandler::deleteCreatedFiles() {
    while (!createdFiles_.empty()) {
        // Copied out first, since pop_front destroys the element.
        const com::WString path = createdFiles_.front();
        createdFiles_.pop_front();
        DeleteFileW(path.c_str());
    }
}
