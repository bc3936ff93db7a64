/*
 * Implements IStream over a growable byte vector, together with the handle functions that expose
 * that vector. Both creation functions end in newStream, which makes the block and hands out a
 * stream holding one reference. A stream and its clones share the block through a shared_ptr,
 * while each has its own position. GetHGlobalFromStream lends out the raw block pointer, which
 * GlobalLock turns into the address of the bytes. Read, Write and Seek first take any failure a
 * test has armed.
 */
#include <com/MemoryStream.h>

#include "HookState.h"

#include <com/SelfDeleting.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

// The vector's size is the stream's size. The lock count does not pin the bytes: a Write or
// SetSize that reallocates the vector makes a pointer from GlobalLock stale, so it must be fetched
// again.
struct HGLOBAL__ {
    std::vector<BYTE> bytes;
    unsigned locks = 0;
};

namespace {

using com::test::StreamCall;

class MemoryStream final : public com::SelfDeleting<IStream> {
public:
    MemoryStream(std::shared_ptr<HGLOBAL__> block, ULONGLONG position)
        : block_(std::move(block)), position_(position) {}

    // Lends the block without a share in its ownership; it dies with the last stream that holds
    // it.
    HGLOBAL block() const { return block_.get(); }

    HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
        if (ppvObject == nullptr) {
            return E_POINTER;
        }
        // All three interfaces get the same IStream pointer, so asking for IUnknown gives one
        // identity however the caller reached the object.
        if (riid == com::iidOf<IUnknown>() || riid == com::iidOf<ISequentialStream>() ||
            riid == com::iidOf<IStream>()) {
            *ppvObject = static_cast<IStream*>(this);
            AddRef();
            return S_OK;
        }
        *ppvObject = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) override {
        // Cleared before any early return, so a failed call reports zero bytes.
        if (pcbRead != nullptr) {
            *pcbRead = 0;
        }
        // The armed code is used up here even if the call then fails for another reason. A failure
        // code ends the call before the position moves; a success code such as S_FALSE lets the
        // read run and only replaces its result.
        const auto injected = com::detail::takeStreamFailure(StreamCall::Read);
        if (injected && FAILED(*injected)) {
            return *injected;
        }
        if (pv == nullptr && cb != 0) {
            return E_POINTER;
        }
        // The comparison comes before the subtraction because a position past the end would make
        // the unsigned difference wrap. With 10 bytes, position 8 and cb 5, count is 2 and the
        // position ends at 10.
        const ULONGLONG size = block_->bytes.size();
        const ULONG count =
            position_ >= size ? 0 : static_cast<ULONG>(std::min<ULONGLONG>(cb, size - position_));
        if (count != 0) {
            std::memcpy(pv, block_->bytes.data() + position_, count);
        }
        position_ += count;
        if (pcbRead != nullptr) {
            *pcbRead = count;
        }
        return injected ? *injected : S_OK;
    }

    HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) override {
        if (pcbWritten != nullptr) {
            *pcbWritten = 0;
        }
        const auto injected = com::detail::takeStreamFailure(StreamCall::Write);
        if (injected && FAILED(*injected)) {
            return *injected;
        }
        if (pv == nullptr && cb != 0) {
            return E_POINTER;
        }
        // A write of no bytes leaves the block alone, even when the position lies past its end.
        if (cb != 0) {
            const ULONGLONG end = position_ + cb;
            // resize would throw std::length_error above this limit, which the bad_alloc handler
            // does not catch.
            if (end > block_->bytes.max_size()) {
                return E_OUTOFMEMORY;
            }
            try {
                // Only grows, so overwriting in the middle keeps the tail. A gap left by seeking
                // past the end is filled with zeros: with 4 bytes, position 10 and cb 2, the size
                // becomes 12 and bytes 4 to 9 are zero. If memory runs out, bytes and position
                // stay as they were.
                if (end > block_->bytes.size()) {
                    block_->bytes.resize(static_cast<std::size_t>(end));
                }
            } catch (const std::bad_alloc&) {
                return E_OUTOFMEMORY;
            }
            std::memcpy(block_->bytes.data() + position_, pv, cb);
            position_ = end;
        }
        if (pcbWritten != nullptr) {
            *pcbWritten = cb;
        }
        return injected ? *injected : S_OK;
    }

    HRESULT Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin, ULARGE_INTEGER* plibNewPosition) override {
        const auto injected = com::detail::takeStreamFailure(StreamCall::Seek);
        if (injected && FAILED(*injected)) {
            return *injected;
        }
        long long base = 0;
        switch (dwOrigin) {
        case STREAM_SEEK_SET:
            break;
        case STREAM_SEEK_CUR:
            base = static_cast<long long>(position_);
            break;
        case STREAM_SEEK_END:
            base = static_cast<long long>(block_->bytes.size());
            break;
        default:
            return STG_E_INVALIDFUNCTION;
        }
        long long target = 0;
        // Overflow and negative targets are refused before the position changes: from position 4,
        // a relative move of -6 fails. A target past the end is allowed; Read then finds nothing
        // there.
        if (__builtin_add_overflow(base, dlibMove.QuadPart, &target) || target < 0) {
            return STG_E_INVALIDFUNCTION;
        }
        position_ = static_cast<ULONGLONG>(target);
        if (plibNewPosition != nullptr) {
            plibNewPosition->QuadPart = position_;
        }
        return injected ? *injected : S_OK;
    }

    HRESULT SetSize(ULARGE_INTEGER libNewSize) override {
        if (libNewSize.QuadPart > block_->bytes.max_size()) {
            return E_OUTOFMEMORY;
        }
        try {
            // Positions are not adjusted, so after shrinking, this stream or a clone may stand
            // past the end. Added bytes are zero.
            block_->bytes.resize(static_cast<std::size_t>(libNewSize.QuadPart));
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        return S_OK;
    }

    HRESULT CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead,
                   ULARGE_INTEGER* pcbWritten) override {
        if (pstm == nullptr) {
            return E_POINTER;
        }
        const ULONGLONG size = block_->bytes.size();
        // A request for more than is left is cut to the rest: with 10 bytes, position 4 and cb
        // 100, 6 bytes are copied.
        ULONGLONG remaining = position_ >= size ? 0 : std::min(cb.QuadPart, size - position_);
        ULONGLONG read = 0;
        ULONGLONG written = 0;
        HRESULT hr = S_OK;
        while (remaining != 0 && SUCCEEDED(hr)) {
            // Write takes its length as a ULONG, so a longer copy is split into several calls.
            const ULONG chunk = static_cast<ULONG>(
                std::min<ULONGLONG>(remaining, std::numeric_limits<ULONG>::max()));
            ULONG done = 0;
            hr = pstm->Write(block_->bytes.data() + position_, chunk, &done);
            read += chunk;
            written += done;
            position_ += chunk;
            remaining -= chunk;
        }
        if (pcbRead != nullptr) {
            pcbRead->QuadPart = read;
        }
        if (pcbWritten != nullptr) {
            pcbWritten->QuadPart = written;
        }
        // Other success codes from the target are reported as S_OK; the two totals above are
        // filled in on failure as well.
        return FAILED(hr) ? hr : S_OK;
    }

    // Writes reach the block at once, so there is nothing left to commit, and Revert undoes
    // nothing.
    HRESULT Commit(DWORD) override { return S_OK; }
    HRESULT Revert() override { return S_OK; }
    HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return STG_E_INVALIDFUNCTION;
    }
    HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return STG_E_INVALIDFUNCTION;
    }

    HRESULT Stat(STATSTG* pstatstg, DWORD) override {
        if (pstatstg == nullptr) {
            return E_POINTER;
        }
        *pstatstg = STATSTG{};
        pstatstg->type = STGTY_STREAM;
        pstatstg->cbSize.QuadPart = block_->bytes.size();
        return S_OK;
    }

    HRESULT Clone(IStream** ppstm) override {
        if (ppstm == nullptr) {
            return E_POINTER;
        }
        *ppstm = nullptr;
        try {
            // The clone starts at the current position and shares ownership of the block, which
            // therefore outlives the original stream if need be.
            auto* clone = new MemoryStream(block_, position_);
            clone->AddRef();
            *ppstm = clone;
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        return S_OK;
    }

private:
    std::shared_ptr<HGLOBAL__> block_;
    ULONGLONG position_;
};

// Takes the bytes by value so that they can be moved into the block without another copy.
HRESULT newStream(std::vector<BYTE> bytes, IStream** stream) {
    if (stream == nullptr) {
        return E_POINTER;
    }
    *stream = nullptr;
    try {
        auto block = std::make_shared<HGLOBAL__>();
        block->bytes = std::move(bytes);
        auto* created = new MemoryStream(std::move(block), 0);
        created->AddRef();
        *stream = created;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

} // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, IStream** stream) {
    if (stream == nullptr) {
        return E_POINTER;
    }
    *stream = nullptr;
    if (block != nullptr || deleteOnRelease == FALSE) {
        return E_NOTIMPL;
    }
    return newStream({}, stream);
}

HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* block) {
    if (block == nullptr) {
        return E_INVALIDARG;
    }
    *block = nullptr;
    // The cast is how a stream of this class is recognised; a null or foreign stream gives null.
    auto* memory = dynamic_cast<MemoryStream*>(stream);
    if (memory == nullptr) {
        return E_INVALIDARG;
    }
    *block = memory->block();
    return S_OK;
}

void* GlobalLock(HGLOBAL block) {
    if (block == nullptr) {
        return nullptr;
    }
    // Counted for an empty block too, whose data pointer may be null, so a null result does not by
    // itself mean that no lock was taken.
    ++block->locks;
    return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL block) {
    // FALSE means either that the last lock went or that there was none. After two locks, the
    // first unlock answers TRUE and the second FALSE.
    if (block == nullptr || block->locks == 0) {
        return FALSE;
    }
    --block->locks;
    return block->locks != 0 ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL block) {
    return block == nullptr ? 0 : block->bytes.size();
}

namespace com {

HRESULT createMemoryStream(const void* data, std::size_t size, IStream** stream) {
    if (data == nullptr && size != 0) {
        return E_POINTER;
    }
    std::vector<BYTE> bytes;
    try {
        const auto* first = static_cast<const BYTE*>(data);
        bytes.assign(first, first + size);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return newStream(std::move(bytes), stream);
}

} // namespace com
