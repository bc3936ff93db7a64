/*
 * Moves array elements between VARIANTs and C++ containers. Reading goes through readElements,
 * which checks the VARIANT, attaches a CComSafeArray to its array without copying and hands the
 * callback a bounded view; toVector adds a converter for the elements, chosen by the
 * specialisations. Writing goes through toSafeArray, which fills a new array and gives it to the
 * returned CComVariant. While reading, the array is only on loan, so it has to be detached before
 * the CComSafeArray is destroyed.
 */
#include "utils/VariantConversion.h"

#include "utils/Exceptions.h"
#include "utils/QueryInterface.h"

#include <atl/ComSafeArray.h>
#include <sldworks/SldWorks.h>

#include <boost/numeric/conversion/cast.hpp>

namespace {

// The array belongs to the VARIANT: it is given back, unlocked and intact, on every path.
template <class T> class DetachOnExit {
public:
    explicit DetachOnExit(CComSafeArray<T>& array) : array_(array) {}
    DetachOnExit(const DetachOnExit&) = delete;
    DetachOnExit& operator=(const DetachOnExit&) = delete;
    // A CComSafeArray destroys the array it still holds, so without this the caller's VARIANT
    // would keep a dangling pointer.
    ~DetachOnExit() { array_.Detach(); }

private:
    // Held by reference, so the guard must be declared after the array: it is then destroyed
    // first.
    CComSafeArray<T>& array_;
};

// The elements of a held array with its bounds read once: an index outside them is the class
// library's E_INVALIDARG failure, as the checked access of the class library gives.
template <class T> class BoundedElements {
public:
    // The data pointer is good only while the CComSafeArray holds the array; the view must not
    // outlive it.
    explicit BoundedElements(const CComSafeArray<T>& array)
        : lower_(array.GetLowerBound()), upper_(array.GetUpperBound()),
          data_(static_cast<T*>(array.m_psa->pvData)) {}

    // Widened before the subtraction, so extreme bounds cannot overflow a LONG. An empty array has
    // bounds 0 and -1, which gives 0.
    long long count() const { return static_cast<long long>(upper_) - lower_ + 1; }
    // The index is in the array's own numbering, not an offset: with bounds 2 to 4, at(2) is the
    // first element and at(0) fails.
    T& at(long long index) const {
        ATLENSURE_THROW(index >= lower_ && index <= upper_, E_INVALIDARG);
        return data_[index - lower_];
    }

private:
    LONG lower_;
    LONG upper_;
    T* data_;
};

// Reads the elements of the VARIANT's array of T, attached for the time of `read`.
template <class T, class Read> auto readElements(const VARIANT& v, Read read) {
    if ((v.vt & VT_ARRAY) == 0) {
        throw Utils::Failed("Variant does not hold SafeArray type.");
    }
    if (v.parray == nullptr) {
        throw Utils::NullPtr("Variant has nullptr instead of safearray.");
    }
    CComSafeArray<T> array;
    // Attach refuses an array whose element type is not T's, which is why vt is tested above for
    // VT_ARRAY alone.
    array.Attach(v.parray);
    const DetachOnExit<T> detach(array);
    return read(BoundedElements<T>(array));
}

template <class E, class T, class Convert>
std::vector<E> toVector(const VARIANT& v, Convert convert) {
    return readElements<T>(v, [&convert](const BoundedElements<T>& elements) {
        const long long count = elements.count();
        std::vector<E> result;
        if (count > 0) {
            result.reserve(static_cast<std::size_t>(count));
        }
        // Counts from 0 whatever the lower bound, so a non-empty array based elsewhere fails:
        // bounds 1 to 3 at index 0, bounds -1 to 1 at index 2.
        for (long long i = 0; i < count; ++i) {
            result.push_back(convert(elements.at(i)));
        }
        return result;
    });
}

template <class T> std::vector<T> copied(const VARIANT& v) {
    return toVector<T, T>(v, [](T element) { return element; });
}

template <class Interface> std::vector<CComPtr<Interface>> cast(const VARIANT& v) {
    return toVector<CComPtr<Interface>, IDispatch*>(v, [](IDispatch* element) {
        checkNotNullForQuery(element);
        return CComPtr<Interface>(queryInterface<Interface>(element).get());
    });
}

template <class T> CComVariant toSafeArray(const T* values, std::size_t size) {
    // Narrowed before anything is allocated, so an oversized input throws with no array to free.
    const auto count = boost::numeric_cast<ULONG>(size);
    CComSafeArray<T> array;
    array.Create(count, 0);
    const BoundedElements<T> elements(array);
    // With size 0 nothing is read, so values may then be null, as data() of an empty vector can
    // be.
    for (ULONG i = 0; i < count; ++i) {
        elements.at(i) = values[i];
    }
    // The working array becomes the VARIANT's: filled once, never copied.
    CComVariant result;
    result.vt = VT_ARRAY | CComSafeArrayTraits<T>::vartype;
    result.parray = array.Detach();
    return result;
}

} // namespace

template <> std::vector<double> variantToVector<double>(const VARIANT& v) {
    return copied<double>(v);
}

template <> std::vector<int> variantToVector<int>(const VARIANT& v) {
    return copied<int>(v);
}

template <> std::vector<CComPtr<IDispatch>> variantToVector<CComPtr<IDispatch>>(const VARIANT& v) {
    // Each CComPtr adds its own reference, so the elements stay alive after the array is gone.
    return toVector<CComPtr<IDispatch>, IDispatch*>(
        v, [](IDispatch* element) { return CComPtr<IDispatch>(element); });
}

template <>
std::vector<CComPtr<SldWorks::IModelDoc2>>
variantToVector<CComPtr<SldWorks::IModelDoc2>>(const VARIANT& v) {
    return cast<SldWorks::IModelDoc2>(v);
}

template <>
std::vector<CComPtr<SldWorks::ISketchPoint>>
variantToVector<CComPtr<SldWorks::ISketchPoint>>(const VARIANT& v) {
    return cast<SldWorks::ISketchPoint>(v);
}

template <>
std::vector<CComPtr<SldWorks::ISketchContour>>
variantToVector<CComPtr<SldWorks::ISketchContour>>(const VARIANT& v) {
    return cast<SldWorks::ISketchContour>(v);
}

template <>
std::vector<gsl::not_null<CComPtr<SldWorks::ICommandTab>>>
variantToVector<gsl::not_null<CComPtr<SldWorks::ICommandTab>>>(const VARIANT& v) {
    return toVector<gsl::not_null<CComPtr<SldWorks::ICommandTab>>, IDispatch*>(
        v, [](IDispatch* element) {
            checkNotNullForQuery(element);
            return queryInterface<SldWorks::ICommandTab>(element);
        });
}

std::array<double, 3> variantToThreeDoubles(const VARIANT& v, const char* message) {
    return readElements<double>(v, [message](const BoundedElements<double>& elements) {
        // Three elements with a lower bound of 1 pass this test but still fail at index 0, with
        // E_INVALIDARG instead of the message.
        if (elements.count() != 3) {
            throw Utils::Failed(message);
        }
        return std::array<double, 3>{elements.at(0), elements.at(1), elements.at(2)};
    });
}

CComVariant vectorDoubleToSafeArray(const std::vector<double>& values) {
    return toSafeArray(values.data(), values.size());
}

CComVariant vectorDoubleToSafeArray(std::initializer_list<double> values) {
    return toSafeArray(values.begin(), values.size());
}

CComVariant vectorByteToSafeArray(const std::vector<std::uint8_t>& values) {
    return toSafeArray(values.data(), values.size());
}

CComVariant vectorIntToSafeArray(const std::vector<int>& values) {
    return toSafeArray(values.data(), values.size());
}

bool isEmpty(const VARIANT& v) {
    // VT_EMPTY is 0 and VT_NULL is 1, the only types below VT_I2, which is 2.
    return v.vt < VT_I2;
}

void throwIfEmpty(const VARIANT& v, const std::string& message) {
    if (isEmpty(v)) {
        throw Utils::Failed(message);
    }
}
