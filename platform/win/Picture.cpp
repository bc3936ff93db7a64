/*
 * Makes COM pictures over live bitmaps and saves them as .bmp images. OleCreatePictureIndirect
 * checks the description and hands out a BitmapPicture through QueryInterface. The picture keeps
 * the handle, not the pixels, so SaveAsFile looks the bitmap up on each call.
 */
#include <win/Picture.h>

#include <com/SelfDeleting.h>
#include <win/BitmapFile.h>

#include <new>

namespace {

class BitmapPicture final : public com::SelfDeleting<IPicture> {
public:
    BitmapPicture(HBITMAP bitmap, bool own) : bitmap_(bitmap), own_(own) {}

    HRESULT QueryInterface(REFIID iid, void** result) override {
        if (result == nullptr) {
            return E_POINTER;
        }
        if (iid == com::iidOf<IUnknown>() || iid == com::iidOf<IPicture>()) {
            *result = static_cast<IPicture*>(this);
            // This reference belongs to the caller, who releases it.
            AddRef();
            return S_OK;
        }
        *result = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT SaveAsFile(IStream* stream, BOOL, LONG* size) override {
        if (stream == nullptr) {
            return E_POINTER;
        }
        const win::Dib* bitmap = win::dibOf(bitmap_);
        if (bitmap == nullptr) {
            return E_FAIL;
        }
        const std::vector<BYTE> file = win::writeBitmapFile(*bitmap);
        ULONG written = 0;
        const HRESULT hr = stream->Write(file.data(), static_cast<ULONG>(file.size()), &written);
        if (FAILED(hr)) {
            return hr;
        }
        // A stream can report success after a short write; that counts as failure, and size stays
        // untouched.
        if (written != file.size()) {
            return E_FAIL;
        }
        if (size != nullptr) {
            *size = static_cast<LONG>(file.size());
        }
        return S_OK;
    }

private:
    ~BitmapPicture() override {
        if (own_) {
            DeleteObject(bitmap_);
        }
    }

    HBITMAP bitmap_;
    bool own_;
};

} // namespace

HRESULT OleCreatePictureIndirect(PICTDESC* description, REFIID iid, BOOL own, void** picture) {
    if (picture == nullptr) {
        return E_POINTER;
    }
    *picture = nullptr;
    // A refusal here comes before a picture exists, so the bitmap stays the caller's even when own
    // is set.
    if (description == nullptr || description->cbSizeofstruct != sizeof(PICTDESC) ||
        description->picType != PICTYPE_BITMAP || description->bmp.hpal != nullptr ||
        win::dibOf(description->bmp.hbitmap) == nullptr) {
        return E_INVALIDARG;
    }
    auto* made = new (std::nothrow) BitmapPicture(description->bmp.hbitmap, own != FALSE);
    if (made == nullptr) {
        return E_OUTOFMEMORY;
    }
    // Holds the picture during the query. If iid is refused, Release drops it, and an owning
    // picture deletes its bitmap too.
    made->AddRef();
    const HRESULT hr = made->QueryInterface(iid, picture);
    made->Release();
    return hr;
}
