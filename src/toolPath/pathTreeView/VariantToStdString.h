// An item value as the UTF-8 text handed to the add-in.
#pragma once

#include <QVariant>

#include <string>

// Throws Utils::Failed "QVariant does not contain string data." for a value without text.
std::string variantToStdString(const QVariant& value);
