// Checked host calls with which the add-in builds its command tab and flyout in the host and
// takes them down again. Texts are the caller's; the functions keep nothing.
#pragma once

#include <atl/ComBSTR.h>
#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <cstdint>
#include <utility>
#include <vector>

gsl::not_null<CComPtr<SldWorks::ICommandManager>>
getCommandManager(SldWorks::ISldWorks* application, int cookie);

// In the host's order; none when the type has no tab.
std::vector<gsl::not_null<CComPtr<SldWorks::ICommandTab>>>
getCommandTabs(SldWorks::ICommandManager* manager, int documentType);
// A null name throws gsl::fail_fast once the host has answered.
gsl::not_null<CComPtr<SldWorks::ICommandTab>> addCommandTab(SldWorks::ICommandManager* manager,
                                                            int documentType, const CComBSTR& name);
void removeCommandTab(SldWorks::ICommandManager* manager, SldWorks::ICommandTab* tab);

gsl::not_null<CComPtr<SldWorks::ICommandTabBox>> addCommandTabBox(SldWorks::ICommandTab* tab);
// Pairs of (command id, text display style), in button order.
void addCommandsToTabBox(SldWorks::ICommandTabBox* tabBox,
                         const std::vector<std::pair<std::int32_t, std::int32_t>>& commands);

// The group comes back without command items. An empty callback name is sent as it is.
gsl::not_null<CComPtr<SldWorks::IFlyoutGroup>>
createFlyoutGroup(SldWorks::ICommandManager* manager, int id, const CComBSTR& title,
                  const CComBSTR& toolTip, const CComBSTR& hint, const CComBSTR& callback,
                  const CComBSTR& enableCallback, const CComBSTR& firstImage,
                  const CComBSTR& secondImage, const CComBSTR& thirdImage,
                  const CComBSTR& fourthImage);
void removeFlyoutGroup(SldWorks::ICommandManager* manager, int id);

// Empty callback names are sent as null, i.e. no callback. Gives the host's command id; a null
// name throws gsl::fail_fast once the host has answered.
int addCommandItem(SldWorks::IFlyoutGroup* flyoutGroup, const CComBSTR& name, const CComBSTR& hint,
                   const CComBSTR& callback, const CComBSTR& enableCallback, int imageIndex);
int getFlyoutGroupCommandId(SldWorks::IFlyoutGroup* flyoutGroup);
