// Seekable input device over a document's add-in stream, for boost::iostreams::stream. Copies
// share one connection, which holds the storage request until the last copy goes.
#pragma once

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

    struct Impl {
        Impl(gsl::not_null<SldWorks::IModelDoc2*> document, const std::string& name);
        ~Impl();
        Impl(const Impl&) = delete;
        Impl& operator=(const Impl&) = delete;

        // Not counted: the caller's document outlives the stream.
        gsl::not_null<SldWorks::IModelDoc2*> document;
        CComBSTR name;
        // Empty when the document has no such storage.
        std::unique_ptr<Utils::IStreamReader> stream;
    };

private:
    std::shared_ptr<Impl> impl;
};

} // namespace SolidWorksImplementation
