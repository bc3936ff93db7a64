#include <activeqt/ServerLock.h>

namespace qax {

namespace {
long locks = 0;
}

void lockServer() {
    ++locks;
}

void unlockServer() {
    if (locks > 0) {
        --locks;
    }
}

bool serverInUse() {
    return locks > 0;
}

} // namespace qax
