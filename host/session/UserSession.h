// A user at the simulated host: the application with its add-ins started from the registry,
// and every action a user takes there, as the host's own user interface would carry it out:
// documents, the tree control in the feature-manager tab, the open property page, the
// command tab's flyout commands and the folder dialog. An action that cannot be done throws
// ActionRefused with the reason. Relative paths are taken from the working folder.
#pragma once

#include "desktop/FolderDialogs.h"
#include "objects/Application.h"
#include "objects/ApplicationAddins.h"
#include "session/PageView.h"
#include "session/TreeControl.h"

#include <atl/ComPtr.h>

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace swhost::session {

class UserSession {
public:
    // Prints what the user reads (trees, pages, message boxes) to `out`.
    explicit UserSession(std::ostream& out);
    ~UserSession();
    UserSession(const UserSession&) = delete;
    UserSession& operator=(const UserSession&) = delete;

    // Starts the add-ins listed in the registry; one line per add-in that failed, naming it
    // and the reason, or one saying that none is registered.
    std::vector<std::string> start();
    bool anyAddinConnected() const;
    // Ends the host: disconnects the add-ins, closes the documents and lets the application
    // go. Answers the host objects still held afterwards, one line each, sorted.
    std::vector<std::string> end();

    void open(const std::string& path);
    void activate(const std::string& path);
    void save();
    void saveAs(const std::string& path);
    void reload();
    void rebuild();
    // A modified document is closed only when its changes may be discarded.
    void close(bool discard = false);
    // The add-in with that title, or every add-in when the name is empty.
    void connect(const std::string& addin);
    void disconnect(const std::string& addin);

    // Right-clicks the tree item with that text (empty space without one) and chooses the
    // menu's entry.
    void chooseInTree(const std::optional<std::string>& item, const std::string& entry);
    void printTree();
    // The active document's tree as the control shows it.
    std::vector<TreeLine> tree();
    void picture(const std::string& path);

    void typeText(const std::string& label, const std::string& text);
    void setNumber(const std::string& label, double value);
    void tick(const std::string& label, bool checked);
    void select(const std::string& label, const std::string& object);
    void clearBox(const std::string& label);
    void pressOK();
    void pressCancel();
    void printPage();

    // What the next folder dialog answers: the folder, or Cancel without one. Refused for a
    // folder that is not there.
    void answerFolderDialog(const std::optional<std::string>& folder);
    // Whether the flyout item or flyout button with that text (or an item with that callback
    // name) on the active document's command tab is enabled.
    bool enabled(const std::string& command);
    // Clicks it; refused, with the reason the host sees, when it is disabled.
    void click(const std::string& command);
    // The message boxes shown since the last print, one line each: "Caption: text".
    std::vector<std::string> takeMessages();
    void printMessages();

    Application& application() { return *application_; }
    // Every failure the host's objects have answered since the session started.
    const std::vector<FailedCall>& failedCalls() const { return hostSession_->failedCalls; }

private:
    struct Command;

    Document& activeDocument() const;
    ui::PropertyPage& openPage() const;
    PageView openPageView() const;
    std::string nameOf(IDispatch* object) const;
    Command findCommand(const std::string& text) const;
    std::vector<Addin*> addinsNamed(const std::string& name);
    // Right after the add-in has read the document: notes whether it holds a stored toolpath
    // that its tree does not show, one the add-in could not read.
    void noteUnreadToolPath(Document& document);
    // Why the active document's export commands are disabled, as the host sees it; empty
    // when it sees no reason.
    std::string whyDisabled() const;

    std::ostream& out_;
    std::shared_ptr<Session> hostSession_;
    CComPtr<Application> application_;
    std::unique_ptr<ApplicationAddins> addins_;
    desktop::FolderDialogs folderDialogs_;
    std::optional<std::optional<std::string>> folderAnswer_;
    std::size_t messagesSeen_ = 0;
    Ledger::Snapshot startingObjects_;
    std::set<const Document*> unreadToolPaths_;
};

} // namespace swhost::session
