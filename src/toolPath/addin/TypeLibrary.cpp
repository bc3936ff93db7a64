// The module's type library, TYPELIB resource 1.
#include "addin/GCodeGeneratorIds.h"
#include "addin/IBitmapHandler.h"
#include "addin/IGCodeGenerator.h"

#include <atl/TypeLibrary.h>

namespace {

// Describes version 1.0 of the library: first the interfaces, then the classes. The number after
// each method name is its dispatch id; ids start again at 1 in each interface, and late-bound
// callers depend on them, so existing ones must not be renumbered. Argument names follow the order
// of the C++ parameters, as resID and retval do for CreateBitmapFileFromResource. An empty list
// means that the interface is described without methods of its own.
const ATL::TypeLibraryDescription library{
    "GCodeGeneratorLib",
    LIBID_GCodeGeneratorLib,
    1,
    0,
    "GCodeGenerator 1.0 Type Library",
    {{"IGCodeGenerator",
      com::iidOf<IGCodeGenerator>(),
      "IGCodeGenerator Interface",
      {ATL::method<&IGCodeGenerator::toolPathExportEnableCallback>(
           "toolPathExportEnableCallback", 1, "method toolPathExportEnableCallback", {"status"}),
       ATL::method<&IGCodeGenerator::toolPathExportCallback>("toolPathExportCallback", 2,
                                                             "method toolPathExportCallback"),
       ATL::method<&IGCodeGenerator::exportToolPathToNC>("exportToolPathToNC", 3,
                                                         "method exportToolPathToNC"),
       ATL::method<&IGCodeGenerator::exportToolPathSegmentsToNC>(
           "exportToolPathSegmentsToNC", 4, "method exportToolPathSegmentsToNC")}},
     {"IDocView", IID_IDocView, "ISwFeatManager Interface", {}},
     {"IBitmapHandler",
      com::iidOf<IBitmapHandler>(),
      "IBitmapHandler Interface",
      {ATL::method<&IBitmapHandler::CreateBitmapFileFromResource>(
           "CreateBitmapFileFromResource", 1, "method CreateBitmapFileFromResource",
           {"resID", "retval"}),
       ATL::method<&IBitmapHandler::Dispose>("Dispose", 2, "method Dispose")}},
     {"IPMPageHandler", IID_IPMPageHandler, "IPMPageHandler Interface", {}},
     {"IUserPropertyManagerPage",
      IID_IUserPropertyManagerPage,
      "IUserPropertyManagerPage Interface",
      {}}},
    {{"GCodeGenerator", CLSID_GCodeGenerator, "GCodeGenerator Class"},
     {"DocView", CLSID_DocView, "SwDocument Class"},
     {"BitmapHandler", CLSID_BitmapHandler, "BitmapHandler Class"},
     {"PMPageHandler", CLSID_PMPageHandler, "PMPageHandler Class"},
     {"UserPropertyManagerPage", CLSID_UserPropertyManagerPage, "UserPropertyManagerPage Class"}}};

// The 1 is the resource id, not the library version. This object has to stay below library, since
// objects in one source are initialized in the order of their definitions.
const ATL::TypeLibraryResource typeLibrary(1, library);

} // namespace
