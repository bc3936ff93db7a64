/*
 * Checks that the COM guard initialises a thread as single-threaded and undoes exactly what it
 * did. The apartment's kind and its count of initialisations are read before, inside or after the
 * guard's block. The cases cover a new thread, one already initialised the same way, one with the
 * other threading model and a block left by an exception.
 */
#include "utils/ComInitializer.h"
#include "utils/Exceptions.h"

#include <com/Apartment.h>
#include <com/TestHooks.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

namespace {

using com::test::ApartmentKind;

// Apartments are per thread, so each case starts on a thread of its own.
void onFreshThread(const std::function<void()>& body) {
    // An exception that left the body would end the process, so the cases catch what they expect
    // inside it. The join makes sure all checks are done before the test returns.
    std::thread thread(body);
    thread.join();
}

TEST(ComInitializer, InitialisesTheThreadForTheBlockOnly) {
    onFreshThread([] {
        {
            Utils::ComInitializer guard;
            EXPECT_EQ(com::test::currentApartment().kind, ApartmentKind::SingleThreaded);
            EXPECT_EQ(com::test::currentApartment().initCount, 1u);
        }
        EXPECT_EQ(com::test::currentApartment().kind, ApartmentKind::None);
    });
}

TEST(ComInitializer, AlreadyInitialisedThreadIsBalancedToo) {
    onFreshThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        {
            // The second initialisation answers S_FALSE, which still counts and needs its own
            // CoUninitialize. The count goes 1, 2, 1 and ends with the test's own call.
            Utils::ComInitializer guard;
            EXPECT_EQ(com::test::currentApartment().initCount, 2u);
        }
        EXPECT_EQ(com::test::currentApartment().initCount, 1u);
        CoUninitialize();
    });
}

TEST(ComInitializer, MultithreadedThreadFailsWithoutUninitialising) {
    onFreshThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        try {
            // A thread cannot change its model, so the constructor throws and no destructor runs.
            // An uninitialise here would take the count from 1 to 0 and close the caller's
            // apartment.
            Utils::ComInitializer guard;
            ADD_FAILURE() << "no exception";
        } catch (const Utils::Failed& e) {
            EXPECT_STREQ(e.what(), "Failed to init the COM library.");
        }
        EXPECT_EQ(com::test::currentApartment().kind, ApartmentKind::MultiThreaded);
        EXPECT_EQ(com::test::currentApartment().initCount, 1u);
        CoUninitialize();
    });
}

TEST(ComInitializer, UninitialisesBeforeAnExceptionLeavesTheBlock) {
    onFreshThread([] {
        try {
            Utils::ComInitializer guard;
            throw std::runtime_error("inside");
        } catch (const std::runtime_error&) {
            // Unwinding destroys the guard before the handler's body runs, so the apartment is
            // already closed here.
            EXPECT_EQ(com::test::currentApartment().kind, ApartmentKind::None);
        }
    });
}

} // namespace
