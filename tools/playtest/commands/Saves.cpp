// The player's saved values.

#include "Command.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/helpers/DWUtility.h"
#include "platform/base/EnumNames.h"
#include "platform/storage/FaultPoints.h"
#include "platform/storage/Preferences.h"

namespace {

const Command kPref("pref KEY int|float|text VALUE", [](Player&, const Arguments& args) {
    // The chosen type decides how VALUE is read as well as how it is stored: "1" is kept as a
    // number under int and as text under text.
    switch (args.Choice(1, {"int", "float", "text"})) {
        case 0: return Preferences::SetInt(args.Text(0), args.Int(2));
        case 1: return Preferences::SetFloat(args.Text(0), args.Float(2));
        default: return Preferences::SetString(args.Text(0), args.Text(2));
    }
});

// Goes through PlayerData, where "pref" writes straight to Preferences.
const Command kSecure("secure KEY N",
                      [](Player&, const Arguments& args) { PlayerData::SetIntSecure(args.Text(0), args.Int(1)); });

const Command kFlag("flag KEY 0|1", [](Player&, const Arguments& args) {
    // The position in the list is the value: "0" is choice 0, false, and "1" is choice 1, true.
    PlayerData::SetBoolSecure(args.Text(0), args.Choice(1, {"0", "1"}));
});

const Command kProfile("profile returning|rich", [](Player&, const Arguments& args) {
    // Only "rich" touches the balances; "returning" leaves them as they stand. Everything after
    // this block applies to both.
    if (args.Choice(0, {"returning", "rich"}) == 1) {
        PlayerData::SetCoins(1'000'000);
        PlayerData::SetGems(5000);
        PlayerData::SetCurrencyThree(500);
        PlayerData::SetCharacterTokens(500);
    }
    for (const char* answered :
         {"HasPlayed", "HasSetAge", "hasPickedConsent", "hasPickedConsentManually", "personalisedAdsAllowed",
          "FirstDeath", "FirstBuild", "OpenedFirstChest", "IsFirstCharUpgrade", "hasOpenedCharSelect"}) {
        Preferences::SetInt(answered, 1);
    }
    Preferences::SetInt("PlayersAge", 30);
    PlayerData::SetAssignedAge(true);
    PlayerData::SetCompletedTutorial(true);
    PlayerData::SetTimesDied(10);
    PlayerData::SetAskedToRate(1);
    PlayerData::SetPlayedBefore(true);
});

const Command kFault("fault POINT|off [fail|end] [SKIP] [FILE]", [](Player&, const Arguments& args) {
    if (args.Text(0) == "off") return FaultPoints::DisarmAll();
    // Without a second word the fault is Fail; "end" is choice 1 and so gives End. The arguments
    // go by place, so naming a FILE means giving the kind and SKIP too.
    const auto fault =
        args.Count() > 1 && args.Choice(1, {"fail", "end"}) ? FaultPoints::Fault::End : FaultPoints::Fault::Fail;
    const int skip = args.Count() > 2 ? args.Int(2) : 0;
    if (!FaultPoints::Arm(args.Text(0), fault, skip, args.Count() > 3 ? args.Text(3) : std::string())) {
        throw ScriptError("no such fault point: " + args.Text(0));
    }
});

/// A scrambled key can only be named once it has been read, and this launch may not have read all that are stored.
void ReadEverySecureValue() {
    for (const auto& [key, value] : Preferences::All()) {
        const bool mayBeCheckCopy = std::holds_alternative<std::string>(value);
        // A text whose scrambled key is stored as well marks a checked value. It is read for the
        // side effect: the key then appears in ScrambledKeys, and the result is dropped.
        if (mayBeCheckCopy && Preferences::HasKey(DWUtility::ScrambleStringFlip(key))) PlayerData::GetIntSecure(key);
    }
    using P = PlayerData;
    // These flags are read for the same effect. One that is neither listed here nor read elsewhere
    // would show in "prefs" under its scrambled key.
    for (const auto readFlag :
         {P::PlayedBefore, P::AssignedAge, P::BeenOnHill, P::Glided, P::Revived, P::ShowingNewMissionTag,
          P::ShowingNewDailyMissionTag, P::ShouldShowBannerAds, P::HelmetUsed, P::SuperBoostUsed, P::DeathRocketUsed,
          P::PickedUpMagnet, P::PickedUpScoreMultiplier, P::PickedUpJetpack}) {
        readFlag();
    }
}

const DumpMember kPrefs("prefs", [] {
    // Has to come before the keys are turned round below, or values not yet read would be missing
    // from the map.
    ReadEverySecureValue();
    std::map<std::string, std::string> plainKeys;
    // Turned round, from scrambled to plain, because the stored entries are met under their
    // scrambled keys.
    for (const auto& [plain, scrambled] : PlayerData::ScrambledKeys()) plainKeys[scrambled] = plain;

    JsonNode values = JsonNode::Object();
    for (const auto& [key, value] : Preferences::All()) {
        // Under the plain key of a tamper-checked value is only its check copy.
        if (PlayerData::ScrambledKeys().contains(key) && std::holds_alternative<std::string>(value)) continue;
        const std::string& name = plainKeys.contains(key) ? plainKeys[key] : key;
        // With a check copy the value is fetched through PlayerData by its plain name; anything
        // else, a renamed entry without a copy included, is shown just as it is stored.
        const bool hasCheckCopy = name != key && Preferences::HasKey(name);
        values.Set(name, hasCheckCopy ? JsonNode(PlayerData::GetIntSecure(name))
                                      : std::visit([](const auto& held) { return JsonNode(held); }, value));
    }
    return values;
});

const DumpMember kState("state", [] { return EnumName(GameData::GameState); });

}  // namespace
