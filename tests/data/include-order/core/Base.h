// Includes only folders below it.
#pragma once

#include "model/Thing.h"
#include <com/Types.h>
