// The module's server: its one control class and the identities of its type library and
// application.
#include "pathTreeView/ToolPathTree.h"

#include <activeqt/QAxFactory.h>

QAXFACTORY_BEGIN("{5F3EAB2A-FD9C-474C-82D3-0D8D9AD3403F}", "{6473DAB7-1DFA-4C7E-B1A8-58A0C2CB7742}")
QAXCLASS(ToolPathTree)
QAXFACTORY_END()
