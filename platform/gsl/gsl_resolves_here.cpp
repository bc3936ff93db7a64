#include <gsl/gsl>

#ifndef TOOLPATH_GSL_STANDIN
#error "<gsl/gsl> resolved to a system copy; platform/ must come first on the include path"
#endif

namespace gsl::details {
// Gives the check above a translation unit of its own in every build.
extern const bool standInInUse = true;
} // namespace gsl::details
