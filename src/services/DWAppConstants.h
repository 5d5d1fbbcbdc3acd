/*
 * Holds the app's fixed identifiers, and reads the configurable ones through Settings at each
 * call, so no copy is kept here.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/config/Settings.h"
#include "platform/text/Strings.h"

/// The app's identifiers.
struct DWAppConstants {
    static constexpr int PreferredPicSize = 64;
    static constexpr std::string_view appReferralName = "Calvesse run";
    static constexpr bool CompileForAmazonAppStore = false;

    static std::string AppPHPBackendURL() { return Settings::Address("backend.server", "/api"); }
    static std::string AndroidPackageName() { return Settings::Text("app.packageId"); }
    // The package name as a folder path with a closing slash: "a.b" becomes "a/b/".
    static std::string AndroidPackageId() { return Strings::Replace(AndroidPackageName(), ".", "/") + '/'; }
    static std::string AndroidHouseAdLink() { return Settings::Address("promotion.server", "/ad/56.json/true"); }
};
