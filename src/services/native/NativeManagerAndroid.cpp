#include "services/native/NativeManagerAndroid.h"

#include "platform/base/Log.h"

void NativeManagerAndroid::OpenStoreToApp(std::string_view app) {
    if (nativeManager) nativeManager->Call("openStoreToApp", {std::string(app)});
}

void NativeManagerAndroid::OpenStoreToRate() {
    if (nativeManager) nativeManager->Call("openStoreToRate");
}

void NativeManagerAndroid::WhenCreated() {
    Log::Info("DW game services awake");
}
