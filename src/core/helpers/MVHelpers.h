#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

/// Odds and ends that the screens share.
class MVHelpers {
public:
    static bool IsOdd(int value) { return (value & 1) != 0; }
    /// An index, drawn with the odds of its weight; 0 when nothing has any.
    static float Choose(const std::vector<float>& weights);
    /// "19.5:9", "16:9", "5:3", "16:10" or "4:3", for a portrait screen.
    static std::string GetAspectRatio(int screenWidth, int screenHeight);

    // The player on the social network; empty while nobody is signed in.
    static std::string FacebookID();
    static std::string FacebookAccessToken();
    static std::string FacebookFriendsID();

    static void SettingsButtonOnClick();

    template <class T>
    static void Move(std::vector<T>& list, int oldIndex, int newIndex) {
        T item = std::move(list.at(oldIndex));
        list.erase(list.begin() + oldIndex);
        list.insert(list.begin() + std::clamp<int>(newIndex, 0, list.size()), std::move(item));
    }
};
