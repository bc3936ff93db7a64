// Memory blocks behind a handle, as a memory stream keeps its data. Lock gives the bytes;
// the block stays where it is only while nothing writes to its stream.
#pragma once

#include <com/Types.h>

#include <cstddef>

struct HGLOBAL__;
using HGLOBAL = HGLOBAL__*;

// The block's bytes (null for a null handle); every lock needs its unlock.
void* GlobalLock(HGLOBAL block);
// TRUE while other locks remain.
BOOL GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);
