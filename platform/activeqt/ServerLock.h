// What keeps the server in use: the live control objects and the clients' server locks.
#pragma once

namespace qax {

void lockServer();
void unlockServer();
bool serverInUse();

} // namespace qax
