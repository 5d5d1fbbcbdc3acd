#pragma once

#include <cstdint>
#include <memory>

class AudioClip;
class SoundFile;

/// One playing of one clip. The clock alone says where it is; an output, if there is one, follows.
class Voice {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool held = false;
    };

    Voice(std::shared_ptr<AudioClip> clip, const Controls& controls);
    Voice(Voice&& other) noexcept;
    Voice& operator=(Voice&& other) noexcept;
    ~Voice();

    void Advance(float seconds, const Controls& controls);

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    bool HasEnded() const;
    /// It has ended, and the output, which lags a little, has played its tail too.
    bool IsSpent() const;

private:
    class Channel;

    std::shared_ptr<AudioClip> m_Clip;
    double m_Position = 0;  ///< Seconds into the clip.
    std::unique_ptr<Channel> m_Channel;
};

/// Decodes up to that many frames into a buffer of the output. False when the sound had none left.
bool FillBuffer(unsigned buffer, SoundFile& sound, std::int64_t frames);
