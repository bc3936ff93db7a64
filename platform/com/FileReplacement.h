// Replacing a file's whole content so that a crash, a kill or a full disk never leaves it cut
// short: the file is at every moment its old content or its new one.
#pragma once

#include <string>
#include <string_view>

namespace com {

// Writes `bytes` into a new file in the same folder, flushes it to disk and renames it over
// `path`. A file already there must be writable, and keeps its permission bits; a new one gets
// those of a newly created file (0666 less the umask). On failure the old file stays as it was, no
// new file remains, and std::runtime_error says the system's reason. The temporary files that
// writers killed part of the way left in that folder are removed first.
void replaceFile(const std::string& path, std::string_view bytes);

} // namespace com
