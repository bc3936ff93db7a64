// Checked host calls on a document's selection: the selection manager, select data with a
// mark, the selected objects and components, selecting and deselecting.
#pragma once

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <vector>

gsl::not_null<CComPtr<SldWorks::ISelectionMgr>> getSelectionManager(SldWorks::IModelDoc2* document);
gsl::not_null<CComPtr<SldWorks::ISelectData>> createSelectData(SldWorks::IModelDoc2* document,
                                                               LONG mark);
LONG getSelectedObjectCount(SldWorks::ISelectionMgr* selectionManager, LONG mark);
// In selection order.
std::vector<gsl::not_null<CComPtr<IDispatch>>> getSelectedObjects(SldWorks::IModelDoc2* document,
                                                                  LONG mark);
// The components of the entries with the mark, in selection order; entries that lie in no
// component are left out.
std::vector<CComPtr<SldWorks::IComponent2>> getSelectedComponents(SldWorks::IModelDoc2* document,
                                                                  LONG mark);
void clearSelection(SldWorks::IModelDoc2* document, bool all);
// Without append the document's selection is cleared first.
void selectEntity(SldWorks::IModelDoc2* document, SldWorks::IEntity* entity, bool append,
                  LONG mark);
void selectSketch(SldWorks::IModelDoc2* document, SldWorks::ISketch* sketch, bool append,
                  LONG mark);
// Selects a sketch point with the mark; never clears the selection, whatever append is.
void selectSketchSegment(SldWorks::IModelDoc2* document, SldWorks::ISketchPoint* point, bool append,
                         LONG mark);
void deSelectComponent(SldWorks::IModelDoc2* document, SldWorks::IComponent2* component);
