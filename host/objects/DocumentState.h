// What an open document keeps beside its content: the selection list, the add-in storage
// streams with their request and release counts, and its pages.
#pragma once

#include "core/Session.h"
#include "model/Document.h"

#include <atl/ComPtr.h>
#include <com/Dispatch.h>
#include <com/Stream.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace swhost {

namespace ui {
class PageShelf;
}

struct SelectionEntry {
    CComPtr<IDispatch> object;
    LONG mark = 0;
    // The components the object lies in, outermost first.
    model::ComponentPath components;
};

class DocumentState {
public:
    DocumentState(std::shared_ptr<Session> session, std::shared_ptr<model::Document> model);
    ~DocumentState();
    DocumentState(const DocumentState&) = delete;
    DocumentState& operator=(const DocumentState&) = delete;

    const std::shared_ptr<model::Document> model;
    bool closed = false;

    const std::vector<SelectionEntry>& selection() const { return selection_; }
    // Entries with the mark, in order; swSelMarkAny gives all.
    std::vector<const SelectionEntry*> selected(LONG mark) const;
    // Adds the object with the mark (an object already selected takes the new mark). Each
    // change of the selection shows in the open page's boxes, each box showing the objects
    // of its mark.
    void select(IDispatch* object, const model::ComponentPath& components, bool append, LONG mark);
    // All false with a page open: only the focused box and the entries of its mark.
    void clearSelection(bool all);
    // Entries lying in the component (or being it); true when there were any.
    bool deselectComponent(const model::Component& component);

    ui::PageShelf& pages() const { return *pages_; }
    const std::shared_ptr<ui::PageShelf>& sharedPages() const { return pages_; }

    // IGet3rdPartyStorage and IRelease3rdPartyStorage.
    HRESULT requestStorage(const std::string& name, bool storing, IUnknown** stream);
    void releaseStorage(const std::string& name);
    // A storing request whose answer was not S_OK hands out no storage: what its stream
    // receives never reaches the document.
    void abandonStoring(const std::string& name);
    int storageRequests(const std::string& name) const;
    int storageReleases(const std::string& name) const;

    // Empty when no page is open.
    com::WString activePageTitle() const;

    // Whether the document holds changes its file does not. Marked through SetSaveFlag;
    // `markSaved` with the count taken before a save clears it unless the document was marked
    // again during that save (an add-in that could not store its data keeps it modified).
    bool modified() const { return modified_; }
    void markModified() {
        modified_ = true;
        ++modifications_;
    }
    unsigned long modifications() const { return modifications_; }
    void markSaved(unsigned long modificationsBefore) {
        if (modifications_ == modificationsBefore) {
            modified_ = false;
        }
    }
    // The document is what its file holds again (reload, close).
    void discardChanges() { modified_ = false; }

private:
    void replaceMark(LONG mark, IDispatch* object);
    template <class Drop> bool dropEntries(Drop&& drop);

    std::shared_ptr<ui::PageShelf> pages_;
    std::vector<SelectionEntry> selection_;
    std::map<std::string, int> requests_;
    std::map<std::string, int> releases_;
    // Streams handed out for storing; what they hold reaches the document at release.
    std::map<std::string, std::vector<CComPtr<IStream>>> storing_;
    bool modified_ = false;
    unsigned long modifications_ = 0;
};

} // namespace swhost
