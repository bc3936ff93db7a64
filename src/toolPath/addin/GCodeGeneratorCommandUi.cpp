// The "Export Toolpath" flyout with its two export items, and the command tab that carries it
// for assemblies and parts.
#include "addin/GCodeGenerator.h"

#include "utils/CommandManagerWrappers.h"
#include "utils/ThrowIfFailed.h"

#include <sldworks/Constants.h>

#include <exception>
#include <string>

namespace {

constexpr int flyoutGroupId = 1;
constexpr std::int32_t textDisplayStyle =
    SldWorks::swCommandTabButton_TextBelow | SldWorks::swCommandTabButton_FlyoutStyle;

} // namespace

// Runs near the end of connectSteps and needs commandManager set, since value() throws on an empty
// one. The icon files come first because the flyout is created from their paths; if one fails,
// flyoutCreated is still false and takeDown has no flyout to remove.
void GCodeGenerator::createCommandManagerUi() {
    const CComBSTR small = getBitmapFile(109);
    const CComBSTR large = getBitmapFile(108);
    const CComBSTR largeAll = getBitmapFile(106);
    const CComBSTR smallAll = getBitmapFile(107);

    const CComBSTR title("Export Toolpath");
    // The host finds callbacks by name on the object given to SetAddinCallbackInfo, so these
    // strings must match the IGCodeGenerator method names exactly.
    const CComBSTR callback("toolPathExportCallback");
    const CComBSTR enableCallback("toolPathExportEnableCallback");
    const CComBSTR hint("Press to export toolpath");

    // Set first, so that disconnect removes a flyout whose items could not all be added.
    flyoutId = flyoutGroupId;
    flyoutCreated = true;
    const auto flyout =
        createFlyoutGroup(commandManager.value(), flyoutId, title, title, hint, callback,
                          enableCallback, small, large, largeAll, smallAll);
    // The tab button needs this command id; flyoutId, the group id, serves for creating and
    // removing the group.
    const int flyoutCommandId = getFlyoutGroupCommandId(flyout.get());
    addFlyoutCommandItems(flyout.get());

    // takeDown leaves the tabs in place, so old ones are removed here first; otherwise each
    // reconnect would add another.
    for (const int documentType : {SldWorks::swDocASSEMBLY, SldWorks::swDocPART}) {
        removeCommandTabs(documentType);
        createCommandTab(documentType, flyoutCommandId);
    }
}

CComBSTR GCodeGenerator::getBitmapFile(ULONG resourceId) {
    CComBSTR path;
    // A failure throws and so ends the connect; for id 109 the text reads "Can not load resource
    // with ID = 109".
    throwIfFailed(bitmapHandler->CreateBitmapFileFromResource(resourceId, &path),
                  "Can not load resource with ID = " + std::to_string(resourceId));
    return path;
}

// Both items share one enable callback, so they become available together, once the active
// project's toolpath has at least one segment.
void GCodeGenerator::addFlyoutCommandItems(SldWorks::IFlyoutGroup* flyoutGroup) {
    const CComBSTR enableCallback("toolPathExportEnableCallback");
    addCommandItem(flyoutGroup, CComBSTR("One .nc file for all segments"),
                   CComBSTR("Export created toolpath to nc file"), CComBSTR("exportToolPathToNC"),
                   enableCallback, 0);
    addCommandItem(flyoutGroup, CComBSTR("One .nc file for each segment"),
                   CComBSTR("Export to nc file for each segment"),
                   CComBSTR("exportToolPathSegmentsToNC"), enableCallback, 0);
}

// Compares no titles: every tab that getCommandTabs returns for this document type is removed.
void GCodeGenerator::removeCommandTabs(int documentType) {
    for (const auto& tab : getCommandTabs(commandManager.value(), documentType)) {
        removeCommandTab(commandManager.value(), tab.get());
    }
}

void GCodeGenerator::createCommandTab(int documentType, int flyoutCommandId) {
    const auto tab =
        addCommandTab(commandManager.value(), documentType, CComBSTR("VQ Toolpath Generator"));
    const auto tabBox = addCommandTabBox(tab.get());
    addCommandsToTabBox(tabBox.get(), {{flyoutCommandId, textDisplayStyle}});
}

void GCodeGenerator::removeFlyout() {
    if (!flyoutCreated) {
        return;
    }
    // A refusal must not stop the disconnect: the projects would stay and every later connect
    // would fail on them.
    try {
        // A connect that failed early may leave no command manager, and then there is nothing to
        // ask for the removal.
        if (commandManager) {
            removeFlyoutGroup(commandManager.value(), flyoutId);
        }
    } catch (const std::exception&) {
    }
    // Cleared even after a refusal, so a later takeDown does not try again.
    flyoutCreated = false;
}
