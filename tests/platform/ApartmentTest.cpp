/*
 * Checks how CoInitializeEx and CoUninitialize keep each thread's apartment kind and
 * initialisation count. Each case runs its calls on a new thread and reads the state back through
 * a test hook between them. Every successful initialisation is balanced before its thread ends.
 */
#include <com/Apartment.h>
#include <com/TestHooks.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

using com::test::ApartmentKind;

// Each case runs on a fresh thread, so no apartment is left over from another test.
template <class Body> void onNewThread(Body body) {
    // Waiting here keeps the steps in order: a nested call finishes while the outer thread's
    // apartment is still initialised.
    std::thread thread(body);
    thread.join();
}

constexpr DWORD sta = COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE;

TEST(Apartment, FirstInitialisationIsOkAndARepeatIsFalse) {
    onNewThread([] {
        EXPECT_EQ(com::test::currentApartment().kind, ApartmentKind::None);
        EXPECT_EQ(CoInitializeEx(nullptr, sta), S_OK);
        // S_FALSE is still a success and adds to the count, so two calls need two CoUninitialize
        // calls: 2, 1, then no apartment. The flags differ from the first call, but the apartment
        // kind is the same.
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
        EXPECT_EQ(com::test::currentApartment().kind, ApartmentKind::SingleThreaded);
        EXPECT_EQ(com::test::currentApartment().initCount, 2u);
        CoUninitialize();
        EXPECT_EQ(com::test::currentApartment().initCount, 1u);
        CoUninitialize();
        EXPECT_EQ(com::test::currentApartment().kind, ApartmentKind::None);
    });
}

TEST(Apartment, OtherKindOnAnInitialisedThreadIsChangedModeAndNeedsNoBalance) {
    onNewThread([] {
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        // The refused call leaves kind and count alone. A CoUninitialize for it would take away
        // the initialisation that succeeded before.
        EXPECT_EQ(CoInitializeEx(nullptr, sta), RPC_E_CHANGED_MODE);
        EXPECT_EQ(com::test::currentApartment().initCount, 1u);
        EXPECT_EQ(com::test::currentApartment().kind, ApartmentKind::MultiThreaded);
        CoUninitialize();
    });
    onNewThread([] {
        EXPECT_EQ(CoInitializeEx(nullptr, sta), S_OK);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
        CoUninitialize();
    });
}

TEST(Apartment, StateBelongsToTheThread) {
    onNewThread([] {
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        onNewThread([] {
            // The outer thread is multithreaded at this moment. State shared between threads would
            // give RPC_E_CHANGED_MODE here.
            EXPECT_EQ(CoInitializeEx(nullptr, sta), S_OK);
            CoUninitialize();
        });
        CoUninitialize();
    });
}

} // namespace
