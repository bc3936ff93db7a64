/*
 * Stores the mark a caller sets and reads it back unchanged; it is 0 until put_Mark is called.
 */
#include "objects/SelectData.h"

namespace swhost {

HRESULT SelectData::get_Mark(LONG* retval) {
    return answer(
        "ISelectData::get_Mark",
        [&] {
            *retval = mark_;
            return S_OK;
        },
        retval);
}

HRESULT SelectData::put_Mark(LONG Mark) {
    return answer("ISelectData::put_Mark", [&] {
        mark_ = Mark;
        return S_OK;
    });
}

} // namespace swhost
