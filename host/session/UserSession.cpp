/*
 * Carries out a user's actions on the host application and turns what cannot be done into an
 * ActionRefused with its reason. Most actions start from the active document: tree actions go
 * through a TreeControl made for that action, page actions through a PageView of the page open at
 * that moment, and clicks through a search of the connected add-ins' tabs. Typed text, ticks and
 * picks are read back, so that a page undoing them is noticed. Between actions the session keeps
 * the folder answer for the next click, the count of message boxes reported and the documents
 * whose stored toolpath showed no items.
 */
#include "session/UserSession.h"

#include "objects/ModelBound.h"
#include "session/ActionRefused.h"
#include "session/ObjectNames.h"
#include "ui/CommandManager.h"

#include <sldworks/Constants.h>
#include <win/DesktopJournal.h>
#include <win/WideText.h>

#include <algorithm>
#include <filesystem>

namespace swhost::session {

namespace {

// Absolute from the working folder, with dots folded by text alone: in /w, a/../b becomes /w/b.
// The file need not exist and symbolic links are not followed.
std::string fullPath(const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
}

// A document's file as the user would name it: from the working folder when it lies below.
// Documents go by their canonical paths, so the folder is taken canonical too.
std::string shownPath(const std::string& path) {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_relative(
        std::filesystem::weakly_canonical(std::filesystem::current_path()));
    // From /w, the file /w/parts/a gives parts/a, while /x/a gives ../x/a and is shown in full
    // instead.
    if (relative.empty() || *relative.begin() == "..") {
        return path;
    }
    return relative.string();
}

// Two pointers to one COM object may differ when they are for different interfaces. Only the
// IUnknown pointers are bound to be equal for the same object, so those are compared. False if
// either is null.
bool sameObject(IUnknown* a, IUnknown* b) {
    CComPtr<IUnknown> first;
    CComPtr<IUnknown> second;
    return a && b &&
           SUCCEEDED(
               a->QueryInterface(com::iidOf<IUnknown>(), reinterpret_cast<void**>(&first.p))) &&
           SUCCEEDED(
               b->QueryInterface(com::iidOf<IUnknown>(), reinterpret_cast<void**>(&second.p))) &&
           first == second;
}

// The ids that name the object as Document::object takes them; empty for an object over no
// document data. They name the same sketch or point after its document was read again.
std::vector<model::ObjectId> idsOf(IDispatch* object) {
    const IModelBound* bound = modelBoundOf(object);
    if (bound == nullptr || !bound->boundObject()) {
        return {};
    }
    // An object with id 9 inside the component with id 4 gives 4, 9, the same order as in
    // NamedObject::ids, so that nameWithIds can look it up.
    std::vector<model::ObjectId> ids;
    for (const auto& component : bound->boundContext().components) {
        ids.push_back(component->id);
    }
    ids.push_back(bound->boundObject()->id);
    return ids;
}

// The reason text for an answer of the page, ": " and the message area's text when it shows one.
std::string withMessage(const std::string& what, const ui::PropertyPage& page) {
    const std::string message = win::toUtf8(page.message().text);
    return message.empty() ? what : what + ": " + message;
}

// S_FALSE is a success code and passes here; a caller to whom it means a refusal has to test for
// it first, as select does.
void refuseFailure(HRESULT result, const std::string& what) {
    if (FAILED(result)) {
        throw ActionRefused(what + " failed with " + resultText(result));
    }
}

// A change made on the page: a failed answer stops the run with the message the page wrote while
// it failed, when it wrote one (a message shown before says nothing of this failure).
template <class Change>
void changePage(ui::PropertyPage& page, const std::string& what, Change&& change) {
    const std::size_t written = page.messagesWritten();
    const HRESULT result = change(page);
    if (FAILED(result)) {
        const std::string failed = what + " failed with " + resultText(result);
        throw ActionRefused(page.messagesWritten() == written ? failed : withMessage(failed, page));
    }
}

// The feature-manager tab whose control shows a tree.
TreeControl treeOf(Document& document) {
    std::string refusal = "the document " + document.model().title() + " shows no tree";
    if (const std::string& failure = document.modelViewManager().controlFailure();
        !failure.empty()) {
        refusal += ": " + failure;
    }
    // The first tab with a tree wins. If none has one, the refusal of the last tab tried is
    // reported; with no open tab at all, it is the control's creation failure, if there is one.
    for (FeatureManagerTab* tab : document.modelViewManager().openTabs()) {
        try {
            return TreeControl(*tab);
        } catch (const ActionRefused& refused) {
            refusal = refused.what();
        }
    }
    throw ActionRefused(refusal);
}

} // namespace

// What findCommand found, as borrowed pointers into the command manager. They are for use at once,
// not for keeping. manager and group are both set in each result, whether or not there is an item.
struct UserSession::Command {
    ui::CommandManager* manager = nullptr;
    // Null for the flyout's own button.
    const ui::CommandItem* item = nullptr;
    const ui::FlyoutGroup* group = nullptr;
};

// The ledger's snapshot is taken before the application exists, so that end can tell what this
// session created and did not give back. It reads hostSession_, which must therefore be
// initialised first.
UserSession::UserSession(std::ostream& out)
    : out_(out), hostSession_(std::make_shared<Session>()),
      startingObjects_(hostSession_->ledger.snapshot()) {
    application_ = new Application(hostSession_);
    // The add-in reads a stored toolpath only into a project that the application's load
    // event has opened, so that event comes first here.
    application_->setOpenEvents(Application::OpenEvents::ApplicationFirst);
    addins_ = std::make_unique<ApplicationAddins>(application_);
    // The journal may hold boxes from before this session; starting at its current length leaves
    // them out.
    messagesSeen_ = win::desktopJournal().messageBoxes.size();
}

UserSession::~UserSession() {
    // Does nothing if end was called before. The list of objects still held is dropped here, so a
    // caller who wants it has to call end itself.
    end();
}

// Problems are returned rather than thrown, so one add-in that fails does not hide the others.
std::vector<std::string> UserSession::start() {
    std::vector<std::string> failures;
    for (const std::string& failure : addins_->start()) {
        failures.push_back("the add-in " + failure);
    }
    if (addins_->addins().empty()) {
        failures.push_back("no add-in is registered: swhost register MODULE.so registers one");
    }
    return failures;
}

bool UserSession::anyAddinConnected() const {
    const std::vector<Addin>& addins = addins_->addins();
    return std::any_of(addins.begin(), addins.end(),
                       [](const Addin& addin) { return addin.connected; });
}

std::vector<std::string> UserSession::end() {
    if (!application_) {
        return {};
    }
    // The order matters: the add-ins go while the application and its documents still exist, then
    // the documents, then the application. Only after that does the ledger show what was left
    // behind rather than what is still in use.
    addins_.reset();
    // Taken from the back until none is left, because each close shortens the list; an iterator
    // over it would not survive that.
    while (!application_->documents().empty()) {
        application_->close(application_->documents().back());
    }
    application_.Release();
    // The ledger does not keep its objects in a stable order; sorted, a session's list reads
    // the same in every run.
    std::vector<std::string> held = hostSession_->ledger.changesSince(startingObjects_);
    std::sort(held.begin(), held.end());
    return held;
}

// The common entry check of the actions: the reference is good until that document is closed, so
// it is fetched for each action and not stored.
Document& UserSession::activeDocument() const {
    Document* active = application_->activeDocument();
    if (active == nullptr) {
        throw ActionRefused("no document is open");
    }
    return *active;
}

void UserSession::open(const std::string& path) {
    const std::string full = fullPath(path);
    try {
        application_->open(full);
    } catch (const std::runtime_error& failure) {
        // The file's reader names the file it failed on; the document itself is named once.
        std::string reason = failure.what();
        // With a reason such as "/w/a.part: bad header" for the path a.part, the message becomes
        // "cannot open a.part: bad header".
        if (reason.rfind(full + ": ", 0) == 0) {
            reason.erase(0, full.size() + 2);
        }
        throw ActionRefused("cannot open " + path + ": " + reason);
    }
    noteUnreadToolPath(activeDocument());
}

void UserSession::activate(const std::string& path) {
    Document* document = application_->documentAt(fullPath(path));
    if (document == nullptr) {
        throw ActionRefused("the document " + path + " is not open");
    }
    application_->activate(document);
}

void UserSession::save() {
    if (activeDocument().model().path.empty()) {
        throw ActionRefused("the document has no file yet: save it as a file");
    }
    // The document's own path passes the check in saveAs, which refuses only a path that a
    // different document has open.
    saveAs(activeDocument().model().path);
}

void UserSession::saveAs(const std::string& path) {
    if (Document* other = application_->documentAt(fullPath(path));
        other != nullptr && other != &activeDocument()) {
        throw ActionRefused(path + " is open: close it first");
    }
    try {
        application_->save(&activeDocument(), fullPath(path));
    } catch (const std::runtime_error& failure) {
        throw ActionRefused("cannot save " + path + ": " + failure.what());
    }
}

void UserSession::reload() {
    try {
        application_->reload(&activeDocument());
    } catch (const std::runtime_error& failure) {
        throw ActionRefused(std::string("cannot reload: ") + failure.what());
    }
    // The document was read again, so what was noted about its toolpath before may no longer hold.
    noteUnreadToolPath(activeDocument());
}

void UserSession::rebuild() {
    activeDocument().rebuild();
}

void UserSession::close(bool discard) {
    Document& closing = activeDocument();
    if (closing.state().modified() && !discard) {
        throw ActionRefused(shownPath(closing.model().path) +
                            " has unsaved changes: save it, or close discard");
    }
    // The set is keyed by address, and a document opened later may get the same one; a leftover
    // entry would then give it a wrong reason in whyDisabled.
    unreadToolPaths_.erase(&closing);
    application_->close(&closing);
}

// An empty name matches all add-ins. The result is never empty, and its pointers lead into the
// list that addins_ holds.
std::vector<Addin*> UserSession::addinsNamed(const std::string& name) {
    std::vector<Addin*> found;
    for (Addin& addin : addins_->addins()) {
        if (name.empty() || addin.name == name) {
            found.push_back(&addin);
        }
    }
    if (found.empty()) {
        throw ActionRefused(name.empty() ? "no add-in is registered"
                                         : "no add-in " + name + " is registered");
    }
    return found;
}

void UserSession::connect(const std::string& addin) {
    // Stops at the first add-in that fails; those connected before it stay connected.
    for (Addin* each : addinsNamed(addin)) {
        if (const std::string failure = addins_->connect(*each); !failure.empty()) {
            throw ActionRefused("cannot connect " + each->name + ": " + failure);
        }
    }
    // The add-in reads every open document's stored toolpath as it connects.
    for (const auto& document : application_->documents()) {
        noteUnreadToolPath(*document);
    }
}

void UserSession::disconnect(const std::string& addin) {
    for (Addin* each : addinsNamed(addin)) {
        if (const std::string failure = addins_->disconnect(*each); !failure.empty()) {
            throw ActionRefused("cannot disconnect " + each->name + ": " + failure);
        }
    }
}

void UserSession::chooseInTree(const std::optional<std::string>& item, const std::string& entry) {
    // A TreeControl is made for each action, so it always fits the tabs open now. Making one also
    // shows the control and brings its index up to date.
    treeOf(activeDocument()).choose(item, entry);
}

std::vector<TreeLine> UserSession::tree() {
    return treeOf(activeDocument()).lines();
}

void UserSession::printTree() {
    Document& document = activeDocument();
    const std::vector<TreeLine> lines = treeOf(document).lines();
    out_ << "tree of " << document.model().title() << "\n";
    if (lines.empty()) {
        out_ << "  (empty)\n";
    }
    for (const TreeLine& line : lines) {
        // Two blanks per level, starting at two so that items stand under the heading: depth 0
        // gets 2, depth 2 gets 6.
        out_ << std::string(2 * static_cast<std::size_t>(line.depth + 1), ' ') << line.text
             << (line.invalid ? "  (invalid icon)" : "") << "\n";
    }
}

void UserSession::picture(const std::string& path) {
    treeOf(activeDocument()).picture(path);
}

ui::PropertyPage& UserSession::openPage() const {
    ui::PropertyPage* page = activeDocument().state().pages().openPage();
    if (page == nullptr) {
        throw ActionRefused("no page is open");
    }
    return *page;
}

PageView UserSession::openPageView() const {
    // The callback holds this session, so the view must not outlive it; the callers here use it
    // within one action.
    return PageView(openPage(), [this](IDispatch* object) { return nameOf(object); });
}

std::string UserSession::nameOf(IDispatch* object) const {
    // The name is looked up in the active document, which is also the one whose page is open.
    return nameWithIds(activeDocument().model(), idsOf(object)).value_or("(unnamed object)");
}

void UserSession::typeText(const std::string& label, const std::string& text) {
    // The view is gone after this statement, but box refers to the control in the page, so it can
    // still be read after the change.
    ui::PageControl& box = openPageView().control(label, SldWorks::swControlType_Textbox);
    changePage(openPage(), "typing into " + label,
               [&](ui::PropertyPage& page) { return page.typeText(box.id(), win::toUtf16(text)); });
    // An add-in's handler may rewrite the box while it answers the change, without any failure
    // code. Text that is not exactly what was typed counts as refused.
    if (box.text() != win::toUtf16(text)) {
        throw ActionRefused(withMessage("the page put " + label + " back", openPage()));
    }
}

void UserSession::setNumber(const std::string& label, double value) {
    ui::PageControl& box = openPageView().control(label, SldWorks::swControlType_Numberbox);
    // Checked before the page hears of it, so a number out of range leaves the box unchanged and
    // runs no handler.
    if (!box.admits(value)) {
        throw ActionRefused(label + " takes values from " + numberText(box.range().minimum) +
                            " to " + numberText(box.range().maximum));
    }
    changePage(openPage(), "setting " + label,
               [&](ui::PropertyPage& page) { return page.enterNumber(box.id(), value); });
}

void UserSession::tick(const std::string& label, bool checked) {
    ui::PageControl& box = openPageView().control(label, SldWorks::swControlType_Checkbox);
    // Refused rather than ignored: a script that ticks a ticked box has a wrong idea of the page's
    // state.
    if (box.checked() == checked) {
        throw ActionRefused(label + (checked ? " is ticked already" : " is not ticked"));
    }
    changePage(openPage(), "ticking " + label,
               [&](ui::PropertyPage& page) { return page.toggle(box.id(), checked); });
    if (box.checked() != checked) {
        throw ActionRefused(withMessage("the page put " + label + " back", openPage()));
    }
}

void UserSession::select(const std::string& label, const std::string& object) {
    ui::PageControl& box = openPageView().control(label, SldWorks::swControlType_Selectionbox);
    Document& document = activeDocument();
    const NamedObject named = findNamed(document.model(), object);
    // Held for the rest of the call, so the object is still there for the comparison with the
    // selection below.
    const CComPtr<IDispatch> picked = document.object(named.ids);
    if (!picked) {
        throw ActionRefused("the document has no object named " + object);
    }
    ui::PropertyPage& page = openPage();
    page.focus(box.id());
    const HRESULT result = page.pick(box.id(), picked, named.selectionType);
    // Tells apart the two meanings of S_FALSE. A type the box does not accept gets its own
    // message; with an accepted type the code goes on, and the look into the selection below
    // decides.
    if (result == S_FALSE && !box.acceptsSelectionType(named.selectionType)) {
        throw ActionRefused(label + " does not take " + object);
    }
    refuseFailure(result, "selecting " + object);
    const auto& selection = box.selection();
    // A success code does not prove that the object was taken, so the box itself is asked. The
    // comparison is by identity, since the selection may hold another interface pointer to the
    // same object.
    if (std::none_of(selection.begin(), selection.end(),
                     [&](IDispatch* entry) { return sameObject(entry, picked); })) {
        throw ActionRefused(withMessage("the page refused " + object + " in " + label, page));
    }
}

void UserSession::clearBox(const std::string& label) {
    ui::PageControl& box = openPageView().control(label, SldWorks::swControlType_Selectionbox);
    changePage(openPage(), "clearing " + label,
               [&](ui::PropertyPage& page) { return page.clearBox(box.id()); });
}

void UserSession::pressOK() {
    refuseFailure(openPage().pressOK(), "OK");
}

void UserSession::pressCancel() {
    refuseFailure(openPage().pressCancel(), "Cancel");
}

void UserSession::printPage() {
    for (const std::string& line : openPageView().describe()) {
        out_ << line << "\n";
    }
}

void UserSession::answerFolderDialog(const std::optional<std::string>& folder) {
    // A folder dialog picks only a folder that is there.
    if (folder && !std::filesystem::is_directory(fullPath(*folder))) {
        throw ActionRefused("no folder " + *folder);
    }
    // The inner optional is spelled out because folderAnswer_ is an optional of an optional: an
    // empty inner value means the user cancels, an empty outer one that no answer was given.
    // Assigning a bare std::nullopt would clear the outer one and lose the cancel.
    folderAnswer_ = folder ? std::optional<std::string>(fullPath(*folder)) : std::nullopt;
}

// Searches the command tabs for the active document's type, add-in by add-in, and returns the
// first match. Only commands that belong to a flyout group are considered.
UserSession::Command UserSession::findCommand(const std::string& text) const {
    const LONG type = activeDocument().model().type;
    bool anyConnected = false;
    for (Addin& addin : addins_->addins()) {
        if (!addin.connected) {
            continue;
        }
        anyConnected = true;
        ui::CommandManager& manager = application_->commandManagers().forCookie(addin.cookie);
        for (const ui::CommandTab* tab : manager.tabs(type)) {
            for (const auto& box : tab->boxes()) {
                for (const auto& [commandId, style] : box->commands()) {
                    const ui::FlyoutGroup* group = manager.flyoutWithCommand(commandId);
                    if (group == nullptr) {
                        continue;
                    }
                    // The title is compared before the entries, so a text that is both the
                    // flyout's title and an entry's name means the flyout's own button.
                    if (win::toUtf8(group->settings().title) == text) {
                        return {&manager, nullptr, group};
                    }
                    for (const ui::CommandItem& item : group->items()) {
                        // An entry also answers to its callback string, which helps when the shown
                        // name is not unique or changes with the language.
                        if (win::toUtf8(item.name) == text ||
                            (item.callback && win::toUtf8(*item.callback) == text)) {
                            return {&manager, &item, group};
                        }
                    }
                }
            }
        }
    }
    if (!anyConnected) {
        throw ActionRefused("no add-in is connected");
    }
    // Reached only with a connected add-in, so the two refusals tell a missing add-in from a
    // missing command.
    throw ActionRefused("the command tab of " + activeDocument().model().title() +
                        " shows no command " + text);
}

bool UserSession::enabled(const std::string& command) {
    const Command found = findCommand(command);
    // The flyout's own button has no item, so its state comes from the enable callback in the
    // group's settings.
    return found.item ? found.manager->isEnabled(*found.item)
                      : found.manager->isEnabled(found.group->settings().enableCallback);
}

// Notes a document that has stored data but whose tree is empty. It must run after an add-in had
// its chance to read the data, hence the calls after open, reload and connect. Without stored
// data, an empty tree is no sign of a failed read.
void UserSession::noteUnreadToolPath(Document& document) {
    if (document.model().storage.empty()) {
        unreadToolPaths_.erase(&document);
        return;
    }
    try {
        if (treeOf(document).lines().empty()) {
            unreadToolPaths_.insert(&document);
        } else {
            unreadToolPaths_.erase(&document);
        }
    } catch (const ActionRefused&) {
        // No tree: no add-in has read the document yet.
    }
}

// Looks for a reason in the order a user would meet it: an open page, no tree, an empty tree, a
// toolpath without segments. It infers this from what is on show, not from the add-in, so the
// result is empty when none applies.
std::string UserSession::whyDisabled() const {
    Document& document = activeDocument();
    const std::string title = document.model().title();
    if (const ui::PropertyPage* page = document.state().pages().openPage()) {
        return "the page " + win::toUtf8(page->title()) + " is open";
    }
    std::vector<TreeLine> lines;
    try {
        lines = treeOf(document).lines();
    } catch (const ActionRefused& refused) {
        return refused.what();
    }
    if (lines.empty()) {
        return unreadToolPaths_.count(&document) != 0
                   ? "the toolpath stored in " + title + " could not be read"
                   : title + " has no toolpath";
    }
    // Segments are the items below the top level, so a tree with depth 0 items only has none.
    if (std::none_of(lines.begin(), lines.end(),
                     [](const TreeLine& line) { return line.depth > 0; })) {
        return "the toolpath " + lines.front().text + " has no segments";
    }
    return {};
}

void UserSession::click(const std::string& command) {
    // The state is asked first, as a user cannot press a greyed button. A refusal here keeps the
    // folder answer for a later click.
    if (!enabled(command)) {
        const std::string reason = whyDisabled();
        throw ActionRefused("the command " + command + " is disabled" +
                            (reason.empty() ? "" : ": " + reason));
    }
    const Command found = findCommand(command);
    // The outcome has to be set before the click, because the dialog is opened and answered while
    // the click runs. With no answer given it is set to cancel, and the check at the end reports
    // it.
    folderDialogs_.script(folderAnswer_ && *folderAnswer_
                              ? desktop::DialogOutcome::folder(**folderAnswer_)
                              : desktop::DialogOutcome::cancel());
    const bool answered = folderAnswer_.has_value();
    // An answer serves one click only, even one that opens no dialog or fails; otherwise it would
    // turn up in a later, unrelated dialog.
    folderAnswer_.reset();
    const std::size_t dialogsBefore = folderDialogs_.journal().size();
    const HRESULT result =
        found.item ? found.manager->click(*found.item) : found.manager->clickFlyout(*found.group);
    refuseFailure(result, "the command " + command);
    const auto& dialogs = folderDialogs_.journal();
    // Only records added by this click count, so the search starts at the journal's length from
    // before it. A dialog that was created but not shown does not need an answer.
    const bool dialogShown =
        std::any_of(dialogs.begin() + static_cast<long>(dialogsBefore), dialogs.end(),
                    [](const desktop::DialogRecord& r) { return r.shows > 0; });
    if (dialogShown && !answered) {
        throw ActionRefused("the folder dialog opened with no answer given before the click");
    }
}

std::vector<std::string> UserSession::takeMessages() {
    const auto& boxes = win::desktopJournal().messageBoxes;
    std::vector<std::string> lines;
    // The member is the loop counter, so each box is handed out once: if 5 boxes were seen and the
    // journal now holds 7, the last two are returned and the next call starts at 7.
    for (; messagesSeen_ < boxes.size(); ++messagesSeen_) {
        const win::MessageBoxRecord& box = boxes[messagesSeen_];
        lines.push_back(win::toUtf8(box.caption.value_or(u"")) + ": " +
                        win::toUtf8(box.text.value_or(u"")));
    }
    return lines;
}

void UserSession::printMessages() {
    // Printing uses the messages up: a second print with no new box in between says there is no
    // message.
    const std::vector<std::string> lines = takeMessages();
    if (lines.empty()) {
        out_ << "no message\n";
    }
    for (const std::string& line : lines) {
        out_ << "message " << line << "\n";
    }
}

} // namespace swhost::session
