// Pictures over bitmaps, as OLE makes them: a picture describes a bitmap and saves it as a
// complete .bmp file image into a stream.
#pragma once

#include <com/Stream.h>
#include <win/Bitmaps.h>

constexpr UINT PICTYPE_BITMAP = 1;

struct PICTDESC {
    UINT cbSizeofstruct;
    UINT picType;
    union {
        struct {
            HBITMAP hbitmap;
            HPALETTE hpal;
        } bmp;
    };
};

// Only the member the system uses is provided.
struct IPicture : public IUnknown {
    // Writes the file image at the stream's position and reports its size in `size` (may be
    // null). A bitmap is always saved whole, whatever `saveMemCopy` says.
    virtual HRESULT SaveAsFile(IStream* stream, BOOL saveMemCopy, LONG* size) = 0;

protected:
    ~IPicture() = default;
};

COM_INTERFACE_IID(IPicture, "7BF80980-BF32-101A-8BBB-00AA00300CAB");

// A picture of the bitmap that `description` names (PICTYPE_BITMAP, its size in
// cbSizeofstruct, a live bitmap and no palette; else E_INVALIDARG), answering `iid`. An owning
// picture deletes the bitmap when it goes; another leaves it to the caller, and fails to save
// once it was deleted.
HRESULT OleCreatePictureIndirect(PICTDESC* description, REFIID iid, BOOL own, void** picture);
