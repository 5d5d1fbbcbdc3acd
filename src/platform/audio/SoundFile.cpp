/*
 * Reads sound files through libsndfile as interleaved floats and writes stereo float waves.
 */
#include "platform/audio/SoundFile.h"

#include <sndfile.h>

SoundFile::SoundFile(const std::filesystem::path& file) {
    SF_INFO info{};
    m_File = sf_open(file.c_str(), SFM_READ, &info);
    // Leaves m_Frames at 0, so IsOpen is false and Seek and Read do nothing, while the destructor
    // still closes a handle that was opened.
    if (!m_File || info.channels > 2 || info.frames == SF_COUNT_MAX) return;
    m_Channels = info.channels;
    m_FramesPerSecond = info.samplerate;
    m_Frames = info.frames;
}

SoundFile::~SoundFile() {
    if (m_File) sf_close(m_File);
}

void SoundFile::Seek(double seconds) {
    if (IsOpen()) sf_seek(m_File, static_cast<sf_count_t>(seconds * m_FramesPerSecond), SEEK_SET);
}

std::vector<float> SoundFile::Read(std::int64_t frames) {
    if (!IsOpen()) return {};
    std::vector<float> samples(frames * m_Channels);
    // Cuts the vector to what was decoded: 100 stereo frames left of 4096 asked for give 200
    // samples.
    samples.resize(sf_readf_float(m_File, samples.data(), frames) * m_Channels);
    return samples;
}

bool SoundFile::WriteStereoWave(const std::filesystem::path& file, std::span<const float> samples,
                                int framesPerSecond) {
    SF_INFO info{};
    info.samplerate = framesPerSecond;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) return false;
    const bool complete = sf_write_float(out, samples.data(), std::ssize(samples)) == std::ssize(samples);
    // Closing comes first, so the file is closed even after a short write.
    return sf_close(out) == 0 && complete;
}
