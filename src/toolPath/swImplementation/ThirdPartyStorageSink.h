// Output device over a document's add-in stream, for boost::iostreams::stream. Copies share one
// connection, which holds the storage request until the last copy goes.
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

class ThirdPartyStorageSink {
public:
    typedef char char_type;
    typedef boost::iostreams::sink_tag category;

    // Requests the stream for storing; the request's failures leave the constructor.
    ThirdPartyStorageSink(gsl::not_null<SldWorks::IModelDoc2*> document, const std::string& name);

    // Bytes written; 0 when the document has no such storage.
    std::streamsize write(const char* data, std::streamsize count);

    using Impl = StorageRequest<Utils::IStreamWriter, true>;

private:
    std::shared_ptr<Impl> impl;
};

} // namespace SolidWorksImplementation
