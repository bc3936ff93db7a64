// Seekable input device over a document's add-in stream, for boost::iostreams::stream. Copies
// share one connection, which holds the storage request until the last copy goes.
#pragma once

#include "swImplementation/StorageRequest.h"
#include "utils/IStreamAdapter.h"

#include <atl/ComBSTR.h>
#include <gsl/gsl>
#include <sldworks/SldWorks.h>

#include <boost/iostreams/categories.hpp>

#include <ios>
#include <memory>
#include <string>

namespace SolidWorksImplementation {

class ThirdPartyStorageSource {
public:
    typedef char char_type;
    struct category : boost::iostreams::input_seekable, boost::iostreams::device_tag {};

    // Requests the stream for reading; the request's failures leave the constructor.
    ThirdPartyStorageSource(gsl::not_null<SldWorks::IModelDoc2*> document, const std::string& name);

    // Bytes read; 0, the end of the input, when the document has no such storage.
    std::streamsize read(char* buffer, std::streamsize count);
    // The new absolute position; 0 when the document has no such storage.
    std::streampos seek(std::streamoff offset, std::ios_base::seekdir direction);

    using Impl = StorageRequest<Utils::IStreamReader, false>;

private:
    std::shared_ptr<Impl> impl;
};

} // namespace SolidWorksImplementation
