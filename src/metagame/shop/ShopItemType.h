#pragma once

/// The shop's items, and the kinds of a character's power-up slots. Also known as `MenuShop::ItemType`.
enum class ShopItemType {
    SuperBoost,
    Helmet,  ///< A hoverboard.
    BonusBlast,
    Magnet,
    Double_Jump,
    Score_Doubler,
    Glider,
    MysteryCard,
    Boost,
    CoinDoubler,
};
