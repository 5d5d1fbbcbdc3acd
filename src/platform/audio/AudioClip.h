#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

/// A sound file among the resources. Loading reads only its header; the samples are decoded while it plays.
class AudioClip {
public:
    /// "Sounds/Coin.ogg". Everyone who asks shares one clip. Null, with an error logged, when it cannot be read.
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    AudioClip(std::filesystem::path file, float length)
        : m_File(std::move(file)), m_Name(m_File.stem().string()), m_Length(length) {}

    /// The file's name without folder or extension.
    const std::string& Name() const { return m_Name; }
    const std::filesystem::path& File() const { return m_File; }
    /// In seconds, at a pitch of 1.
    float Length() const { return m_Length; }

private:
    std::filesystem::path m_File;
    std::string m_Name;
    float m_Length;
};
