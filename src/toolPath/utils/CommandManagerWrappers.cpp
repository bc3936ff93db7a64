#include "utils/CommandManagerWrappers.h"

#include "utils/Exceptions.h"
#include "utils/StringConvertion.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <atl/ComVariant.h>

#include <string>

using namespace SldWorks;

namespace {

// The boolean-answer test: only S_OK together with true passes.
void throwUnlessTrue(HRESULT hr, VARIANT_BOOL answer, const char* message) {
    if (hr != S_OK || answer == VARIANT_FALSE) {
        throw Utils::Failed(message);
    }
}

// An empty name means no callback to the host.
BSTR nullWhenEmpty(const CComBSTR& text) {
    return text.Length() == 0 ? nullptr : static_cast<BSTR>(text);
}

} // namespace

gsl::not_null<CComPtr<ICommandManager>> getCommandManager(ISldWorks* application, int cookie) {
    CComPtr<ICommandManager> manager;
    const HRESULT hr = application->GetCommandManager(cookie, &manager);
    throwIfFailed(hr, "Can not get command manager for cookie = " + std::to_string(cookie));
    return manager;
}

std::vector<gsl::not_null<CComPtr<ICommandTab>>> getCommandTabs(ICommandManager* manager,
                                                                int documentType) {
    CComVariant tabs;
    const HRESULT hr = manager->GetCommandTabs(documentType, &tabs);
    throwIfFailed(hr, "Failed to get the command tabs for document type = " +
                          std::to_string(documentType));
    if ((tabs.vt & VT_ARRAY) == 0) {
        return {};
    }
    return variantToVector<gsl::not_null<CComPtr<ICommandTab>>>(tabs);
}

gsl::not_null<CComPtr<ICommandTab>> addCommandTab(ICommandManager* manager, int documentType,
                                                  const CComBSTR& name) {
    CComPtr<ICommandTab> tab;
    const HRESULT hr = manager->AddCommandTab(documentType, name, &tab);
    const std::string message = "Failed to add the command tab named \"" + toUtf8(name) +
                                "\" for document type = " + std::to_string(documentType);
    throwIfFailed(hr, message);
    if (!tab) {
        throw Utils::NullPtr(message + ". ICommandManager::AddCommandTab have returned S_OK and "
                                       "nullptr.");
    }
    return tab;
}

void removeCommandTab(ICommandManager* manager, ICommandTab* tab) {
    VARIANT_BOOL removed = VARIANT_FALSE;
    const HRESULT hr = manager->RemoveCommandTab(tab, &removed);
    throwUnlessTrue(hr, removed, "Failed to remove the CommandManager tab");
}

gsl::not_null<CComPtr<ICommandTabBox>> addCommandTabBox(ICommandTab* tab) {
    CComPtr<ICommandTabBox> tabBox;
    const HRESULT hr = tab->AddCommandTabBox(&tabBox);
    if (hr != S_OK || !tabBox) {
        throw Utils::Failed("Failed to add tab box to CommandManager tab.");
    }
    return tabBox;
}

void addCommandsToTabBox(ICommandTabBox* tabBox,
                         const std::vector<std::pair<std::int32_t, std::int32_t>>& commands) {
    std::vector<int> ids;
    std::vector<int> textTypes;
    ids.reserve(commands.size());
    textTypes.reserve(commands.size());
    for (const auto& [id, textType] : commands) {
        ids.push_back(id);
        textTypes.push_back(textType);
    }
    CComVariant idArray = vectorIntToSafeArray(ids);
    CComVariant textTypeArray = vectorIntToSafeArray(textTypes);
    VARIANT_BOOL added = VARIANT_FALSE;
    const HRESULT hr =
        tabBox->AddCommands(CComVariant(idArray), CComVariant(textTypeArray), &added);
    throwUnlessTrue(hr, added, "Failed to add tab box to CommandManager tab.");
}

gsl::not_null<CComPtr<IFlyoutGroup>>
createFlyoutGroup(ICommandManager* manager, int id, const CComBSTR& title, const CComBSTR& toolTip,
                  const CComBSTR& hint, const CComBSTR& callback, const CComBSTR& enableCallback,
                  const CComBSTR& firstImage, const CComBSTR& secondImage,
                  const CComBSTR& thirdImage, const CComBSTR& fourthImage) {
    CComPtr<IFlyoutGroup> group;
    const HRESULT hr =
        manager->CreateFlyoutGroup(id, title, toolTip, hint, fourthImage, thirdImage, firstImage,
                                   secondImage, callback, enableCallback, &group);
    if (hr != S_OK || !group) {
        throw Utils::Failed("Can not create new flyout group with id = " + std::to_string(id));
    }
    throwIfFailed(group->RemoveAllCommandItems(),
                  "Failed to delete all commands item from FlyoutGroup. Function "
                  "createExportButton().");
    return group;
}

void removeFlyoutGroup(ICommandManager* manager, int id) {
    VARIANT_BOOL removed = VARIANT_FALSE;
    const HRESULT hr = manager->RemoveFlyoutGroup(id, &removed);
    if (hr != S_OK || removed == VARIANT_FALSE) {
        throw Utils::Failed("Can not remove flyout group with id = " + std::to_string(id));
    }
}

int addCommandItem(IFlyoutGroup* flyoutGroup, const CComBSTR& name, const CComBSTR& hint,
                   const CComBSTR& callback, const CComBSTR& enableCallback, int imageIndex) {
    LONG commandId = 0;
    const HRESULT hr = flyoutGroup->AddCommandItem(name, hint, imageIndex, nullWhenEmpty(callback),
                                                   nullWhenEmpty(enableCallback), &commandId);
    throwIfFailed(hr, "Failed to add command item \"" + toUtf8(name));
    return commandId;
}

int getFlyoutGroupCommandId(IFlyoutGroup* flyoutGroup) {
    LONG commandId = 0;
    throwIfFailed(flyoutGroup->get_CmdID(&commandId), "Failed to get command id for flyout groups");
    return commandId;
}
