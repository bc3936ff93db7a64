// One-dimensional SAFEARRAYs inside VARIANTs, as the host's members take and give lists and
// coordinates. Readers answer E_INVALIDARG for anything but a one-dimensional array of the
// expected element type; writers fill an out-VARIANT without looking at its old contents.
#pragma once

#include <com/Variant.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace swhost {

HRESULT readDoubles(const VARIANT& from, std::vector<double>& values);
// Exactly `count` values, read into place; E_INVALIDARG for any other count.
HRESULT readDoubles(const VARIANT& from, double* values, std::size_t count);
HRESULT readBytes(const VARIANT& from, std::vector<std::uint8_t>& values);

HRESULT putDoubles(const std::vector<double>& values, VARIANT* to);
HRESULT putDoubles(const double* values, std::size_t count, VARIANT* to);
HRESULT putLongs(const std::vector<LONG>& values, VARIANT* to);
HRESULT putBytes(const std::vector<std::uint8_t>& values, VARIANT* to);
// Each element gets its own reference.
HRESULT putObjects(const std::vector<IDispatch*>& objects, VARIANT* to);
// Hands the objects over to the array, which takes its own references: the caller's
// references are released whether or not the array is made.
HRESULT putOwnedObjects(const std::vector<IDispatch*>& objects, VARIANT* to);

} // namespace swhost
