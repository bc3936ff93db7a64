// A COM object that lives on the heap and is owned by its references: the count starts at 0
// and the release of the last reference deletes the object. AddRef and Release serve every
// interface the object derives from.
//
//   class Picture final : public com::SelfDeleting<IPicture> { ... };
//   CComPtr<IPicture> picture(new Picture(...));
#pragma once

#include <com/Unknown.h>

namespace com {

template <class... Interfaces> class SelfDeleting : public Interfaces... {
public:
    SelfDeleting() = default;
    SelfDeleting(const SelfDeleting&) = delete;
    SelfDeleting& operator=(const SelfDeleting&) = delete;

    ULONG AddRef() override { return InterlockedIncrement(&references_); }
    ULONG Release() override {
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            delete this;
        }
        return left;
    }

protected:
    virtual ~SelfDeleting() = default;

private:
    ULONG references_ = 0;
};

} // namespace com
