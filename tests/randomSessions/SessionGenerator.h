// Random user actions over the model's documents: mostly ones the user can take now, with
// names from a small pool so that taken names, renames and removes meet each other.
#pragma once

#include "SessionModel.h"

#include <random>

namespace RandomSessions {

// The next actions for the model as it stands (an export comes with its folder line); the
// model can take each in turn.
std::vector<Words> nextActions(const SessionModel& model, std::mt19937_64& random);

// A session's actions from its seed alone (10 to 49 of them), taken by a model of its own.
std::vector<Words> generateSession(std::uint64_t seed, const std::vector<std::string>& files);

} // namespace RandomSessions
