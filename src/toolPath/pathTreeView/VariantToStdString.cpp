/*
 * Converts by type: a number passes too, so 12 comes out as "12".
 */
#include "pathTreeView/VariantToStdString.h"

#include "utils/Failed.h"

std::string variantToStdString(const QVariant& value) {
    if (!value.canConvert<QString>()) {
        throw Utils::Failed("QVariant does not contain string data.");
    }
    return value.toString().toStdString();
}
