/*
 * Checks both directions of the native bridge, messages sent in by object and operation name and
 * calls made out by class name, and the lookup of keys by a path with slashes.
 */
#include <gtest/gtest.h>

#include "platform/device/NativeMessages.h"
#include "services/library/native/DWGameCenterLink.h"
#include "services/library/native/PluginInterfaceAndroid.h"
#include "support/EngineTest.h"

namespace {

using Native = EngineTest;

TEST_F(Native, MessagesReachTheGameServiceLinkWhichKeepsItsTokenOutOfTheLog) {
    const DWGameCenterLink& link = *DWGameCenterLink::Instance();
    NativeMessages::Send("DWGameCenterLink", "ReceivedId", "early");
    NativeMessages::Send("DWGameCenterLink", "ReceivedAccessToken", "hush");
    // An operation that the link does not know must not put its text in the log either; the last
    // check covers both uses of "hush".
    NativeMessages::Send("DWGameCenterLink", "NoSuchOperation", "hush");
    NativeMessages::Send("DWGameCenterLink", "ReceivedId", "late");
    // Both ids are sent before this one frame, and just the later one is kept and logged.
    Step();
    EXPECT_EQ(link.AccessToken, "hush");
    EXPECT_EQ(link.GameCenterId, "late");
    EXPECT_FALSE(Logged("DW ID GAMECENTERearly"));
    EXPECT_TRUE(Logged("DW ID GAMECENTERlate"));
    EXPECT_FALSE(Logged("hush"));
}

TEST_F(Native, ACallByNameGoesThroughTheClassesInstance) {
    // Answers "instance" with a new object and anything else with the method's name joined to the
    // first argument, so "say" with "Hi" gives "sayHi".
    struct Echo : JavaObject {
        JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
            if (method == "instance") return std::shared_ptr<JavaObject>(std::make_shared<Echo>());
            return std::string(method) + JavaCast<std::string>(arguments.at(0));
        }
    };
    PluginInterfaceAndroid& bridge = *PluginInterface::Instance();
    // A null from the loader stands for a class that does not exist, which the bridge turns into
    // an exception.
    JavaBridge::SetLoader([](std::string_view name) { return name == "a.Echo" ? std::make_shared<Echo>() : nullptr; });
    EXPECT_EQ(bridge.CallNativeCode<std::string>("a.Echo", "say", {std::string("Hi")}), "sayHi");
    EXPECT_THROW(bridge.CallNativeCode("a.Missing", "say"), std::runtime_error);
    // The loader belongs to the class and would outlast this test.
    JavaBridge::SetLoader({});
}

TEST_F(Native, KeysAreReachedByPath) {
    WriteResource("JSON/Keys.json", R"({"BaseLibrary": {"AndroidPackage": "a.b", "List": [1, 2]}})");
    PluginInterface::LoadKeys();
    EXPECT_EQ(PluginInterface::GetPackageName(), "a.b");
    EXPECT_EQ(PluginInterface::GetArray("BaseLibrary/List").Count(), 2);
    EXPECT_EQ(PluginInterface::GetKey("BaseLibrary/Absent/Deeper"), "");
}

}  // namespace
