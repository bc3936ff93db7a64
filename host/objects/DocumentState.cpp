/*
 * Keeps the selection list and the add-in storage streams of a document and connects both to the
 * rest of the host. Selection changes made through select, clearSelection and deselectComponent
 * are followed by a refresh of the open page, while the page makes its own changes through
 * callbacks set in the constructor. Storage for writing runs in two steps: requestStorage hands
 * out a stream and remembers it, and releaseStorage copies its content into the model.
 */
#include "objects/DocumentState.h"

#include "core/Outputs.h"
#include "objects/ModelBound.h"
#include "ui/PropertyPage.h"

#include <com/MemoryStream.h>
#include <sldworks/Constants.h>

#include <algorithm>

namespace swhost {

namespace {

model::ComponentPath componentsOf(IDispatch* object) {
    const IModelBound* bound = modelBoundOf(object);
    return bound == nullptr ? model::ComponentPath{} : bound->boundContext().components;
}

bool sameObject(IDispatch* a, IDispatch* b) {
    // Compares COM identity rather than pointers, since one object can be reached through
    // different interface pointers.
    return CComPtr<IDispatch>(a).IsEqualObject(b);
}

// Reads the whole stream through a clone, which has its own seek position, so the position of
// whoever still holds the stream does not move.
HRESULT copyOut(IStream* stream, std::vector<std::uint8_t>& bytes) {
    STATSTG status{};
    HRESULT hr = stream->Stat(&status, STATFLAG_NONAME);
    if (FAILED(hr)) {
        return hr;
    }
    CComPtr<IStream> reader;
    hr = stream->Clone(&reader);
    if (FAILED(hr)) {
        return hr;
    }
    LARGE_INTEGER start{};
    hr = reader->Seek(start, STREAM_SEEK_SET, nullptr);
    if (FAILED(hr)) {
        return hr;
    }
    bytes.resize(static_cast<std::size_t>(status.cbSize.QuadPart));
    ULONG read = 0;
    hr = reader->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
    // Trimmed to what was really read: if Stat reports 10 bytes and Read delivers 8, 8 remain.
    bytes.resize(read);
    return hr;
}

} // namespace

DocumentState::DocumentState(std::shared_ptr<Session> session,
                             std::shared_ptr<model::Document> document)
    : model(std::move(document)), pages_(std::make_shared<ui::PageShelf>(std::move(session))) {
    // Both callbacks capture this, and the shelf is shared and may outlive the state, so the
    // destructor has to reset them.
    pages_->selectInDocument = [this](LONG mark, IDispatch* picked) { replaceMark(mark, picked); };
    pages_->selectedInDocument = [this](LONG mark) {
        std::vector<IDispatch*> objects;
        for (const SelectionEntry* entry : selected(mark)) {
            objects.push_back(entry->object.p);
        }
        return objects;
    };
}

DocumentState::~DocumentState() {
    pages_->selectInDocument = nullptr;
    pages_->selectedInDocument = nullptr;
}

// The pointers lead into selection_ and are valid until the list next changes.
std::vector<const SelectionEntry*> DocumentState::selected(LONG mark) const {
    std::vector<const SelectionEntry*> entries;
    for (const auto& entry : selection_) {
        if (mark == SldWorks::swSelMarkAny || entry.mark == mark) {
            entries.push_back(&entry);
        }
    }
    return entries;
}

void DocumentState::select(IDispatch* object, const model::ComponentPath& components, bool append,
                           LONG mark) {
    if (!append) {
        selection_.clear();
    }
    const auto found = std::find_if(selection_.begin(), selection_.end(), [&](const auto& entry) {
        return sameObject(entry.object, object);
    });
    // An object selected again keeps its place and its components; just the mark changes.
    if (found != selection_.end()) {
        found->mark = mark;
    } else {
        selection_.push_back({object, mark, components});
    }
    pages_->showDocumentSelection();
}

// With a page open and all false, entries marked 1, 1 and 2 shrink to the last one when the
// focused box has mark 1. If no box has the focus, nothing is removed.
void DocumentState::clearSelection(bool all) {
    ui::PropertyPage* page = pages_->openPage();
    if (all || page == nullptr) {
        selection_.clear();
    } else {
        for (const auto& control : page->controls()) {
            if (control->hasFocus()) {
                replaceMark(control->mark(), nullptr);
            }
        }
    }
    pages_->showDocumentSelection();
}

template <class Drop> bool DocumentState::dropEntries(Drop&& drop) {
    // Rebuilt rather than erased in place: entries are copied, never move-assigned.
    std::vector<SelectionEntry> kept;
    for (const auto& entry : selection_) {
        if (!drop(entry)) {
            kept.push_back(entry);
        }
    }
    const bool any = kept.size() != selection_.size();
    // The dropped entries are released when kept goes out of scope, after selection_ already holds
    // the new list. References into the old list end there too.
    selection_.swap(kept);
    return any;
}

bool DocumentState::deselectComponent(const model::Component& component) {
    const bool any = dropEntries([&](const SelectionEntry& entry) {
        // An entry's path lists the components around it, not the object itself, so a selected
        // component has to be recognised by its model object.
        const IModelBound* bound = modelBoundOf(entry.object);
        return std::any_of(entry.components.begin(), entry.components.end(),
                           [&](const auto& c) { return c.get() == &component; }) ||
               (bound != nullptr && bound->boundObject().get() == &component);
    });
    if (any) {
        pages_->showDocumentSelection();
    }
    return any;
}

// Drops the entries of the mark and then appends the object, if there is one. It does not refresh
// the page; clearSelection does that itself afterwards.
void DocumentState::replaceMark(LONG mark, IDispatch* object) {
    dropEntries([mark](const SelectionEntry& entry) { return entry.mark == mark; });
    if (object != nullptr) {
        selection_.push_back({object, mark, componentsOf(object)});
    }
}

HRESULT DocumentState::requestStorage(const std::string& name, bool storing, IUnknown** stream) {
    return withOutputs(
        [&] {
            // Counted first, so requests that fail or find nothing are included.
            ++requests_[name];
            IStream* made = nullptr;
            if (storing) {
                // TRUE makes the stream free its memory with its last reference.
                const HRESULT hr = CreateStreamOnHGlobal(nullptr, TRUE, &made);
                if (FAILED(hr)) {
                    return hr;
                }
                // The list adds a reference of its own; the one from creation goes to the caller.
                // The content thus stays readable at release even if the caller has already let go
                // of the stream.
                storing_[name].emplace_back(made);
            } else {
                const auto stored = model->storage.find(name);
                if (stored == model->storage.end()) {
                    // Nothing stored under this name is not an error, so a success code other than
                    // S_OK reports it.
                    return S_FALSE;
                }
                const HRESULT hr =
                    com::createMemoryStream(stored->second.data(), stored->second.size(), &made);
                if (FAILED(hr)) {
                    return hr;
                }
            }
            *stream = made;
            return S_OK;
        },
        stream);
}

void DocumentState::abandonStoring(const std::string& name) {
    const auto open = storing_.find(name);
    if (open == storing_.end()) {
        return;
    }
    // Removes the newest stream, so this must directly follow the request being abandoned. The
    // request count stays as it is.
    open->second.pop_back();
    if (open->second.empty()) {
        storing_.erase(open);
    }
}

void DocumentState::releaseStorage(const std::string& name) {
    ++releases_[name];
    const auto open = storing_.find(name);
    if (open == storing_.end()) {
        return;
    }
    // Streams are copied in the order they were requested, so the last one that can be read wins.
    // One that cannot be read leaves the stored bytes alone.
    for (const auto& stream : open->second) {
        std::vector<std::uint8_t> bytes;
        if (SUCCEEDED(copyOut(stream, bytes))) {
            model->storage[name] = std::move(bytes);
        }
    }
    // One release ends all open streams of the name; later writes to them no longer reach the
    // document, and a further release is just counted.
    storing_.erase(open);
}

int DocumentState::storageRequests(const std::string& name) const {
    // Looked up with find because operator[] would insert an entry; a name never requested counts
    // as 0.
    const auto found = requests_.find(name);
    return found == requests_.end() ? 0 : found->second;
}

int DocumentState::storageReleases(const std::string& name) const {
    const auto found = releases_.find(name);
    return found == releases_.end() ? 0 : found->second;
}

com::WString DocumentState::activePageTitle() const {
    const ui::PropertyPage* page = pages_->openPage();
    return page == nullptr ? com::WString{} : page->title();
}

} // namespace swhost
