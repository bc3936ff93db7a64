// The persistent reference of a document object, as the host's bytes and as the text a
// handle keeps and the document stores: each byte in decimal followed by one space.
#pragma once

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace SolidWorksImplementation {

// Object is SldWorks::IFeature, ISketch or ISketchPoint. Host failures of the extension calls
// throw Utils::ComStatusError; an answer that holds no byte array, or fewer bytes than the host
// counted, throws the class library's E_INVALIDARG failure.
template <class Object>
std::vector<std::uint8_t> getPersistentReferenceBytes(SldWorks::IModelDoc2* document,
                                                      Object* object);

// "12 0 255 " for the bytes 12, 0, 255; empty for no bytes.
std::string bytesToReferenceString(const std::vector<std::uint8_t>& bytes);

template <class Object>
std::string getPersistentReferenceString(SldWorks::IModelDoc2* document, Object* object) {
    return bytesToReferenceString(getPersistentReferenceBytes(document, object));
}

// A handle's reference text: fresh from its live object, or the stored text when the handle
// is unresolved or the host cannot give the reference, so that a deleted object keeps its
// last known text. The class library's failures are not caught.
template <class Object>
std::string currentReferenceString(SldWorks::IModelDoc2* document, const CComPtr<Object>& live,
                                   const std::string& stored) {
    if (live) {
        try {
            return getPersistentReferenceString(document, live.p);
        } catch (const std::exception&) {
        }
    }
    return stored;
}

} // namespace SolidWorksImplementation
