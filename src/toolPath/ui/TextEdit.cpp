/*
 * Holds one COM text box: callers read and write UTF-8, which is converted at the host's border,
 * and listeners hear of changes through one signal. Typed changes and setValue both end in
 * emitChanged, so a listener needs a single slot for both.
 */
#include "ui/TextEdit.h"

#include "ui/ControlCreation.h"
#include "ui/InvalidLook.h"
#include "utils/Exceptions.h"
#include "utils/PageControlWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/StringConvertion.h"
#include "utils/ThrowIfFailed.h"

#include <atl/ComBSTR.h>

namespace Ui {

namespace {

constexpr std::uint16_t textEditHeight = 19;
constexpr LONG textEditStyle = 1;

} // namespace

TextEdit::TextEdit(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, LONG id, BSTR caption,
                   BSTR tip, short alignment, std::optional<std::uint16_t> top)
    : LabeledControlBase(page, id, caption, tip, Details::textboxControlType, textEditHeight,
                         alignment, top),
      textbox(queryInterface<SldWorks::IPropertyManagerPageTextbox>(control)) {
    throwIfFailed(textbox->put_Style(textEditStyle), "Can't set TextBox style.");
    // Read before setInvalid can run, because setInvalid(false) paints this colour back.
    throwIfFailed(control->get_BackgroundColor(&defaultBackground),
                  "Can't get default TextBox background color.");
}

std::string TextEdit::value() const {
    CComBSTR text;
    throwIfFailed(textbox->get_Text(&text), "Can't get value from a TextBox.");
    // A null string counts as a failure, not as empty text, so a caller gets an empty result only
    // from a non-null BSTR of length zero.
    if (!text) {
        throw Utils::Failed(
            "IPropertyManagerPageTextbox::get_Text have returned S_OK and nullptr as value.");
    }
    return toUtf8(text);
}

void TextEdit::setValue(const std::string& value) {
    const CComBSTR text = toBSTR(toWString(value));
    throwIfFailed(textbox->put_Text(text), "Can't set value to a TextBox.");
    // Reached only once the host took the text: a failed put_Text throws before the listeners hear
    // anything.
    emitChanged();
}

void TextEdit::setInvalid(bool invalid) {
    putBackgroundColor(control, invalid ? Details::invalidBackground : defaultBackground);
}

boost::signals2::connection TextEdit::connect(const ChangedSignal::slot_type& slot) {
    return changed.connect(slot, boost::signals2::at_back);
}

void TextEdit::emitChanged() {
    changed(*this);
}

} // namespace Ui
