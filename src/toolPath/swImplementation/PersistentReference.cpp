/*
 * Asks the host for the bytes that identify an object and turns them into the text the handles
 * keep. The bytes and their count come from two separate calls, and a failure in either ends the
 * whole request with an exception.
 */
#include "swImplementation/PersistentReference.h"

#include "utils/Exceptions.h"

#include <atl/AtlThrow.h>
#include <atl/ComPtr.h>
#include <atl/ComSafeArray.h>
#include <atl/ComVariant.h>

#include <algorithm>

using namespace SldWorks;

namespace SolidWorksImplementation {

namespace {

void requireSuccess(HRESULT hr, const char* message) {
    // Stricter than the usual success test: S_FALSE throws as well, so an answer without a result
    // is not taken for one.
    if (hr != S_OK) {
        throw Utils::ComStatusError(message, hr);
    }
}

std::vector<std::uint8_t> referenceBytes(IModelDoc2* document, IDispatch* object) {
    CComPtr<IModelDocExtension> extension;
    requireSuccess(document->get_Extension(&extension),
                   "getObjectByPersistentReference3() function couldn't get document "
                   "extention(IModelDocExtention) from document(IModelDoc).");
    CComVariant reference;
    requireSuccess(extension->GetPersistReference3(object, &reference),
                   "GetPersistReference3() function couldn't get persistent reference from "
                   "document extention(IModelDocExtention).");
    LONG count = 0;
    requireSuccess(extension->GetPersistReferenceCount3(object, &count),
                   "GetPersistReferenceCount3() function couldn't get persistent reference bytes "
                   "count from document extention(IModelDocExtention).");

    // Checked before parray is read, because in a variant of another type the same memory holds
    // something else.
    if ((reference.vt & VT_ARRAY) == 0) {
        AtlThrow(E_INVALIDARG);
    }
    const CComSafeArray<BYTE> array(reference.parray);
    // The clamp below also keeps a negative count from turning into a huge size in the cast.
    std::vector<std::uint8_t> bytes;
    // The host's count decides how many bytes are read, but an array shorter than that
    // count fails below, so it need not be trusted for the reservation.
    bytes.reserve(static_cast<std::size_t>(
        std::clamp<long long>(count, 0, static_cast<long long>(array.GetCount()))));
    // A count of 0 or less reads nothing and gives an empty vector.
    for (LONG index = 0; index < count; ++index) {
        bytes.push_back(array.GetAt(index));
    }
    return bytes;
}

} // namespace

template <class Object>
std::vector<std::uint8_t> getPersistentReferenceBytes(IModelDoc2* document, Object* object) {
    return referenceBytes(document, object);
}

// The template body is visible only here, so these three types are the ones other sources can link
// against; a further type needs its own line.
template std::vector<std::uint8_t> getPersistentReferenceBytes(IModelDoc2*, IFeature*);
template std::vector<std::uint8_t> getPersistentReferenceBytes(IModelDoc2*, ISketch*);
template std::vector<std::uint8_t> getPersistentReferenceBytes(IModelDoc2*, ISketchPoint*);

std::string bytesToReferenceString(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    // Each number is followed by a space, the last one too: bytes 1 and 255 become "1 255 ", and
    // no bytes give an empty text.
    for (const std::uint8_t byte : bytes) {
        text += std::to_string(static_cast<unsigned>(byte));
        text += ' ';
    }
    return text;
}

} // namespace SolidWorksImplementation
