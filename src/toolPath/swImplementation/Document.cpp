/*
 * Holds one document's toolpath and moves it between memory and the document's storage stream.
 * Saving builds the complete bytes first and then writes them, while loading reads into a local
 * toolpath and takes it over only when complete. An unreadable stream leaves a remembered byte
 * text behind, which saveToolPath() compares with the current bytes to decide whether it may
 * overwrite. setToolPath() and removeToolPath() discard that text, because the user has then
 * decided what is stored. Handles are made through the factories with the plain document pointer.
 */
#include "swImplementation/Document.h"

#include "swImplementation/DocumentVersion.h"
#include "swImplementation/HandleFactories.h"
#include "swImplementation/SolidworksArchive.h"
#include "swImplementation/StorageStreamName.h"
#include "swImplementation/ThirdPartyStorageSink.h"
#include "swImplementation/ThirdPartyStorageSource.h"
#include "swImplementation/ToolPathSerialization.h"
#include "utils/DocumentWrappers.h"
#include "utils/Failed.h"
#include "utils/ManipulatorWrappers.h"
#include "utils/SelectionWrappers.h"
#include "utils/ThrowIfFailed.h"

#include <atl/AtlThrow.h>

#include <boost/iostreams/stream.hpp>

#include <cstdint>
#include <exception>
#include <ios>
#include <sstream>
#include <utility>

namespace SolidWorksImplementation {

namespace {

using SourceStream = boost::iostreams::stream<ThirdPartyStorageSource>;
using SinkStream = boost::iostreams::stream<ThirdPartyStorageSink>;

// The header and the archive of the toolpath, or of none.
std::string storedBytes(const ToolPathModel::ToolPath* toolPath,
                        CadAbstractionLayer::IDocument& document) {
    std::ostringstream bytes;
    writeDocumentVersion(bytes, 0);
    {
        // The inner block ends the archive before the bytes are taken, so anything its destructor
        // still writes is included.
        Utils::SolidworksOArchive archive(bytes, 0);
        archive.document = &document;
        writeToolPath(archive, toolPath);
    }
    return bytes.str();
}

} // namespace

Document::Document(CComPtr<SldWorks::IModelDoc2> modelDoc) : modelDoc(std::move(modelDoc)) {}

Document::~Document() = default;

void Document::setToolPathChangedCallback(std::function<void(ToolPathModel::ToolPath*)> callback) {
    // An empty callback must not be wrapped: the lambda would make onToolPathChanged look set, and
    // calling it would throw std::bad_function_call.
    if (!callback) {
        onToolPathChanged = nullptr;
        return;
    }
    onToolPathChanged = [this, callback = std::move(callback)](ToolPathModel::ToolPath* held) {
        // Counted before the call, so a callback that asks for the count already sees the new one.
        // Without a callback nothing is counted.
        ++toolPathReplacements;
        callback(held);
    };
}

void Document::setToolPathUpdatedCallback(std::function<void()> callback) {
    onToolPathUpdated = std::move(callback);
}

void Document::setToolPath(const ToolPathModel::ToolPath& newToolPath) {
    // The copy is complete before the old toolpath is deleted, so the argument may be the held
    // toolpath itself, and a failing copy leaves the old one in place.
    toolPath = std::make_unique<ToolPathModel::ToolPath>(newToolPath);
    toolPathAtUnreadableLoad.reset();
    if (onToolPathChanged) {
        onToolPathChanged(toolPath.get());
    }
}

void Document::removeToolPath() {
    toolPath.reset();
    // Needed for the removal to reach the storage: after an unreadable load the remembered bytes
    // are those of no toolpath, so the next save would find them equal and write nothing.
    toolPathAtUnreadableLoad.reset();
    if (onToolPathChanged) {
        onToolPathChanged(nullptr);
    }
}

void Document::notifyToolPathUpdated() {
    if (!toolPath) {
        return;
    }
    toolPath->validate();
    if (onToolPathUpdated) {
        onToolPathUpdated();
    }
}

LoadOutcome Document::loadToolPath() {
    const gsl::not_null<SldWorks::IModelDoc2*> document = checkedModelDoc();
    // What the user changed is gone with whatever the load finds.
    unsavedChanges = false;
    // Stays the result unless a branch below replaces it, so both a throw and a newer format end
    // here: version 1 is left unread, while version 0 or a stream without a header goes on to the
    // archive.
    LoadOutcome outcome = LoadOutcome::Unreadable;
    std::unique_ptr<ToolPathModel::ToolPath> read;
    std::int64_t version = 0;
    try {
        // Local to this block, so the stream is closed before any callback runs. The peek below
        // consumes nothing, and the header is still read from the first byte.
        auto stream = std::make_unique<SourceStream>(document, toolPathStorageName);
        if (stream->peek() == std::char_traits<char>::eof()) {
            outcome = LoadOutcome::NothingStored;
        } else {
            version = readDocumentVersion(*stream);
            // A newer format is left unread.
            if (version <= 0) {
                Utils::SolidworksIArchive archive(*stream, 0);
                archive.document = this;
                read = readToolPath(archive);
                outcome = LoadOutcome::Loaded;
            }
        }
    } catch (const std::exception&) {
        // Every failure to read is the unreadable outcome.
    }
    if (outcome != LoadOutcome::Loaded) {
        dropForUnloadedStream(outcome);
        return outcome;
    }
    toolPath = std::move(read);
    toolPathAtUnreadableLoad.reset();
    try {
        if (onToolPathChanged) {
            onToolPathChanged(toolPath.get());
        }
        storageVersion = version;
    } catch (const std::exception&) {
        // The toolpath was read and stays held; whoever failed to take it reports that itself.
    }
    return outcome;
}

void Document::dropForUnloadedStream(LoadOutcome outcome) {
    // Noted before the reset, because the removal is reported only when a toolpath was held.
    const bool toolPathDropped = toolPath != nullptr;
    toolPath.reset();
    if (outcome == LoadOutcome::Unreadable) {
        try {
            // The held toolpath is already gone, so this is what a save would write now. As long
            // as the user creates nothing, the save builds the same bytes and leaves the stream
            // alone.
            toolPathAtUnreadableLoad = storedBytes(nullptr, *this);
        } catch (const std::exception&) {
            // A stream that cannot be compared with is kept by no save.
            toolPathAtUnreadableLoad.emplace();
        }
    } else {
        toolPathAtUnreadableLoad.reset();
    }
    // Whoever shows the toolpath must not read the deleted one any longer.
    if (toolPathDropped && onToolPathChanged) {
        try {
            onToolPathChanged(nullptr);
        } catch (const std::exception&) {
        }
    }
}

void Document::saveToolPath() {
    const gsl::not_null<SldWorks::IModelDoc2*> document = checkedModelDoc();
    const std::string bytes = storedBytes(toolPath.get(), *this);
    // An empty optional equals no string, so without a preceding unreadable load the save goes on
    // to write.
    if (bytes == toolPathAtUnreadableLoad) {
        unsavedChanges = false;
        return;
    }
    storageVersion = 0;
    auto stream = std::make_unique<SinkStream>(document, toolPathStorageName);
    // Without this mask a refused write would only set a state bit and the save would seem to have
    // worked.
    stream->exceptions(std::ios::badbit | std::ios::failbit);
    try {
        stream->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out while a failure can still be reported; left to the destructor,
        // it would go unnoticed.
        stream->flush();
    } catch (const std::ios_base::failure&) {
        // The stream's own text says nothing of what failed.
        throw Utils::Failed("The document's storage did not take the toolpath's bytes.");
    }
    // Both marks change only after the flush. When the write throws, the changes still count as
    // unsaved and the next save tries again.
    toolPathAtUnreadableLoad.reset();
    unsavedChanges = false;
}

void Document::markModified() noexcept {
    unsavedChanges = true;
    if (modelDoc) {
        // A host that does not take the mark only cannot remind the user to save.
        modelDoc->SetSaveFlag();
    }
}

// Both flags must be set: the host's flag alone would also be true for model changes that have
// nothing to do with the toolpath.
bool Document::hasUnsavedChanges() const noexcept {
    if (!unsavedChanges || !modelDoc) {
        return false;
    }
    // Starts as modified, and a failing call counts as modified too, so in doubt the changes are
    // reported as unsaved.
    VARIANT_BOOL modified = VARIANT_TRUE;
    // The host clears its flag when the document is saved, closed or read again.
    return modelDoc->GetSaveFlag(&modified) != S_OK || modified != VARIANT_FALSE;
}

HWND Document::ownerWindow() const noexcept {
    try {
        return getHwnd();
    } catch (...) {
        // An exception leaving a noexcept function would end the program, so every type is caught.
        return nullptr;
    }
}

gsl::not_null<std::shared_ptr<CoordinateSystem>>
Document::getCoordinateSystem(const std::string& reference) {
    return std::shared_ptr<CoordinateSystem>(makeCoordinateSystem(checkedModelDoc(), reference));
}

gsl::not_null<std::shared_ptr<SketchItem>> Document::getSketch(const std::string& reference) {
    return std::shared_ptr<SketchItem>(makeSketchItem(checkedModelDoc(), reference));
}

gsl::not_null<std::shared_ptr<SketchPoint>> Document::getSketchPoint(const std::string& reference) {
    return std::shared_ptr<SketchPoint>(makeSketchPoint(checkedModelDoc(), reference));
}

std::unique_ptr<CoordinateSystem>
Document::createCoordinateSystem(const CComPtr<IDispatch>& selected) {
    return makeCoordinateSystemFromSelection(checkedModelDoc(), selected);
}

std::unique_ptr<SketchItem> Document::createSketch(const CComPtr<IDispatch>& selected) {
    return makeSketchItemFromSelection(checkedModelDoc(), selected);
}

std::unique_ptr<SketchPoint> Document::createSketchPoint(const CComPtr<IDispatch>& selected) {
    return makeSketchPointFromSelection(checkedModelDoc(), selected);
}

gsl::not_null<CComPtr<SldWorks::IModelView>> Document::getModelView() const {
    // The leading :: is needed to reach the free function, since the plain name would find this
    // member. The same holds for showManipulator and clearSelection below.
    return ::getModelView(checkedModelDoc());
}

HWND Document::getHwnd() const {
    const gsl::not_null<CComPtr<SldWorks::IModelView>> view{getActiveView(checkedModelDoc())};
    LONGLONG handle = 0;
    throwIfFailed(view->GetViewHWndx64(&handle), "Can't get document HWND.");
    // The host gives the handle as a 64-bit integer, which is brought to pointer width before the
    // cast.
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle));
}

void Document::showManipulator(SldWorks::IManipulator* manipulator) const {
    ::showManipulator(manipulator, checkedModelDoc());
}

std::vector<gsl::not_null<CComPtr<IDispatch>>>
Document::getSelectedObject(std::int32_t mark) const {
    return getSelectedObjects(checkedModelDoc(), mark);
}

void Document::clearSelection(std::int32_t mark) {
    const gsl::not_null<SldWorks::IModelDoc2*> document = checkedModelDoc();
    if (mark == -1) {
        ::clearSelection(document, true);
        return;
    }
    for (const CComPtr<SldWorks::IComponent2>& component : getSelectedComponents(document, mark)) {
        deSelectComponent(document, component);
    }
}

gsl::not_null<SldWorks::IModelDoc2*> Document::checkedModelDoc() const {
    // Checked before the not_null is built, so an empty pointer gives the library's failure
    // instead of a broken gsl contract. The returned pointer is borrowed from the member.
    ATLENSURE(modelDoc != nullptr);
    return modelDoc.p;
}

} // namespace SolidWorksImplementation
