// The wheel's prizes, and how they are painted on its segments.

#include "metagame/wheel/MenuWheelSpin.h"

#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "metagame/CurrencyBars.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskManager.h"

namespace {

using Face = MenuWheelSpin::MysteryCard;
using Colour = MenuWheelSpin::SegmentColour;
using Kind = CardRewards::RewardType;

/// The two segments on which prizes of one rarity come to rest. Red and light green only ever decorate.
using Rarity = std::array<Colour, 2>;
// The two colours of a rarity are four places apart in `SegmentColour`, so they face each other on
// the wheel: Orange is 0 and LighBlue is 4, which is 180 degrees.
constexpr Rarity kCommon{Colour::Orange, Colour::LighBlue};
constexpr Rarity kUncommon{Colour::Purple, Colour::Green};
constexpr Rarity kUltraRare{Colour::Blue, Colour::Yellow};

// `sprite` is a pointer to member, so a constant table can name a picture that belongs to
// whichever face is being painted. `text` goes to the prize label and `segmentText` to the wheel
// itself.
struct WheelPrize {
    Kind kind;
    Goods goods;
    int amount;
    Rarity rarity;
    TexturePtr Face::*sprite;
    std::string_view text;
    std::string_view segmentText;
};

// Every kind that `GetRandomCardReward` can return needs a row here, because a kind without one is
// neither paid nor painted. The amounts are what is paid and the texts are only labels, so change
// them together.
constexpr WheelPrize kPrizes[]{
    {Kind::coins5k, Goods::Coins, 5000, kUncommon, &Face::CoinsSprite2, "5,000 COINS!", "5k COINS!"},
    {Kind::coins2k, Goods::Coins, 2000, kUncommon, &Face::CoinsSprite1, "2,000 COINS!", "2K COINS!"},
    {Kind::coins500, Goods::Coins, 500, kCommon, &Face::CoinsSprite1, "500 COINS!", "500 COINS!"},
    {Kind::coins100, Goods::Coins, 100, kCommon, &Face::CoinsSprite1, "100 COINS!", "100 COINS!"},
    {Kind::gems5, Goods::Gems, 5, kUncommon, &Face::GemsSprite, "5 GEMS!", "5 GEMS!"},
    {Kind::gems3, Goods::Gems, 3, kUncommon, &Face::GemsSprite, "3 GEMS!", "3 GEMS!"},
    {Kind::gems50, Goods::Gems, 50, kUncommon, &Face::GemsSprite, "50 GEMS!", "50 GEMS!"},
    {Kind::premium1, Goods::Keys, 1, kUncommon, &Face::GoldBar, "1 KEYS!", "1 KEY!"},
    {Kind::premium2, Goods::Keys, 2, kUncommon, &Face::GoldBar, "2 KEYS!", "2 KEYS!"},
    {Kind::premium5, Goods::Keys, 5, kUncommon, &Face::GoldBar, "5 KEYS!", "5 KEYS!"},
    {Kind::premium10, Goods::Keys, 10, kUncommon, &Face::GoldBar, "10 KEYS!", "10 KEYS!"},
    {Kind::premium100, Goods::Keys, 100, kUncommon, &Face::GoldBar, "100 KEYS!", "100 KEYS!"},
    {Kind::FreeGoldBars, Goods::Keys, 3, kCommon, &Face::GoldBar, "3 KEYS!", "3 KEYS!"},
    {Kind::headStart1, Goods::SuperBoosts, 1, kUltraRare, &Face::HelicopterSprite, "1 SUPER BOOST!", "1 SUPER BOOST!"},
    {Kind::scoreBoost1, Goods::ScoreBoosts, 1, kUncommon, &Face::Scoreboost, "1 SCORE BOOST!", "1 SCORE BOOST!"},
    {Kind::helmets3, Goods::Hoverboards, 3, kUncommon, &Face::HelmetSprite, "3 HOVERBOARDS!", "3 BOARDS!"},
};

/// As decoration, two thousand coins look like the larger prize.
constexpr WheelPrize kShown2k{Kind::coins2k, Goods::Coins, 2000, kUncommon, &Face::CoinsSprite2, {}, "2k COINS!"};

// Null for a kind without a row, such as `characterToken`.
const WheelPrize* PrizeOf(Kind kind) {
    const WheelPrize* found = std::ranges::find(kPrizes, kind, &WheelPrize::kind);
    return found == std::end(kPrizes) ? nullptr : found;
}

void Paint(const Face& face, Colour colour, const WheelPrize& prize) {
    const Face::Segment& segment = face.Segments[static_cast<int>(colour)];
    segment.Image->sprite = face.*prize.sprite;
    segment.Text->text = prize.segmentText;
}

// On the first spin `GetRandomCardReward` would give three keys for all eight segments, so the
// faces are chosen here instead: Yellow and LighBlue show three keys, the others one or two.
Kind DecorationFor(Colour colour) {
    if (!DailyTaskManager::Manager->isFirstSpin) return CardRewardsManager::Instance->GetRandomCardReward().Reward;
    if (colour == Colour::Yellow || colour == Colour::LighBlue) return Kind::FreeGoldBars;
    return Random::Range(0, 2) == 0 ? Kind::premium2 : Kind::premium1;
}

}  // namespace

void Face::Segment::Describe(Schema& schema) {
    FIELD(Image);
    FIELD(Text);
}

void Face::Describe(Schema& schema) {
    FIELD(Segments);
    FIELD(CoinsSprite1);
    FIELD(CoinsSprite2);
    FIELD(HelmetSprite);
    FIELD(HelicopterSprite);
    FIELD(GemsSprite);
    FIELD(GoldBar);
    FIELD(Scoreboost);
}

// Leaves the inventory, the flag and the wheel untouched when it returns none. On the first spin
// `reward` is ignored in favour of the three keys.
std::optional<Colour> Face::SetSpriteAndTextForReward(const CardRewards& reward, ui::Text& prizeText) {
    DailyTaskManager& day = *DailyTaskManager::Manager;
    const WheelPrize* prize = PrizeOf(day.isFirstSpin ? Kind::FreeGoldBars : reward.Reward);
    if (!prize) return std::nullopt;

    // The day's first spin is used up in the flush that pays it, so leaving mid-spin cannot win it twice.
    Inventory::Earn(prize->goods, prize->amount);
    // Cleared only after the prize has been looked up above, since that choice depends on it.
    day.isFirstSpin = false;
    day.Save();
    PlayerData::SaveAll();
    CurrencyBars().UpdateTopBar(TopBarPosition::Spinner);

    // Overwrites whatever decoration the segment had, so the wheel stops on the prize that was
    // paid. `FreeGoldBars` is common, for example, and lands on Orange or LighBlue.
    const Colour colour = prize->rarity[Random::Range(0, 2)];
    Paint(*this, colour, *prize);
    prizeText.text = prize->text;
    return colour;
}

// Each segment is drawn separately, so the same prize may appear more than once. Nothing is paid
// here.
void Face::AssignSpritesEverywhere() {
    for (const Colour colour : EnumValues<Colour>()) {
        const Kind kind = DecorationFor(colour);
        if (const WheelPrize* prize = kind == Kind::coins2k ? &kShown2k : PrizeOf(kind)) Paint(*this, colour, *prize);
    }
}
