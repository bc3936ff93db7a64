/*
 * Holds the two registrar scripts as raw string literals, each registering one COM class with its
 * ProgIDs, server path and type library. %MODULE% and %APPID% are placeholders replaced when a
 * script is run.
 */
#include "addin/RegistryScripts.h"

namespace Addin {

// NoRemove marks keys shared with other software, such as CLSID and AddIns, so unregistering
// leaves them in place; ForceRemove clears the class's own key before writing it anew. The class
// id appears in both ProgID keys, under CLSID and under AddIns, and must be the same in all four
// places. The HKLM part normally needs administrator rights.
const char* const addinRegistryScript = R"rgs(
HKCR
{
    NoRemove AppID
    {
        '%APPID%' = s 'GCodeGenerator'
        'kxGCodeGenerator.dll'
        {
            val AppID = s '%APPID%'
        }
    }
    GCodeGenerator.SwAddin.1 = s 'SwAddin Class'
    {
        CLSID = s '{D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F}'
    }
    GCodeGenerator.SwAddin = s 'SwAddin Class'
    {
        CLSID = s '{D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F}'
        CurVer = s 'GCodeGenerator.SwAddin.1'
    }
    NoRemove CLSID
    {
        ForceRemove {D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F} = s 'SwAddin Class'
        {
            val AppID = s '%APPID%'
            ProgID = s 'GCodeGenerator.SwAddin.1'
            VersionIndependentProgID = s 'GCodeGenerator.SwAddin'
            ForceRemove Programmable
            InprocServer32 = s '%MODULE%'
            {
                val ThreadingModel = s 'Both'
            }
            TypeLib = s '{36A5457D-9913-40E8-BBED-817D1DCE1F8B}'
        }
    }
}
HKLM
{
    NoRemove SOFTWARE
    {
        NoRemove SolidWorks
        {
            NoRemove AddIns
            {
                ForceRemove {D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F} = d '0'
                {
                    val Title = s 'VQ Toolpath Generator'
                    val Description = s 'VQ Toolpath Generator AddIn'
                }
            }
        }
    }
}
)rgs";

// This script names %APPID% but does not create the AppID key; the add-in's script does. The
// version suffix .1 stands in the key name, CurVer and ProgID, which have to change together.
const char* const bitmapHandlerRegistryScript = R"rgs(
HKCR
{
    GCodeGenerator.BitmapHandler.1 = s 'BitmapHandler Class'
    {
        CLSID = s '{DB1A3830-EA2A-442E-BD0C-A85EA04EF9A3}'
    }
    GCodeGenerator.BitmapHandler = s 'BitmapHandler Class'
    {
        CLSID = s '{DB1A3830-EA2A-442E-BD0C-A85EA04EF9A3}'
        CurVer = s 'GCodeGenerator.BitmapHandler.1'
    }
    NoRemove CLSID
    {
        ForceRemove {DB1A3830-EA2A-442E-BD0C-A85EA04EF9A3} = s 'BitmapHandler Class'
        {
            val AppID = s '%APPID%'
            ProgID = s 'GCodeGenerator.BitmapHandler.1'
            VersionIndependentProgID = s 'GCodeGenerator.BitmapHandler'
            ForceRemove Programmable
            InprocServer32 = s '%MODULE%'
            {
                val ThreadingModel = s 'Both'
            }
            TypeLib = s '{36A5457D-9913-40E8-BBED-817D1DCE1F8B}'
        }
    }
}
)rgs";

} // namespace Addin
