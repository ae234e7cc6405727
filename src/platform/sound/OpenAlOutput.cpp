/*
 * Plays sounds through OpenAL on a fixed set of sources, one voice to a source. Open makes the
 * context current, and the constructor then generates sources up to MostVoices or until the driver
 * refuses one. Start takes a free source, or else the oldest that does not loop, and marks it with
 * a new voice number. Adjust and Stop search by that number, so calls for a voice that has lost
 * its source do nothing.
 */
#include "platform/sound/OpenAlOutput.h"

#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace fennick::platform {
namespace {

ALint StateOf(ALuint source) {
    // This value stands if the query fails, so such a source counts as free.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

struct OpenAlOutput::Device {
    explicit Device(ALCdevice* opened) : handle(opened) {}

    ~Device() {
        if (context) {
            // A context must not be current when it is destroyed, and a device cannot be closed
            // while it still has one, hence the order.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) {
            alcCloseDevice(handle);
        }
    }

    ALCdevice* handle;
    ALCcontext* context = nullptr;
};

std::shared_ptr<SoundOutput> OpenAlOutput::OpenDefault() {
    // A device that failed to open needs no check here: Open makes no context for a null handle
    // and returns null.
    if (auto output = Open(std::make_unique<Device>(alcOpenDevice(nullptr)), nullptr)) {
        return output;
    }
    Log::Warning("There is no sound device, so the game is silent.");
    return std::make_shared<SoundOutput>();
}

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback() {
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             LoopbackRate,
                             0};
    return Open(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr)), format);
}

std::shared_ptr<OpenAlOutput> OpenAlOutput::Open(std::unique_ptr<Device> device, const int* attributes) {
    device->context = device->handle ? alcCreateContext(device->handle, attributes) : nullptr;
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        // The device is destroyed on the way out, along with its context if it got one.
        return nullptr;
    }
    return std::shared_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {
    while (_channels.size() < MostVoices) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            break;
        }
        _channels.push_back({source});
    }
}

OpenAlOutput::~OpenAlOutput() {
    // Sources go first, because OpenAL refuses to delete a buffer that is attached to one. The
    // context is still there, as the device is a member and outlives this body.
    for (const Channel& channel : _channels) {
        alDeleteSources(1, &channel.source);
    }
    for (const auto& [samples, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

VoiceId OpenAlOutput::Start(std::shared_ptr<const SoundSamples> samples, const VoiceSettings& settings) {
    const VoiceId voice = ++_lastVoice;
    if (Channel* channel = FindRoom()) {
        // OpenAL does not let the buffer of a playing or paused source be changed.
        alSourceStop(channel->source);
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferFor(samples)));
        // This must come before Adjust, which finds the channel by its voice.
        channel->voice = voice;
        Adjust(voice, settings);
        alSourcePlay(channel->source);
    }
    return voice;
}

void OpenAlOutput::Adjust(VoiceId voice, const VoiceSettings& settings) {
    if (Channel* channel = FindChannel(voice)) {
        channel->loops = settings.loops;
        alSourcef(channel->source, AL_GAIN, settings.volume);
        alSourcef(channel->source, AL_PITCH, settings.pitch);
        alSourcei(channel->source, AL_LOOPING, settings.loops);
    }
}

void OpenAlOutput::Stop(VoiceId voice) {
    if (const Channel* channel = FindChannel(voice)) {
        alSourceStop(channel->source);
    }
}

void OpenAlOutput::SetPaused(bool isPaused) {
    for (const Channel& channel : _channels) {
        if (isPaused) {
            alSourcePause(channel.source);
        } else if (StateOf(channel.source) == AL_PAUSED) {
            // Only paused sources are resumed: playing a stopped one would start its sound again
            // from the beginning.
            alSourcePlay(channel.source);
        }
    }
}

void OpenAlOutput::Render(std::span<float> stereo) {
    // OpenAL counts a left and a right value as one frame, so a span of 960 floats asks for 480.
    alcRenderSamplesSOFT(_device->handle, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

OpenAlOutput::Channel* OpenAlOutput::FindChannel(VoiceId voice) {
    const auto found = std::ranges::find(_channels, voice, &Channel::voice);
    return found != _channels.end() ? &*found : nullptr;
}

OpenAlOutput::Channel* OpenAlOutput::FindRoom() {
    Channel* oldest = nullptr;
    for (Channel& channel : _channels) {
        if (const ALint state = StateOf(channel.source); state == AL_INITIAL || state == AL_STOPPED) {
            return &channel;
        }
        // Voice numbers only grow, so the lowest is the oldest. Looping voices are never taken
        // over while they play or are paused.
        if (!channel.loops && (!oldest || channel.voice < oldest->voice)) {
            oldest = &channel;
        }
    }
    // Null if looping voices hold all the sources, or there are none; Start then returns a number
    // that belongs to no channel.
    return oldest;
}

unsigned OpenAlOutput::BufferFor(const std::shared_ptr<const SoundSamples>& samples) {
    ALuint& buffer = _buffers[samples];
    // A new entry holds 0, which OpenAL never hands out as a buffer's name, so each set of samples
    // is uploaded at its first use only.
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, samples->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples->values.data(),
                     static_cast<ALsizei>(std::span(samples->values).size_bytes()), samples->rate);
    }
    return buffer;
}

} // namespace fennick::platform
