#include "ui/HelpAddress.h"

#include <win/Resources.h>

namespace Ui::Details {

namespace {

// The maker's support page for this add-in: the one place to change it.
const win::StringResource helpAddress{111, u"https://support.example.com/vq-toolpath-generator"};

} // namespace

UINT helpAddressResource() {
    return helpAddress.id();
}

} // namespace Ui::Details
