// The module's creatable classes, in the order they are registered.
#include "addin/BitmapHandler.h"
#include "addin/GCodeGenerator.h"

#include <atl/ClassTable.h>

OBJECT_ENTRY_AUTO(CLSID_GCodeGenerator, GCodeGenerator)
OBJECT_ENTRY_AUTO(CLSID_BitmapHandler, CBitmapHandler)
