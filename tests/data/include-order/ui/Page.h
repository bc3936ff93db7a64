// Includes the folder above it.
#pragma once

#include "core/Base.h"
#include "objects/Application.h"
