/*
 * Registers a class factory for CLSID_FileOpenDialog whose dialogs answer from a script. A dialog
 * copies the outcome in force when it is created, so a later script call changes only later
 * dialogs, and it notes what it is asked in its own journal record. GetResult passes the outcome
 * on to a shell item, which hands out the path. Factory, dialogs and items share the script and
 * the journal, so a dialog that outlives the FolderDialogs can still record.
 */
#include "desktop/FolderDialogs.h"

#include "core/Outputs.h"
#include "core/Text.h"

#include <com/Bstr.h>
#include <com/ComCreation.h>
#include <com/SelfDeleting.h>
#include <com/TaskMemory.h>

#include <cstring>
#include <stdexcept>

namespace swhost::desktop {

struct FolderDialogs::Shared {
    DialogOutcome outcome = DialogOutcome::cancel();
    std::vector<DialogRecord> journal;
};

namespace {

using Shared = FolderDialogs::Shared;

// An empty failingStep equals no step, so an outcome without a failure passes each of these
// checks.
bool failsAt(const DialogOutcome& outcome, DialogStep step) {
    return outcome.failingStep == step;
}

// Owned by its references, over the interface chain ending in Top.
template <class Top> class Counted : public com::SelfDeleting<Top> {
protected:
    // One Top pointer serves for all the listed interfaces because they lie on a single
    // inheritance chain. An interface missing from the list is refused even if Top derives from
    // it, so each class has to name its whole chain.
    template <class... Answered> HRESULT answer(REFIID riid, void** object) {
        return withOutputs(
            [&] {
                if (riid == com::iidOf<IUnknown>() || ((riid == com::iidOf<Answered>()) || ...)) {
                    *object = static_cast<Top*>(this);
                    this->AddRef();
                    return S_OK;
                }
                return E_NOINTERFACE;
            },
            object);
    }
};

class ShellItem final : public Counted<IShellItem> {
public:
    ShellItem(std::shared_ptr<Shared> shared, std::size_t record, DialogOutcome outcome)
        : shared_(std::move(shared)), record_(record), outcome_(std::move(outcome)) {}

    HRESULT QueryInterface(REFIID riid, void** object) override {
        return answer<IShellItem>(riid, object);
    }

    HRESULT GetDisplayName(SIGDN form, LPWSTR* name) override {
        return withOutputs(
            [&] {
                // The scripted failure comes before the check of the form, so it is answered for
                // unsupported forms too.
                if (failsAt(outcome_, DialogStep::GetDisplayName)) {
                    return outcome_.result;
                }
                if (form != SIGDN_FILESYSPATH && form != SIGDN_NORMALDISPLAY) {
                    return E_INVALIDARG;
                }
                BSTR wide = toBstr(outcome_.path);
                if (wide == nullptr) {
                    return E_OUTOFMEMORY;
                }
                // The extra unit is the terminator: a path of 6 UTF-16 units takes 7 *
                // sizeof(OLECHAR), which is 14 bytes with two-byte units. The name is copied into
                // task memory because the caller frees it with CoTaskMemFree, which must not be
                // given a BSTR.
                const std::size_t bytes = (SysStringLen(wide) + 1) * sizeof(OLECHAR);
                *name = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
                if (*name != nullptr) {
                    std::memcpy(*name, wide, bytes);
                    ++shared_->journal[record_].namesHandedOut;
                }
                // Reached whether or not the allocation succeeded, so the temporary BSTR is freed
                // either way.
                SysFreeString(wide);
                return *name == nullptr ? E_OUTOFMEMORY : S_OK;
            },
            name);
    }

private:
    std::shared_ptr<Shared> shared_;
    std::size_t record_;
    DialogOutcome outcome_;
};

class FileOpenDialog final : public Counted<IFileOpenDialog> {
public:
    FileOpenDialog(std::shared_ptr<Shared> shared, std::size_t record)
        : shared_(std::move(shared)), record_(record), outcome_(shared_->outcome) {}

    HRESULT QueryInterface(REFIID riid, void** object) override {
        return answer<IModalWindow, IFileDialog, IFileOpenDialog>(riid, object);
    }

    HRESULT Show(HWND owner) override {
        // The record is filled in before the outcome is looked at, so a failed or cancelled Show
        // is journaled like a successful one.
        auto& record = this->record();
        ++record.shows;
        record.owner = owner;
        record.apartmentDuringShow = com::test::currentApartment();
        if (failsAt(outcome_, DialogStep::Show)) {
            return outcome_.result;
        }
        if (outcome_.cancelled) {
            return HRESULT_FROM_WIN32(ERROR_CANCELLED);
        }
        // Set only when Show ends with a choice; GetResult answers E_UNEXPECTED until then.
        chosen_ = true;
        return S_OK;
    }

    HRESULT SetOptions(FILEOPENDIALOGOPTIONS options) override {
        record().optionsSet.push_back(options);
        if (failsAt(outcome_, DialogStep::SetOptions)) {
            return outcome_.result;
        }
        // A refused call does not get here, so GetOptions keeps returning the last accepted value.
        options_ = options;
        return S_OK;
    }

    HRESULT GetOptions(FILEOPENDIALOGOPTIONS* options) override {
        return withOutputs(
            [&] {
                *options = options_;
                return S_OK;
            },
            options);
    }

    HRESULT GetResult(IShellItem** item) override {
        return withOutputs(
            [&] {
                if (failsAt(outcome_, DialogStep::GetResult)) {
                    return outcome_.result;
                }
                if (!chosen_) {
                    return E_UNEXPECTED;
                }
                *item = new ShellItem(shared_, record_, outcome_);
                (*item)->AddRef();
                return S_OK;
            },
            item);
    }

private:
    // Looked up by index on each use, because creating another dialog appends to the journal and
    // may move the records. A reference kept across calls could dangle.
    DialogRecord& record() { return shared_->journal[record_]; }

    // Must stay declared before outcome_, whose initializer reads the script through this member.
    std::shared_ptr<Shared> shared_;
    std::size_t record_;
    DialogOutcome outcome_;
    // What GetOptions returns until a SetOptions call is accepted.
    FILEOPENDIALOGOPTIONS options_ = FOS_PATHMUSTEXIST | FOS_FILEMUSTEXIST | FOS_NOCHANGEDIR;
    bool chosen_ = false;
};

class DialogFactory final : public Counted<IClassFactory> {
public:
    explicit DialogFactory(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    HRESULT QueryInterface(REFIID riid, void** object) override {
        return answer<IClassFactory>(riid, object);
    }

    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
        return withOutputs(
            [&] {
                if (outer != nullptr) {
                    return CLASS_E_NOAGGREGATION;
                }
                // Added before the Create check, so a scripted creation failure leaves a record
                // with created still false. A null output or an aggregation request is refused
                // earlier and leaves none.
                shared_->journal.emplace_back();
                if (failsAt(shared_->outcome, DialogStep::Create)) {
                    return shared_->outcome.result;
                }
                shared_->journal.back().created = true;
                auto* dialog = new FileOpenDialog(shared_, shared_->journal.size() - 1);
                // This temporary reference keeps the dialog alive during QueryInterface. After the
                // Release below, the caller's reference is the only one left, or the dialog is
                // deleted if the interface was refused.
                dialog->AddRef();
                const HRESULT queried = dialog->QueryInterface(riid, object);
                dialog->Release();
                return queried;
            },
            object);
    }

    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace

FolderDialogs::FolderDialogs() : shared_(std::make_shared<Shared>()) {
    auto* factory = new DialogFactory(shared_);
    factory->AddRef();
    const HRESULT registered = CoRegisterClassObject(
        CLSID_FileOpenDialog, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration_);
    // COM holds its own reference to a registered factory, so this one can go. If registration
    // failed, it was the last and the factory is deleted here.
    factory->Release();
    if (FAILED(registered)) {
        // The destructor does not run when the constructor throws, so no revocation is tried for a
        // class that was not registered.
        throw std::runtime_error("the folder dialog class cannot be registered");
    }
}

FolderDialogs::~FolderDialogs() {
    CoRevokeClassObject(registration_);
}

void FolderDialogs::script(DialogOutcome outcome) {
    shared_->outcome = std::move(outcome);
}

// The reference shows later activity as well, but creating another dialog may invalidate
// references to single records.
const std::vector<DialogRecord>& FolderDialogs::journal() const {
    return shared_->journal;
}

} // namespace swhost::desktop
