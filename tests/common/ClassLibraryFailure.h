// The code carried by the class library's failure that `action` throws: E_OUTOFMEMORY for
// the memory exception, the OLE exception's code otherwise, S_OK when nothing is thrown.
#pragma once

#include <mfc/Exceptions.h>

namespace TestSupport {

template <class Action> HRESULT classLibraryFailureOf(Action action) {
    try {
        action();
    } catch (const CMemoryException&) {
        return E_OUTOFMEMORY;
    } catch (const COleException& e) {
        return e.m_sc;
    }
    return S_OK;
}

} // namespace TestSupport
