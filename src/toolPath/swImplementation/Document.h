// The model side of one open part or assembly: it owns the document's toolpath, keeps it in
// the document's storage, reports when it is replaced or updated, and offers the document
// operations the pages and controllers need.
#pragma once

#include "swImplementation/CoordinateSystem.h"
#include "swImplementation/SketchItem.h"
#include "swImplementation/SketchPoint.h"
#include "toolPathModel/IDocument.h"
#include "toolPathModel/ToolPath.h"

#include <atl/ComPtr.h>
#include <gsl/gsl>
#include <sldworks/SldWorks.h>
#include <win/Handles.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SolidWorksImplementation {

// What a load found in the document's stream.
enum class LoadOutcome {
    // No stream, or an empty one: the document holds no toolpath.
    NothingStored,
    // The stream was read: the toolpath it holds, or none, is the held one now.
    Loaded,
    // The stream is there but could not be read (a failing storage, a newer format, a damaged
    // archive or values no toolpath may hold). Saves leave it untouched until the user creates,
    // changes or removes the toolpath.
    Unreadable,
};

// Every operation that needs the CAD document throws the class library's E_FAIL failure when
// the document pointer is empty.
class Document : public CadAbstractionLayer::IDocument {
public:
    explicit Document(CComPtr<SldWorks::IModelDoc2> modelDoc);
    // No callback runs while the object goes.
    ~Document() override;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Called with the new toolpath, or with null, whenever the held one is replaced or removed.
    void setToolPathChangedCallback(std::function<void(ToolPathModel::ToolPath*)> callback);
    // Called after the held toolpath was validated again.
    void setToolPathUpdatedCallback(std::function<void()> callback);

    // Null when the document has none; the document keeps ownership.
    ToolPathModel::ToolPath* getToolPath() const { return toolPath.get(); }
    // Holds a copy of the toolpath in place of the previous one.
    void setToolPath(const ToolPathModel::ToolPath& newToolPath);
    // Reports the removal also when there was no toolpath.
    void removeToolPath();
    // How often the changed callback was told of a new toolpath or of none, so that whoever
    // shows the toolpath can tell that the one it was built from has gone.
    std::uint64_t getToolPathReplacements() const { return toolPathReplacements; }
    // Resolves every handle of the held toolpath again and reports the update; without a
    // toolpath nothing happens.
    void notifyToolPathUpdated();

    // Reads the toolpath stored in the document, its handles unresolved. Failures throw nothing
    // and give Unreadable. A load that finds no toolpath to read, unreadable or none stored,
    // leaves the document without one, as a document first opened over that stream would be,
    // and reports the removal when it held one. A failing callback does not change the
    // outcome.
    LoadOutcome loadToolPath();
    // True from a load that gave Unreadable until a save stores the user's toolpath over that
    // stream, setToolPath or removeToolPath is called, or a later load finds the stream readable
    // or gone.
    bool storedToolPathUnreadable() const { return toolPathAtUnreadableLoad.has_value(); }
    // Stores the held toolpath, or none. After an unreadable load the stream is left untouched
    // as long as the held toolpath would be stored exactly as it was at that load, so that only
    // what the user made or changed replaces it. The toolpath is written out whole before the
    // storage is requested, so a toolpath that cannot be stored keeps what was stored before;
    // every failure leaves the call. A number that is not finite, or a tolerance not above 0,
    // throws Utils::IncorrectUsage; a write the storage refuses throws Utils::Failed.
    void saveToolPath();
    // Marks the document modified, in the host too (SetSaveFlag): the user changed the toolpath.
    void markModified() noexcept;
    // True from markModified until a save stores the toolpath or a load replaces it, as long as
    // the host still counts the document modified (GetSaveFlag).
    bool hasUnsavedChanges() const noexcept;
    // The format version of the last successful load; 0 after a save that wrote the stream.
    std::int64_t getStorageVersion() const { return storageVersion; }

    // New unresolved handles holding the reference text.
    gsl::not_null<std::shared_ptr<CoordinateSystem>>
    getCoordinateSystem(const std::string& reference) override;
    gsl::not_null<std::shared_ptr<SketchItem>> getSketch(const std::string& reference) override;
    gsl::not_null<std::shared_ptr<SketchPoint>>
    getSketchPoint(const std::string& reference) override;

    // Resolved handles on objects the user selected.
    std::unique_ptr<CoordinateSystem> createCoordinateSystem(const CComPtr<IDispatch>& selected);
    std::unique_ptr<SketchItem> createSketch(const CComPtr<IDispatch>& selected);
    std::unique_ptr<SketchPoint> createSketchPoint(const CComPtr<IDispatch>& selected);

    CComPtr<SldWorks::IModelDoc2> getModelDoc() const { return modelDoc; }
    gsl::not_null<CComPtr<SldWorks::IModelView>> getModelView() const;
    // The window of the document's active view, which owns the message boxes and dialogs.
    HWND getHwnd() const;
    // The same, or null when the document has no view: a box is still shown then.
    HWND ownerWindow() const noexcept;
    // The selected objects that carry the mark, in selection order.
    std::vector<gsl::not_null<CComPtr<IDispatch>>> getSelectedObject(std::int32_t mark) const;
    // -1 clears the whole selection; any other mark deselects only the components of the
    // objects selected with it.
    void clearSelection(std::int32_t mark);
    void showManipulator(SldWorks::IManipulator* manipulator) const;

private:
    gsl::not_null<SldWorks::IModelDoc2*> checkedModelDoc() const;
    // Drops the held toolpath after a load that read none, remembers the stored form of no
    // toolpath when the stream was unreadable, and reports the removal.
    void dropForUnloadedStream(LoadOutcome outcome);

    // Counted for the object's life: the handles it makes hold the plain pointer.
    CComPtr<SldWorks::IModelDoc2> modelDoc;
    std::int64_t storageVersion = 0;
    std::unique_ptr<ToolPathModel::ToolPath> toolPath;
    std::uint64_t toolPathReplacements = 0;
    // The held toolpath as a save would have stored it when a load found the stream unreadable;
    // the controllers edit the held toolpath in place, so a save compares against this.
    std::optional<std::string> toolPathAtUnreadableLoad;
    bool unsavedChanges = false;
    std::function<void(ToolPathModel::ToolPath*)> onToolPathChanged;
    std::function<void()> onToolPathUpdated;
};

} // namespace SolidWorksImplementation
