/*
 * Keeps the objects in a map by reference text and logs each lookup before searching, so that a
 * text that finds nothing is recorded too.
 */
#include "TestDocument.h"

namespace TestSupport {

TestDocument& TestDocument::of(SldWorks::IModelDoc2* document) {
    // Throws std::bad_cast for a document of another class, so a wrong set-up fails at once.
    return dynamic_cast<TestDocument&>(*document);
}

void TestDocument::add(const std::string& reference, IDispatch* object) {
    objects[reference] = object;
}

void TestDocument::remove(const std::string& reference) {
    objects.erase(reference);
}

CComPtr<IDispatch> TestDocument::find(const std::string& reference) {
    lookupLog.push_back(reference);
    const auto found = objects.find(reference);
    return found == objects.end() ? CComPtr<IDispatch>() : found->second;
}

} // namespace TestSupport
