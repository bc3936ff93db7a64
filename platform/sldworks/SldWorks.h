// The host's type library: its interfaces with their ids, in namespace SldWorks.
// Members are added in the order the system calls them; the host implements every one.
#pragma once

#include <com/Dispatch.h>

namespace SldWorks {

struct ISldWorks : public IDispatch {
protected:
    ~ISldWorks() = default;
};

struct IModelDoc2 : public IDispatch {
protected:
    ~IModelDoc2() = default;
};

struct IModelDocExtension : public IDispatch {
protected:
    ~IModelDocExtension() = default;
};

struct IModelView : public IDispatch {
protected:
    ~IModelView() = default;
};

struct IModelViewManager : public IDispatch {
protected:
    ~IModelViewManager() = default;
};

struct IFeatMgrView : public IDispatch {
protected:
    ~IFeatMgrView() = default;
};

struct ISelectionMgr : public IDispatch {
protected:
    ~ISelectionMgr() = default;
};

struct ISelectData : public IDispatch {
protected:
    ~ISelectData() = default;
};

struct IEntity : public IDispatch {
protected:
    ~IEntity() = default;
};

struct IComponent2 : public IDispatch {
protected:
    ~IComponent2() = default;
};

struct IFeature : public IDispatch {
protected:
    ~IFeature() = default;
};

struct ICoordinateSystemFeatureData : public IDispatch {
protected:
    ~ICoordinateSystemFeatureData() = default;
};

struct ISketch : public IDispatch {
protected:
    ~ISketch() = default;
};

struct ISketchSegment : public IDispatch {
protected:
    ~ISketchSegment() = default;
};

struct ISketchLine : public IDispatch {
protected:
    ~ISketchLine() = default;
};

struct ISketchArc : public IDispatch {
protected:
    ~ISketchArc() = default;
};

struct ISketchSpline : public IDispatch {
protected:
    ~ISketchSpline() = default;
};

struct ISketchPoint : public IDispatch {
protected:
    ~ISketchPoint() = default;
};

struct ISketchContour : public IDispatch {
protected:
    ~ISketchContour() = default;
};

struct ICurve : public IDispatch {
protected:
    ~ICurve() = default;
};

struct IFace2 : public IDispatch {
protected:
    ~IFace2() = default;
};

struct IRefPlane : public IDispatch {
protected:
    ~IRefPlane() = default;
};

struct IMathUtility : public IDispatch {
protected:
    ~IMathUtility() = default;
};

struct IMathPoint : public IDispatch {
protected:
    ~IMathPoint() = default;
};

struct IMathVector : public IDispatch {
protected:
    ~IMathVector() = default;
};

struct IMathTransform : public IDispatch {
protected:
    ~IMathTransform() = default;
};

struct ICommandManager : public IDispatch {
protected:
    ~ICommandManager() = default;
};

struct ICommandTab : public IDispatch {
protected:
    ~ICommandTab() = default;
};

struct ICommandTabBox : public IDispatch {
protected:
    ~ICommandTabBox() = default;
};

struct IFlyoutGroup : public IDispatch {
protected:
    ~IFlyoutGroup() = default;
};

struct IPropertyManagerPage2 : public IDispatch {
protected:
    ~IPropertyManagerPage2() = default;
};

struct IPropertyManagerPageControl : public IDispatch {
protected:
    ~IPropertyManagerPageControl() = default;
};

struct IPropertyManagerPageTextbox : public IDispatch {
protected:
    ~IPropertyManagerPageTextbox() = default;
};

struct IPropertyManagerPageSelectionbox : public IDispatch {
protected:
    ~IPropertyManagerPageSelectionbox() = default;
};

struct IPropertyManagerPageNumberbox : public IDispatch {
protected:
    ~IPropertyManagerPageNumberbox() = default;
};

struct IPropertyManagerPageCheckbox : public IDispatch {
protected:
    ~IPropertyManagerPageCheckbox() = default;
};

struct IManipulator : public IDispatch {
protected:
    ~IManipulator() = default;
};

struct IDragArrowManipulator : public IDispatch {
protected:
    ~IDragArrowManipulator() = default;
};

} // namespace SldWorks

COM_INTERFACE_IID(SldWorks::ISldWorks, "83A33D22-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::IModelDoc2, "B90793FB-EF3D-4B80-A5C4-99959CDB6CEB");
COM_INTERFACE_IID(SldWorks::IModelDocExtension, "E539EDDC-8195-433C-BC88-DA04F71C5C2E");
COM_INTERFACE_IID(SldWorks::IModelView, "83A33D4C-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::IModelViewManager, "1507EE1F-9455-430A-A013-9027A5FCB4F5");
COM_INTERFACE_IID(SldWorks::IFeatMgrView, "11650A30-CC85-4878-98A9-BA4DFE3D6D47");
COM_INTERFACE_IID(SldWorks::ISelectionMgr, "83A33D59-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISelectData, "36D7DDA1-E823-4F8A-8ABC-0274FBC628D9");
COM_INTERFACE_IID(SldWorks::IEntity, "83A33D65-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::IComponent2, "655D6F2A-5441-45D1-8CBA-D35FB26988E4");
COM_INTERFACE_IID(SldWorks::IFeature, "83A33D38-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ICoordinateSystemFeatureData, "9A543F7E-B9E9-49F4-B18A-BC310C8F079B");
COM_INTERFACE_IID(SldWorks::ISketch, "83A33D51-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchSegment, "83A33DBF-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchLine, "83A33DC1-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchArc, "83A33DC3-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchSpline, "83A33DCB-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchPoint, "83A33DBD-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchContour, "EB53B513-E23D-4B6A-B48D-21828AF5F151");
COM_INTERFACE_IID(SldWorks::ICurve, "83A33D44-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::IFace2, "4A8BA4D8-DA25-4B75-8E2D-4922B74D81ED");
COM_INTERFACE_IID(SldWorks::IRefPlane, "83A33D84-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::IMathUtility, "99C03953-7567-468F-9815-F0D75304ADC8");
COM_INTERFACE_IID(SldWorks::IMathPoint, "F7D97F84-162E-11D4-AEAB-00C04FA0AC51");
COM_INTERFACE_IID(SldWorks::IMathVector, "F7D97F86-162E-11D4-AEAB-00C04FA0AC51");
COM_INTERFACE_IID(SldWorks::IMathTransform, "F7D97F82-162E-11D4-AEAB-00C04FA0AC51");
COM_INTERFACE_IID(SldWorks::ICommandManager, "B21BABA0-9278-4A36-AA60-800F8CFB5EAC");
COM_INTERFACE_IID(SldWorks::ICommandTab, "FC248E07-607D-4429-960B-E4CE20AB55AB");
COM_INTERFACE_IID(SldWorks::ICommandTabBox, "46B15A78-64C2-4F07-94E1-8CEACCFAB908");
COM_INTERFACE_IID(SldWorks::IFlyoutGroup, "414B7CED-1005-4143-8DA5-B4507AE07942");
COM_INTERFACE_IID(SldWorks::IPropertyManagerPage2, "2DDC2FFF-0EAC-4346-87F2-4BAA7906EDF5");
COM_INTERFACE_IID(SldWorks::IPropertyManagerPageControl, "CED9CAF4-16FA-11D5-AF24-00C04F603FAF");
COM_INTERFACE_IID(SldWorks::IPropertyManagerPageTextbox, "EB18A468-1800-11D5-AF24-00C04F603FAF");
COM_INTERFACE_IID(SldWorks::IPropertyManagerPageSelectionbox, "96567556-1EDA-11D5-AF25-00C04F603FAF");
COM_INTERFACE_IID(SldWorks::IPropertyManagerPageNumberbox, "96567554-1EDA-11D5-AF25-00C04F603FAF");
COM_INTERFACE_IID(SldWorks::IPropertyManagerPageCheckbox, "EBBD7B5A-170D-11D5-AF24-00C04F603FAF");
COM_INTERFACE_IID(SldWorks::IManipulator, "96066A09-ACC0-45EC-8F97-43CA87445DA1");
COM_INTERFACE_IID(SldWorks::IDragArrowManipulator, "4A9CE84F-42B5-4047-BF37-EC2E101B42A2");
