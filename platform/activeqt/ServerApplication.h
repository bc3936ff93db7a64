// Controls are widgets and need an application object. A client process without Qt has none,
// so the server makes one at its first use and destroys it when the module is unloaded.
#pragma once

namespace qax {

void ensureApplication();

} // namespace qax
