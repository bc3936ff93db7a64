/*
 * Resolves a stored persistent reference to the live object in a document. The three functions
 * form a chain: text is parsed into bytes, the bytes are packed into a safe array variant, and the
 * variant goes to the document's extension. A missing object leaves the last step as an empty
 * pointer and becomes an exception one level up.
 */
#include "utils/PersistentReferenceWrappers.h"

#include "utils/DocumentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <sstream>

using namespace SldWorks;

CComPtr<IDispatch> getObjectByPersistentReference3(VARIANT reference, IModelDoc2* document) {
    const auto extension = getExtension(document);
    LONG errorCode = 0;
    CComPtr<IDispatch> object;
    // The host's error code is not passed on; callers recognise a miss by the empty pointer.
    throwIfFailed(extension.get()->GetObjectByPersistReference3(reference, &errorCode, &object),
                  "getObjectByPersistentReference3() function couldn't get object by given "
                  "persistent reference from document extention(IModelDocExtention).");
    return object;
}

CComPtr<IDispatch> getObjectByPersistentReference(const std::vector<std::uint8_t>& reference,
                                                  IModelDoc2* document) {
    CComVariant bytes = vectorByteToSafeArray(reference);
    throwIfEmpty(bytes, "in getObjectByPersistentReference() function vectorByteToSafeArray() "
                        "returned nullptr.");
    // The host reads the argument only; the copy is cleared here after the call.
    CComVariant copy(bytes);
    CComPtr<IDispatch> object = getObjectByPersistentReference3(copy, document);
    if (!object) {
        throw Utils::NullPtr("in getObjectByPersistentReference() function "
                             "getObjectByPersistentReference3() returned nullptr.");
    }
    return object;
}

gsl::not_null<CComPtr<IDispatch>> getObjectByPersistentReference(IModelDoc2* document,
                                                                 const std::string& reference) {
    std::istringstream text(reference);
    std::vector<std::uint8_t> bytes;
    std::int32_t value = 0;
    // "12 300 x 7" gives the bytes 12 and 44 (300 & 0xFF) and stops at x. The int32 matters:
    // extraction straight into a uint8_t would read single characters, not numbers.
    while (text >> value) {
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    }
    return getObjectByPersistentReference(bytes, document);
}
