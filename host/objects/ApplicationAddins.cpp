/*
 * Creates the add-ins listed in the registry, connects them to the application and later
 * disconnects and releases them. Both start and stop go through connect and disconnect, whose
 * connected flag keeps the two add-in calls paired. Failures travel as text, with an empty string
 * for success, so one failing add-in does not keep the others from starting.
 */
#include "objects/ApplicationAddins.h"

#include "objects/CreationFailure.h"

#include <com/ComCreation.h>
#include <com/Guid.h>
#include <com/Registry.h>

#include <cstdio>

namespace swhost {

namespace {

const std::string addinsKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\AddIns";

std::string addinCreationFailure(const std::string& classId, HRESULT result) {
    return result == E_NOINTERFACE ? "it is not an add-in (no ISwAddin)"
                                   : creationFailure(classId, result);
}

} // namespace

std::string resultText(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(result));
    return text;
}

ApplicationAddins::ApplicationAddins(CComPtr<Application> application)
    : application_(std::move(application)) {}

ApplicationAddins::~ApplicationAddins() {
    // Runs before the members are destroyed, so the add-ins disconnect while application_ is still
    // held.
    stop();
}

std::vector<std::string> ApplicationAddins::start() {
    std::vector<std::string> failures;
    LONG nextCookie = 1;
    for (const std::string& classId : com::registry::subKeys(addinsKey)) {
        Addin addin;
        addin.classId = classId;
        addin.name =
            com::registry::stringValue(addinsKey + "\\" + classId, "Title").value_or(classId);
        // An add-in that fails uses up its cookie too: if the second of three cannot be created,
        // the third still gets 3.
        addin.cookie = nextCookie++;
        std::string failure;
        CLSID clsid{};
        if (!com::tryParseGuid(classId.c_str(), classId.size(), clsid)) {
            failure = "its key " + classId + " is not a class id";
        } else {
            const HRESULT created = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER,
                                                     com::iidOf<SWPublished::ISwAddin>(),
                                                     reinterpret_cast<void**>(&addin.object.p));
            // Success with a null object is reported like a missing interface.
            if (FAILED(created) || !addin.object) {
                failure = addinCreationFailure(classId, FAILED(created) ? created : E_NOINTERFACE);
            }
        }
        // Failed add-ins are listed as well, with a null object. The move comes before connect so
        // that the flag is set on the stored entry.
        addins_.push_back(std::move(addin));
        // Connecting after a failed creation would replace the real reason with "it was not
        // loaded".
        if (failure.empty()) {
            failure = connect(addins_.back());
        }
        if (!failure.empty()) {
            failures.push_back(addins_.back().name + ": " + failure);
        }
    }
    return failures;
}

std::string ApplicationAddins::connect(Addin& addin) {
    if (!addin.object) {
        return "it was not loaded";
    }
    if (addin.connected) {
        return "it is connected already";
    }
    VARIANT_BOOL connected = VARIANT_FALSE;
    const HRESULT result = addin.object->ConnectToSW(
        static_cast<SldWorks::ISldWorks*>(application_.p), addin.cookie, &connected);
    if (FAILED(result)) {
        return "ConnectToSW failed with " + resultText(result);
    }
    // A successful call is not enough; the add-in must also answer true.
    if (connected == VARIANT_FALSE) {
        return "ConnectToSW answered that it did not connect";
    }
    addin.connected = true;
    return {};
}

std::string ApplicationAddins::disconnect(Addin& addin) {
    if (!addin.connected) {
        return "it is not connected";
    }
    // The add-in answers false however it went; only the call's failure is news.
    VARIANT_BOOL disconnected = VARIANT_FALSE;
    const HRESULT result = addin.object->DisconnectFromSW(&disconnected);
    // Cleared before the result is checked, so a failed disconnect is not tried again by stop.
    addin.connected = false;
    if (FAILED(result)) {
        return "DisconnectFromSW failed with " + resultText(result);
    }
    return {};
}

void ApplicationAddins::stop() {
    for (Addin& addin : addins_) {
        if (addin.connected) {
            disconnect(addin);
        }
    }
    // Releases the add-ins after all have been disconnected. A second stop finds an empty list and
    // does nothing.
    addins_.clear();
}

} // namespace swhost
