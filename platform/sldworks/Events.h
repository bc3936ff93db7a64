// The event interfaces the host fires through connection points, their dispatch ids, and the
// type library that describes their arguments.
#pragma once

#include <com/Guid.h>

namespace SldWorks {

// The ids are inline so that sinks can take their addresses as template arguments with one
// type in every translation unit.

// Version major.0 of this library describes the events of host revision major.
inline constexpr GUID LIBID_SldWorks = com::makeGuid("83A33D31-27C5-11CE-BFD4-00400513BB57");

// Application events, fired by the ISldWorks object.
inline constexpr IID DIID_DSldWorksEvents = com::makeGuid("83A33D22-37C5-11CE-BFD4-00400513BB57");
// (BSTR document title, BSTR full path)
constexpr DISPID DISPID_DSldWorksEvents_DocumentLoadNotify2 = 28;

// Part document events.
inline constexpr IID DIID_DPartDocEvents = com::makeGuid("83A33D32-37C5-11CE-BFD4-00400513BB57");
constexpr DISPID DISPID_DPartDocEvents_DestroyNotify = 5;
constexpr DISPID DISPID_DPartDocEvents_LoadFromStorageNotify = 8;
constexpr DISPID DISPID_DPartDocEvents_SaveToStorageNotify = 9;
constexpr DISPID DISPID_DPartDocEvents_FileReloadNotify = 20;
constexpr DISPID DISPID_DPartDocEvents_RegenPostNotify2 = 30;
constexpr DISPID DISPID_DPartDocEvents_DestroyNotify2 = 50;

// Assembly document events.
inline constexpr IID DIID_DAssemblyDocEvents =
    com::makeGuid("83A33D35-37C5-11CE-BFD4-00400513BB57");
constexpr DISPID DISPID_DAssemblyDocEvents_DestroyNotify = 5;
constexpr DISPID DISPID_DAssemblyDocEvents_LoadFromStorageNotify = 8;
constexpr DISPID DISPID_DAssemblyDocEvents_SaveToStorageNotify = 9;
constexpr DISPID DISPID_DAssemblyDocEvents_FileReloadNotify = 24;
constexpr DISPID DISPID_DAssemblyDocEvents_RegenPostNotify = 25;
constexpr DISPID DISPID_DAssemblyDocEvents_DestroyNotify2 = 62;
constexpr DISPID DISPID_DAssemblyDocEvents_RegenPostNotify2 = 81;

} // namespace SldWorks
