#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioClip;
class AudioSource;

/// The sound output, and the clock of every AudioSource. Without an output all works alike, in silence.
class AudioDevice {
public:
    static constexpr int kFramesPerSecond = 44100;

    /// With `sound`, tries to open the system's output.
    explicit AudioDevice(bool sound);
    ~AudioDevice();
    static AudioDevice& Current();

    /// Moves every source on. While `suspended` they all hold their place, unheard.
    void Poll(float realSeconds, bool suspended);

    /// The names of the latest clips started, oldest first.
    std::vector<std::string_view> StartedClips() const;
    /// Without an output, mixes into memory from now on, in step with Poll. False when that cannot be done.
    bool StartRecording();
    /// The mix since the last call: left and right samples in turn.
    std::vector<float> TakeRecording();

    // For sources and their voices.
    void Add(AudioSource& source) { m_Sources.push_back(&source); }
    void Remove(AudioSource& source) { std::erase(m_Sources, &source); }
    void NoteStarted(const std::shared_ptr<AudioClip>& clip);
    bool HasOutput() const { return m_Output != nullptr; }
    /// The output's buffer that holds the whole of a short clip, decoded on first use.
    unsigned WholeClipBuffer(const AudioClip& clip);

private:
    class Output;

    std::unique_ptr<Output> m_Output;
    std::map<std::filesystem::path, unsigned> m_Buffers;
    std::vector<AudioSource*> m_Sources;
    /// A ring of the latest starts, filled from the front, then overwritten from the oldest on. It holds the clips,
    /// which hold their names, so that noting a start needs no new text.
    std::vector<std::shared_ptr<const AudioClip>> m_StartedClips;
    std::size_t m_OldestStart = 0;
    bool m_Recording = false;
    double m_FramesOwed = 0;
    std::vector<float> m_Mix;
};
