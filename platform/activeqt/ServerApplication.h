// Controls are widgets and need an application object. A client process without Qt has none,
// so the server makes one at its first use. It lives as long as the process: destroyed at
// exit it would run after Qt's own globals are gone.
#pragma once

namespace qax {

void ensureApplication();

} // namespace qax
