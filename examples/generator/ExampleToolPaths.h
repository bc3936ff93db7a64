// The toolpaths of the example documents, stored in them through the system's own save path
// so that their storage streams are exactly what the add-in writes.
#pragma once

#include <string>

namespace examples {

// Opens every example document of the folder, sets its toolpath, saves it into the
// document's storage and writes the document back in place.
void storeExampleToolPaths(const std::string& examplesFolder);

} // namespace examples
