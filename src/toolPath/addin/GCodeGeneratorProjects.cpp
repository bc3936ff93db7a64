// The project map: one project per part or assembly document the add-in works on.
#include "addin/GCodeGenerator.h"

#include "utils/DocumentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <atl/ComVariant.h>

#include <tuple>
#include <utility>

void GCodeGenerator::openProject(CComPtr<SldWorks::IModelDoc2> document) {
    Expects(document != nullptr);
    if (findProject(document) != nullptr) {
        throw Utils::Failed("Can't open project for document which is already opened.");
    }
    makeProjectEntry(std::move(document), revision >= 14 ? revision : 0);
}

void GCodeGenerator::makeProjectEntry(CComPtr<SldWorks::IModelDoc2> document, int projectRevision) {
    const gsl::not_null<SldWorks::IModelDoc2*> key(document.p);
    // Built in place: a constructor that throws leaves the map as it was.
    projects.emplace(
        std::piecewise_construct, std::forward_as_tuple(key),
        std::forward_as_tuple(projectRevision, application, std::move(document),
                              [this](SldWorks::IModelDoc2* closed) { onDocumentClosed(closed); }));
}

Project* GCodeGenerator::findProject(SldWorks::IModelDoc2* document) {
    Expects(document != nullptr);
    const auto found = projects.find(gsl::not_null<SldWorks::IModelDoc2*>(document));
    return found == projects.end() ? nullptr : &found->second;
}

std::vector<CComPtr<SldWorks::IModelDoc2>> GCodeGenerator::getOpenDocuments() {
    CComVariant list;
    throwIfFailed(application->GetDocuments(&list), "Failed to get documents list.");
    if (list.vt == VT_EMPTY || list.vt == VT_NULL) {
        return {};
    }
    std::vector<CComPtr<SldWorks::IModelDoc2>> supported;
    for (auto& document : variantToVector<CComPtr<SldWorks::IModelDoc2>>(list)) {
        if (isSupportedDocumentType(document)) {
            supported.push_back(std::move(document));
        }
    }
    return supported;
}

void GCodeGenerator::openProjectsForOpenDocuments() {
    for (const auto& document : getOpenDocuments()) {
        if (!hasActiveView(document)) {
            continue;
        }
        openProject(document);
        // A toolpath that cannot be read now is read again before the connect completes.
        try {
            findProject(document)->loadAndShow();
        } catch (...) {
        }
    }
}

// Everything the project made for the document goes with it. Its sink, inside the host's close
// call now, stays without the document until the next close or the disconnect.
void GCodeGenerator::onDocumentClosed(SldWorks::IModelDoc2* document) {
    if (document == nullptr) {
        return;
    }
    const auto found = projects.find(gsl::not_null<SldWorks::IModelDoc2*>(document));
    if (found != projects.end()) {
        closedProjectSink = found->second.getEventHandler();
        projects.erase(found);
        closedProjectSink->releaseDocument();
    }
}
