// What the toolpath page and the segment page share: the controller that tells the page what
// it edits, set before every showing, and the single tab.
#pragma once

#include "ui/PageTexts.h"
#include "ui/PropertyPageHandler.h"
#include "utils/Exceptions.h"
#include "utils/StringConvertion.h"

#include <memory>
#include <string>
#include <utility>

namespace Ui::Details {

template <class Controller> class ControlledPage : public PropertyPageHandler {
public:
    void setController(std::shared_ptr<Controller> newController) {
        controller = std::move(newController);
    }

    // Does nothing: the page has a single tab.
    void tabClicked() override {}

protected:
    // The page's name goes into the failure of a showing without controller.
    explicit ControlledPage(const char* pageName) : pageName(pageName) {}

    // Throws Utils::IncorrectUsage until a controller is set.
    Controller& requireController() const {
        if (!controller) {
            throw Utils::IncorrectUsage(std::string("The ") + pageName +
                                        " page was shown without a controller.");
        }
        return *controller;
    }

    // When what the page edits has gone from the document (a reload, a removal), shows the
    // controller's text and answers true: the page then refuses OK.
    bool refuseMissingTarget(const Controller& current) {
        const std::string missing = current.targetMissing();
        if (missing.empty()) {
            return false;
        }
        showMessage(errorCaption, toBSTR(missing));
        return true;
    }

    // A check that needs what the page edits: when that has gone, the message area says so and
    // the check throws Utils::NullPtr, so that the change the user made fails with a reason.
    void requireTarget(const Controller& current) {
        if (refuseMissingTarget(current)) {
            throw Utils::NullPtr(current.targetMissing());
        }
    }

    std::shared_ptr<Controller> controller;

private:
    const char* pageName;
};

} // namespace Ui::Details
