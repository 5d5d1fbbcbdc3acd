#include "core/helpers/DWFile.h"
#include "editor/REMain.h"
#include "platform/base/Resources.h"
#include "support/EngineTest.h"

namespace {

using EditorRoundTripTest = EngineTest;

// The shipped levels are generated; the editor must be able to take them up and change them without loss.
TEST_F(EditorRoundTripTest, TheEditorOpensTheShippedLevelsAndWritesThemBackUnchanged) {
    Enter("editor");
    REMain& editor = *REMain::Instance;
    ASSERT_TRUE(editor.Load(REMain::LevelDataFileName));
    ASSERT_TRUE(editor.Save(REMain::TempFileName, false));
    for (const auto& [written, shipped] : {std::pair("tiles", "Tiles"), std::pair("segments", "Segments")}) {
        EXPECT_EQ(DWFile::ReadAllText(fmt::format("{}_{}.json", REMain::TempFileName, written)),
                  Resources::Read(fmt::format("JSON/LevelData/ServerData_{}.json", shipped)))
            << shipped;
    }
}

}  // namespace
