#include <atl/Module.h>

// The module object of the test program, as the add-in defines its own: sinks and pages lock it.
ATL::CAtlModule testModule;
