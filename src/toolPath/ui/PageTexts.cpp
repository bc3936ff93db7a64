/*
 * Defines the shared message strings, which stay owned by these objects.
 */
#include "ui/PageTexts.h"

namespace Ui::Details {

const CComBSTR errorCaption(u"Error");
const CComBSTR
    errorsNotCorrectedText(u"Toolpath element can not be saved before all errors are corrected.");

} // namespace Ui::Details
