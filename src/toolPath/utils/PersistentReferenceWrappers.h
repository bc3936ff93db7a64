// Looking an object up in a document by its persistent reference: the host's byte string,
// or its text form (the bytes as decimal numbers separated by white space).
#pragma once

#include <atl/ComPtr.h>
#include <com/Variant.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <cstdint>
#include <string>
#include <vector>

// Empty when the host finds no object.
CComPtr<IDispatch> getObjectByPersistentReference3(VARIANT reference,
                                                   SldWorks::IModelDoc2* document);
// Throws Utils::NullPtr when the host finds no object.
CComPtr<IDispatch> getObjectByPersistentReference(const std::vector<std::uint8_t>& reference,
                                                  SldWorks::IModelDoc2* document);
// Reads numbers up to the first that cannot be read; each gives its low 8 bits as a byte.
gsl::not_null<CComPtr<IDispatch>> getObjectByPersistentReference(SldWorks::IModelDoc2* document,
                                                                 const std::string& reference);
