// An IStream over a memory block. Reading past the end answers S_OK with the bytes that were
// left; writing past the end grows the block; clones share the block with their own seek
// pointer.
#pragma once

#include <com/Global.h>
#include <com/Stream.h>

#include <cstddef>

// A new empty stream owning its block. Only that form is provided: a given block, or one
// that outlives its streams, answers E_NOTIMPL.
HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, IStream** stream);
// The block of a memory stream; E_INVALIDARG for any other stream. Valid while a stream on
// the block is alive.
HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* block);

namespace com {
// A memory stream holding a copy of `size` bytes, positioned at the start.
HRESULT createMemoryStream(const void* data, std::size_t size, IStream** stream);
} // namespace com
