#pragma once

#include "core/helpers/DWUtility.h"
#include "platform/text/Strings.h"
#include "platform/text/Url.h"

namespace DWSharedScripts {

/// The older twin of DWUtility; only its differences are here.
class Utility : public DWUtility {
public:
    static void TweenPositionEaseInOut(SceneObject*, float, Vec3) {}
    static void TweenScaleEaseInOut(SceneObject*, float, Vec3) {}
    static bool IsIOSDeviceLowEnd() { return false; }

    /// Escapes each piece between slashes; only a leading "http://" is spared.
    static std::string URLEscape(std::string_view url) {
        const std::string prefix = url.starts_with("http://") ? "http://" : "";
        std::vector<std::string> pieces = Strings::Split(url.substr(prefix.size()), '/');
        for (std::string& piece : pieces) piece = Url::EscapeComponent(piece);
        return prefix + Strings::Join(pieces, "/");
    }
};

}  // namespace DWSharedScripts
