// One session carried out at an in-process host (swhost::session::UserSession) with the add-in
// loaded from the registry, checked against the model after every action: the open documents
// and each one's tree; after each open, connect and reload (without a page) the toolpath's pages
// and both exports; after each export its files; and each new page's values.
#pragma once

#include "SessionModel.h"

#include <map>
#include <string>
#include <vector>

namespace RandomSessions {

struct RunOutcome {
    enum class Kind { Passed, Failed, NotPossible } kind = Kind::Passed;
    // 1-based; the action that failed or that the model cannot take.
    std::size_t action = 0;
    std::string reason;
};

// The exported files of each toolpath seen so far, by its description and command: the same
// toolpath must export the same bytes in every document, before and after a save and reopen.
using ExportMemory = std::map<std::string, std::map<std::string, std::string>>;

// Runs in `folder`, which holds plate.json, bracket-assembly.json and bracket.json and gets the
// session's documents (the assemblies placing its bracket.json) and out/ fresh.
RunOutcome runSession(const std::vector<Words>& session, const std::string& folder,
                      const std::vector<std::string>& files, ExportMemory& exports);

// The action as a line of a session script, quoting what needs it.
std::string scriptLine(const Words& action);

} // namespace RandomSessions
