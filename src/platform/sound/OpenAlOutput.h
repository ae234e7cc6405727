#pragma once

#include "engine/device/SoundOutput.h"

#include <map>
#include <span>

namespace fennick::platform {

/// Sound through OpenAL. There is one at a time.
class OpenAlOutput final : public SoundOutput {
public:
    /// Beyond this many, a new voice takes the place of the oldest that does not loop.
    static constexpr std::size_t MostVoices = 64;
    static constexpr int LoopbackRate = 44100;

    /// The system's loudspeaker or, with a warning in the log, a silent output.
    static std::shared_ptr<SoundOutput> OpenDefault();

    /// An output that needs no hardware, and moves on only in `Render`. Null if it cannot be had.
    static std::shared_ptr<OpenAlOutput> OpenLoopback();

    ~OpenAlOutput() override;

    VoiceId Start(std::shared_ptr<const SoundSamples> samples, const VoiceSettings& settings) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(bool isPaused) override;

    /// Mixes a loopback output's next samples, left and right by turns.
    void Render(std::span<float> stereo);

private:
    struct Device;

    /// An OpenAL source, and the voice that it last played.
    struct Channel {
        unsigned source = 0;
        VoiceId voice = 0;
        bool loops = false;
    };

    static std::shared_ptr<OpenAlOutput> Open(std::unique_ptr<Device> device, const int* attributes);
    explicit OpenAlOutput(std::unique_ptr<Device> device);

    Channel* FindChannel(VoiceId voice);
    Channel* FindRoom();
    unsigned BufferFor(const std::shared_ptr<const SoundSamples>& samples);

    std::unique_ptr<Device> _device;
    std::vector<Channel> _channels;
    std::map<std::shared_ptr<const SoundSamples>, unsigned> _buffers;
    VoiceId _lastVoice = 0;
};

} // namespace fennick::platform
