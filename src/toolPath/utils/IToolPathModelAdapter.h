// The read-only face of a toolpath that the tree control reads across the two modules.
// Both modules compile this declaration, so its slot order is the contract: the three of
// IUnknown, then the four below. Texts are UTF-8 and owned by the toolpath.
#pragma once

#include <com/Unknown.h>

#include <cstdint>

struct IToolPathModelAdapter : public IUnknown {
    virtual const char* getName() const = 0;
    virtual std::uint64_t getSegmentCount() const = 0;
    // An empty text for an index at or beyond the count.
    virtual const char* getSegmentName(std::uint64_t index) const = 0;
    // The validity (0 valid, 1 invalid) of the toolpath or segment of that name; valid when
    // no item bears it. The name must not be null.
    virtual std::int32_t getItemStatus(const char* itemName) const = 0;

protected:
    ~IToolPathModelAdapter() = default;
};

COM_INTERFACE_IID(IToolPathModelAdapter, "B4EEB7D4-E554-4843-84F3-2DD8E14656B9");
