#include <atl/Module.h>

// The module object of the test program, as the add-in defines its own: page objects lock
// it, and the help address is found among its resources.
ATL::CAtlModule testModule;
