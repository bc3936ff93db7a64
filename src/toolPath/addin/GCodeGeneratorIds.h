// The identities of the add-in's type library and of the classes it describes.
#pragma once

#include <com/Guid.h>

inline constexpr GUID LIBID_GCodeGeneratorLib =
    com::makeGuid("36A5457D-9913-40E8-BBED-817D1DCE1F8B");

inline constexpr CLSID CLSID_GCodeGenerator = com::makeGuid("D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F");
inline constexpr CLSID CLSID_BitmapHandler = com::makeGuid("DB1A3830-EA2A-442E-BD0C-A85EA04EF9A3");
// Described by the type library only: no class of the module creates them.
inline constexpr CLSID CLSID_DocView = com::makeGuid("FB70CADC-5BBE-41E0-862B-2AEE612200AF");
inline constexpr CLSID CLSID_PMPageHandler = com::makeGuid("910EF9A9-F2A6-4892-B04D-489D65EF5E67");
inline constexpr CLSID CLSID_UserPropertyManagerPage =
    com::makeGuid("38284FB8-C2C9-42BD-B443-20D52AB37F46");

// The interfaces of the type library without an implementation of their own.
inline constexpr IID IID_IDocView = com::makeGuid("D0CED2C0-5B19-4EDF-A6E6-EA174CE3E4AA");
inline constexpr IID IID_IPMPageHandler = com::makeGuid("FE975816-6A38-438C-9D81-8ED4A56E9963");
inline constexpr IID IID_IUserPropertyManagerPage =
    com::makeGuid("35807E9C-B0D5-405F-B057-37A902EDDCC2");
