/*
 * Checks the parts that deal with the desktop system: the clock's time zone, the pace of frames,
 * the default data folder and the opening of web addresses. Environment variables are replaced for
 * the length of a scope, so a test decides what the code under test finds there.
 */
#include "platform/system/DesktopBrowser.h"
#include "platform/system/FramePacer.h"
#include "platform/system/Process.h"
#include "platform/system/SystemClock.h"
#include "support/EngineTest.h"
#include "support/Environment.h"
#include "support/Eventually.h"

namespace fennick::platform {
namespace {

using namespace std::chrono;

TEST(SystemClock, FollowsTheTimeZoneThroughTheYear) {
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // The zone is one hour ahead of UTC, and two from the end of March to the end of October, so
    // the offset has to depend on the date asked for.
    EXPECT_EQ(SystemClock().UtcOffset(sys_days(2025y / January / 15)), 1h);
    EXPECT_EQ(SystemClock().UtcOffset(sys_days(2025y / July / 15)), 2h);
}

TEST(FramePacer, DoesNotHurryAfterAStall) {
    FramePacer pacer;
    std::this_thread::sleep_for(200ms);
    const auto start = steady_clock::now();
    EXPECT_GE(pacer.WaitForFrame(100), 0.2);
    for (int frame = 0; frame < 10; ++frame) {
        pacer.WaitForFrame(100);
    }
    // At 100 frames a second the stall cost 20 frames. A pacer that made up for them would return
    // at once from these waits, while ten frames at the right pace take 100 ms.
    EXPECT_GE(steady_clock::now() - start, 100ms);
}

TEST(DefaultDataFolder, IsInTheDataHomeIfThatIsAFullPath) {
    const ScopedVariable home("HOME", "/home/ann");
    const ScopedVariable relative("XDG_DATA_HOME", "data");
    EXPECT_EQ(DefaultDataFolder(), "/home/ann/.local/share/fennick");
    // Covers the relative value for the rest of the test. A relative path is passed over in favour
    // of the home folder.
    const ScopedVariable full("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DefaultDataFolder(), "/data/fennick");
}

class DesktopBrowserTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.devices.browser = std::make_shared<DesktopBrowser>(); }

    // The search path holds nothing but the test's own folder, so the desktop's real xdg-open is
    // never started.
    const ScopedVariable _path{"PATH", DataFolder()};
};

TEST_F(DesktopBrowserTest, TheAddressArrivesAsOneUntouchedArgument) {
    // The script logs how many arguments it got and the first of them. A shell in between would
    // have run the commands inside the address or split it at the & and the semicolon.
    WriteFile(DataFolder() / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" >\"$0.log\"\n");
    permissions(DataFolder() / "xdg-open", std::filesystem::perms::owner_all);
    const std::string address = "https://example.org/?a=$(id)&b='`id`';c";
    Browser::Get().Open(address);
    EXPECT_TRUE(Eventually([&] { return ReadFile(DataFolder() / "xdg-open.log") == "1\n" + address + "\n"; }));
}

TEST_F(DesktopBrowserTest, OpensOnlyWebAddressesAndSaysWhenItCannot) {
    for (const char* address :
         {"", "file:///etc/passwd", "--help", "/bin/sh", "https://", "http://a b", "http://a\n"}) {
        EXPECT_THROW(Browser::Get().Open(address), ArgumentError) << address;
    }
    // The address is fine but there is no xdg-open in the folder, which is logged as an error
    // instead of thrown.
    Browser::Get().Open("http://example.org");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("could not be opened")));
}

} // namespace
} // namespace fennick::platform
