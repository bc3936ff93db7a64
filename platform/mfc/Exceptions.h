// The class library's own failures. They do not derive from std::exception, so only
// catch-all handlers stop them. Thrown by value (the original throws pointers that the
// catcher deletes; every handler here is a catch-all, so nothing would ever delete them).
#pragma once

#include <com/HResult.h>

class CException {
public:
    virtual ~CException() = default;
};

class CMemoryException : public CException {};

class COleException : public CException {
public:
    explicit COleException(SCODE sc) : m_sc(sc) {}
    SCODE m_sc;
};

[[noreturn]] inline void AfxThrowMemoryException() { throw CMemoryException(); }
[[noreturn]] inline void AfxThrowOleException(SCODE sc) { throw COleException(sc); }
