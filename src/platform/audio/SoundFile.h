#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

struct sf_private_tag;

/// Decodes a mono or stereo sound file, piece by piece. A frame is one sample of each channel.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& file);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    /// One that is not open has no samples.
    bool IsOpen() const { return m_Frames > 0; }
    int Channels() const { return m_Channels; }
    int FramesPerSecond() const { return m_FramesPerSecond; }
    std::int64_t Frames() const { return m_Frames; }

    void Seek(double seconds);
    /// Up to that many frames, with their channels interleaved; none at the end.
    std::vector<float> Read(std::int64_t frames);

    static bool WriteStereoWave(const std::filesystem::path& file, std::span<const float> samples, int framesPerSecond);

private:
    sf_private_tag* m_File = nullptr;
    int m_Channels = 1;
    int m_FramesPerSecond = 1;
    std::int64_t m_Frames = 0;
};
