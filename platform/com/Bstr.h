// BSTR: a UTF-16 string with its byte length stored in the four bytes in front of the
// pointer and a NUL after the last unit. It may hold NULs; a null BSTR counts as empty.
#pragma once

#include <com/Types.h>

// A copy of the NUL-terminated text; null for a null source or when allocation fails.
BSTR SysAllocString(const OLECHAR* text);
// `length` units copied from `text`; a null `text` leaves the units unset (they read as 0).
// Null when allocation fails.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// Replaces *bstr by a new string of `length` units from `text` (which may point into the old
// string). FALSE, leaving *bstr as it was, when allocation fails.
INT SysReAllocStringLen(BSTR* bstr, const OLECHAR* text, UINT length);
// Units, not counting the terminating NUL; 0 for null.
UINT SysStringLen(BSTR bstr);
UINT SysStringByteLen(BSTR bstr);
// Null is a no-op.
void SysFreeString(BSTR bstr);
