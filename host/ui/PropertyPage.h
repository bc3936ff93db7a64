// Property-manager pages: a page with its controls and message, the pages of one document
// (of which at most one is open), and what a test does on an open page in place of a user.
#pragma once

#include "core/HostObject.h"
#include "ui/PageControl.h"

#include <atl/ComPtr.h>
#include <sldworks/PropertyPage.h>
#include <sldworks/Published.h>

#include <functional>
#include <memory>
#include <vector>

namespace swhost::ui {

class PropertyPage;

struct PageMessage {
    com::WString text;
    com::WString caption;
    LONG visibility = 0;
    LONG expanded = 0;
};

// The pages of one document; the document owns it and creates its pages here.
class PageShelf : public std::enable_shared_from_this<PageShelf> {
public:
    explicit PageShelf(std::shared_ptr<Session> session) : session_(std::move(session)) {}

    // ISldWorks::CreatePropertyManagerPage: the handler must answer
    // IPropertyManagerPage2Handler9 (else E_INVALIDARG and Errors 1). `shownIn` gives the
    // shelf the page is shown on at each Show2; without one, or when it answers none, the
    // page shows on this shelf.
    HRESULT create(BSTR Title, LONG Options, IDispatch* Handler, LONG* Errors, IDispatch** retval,
                   std::function<std::shared_ptr<PageShelf>()> shownIn = {});
    // Null when no page is open.
    PropertyPage* openPage() const { return open_; }

    // After a change of the document's selection: every selection box of the open page shows
    // the objects selected with its mark, and each box whose list changed reports it.
    void showDocumentSelection();
    // The document closes: its open page closes without values (OnClose, whatever it
    // answers, then AfterClose).
    void closeWithDocument();

    // Set by the document: a box's entry (null: none) becomes the document's selection with
    // the box's mark.
    std::function<void(LONG mark, IDispatch* object)> selectInDocument;
    // Set by the document: the objects selected with the mark, in the order of its list.
    std::function<std::vector<IDispatch*>(LONG mark)> selectedInDocument;

private:
    friend class PropertyPage;

    std::shared_ptr<Session> session_;
    PropertyPage* open_ = nullptr;
};

class PropertyPage final : public ComObject<SldWorks::IPropertyManagerPage2> {
public:
    // The handler is not held: the add-in's handler holds the page.
    PropertyPage(std::shared_ptr<Session> session, std::shared_ptr<PageShelf> shelf,
                 com::WString title, LONG options,
                 SWPublished::IPropertyManagerPage2Handler9* handler);
    ~PropertyPage() override;

    const char* kind() const override { return "PropertyPage"; }
    const com::WString& title() const { return title_; }
    LONG options() const { return options_; }
    bool isOpen() const { return shelf_->open_ == this; }
    const PageMessage& message() const { return message_; }
    // How often the handler has set the message area, so that a caller sees that it wrote one
    // even when it wrote the same text again.
    std::size_t messagesWritten() const { return messagesWritten_; }
    // Labels and controls in the order added.
    const std::vector<CComPtr<PageControl>>& controls() const { return controls_; }
    // The first control (not label) with the id; null when there is none.
    PageControl* control(LONG id) const;
    // The box with the mark; null when there is none.
    PageControl* boxWithMark(LONG mark) const;
    // What the handler answered to the host's last callback (AfterActivation included).
    HRESULT lastAnswer() const { return lastAnswer_; }

    // The user's actions; each answers what the handler answered to its last callback.
    // OK and Cancel close the page, then call AfterClose, unless OnClose answered other
    // than S_OK.
    HRESULT pressOK();
    HRESULT pressCancel();
    HRESULT pressHelp();
    HRESULT clickTab(LONG id);
    HRESULT typeText(LONG id, const com::WString& text);
    HRESULT toggle(LONG id, bool checked);
    HRESULT enterNumber(LONG id, double value);
    // A pick that the box's filters refuse calls nothing and answers S_FALSE; one the handler
    // refuses leaves the box as it was.
    HRESULT pick(LONG id, IDispatch* object, LONG selectionType);
    HRESULT clearBox(LONG id);
    void focus(LONG id);

    HRESULT AddControl2(LONG Id, short ControlType, BSTR Caption, short LeftAlign, LONG Options,
                        BSTR Tip, IDispatch** retval) override;
    HRESULT SetMessage3(BSTR Message, LONG Visibility, LONG Expanded, BSTR Caption,
                        VARIANT_BOOL* retval) override;
    // Opens the page and calls AfterActivation. Errors is 1 while another page of the
    // document it is shown in is open.
    HRESULT Show2(LONG Options, LONG* retval) override;

private:
    friend class PageShelf;

    template <class Call> HRESULT call(Call&& callback);
    HRESULT close(LONG reason);
    HRESULT listChanged(PageControl& box);
    // Every selection box takes the document's objects of its mark. With `report`, each box
    // whose list changed reports it, and `worked` (the box the user worked in, if any) in any
    // case; answers the handler's answer to the report of `worked`.
    HRESULT matchDocumentSelection(bool report, const PageControl* worked);
    void giveFocus(const PageControl& box);

    std::shared_ptr<PageShelf> shelf_;
    com::WString title_;
    LONG options_;
    SWPublished::IPropertyManagerPage2Handler9* handler_;
    std::function<std::shared_ptr<PageShelf>()> shownIn_;
    HRESULT lastAnswer_ = S_OK;
    PageMessage message_;
    std::size_t messagesWritten_ = 0;
    std::vector<CComPtr<PageControl>> controls_;
};

} // namespace swhost::ui
