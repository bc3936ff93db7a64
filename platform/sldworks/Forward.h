// Names of the host's interfaces, for headers that only pass pointers to them.
#pragma once

// Incomplete declarations let the interface headers name one another in pointer parameters without
// including each other. Calling a method, converting a pointer to IDispatch or deriving from a
// type still needs the header that defines it. VARIANT is declared outside the namespace, because
// inside it would become a separate SldWorks::VARIANT.
struct VARIANT;

namespace SldWorks {
struct ISldWorks;
struct IModelDoc2;
struct IModelDocExtension;
struct IModelView;
struct IModelViewManager;
struct IFeatMgrView;
struct ISelectionMgr;
struct ISelectData;
struct IEntity;
struct IComponent2;
struct IFeature;
struct ICoordinateSystemFeatureData;
struct ISketch;
struct ISketchSegment;
struct ISketchLine;
struct ISketchArc;
struct ISketchSpline;
struct ISketchPoint;
struct ISketchContour;
struct ICurve;
struct IFace2;
struct IRefPlane;
struct IMathUtility;
struct IMathPoint;
struct IMathVector;
struct IMathTransform;
struct ICommandManager;
struct ICommandTab;
struct ICommandTabBox;
struct IFlyoutGroup;
struct IPropertyManagerPage2;
struct IPropertyManagerPageControl;
struct IPropertyManagerPageTextbox;
struct IPropertyManagerPageSelectionbox;
struct IPropertyManagerPageNumberbox;
struct IPropertyManagerPageCheckbox;
struct IManipulator;
struct IDragArrowManipulator;
} // namespace SldWorks
