// The host's enumerated values that cross its interfaces.
#pragma once

#include <com/Types.h>

namespace SldWorks {

// IModelDoc2::GetType
constexpr LONG swDocNONE = 0;
constexpr LONG swDocPART = 1;
constexpr LONG swDocASSEMBLY = 2;
constexpr LONG swDocDRAWING = 3;

// ISketchSegment::GetType
constexpr LONG swSketchLINE = 0;
constexpr LONG swSketchARC = 1;
constexpr LONG swSketchELLIPSE = 2;
constexpr LONG swSketchSPLINE = 3;
constexpr LONG swSketchTEXT = 4;
constexpr LONG swSketchPARABOLA = 5;

// Selection types: selection-box filters and the entity type of ISketch::GetReferenceEntity.
constexpr LONG swSelNOTHING = 0;
constexpr LONG swSelEDGES = 1;
constexpr LONG swSelFACES = 2;
constexpr LONG swSelVERTICES = 3;
constexpr LONG swSelDATUMPLANES = 4;
constexpr LONG swSelSKETCHES = 9;
constexpr LONG swSelSKETCHSEGS = 10;
constexpr LONG swSelSKETCHPOINTS = 11;
constexpr LONG swSelCOMPONENTS = 20;
constexpr LONG swSelEXTSKETCHPOINTS = 25;
constexpr LONG swSelCOORDSYS = 61;

// Selection mark that matches every mark when counting.
constexpr LONG swSelMarkAny = -1;

// IPropertyManagerPage2::AddControl2 control types.
constexpr short swControlType_Label = 1;
constexpr short swControlType_Checkbox = 2;
constexpr short swControlType_Textbox = 5;
constexpr short swControlType_Numberbox = 8;
constexpr short swControlType_Selectionbox = 9;

// AddControl2 alignment and options.
constexpr short swControlAlign_LeftEdge = 1;
constexpr LONG swControlOptions_Visible = 1;
constexpr LONG swControlOptions_Enabled = 2;

// ISldWorks::CreatePropertyManagerPage options.
constexpr LONG swPropertyManager_OkayButton = 1;
constexpr LONG swPropertyManager_CancelButton = 2;
constexpr LONG swPropertyManager_LockedPage = 4;

// IPropertyManagerPage2Handler9::OnClose reasons.
constexpr LONG swPropertyManagerPageClose_Okay = 1;
constexpr LONG swPropertyManagerPageClose_Cancel = 2;
constexpr LONG swPropertyManagerPageClose_ParentClose = 3;

// IPropertyManagerPage2::SetMessage3 visibility.
constexpr LONG swMessageBoxHidden = 1;
constexpr LONG swImportantMessageBox = 4;

// IPropertyManagerPageNumberbox::SetRange units.
constexpr LONG swNumberBox_UnitlessInteger = 1;
constexpr LONG swNumberBox_UnitlessDouble = 2;
constexpr LONG swNumberBox_Length = 3;
constexpr LONG swNumberBox_Angle = 4;

// IModelView::CreateManipulator types.
constexpr LONG swTriadManipulator = 0;
constexpr LONG swDragArrowManipulator = 1;

// ICommandTabBox::AddCommands text display styles.
constexpr LONG swCommandTabButton_TextBelow = 4;
constexpr LONG swCommandTabButton_FlyoutStyle = 32;

// ISldWorks::CreatePropertyManagerPage error codes.
constexpr LONG swPropertyManagerPage_Okay = 0;

// IModelDocExtension::GetObjectByPersistReference3 error codes.
constexpr LONG swPersistReferencedObject_Ok = 0;
constexpr LONG swPersistReferencedObject_Invalid = 1;
constexpr LONG swPersistReferencedObject_Deleted = 2;

} // namespace SldWorks
