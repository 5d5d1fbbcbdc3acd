/*
 * Spins the prize wheel with a known reward and checks that the segment at the top names the prize
 * that was paid, at several time scales.
 */
#include "MetagameTest.h"
#include "metagame/wheel/MenuWheelSpin.h"
#include "platform/base/Clock.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskManager.h"

namespace {

class WheelTest : public MetagameTest {
protected:
    static MenuWheelSpin& Wheel() { return *Menus().m_MenuWheelSpin; }

    /// What the player reads on the segment that is uppermost on the screen.
    static std::string UnderThePointer() {
        const auto height = [](const auto& segment) {
            return ui::Rect::Of(segment.Text->Object()).ScreenBounds().Center().y;
        };
        // Compares positions on the screen after the wheel's rotation, where a larger y is higher,
        // so the answer does not rely on the wheel's own idea of where it stopped.
        return std::ranges::max(Wheel().Prize.Segments, {}, height).Text->text;
    }
};

TEST_F(WheelTest, StopsOnThePrizeThatItPaysHoweverLongTheFrames) {
    using Kind = CardRewards::RewardType;
    DailyTaskManager::Manager->isFirstSpin = false;
    Menus().DisplayMenuWheelSpin();
    for (const auto& [kind, goods, amount, text] : {std::tuple{Kind::coins500, Goods::Coins, 500, "500 COINS!"},
                                                    {Kind::gems50, Goods::Gems, 50, "50 GEMS!"},
                                                    {Kind::headStart1, Goods::SuperBoosts, 1, "1 SUPER BOOST!"},
                                                    {Kind::helmets3, Goods::Hoverboards, 3, "3 BOARDS!"}}) {
        // With a single reward on the list the draw has one possible result.
        Wheel().cardRewardsManager->cardRewards = {{kind, 1}};
        for (const float slowness : {1.f, 7.f, 23.f, 61.f}) {
            // Wipes the texts of the previous spin, which would otherwise already name the right
            // prize.
            for (auto& segment : Wheel().Prize.Segments) segment.Text->text = "another prize";
            // Prizes pile up over the spins, so each payment is measured from the balance just
            // before it.
            const int before = Inventory::Balance(goods);
            Clock::SetTimeScale(slowness);
            Wheel().StartRoutine(Wheel().Spin());
            ASSERT_TRUE(StepUntil(MessageBox::IsShowingDialog));
            EXPECT_EQ(TakeDialog(), "SPINNER WINNER!");
            EXPECT_EQ(UnderThePointer(), text) << slowness;
            EXPECT_EQ(Inventory::Balance(goods), before + amount);
        }
    }
}

}  // namespace
