/*
 * Reads and changes the selection of a document. Functions that need the selection manager and are
 * given a document fetch it anew. Selecting builds a select data object that carries the mark and
 * hands it to Select4, whose result is judged twice, by HRESULT and by the returned flag. Counting
 * and lookup are separate host calls, so the selection must not change between them.
 */
#include "utils/SelectionWrappers.h"

#include "utils/ComponentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/QueryInterface.h"
#include "utils/StringConvertion.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <atl/ComBSTR.h>

#include <string>

using namespace SldWorks;

gsl::not_null<CComPtr<ISelectionMgr>> getSelectionManager(IModelDoc2* document) {
    CComPtr<IDispatch> manager;
    const HRESULT hr = document->get_SelectionManager(&manager);
    // The pointer is tested before the status, so a failing call that leaves no manager throws
    // Utils::NullPtr and not the status error.
    if (!manager) {
        throw Utils::NullPtr("Failed to get the selection manager. get_SelectionManager function "
                             "returned nullptr.");
    }
    throwIfFailed(hr, "Failed to get selection manager. Function getSelectionManager");
    return queryInterface<ISelectionMgr>(manager);
}

gsl::not_null<CComPtr<ISelectData>> createSelectData(IModelDoc2* document, LONG mark) {
    const auto manager = getSelectionManager(document);
    CComPtr<ISelectData> data;
    throwIfFailed(manager.get()->CreateSelectData(&data), "Failed to create select data.");
    if (!data) {
        throw Utils::NullPtr(
            "Failed to create select data. CreateSelectData function returned nullptr.");
    }
    // The mark must be in the data before it is handed to Select4, since the new selection entry
    // takes its mark from there.
    throwIfFailed(data->put_Mark(mark),
                  "Failed to set apropriate selection mark into select data.");
    return data;
}

LONG getSelectedObjectCount(ISelectionMgr* selectionManager, LONG mark) {
    LONG count = 0;
    throwIfFailed(selectionManager->GetSelectedObjectCount2(mark, &count),
                  "Failed to get selected object count. Function getSelectedObjectCount");
    return count;
}

std::vector<gsl::not_null<CComPtr<IDispatch>>> getSelectedObjects(IModelDoc2* document, LONG mark) {
    const auto manager = getSelectionManager(document);
    const LONG count = getSelectedObjectCount(manager.get(), mark);
    std::vector<gsl::not_null<CComPtr<IDispatch>>> objects;
    // The host numbers selected objects from 1, so the loop includes count: a count of 3 asks for
    // 1, 2 and 3, and a count of 0 returns an empty vector.
    for (LONG index = 1; index <= count; ++index) {
        CComPtr<IDispatch> object;
        throwIfFailed(manager.get()->GetSelectedObject6(index, mark, &object),
                      "Can't get selected object with index = " + std::to_string(index));
        // not_null refuses a null object, so one empty answer ends the whole call;
        // getSelectedComponents skips such an entry instead.
        objects.emplace_back(object);
    }
    return objects;
}

std::vector<CComPtr<IComponent2>> getSelectedComponents(IModelDoc2* document, LONG mark) {
    const auto manager = getSelectionManager(document);
    // The count covers every mark while the lookup uses the given one; an index that
    // answers no component is skipped.
    const LONG count = getSelectedObjectCount(manager.get(), swSelMarkAny);
    std::vector<CComPtr<IComponent2>> components;
    // A negative count would turn into a huge size_t in the cast, so it must not reach reserve.
    if (count > 0) {
        components.reserve(static_cast<std::size_t>(count));
    }
    for (LONG index = 1; index <= count; ++index) {
        CComPtr<IDispatch> object;
        throwIfFailed(manager.get()->GetSelectedObjectsComponent4(index, mark, &object),
                      "Failed to get selected object. Function getSelectedComponents");
        CComPtr<IComponent2> component;
        // An object without the component interface is dropped like an empty answer. Duplicates
        // stay: two selected faces of one component yield that component twice.
        if (object && SUCCEEDED(object.QueryInterface(&component)) && component) {
            components.push_back(component);
        }
    }
    return components;
}

void clearSelection(IModelDoc2* document, bool all) {
    throwIfFailed(document->ClearSelection2(toVariantBool(all)), "Failed to clear selection.");
}

void selectEntity(IModelDoc2* document, IEntity* entity, bool append, LONG mark) {
    // Clearing comes first and is not undone: if a later step throws, the earlier selection is
    // already gone.
    if (!append) {
        clearSelection(document, true);
    }
    const auto data = createSelectData(document, mark);
    VARIANT_BOOL selected = VARIANT_FALSE;
    throwIfFailed(entity->Select4(toVariantBool(append), data.get(), &selected),
                  "Failed to select an entity");
    // The host can refuse an entity and still answer S_OK. The flag starts as VARIANT_FALSE, so a
    // host that leaves it untouched also counts as a refusal.
    if (!toBool(selected)) {
        throw Utils::Failed("Failed to select an entity. ::SldWorks::IEntity::Select4 has "
                            "returned false and S_OK");
    }
}

// The interface request runs before selectEntity is entered, so a null sketch or one without
// IEntity throws Utils::Failed while the old selection is still intact.
void selectSketch(IModelDoc2* document, ISketch* sketch, bool append, LONG mark) {
    selectEntity(document, queryInterface<IEntity>(sketch).get(), append, mark);
}

void selectSketchSegment(IModelDoc2* document, ISketchPoint* point, bool append, LONG mark) {
    const auto data = createSelectData(document, mark);
    VARIANT_BOOL selected = VARIANT_FALSE;
    throwIfFailed(point->Select4(toVariantBool(append), data.get(), &selected),
                  "Failed to select sketch segment");
    if (!toBool(selected)) {
        throw Utils::Failed("Failed to select sketch point. ::SldWorks::ISketchSegment::Select4 "
                            "has returned false and S_OK");
    }
}

void deSelectComponent(IModelDoc2* document, IComponent2* component) {
    CComBSTR name = toBSTR(getComponentsName(component));
    CComBSTR type(u"COMPONENT");
    VARIANT_BOOL deselected = VARIANT_FALSE;
    // The component is identified by name and type string, so the pick coordinates stay at zero. A
    // failing HRESULT throws; a VARIANT_FALSE answer does not, unlike in selectEntity.
    throwIfFailed(document->DeSelectByID(name, type, 0.0, 0.0, 0.0, &deselected),
                  "Failed to deselect component. Function deSelectComponent");
}
