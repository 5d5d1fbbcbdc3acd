/*
 * Loads the files of the resource folder one by one, choosing the loader by extension, and then
 * enters each scene. XML files are sorted further by the name of their root element.
 */
#include "platform/animation/ClipSet.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Resources.h"
#include "platform/render/Model.h"
#include "platform/render/Texture.h"
#include "platform/scenefile/SceneNode.h"
#include "support/LaunchTest.h"

namespace {

using ResourcesTest = LaunchTest;

void LoadXml(const std::string& path) {
    const std::shared_ptr<const SceneNode> root = SceneNode::Load(path);
    if (root && root->name == "clips") ClipSet::Load(path);
    // Screens are pieces of the scene "main", and refer to the rest of it.
    const bool standsAlone = !path.starts_with("Screens/") && !path.starts_with("Scenes/") && path != "Data/Roster.xml";
    // The extension is cut off for LoadTemplate: "World/Obstacles/Park.xml" becomes
    // "World/Obstacles/Park".
    if (root && root->name == "object" && standsAlone) Scene::LoadTemplate(path.substr(0, path.rfind('.')));
}

// Each fault is a logged error, which fails the test.
TEST_F(ResourcesTest, EveryFileLoads) {
    Launch();
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Folder() / "")) {
        const std::string path = entry.path().lexically_relative(Resources::Folder());
        const std::string kind = entry.path().extension();
        if (kind == ".xml") LoadXml(path);
        if (kind == ".glb") Model::Load(path);
        if (kind == ".png" || kind == ".jpg" || kind == ".svg") Texture::Load(path)->Pixels();
        // The left side is true for other kinds of file, so the clip is loaded only for .ogg.
        EXPECT_TRUE(kind != ".ogg" || AudioClip::Load(path)) << path;
        ++count;
    }
    // Without this an empty folder would pass.
    EXPECT_GT(count, 0);
    for (const auto& scene : std::filesystem::directory_iterator(Resources::Folder() / "Scenes")) {
        // Folders such as Scenes/Main hold pieces, not scenes, and are passed over.
        if (scene.is_regular_file()) Enter(scene.path().stem());
    }
}

}  // namespace
