// Array data in and out of the host's members, for the tests.
#pragma once

#include "geometry/Transform.h"
#include "objects/VariantArrays.h"

#include <atl/ComPtr.h>
#include <atl/ComVariant.h>
#include <sldworks/Math.h>

#include <gtest/gtest.h>

#include <vector>

// A failed EXPECT is recorded but does not stop the helper, so the caller goes on with whatever
// the variant then holds.
inline CComVariant arrayOf(const std::vector<double>& values) {
    CComVariant variant;
    EXPECT_EQ(swhost::putDoubles(values, &variant), S_OK);
    return variant;
}

inline std::vector<double> doublesOf(const VARIANT& variant) {
    std::vector<double> values;
    EXPECT_EQ(swhost::readDoubles(variant, values), S_OK);
    return values;
}

// Doubles as a check that the getter answers S_OK. The local variant owns the array and frees it
// on return, after the values were copied out.
template <class Interface> std::vector<double> arrayDataOf(Interface* object) {
    CComVariant data;
    EXPECT_EQ(object->get_ArrayData(&data), S_OK);
    return doublesOf(data);
}

// The IDispatch answer of a member, cast to the interface the test expects of it.
template <class Interface> CComPtr<Interface> as(IDispatch* object) {
    // Stays null for a null object, which lets tests compare an empty answer with nullptr.
    // Otherwise QueryInterface adds a reference that the result owns, and the caller's own
    // reference is untouched.
    CComPtr<Interface> cast;
    if (object != nullptr) {
        EXPECT_EQ(object->QueryInterface(com::iidOf<Interface>(), reinterpret_cast<void**>(&cast)),
                  S_OK);
    }
    return cast;
}

// For raw out pointers that arrive with a reference the caller must give back. The cast adds one
// and Release drops the one handed over, so the result holds the sole reference this call leaves
// behind. Using it on a borrowed pointer would release once too often.
template <class Interface> CComPtr<Interface> taken(IDispatch* object) {
    CComPtr<Interface> cast = as<Interface>(object);
    if (object != nullptr) {
        object->Release();
    }
    return cast;
}

inline std::vector<double> transformArray(const swhost::geometry::Transform& transform) {
    const auto array = transform.toArray();
    return {array.begin(), array.end()};
}
