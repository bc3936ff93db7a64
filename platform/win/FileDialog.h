// The common file dialog as a COM class: created with CoCreateInstance for
// CLSID_FileOpenDialog, it shows modally and hands out the chosen item. Only the members that
// callers use are declared.
#pragma once

#include <com/Guid.h>
#include <com/HResult.h>
#include <com/Unknown.h>
#include <win/Handles.h>

using FILEOPENDIALOGOPTIONS = DWORD;
constexpr FILEOPENDIALOGOPTIONS FOS_NOCHANGEDIR = 0x8;
constexpr FILEOPENDIALOGOPTIONS FOS_PICKFOLDERS = 0x20;
constexpr FILEOPENDIALOGOPTIONS FOS_FORCEFILESYSTEM = 0x40;
constexpr FILEOPENDIALOGOPTIONS FOS_PATHMUSTEXIST = 0x800;
constexpr FILEOPENDIALOGOPTIONS FOS_FILEMUSTEXIST = 0x1000;

enum SIGDN : std::int32_t {
    SIGDN_NORMALDISPLAY = 0,
    SIGDN_FILESYSPATH = static_cast<std::int32_t>(0x80058000u),
};

struct IShellItem : public IUnknown {
    // The name is allocated with CoTaskMemAlloc; the caller frees it with CoTaskMemFree.
    virtual HRESULT GetDisplayName(SIGDN form, LPWSTR* name) = 0;

protected:
    ~IShellItem() = default;
};

struct IModalWindow : public IUnknown {
    // HRESULT_FROM_WIN32(ERROR_CANCELLED) when the user closes the dialog without a choice.
    virtual HRESULT Show(HWND owner) = 0;

protected:
    ~IModalWindow() = default;
};

struct IFileDialog : public IModalWindow {
    // Replaces the options as a whole.
    virtual HRESULT SetOptions(FILEOPENDIALOGOPTIONS options) = 0;
    virtual HRESULT GetOptions(FILEOPENDIALOGOPTIONS* options) = 0;
    // The chosen item after a successful Show.
    virtual HRESULT GetResult(IShellItem** item) = 0;

protected:
    ~IFileDialog() = default;
};

struct IFileOpenDialog : public IFileDialog {
protected:
    ~IFileOpenDialog() = default;
};

constexpr CLSID CLSID_FileOpenDialog = com::makeGuid("DC1C5A9C-E88A-4DDE-A5A1-60F82A20AEF7");

COM_INTERFACE_IID(IShellItem, "43826D1E-E718-42EE-BC55-A1E261C37BFE");
COM_INTERFACE_IID(IModalWindow, "B4DB1657-70D7-485E-8E3E-6FCB5A5C1802");
COM_INTERFACE_IID(IFileDialog, "42F85136-DB7E-439C-85F1-E4075D135FC8");
COM_INTERFACE_IID(IFileOpenDialog, "D57C7288-D4AD-4768-BE02-9D969532D960");
