// The command manager: command tabs per document type, tab boxes and flyout groups.
#pragma once

#include <com/Dispatch.h>
#include <sldworks/Forward.h>

namespace SldWorks {

struct ICommandManager : public IDispatch {
    // Array of IDispatch tabs; empty when the type has none.
    virtual HRESULT GetCommandTabs(LONG DocumentType, VARIANT* retval) = 0;
    virtual HRESULT AddCommandTab(LONG DocumentType, BSTR Name, ICommandTab** retval) = 0;
    virtual HRESULT RemoveCommandTab(ICommandTab* Tab, VARIANT_BOOL* retval) = 0;
    // The callbacks are method names invoked on the add-in's callback dispatch object.
    virtual HRESULT CreateFlyoutGroup(LONG UserID, BSTR Title, BSTR ToolTip, BSTR Hint,
                                      BSTR SmallIcon, BSTR LargeIcon, BSTR SmallImageList,
                                      BSTR LargeImageList, BSTR CallbackFunction,
                                      BSTR UpdateCallbackFunction, IFlyoutGroup** retval) = 0;
    virtual HRESULT RemoveFlyoutGroup(LONG UserID, VARIANT_BOOL* retval) = 0;

protected:
    ~ICommandManager() = default;
};

struct ICommandTab : public IDispatch {
    virtual HRESULT AddCommandTabBox(ICommandTabBox** retval) = 0;

protected:
    ~ICommandTab() = default;
};

struct ICommandTabBox : public IDispatch {
    // Two arrays of VT_I4 of one length: command ids and their text display styles.
    virtual HRESULT AddCommands(VARIANT CommandIDs, VARIANT TextDisplayStyles,
                                VARIANT_BOOL* retval) = 0;

protected:
    ~ICommandTabBox() = default;
};

struct IFlyoutGroup : public IDispatch {
    virtual HRESULT RemoveAllCommandItems() = 0;
    virtual HRESULT get_CmdID(LONG* retval) = 0;
    // Null callbacks leave the item without one.
    virtual HRESULT AddCommandItem(BSTR Name, BSTR Hint, LONG ImageListIndex, BSTR CallbackFunction,
                                   BSTR UpdateCallbackFunction, LONG* retval) = 0;

protected:
    ~IFlyoutGroup() = default;
};

} // namespace SldWorks

COM_INTERFACE_IID(SldWorks::ICommandManager, "B21BABA0-9278-4A36-AA60-800F8CFB5EAC");
COM_INTERFACE_IID(SldWorks::ICommandTab, "FC248E07-607D-4429-960B-E4CE20AB55AB");
COM_INTERFACE_IID(SldWorks::ICommandTabBox, "46B15A78-64C2-4F07-94E1-8CEACCFAB908");
COM_INTERFACE_IID(SldWorks::IFlyoutGroup, "414B7CED-1005-4143-8DA5-B4507AE07942");
