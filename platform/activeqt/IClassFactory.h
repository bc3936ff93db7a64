// The server's class factories answer the COM library's factory interface.
#pragma once

#include <com/ClassFactory.h>
